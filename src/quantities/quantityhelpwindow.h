#pragma once

#include "runtime/form.h"

class QuantityHelpWindow : public Form
{
    Q_OBJECT

public:
    QuantityHelpWindow();
};
