/*
 * Declares a Form subclass that adds no members beyond its constructor.
 */
#pragma once

#include "runtime/form.h"

class TForm9 : public Form
{
    Q_OBJECT

public:
    TForm9();
};
