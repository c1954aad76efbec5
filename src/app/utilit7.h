/*
 * Declares the main menu form, whose constructor builds and wires it.
 */
#pragma once

#include "runtime/form.h"

class TForm4 : public Form
{
    Q_OBJECT

public:
    TForm4();
};
