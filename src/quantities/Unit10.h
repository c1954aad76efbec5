/*
 * Declares a Form subclass that adds only a constructor without arguments.
 */
#pragma once

#include "runtime/form.h"

class TForm10 : public Form
{
    Q_OBJECT

public:
    TForm10();
};
