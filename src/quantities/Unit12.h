/*
 * Declares a Form subclass whose constructor takes no parent or other argument.
 */
#pragma once

#include "runtime/form.h"

class TForm12 : public Form
{
    Q_OBJECT

public:
    TForm12();
};
