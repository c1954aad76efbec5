#pragma once

#include "runtime/form.h"

class CommercialSolutionWindow : public Form
{
    Q_OBJECT

public:
    CommercialSolutionWindow();
};
