/*
 * Declares a Form subclass with no state of its own, just a constructor.
 */
#pragma once

#include "runtime/form.h"

class TForm8 : public Form
{
    Q_OBJECT

public:
    TForm8();
};
