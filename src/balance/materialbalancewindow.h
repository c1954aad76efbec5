#pragma once

#include "runtime/form.h"

class MaterialBalanceWindow : public Form
{
    Q_OBJECT

public:
    MaterialBalanceWindow();
};
