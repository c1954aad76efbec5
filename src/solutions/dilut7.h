/*
 * Declares a Form that adds only a constructor without arguments.
 */
#pragma once

#include "runtime/form.h"

class TForm3 : public Form
{
    Q_OBJECT

public:
    TForm3();
};
