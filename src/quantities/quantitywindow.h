#pragma once

#include "runtime/form.h"

class QuantityWindow : public Form
{
    Q_OBJECT

public:
    QuantityWindow();
};
