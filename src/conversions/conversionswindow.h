#pragma once

#include "runtime/form.h"

// The conversions window: seven tabs still under construction. No control opens it.
class ConversionsWindow : public Form
{
    Q_OBJECT

public:
    ConversionsWindow();
};
