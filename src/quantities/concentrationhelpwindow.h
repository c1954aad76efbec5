#pragma once

#include "runtime/form.h"

class ConcentrationHelpWindow : public Form
{
    Q_OBJECT

public:
    ConcentrationHelpWindow();
};
