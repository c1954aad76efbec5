/*
 * Declares a form whose constructor takes no arguments.
 */
#pragma once

#include "runtime/form.h"

class TForm11 : public Form
{
    Q_OBJECT

public:
    TForm11();
};
