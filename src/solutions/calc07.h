#pragma once

#include "runtime/form.h"

class TForm2 : public Form
{
    Q_OBJECT

public:
    TForm2();

    // Starts the system calculator; every "calculatrice" button of the program calls it on
    // this window's single instance.
    void LaunchCalculator();
};
