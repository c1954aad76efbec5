#pragma once

#include "runtime/form.h"

class ConcentrationWindow : public Form
{
    Q_OBJECT

public:
    ConcentrationWindow();
};
