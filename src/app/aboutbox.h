#pragma once

#include "runtime/form.h"

// The About box, a fixed-size dialog that every "à propos" button opens.
class AboutBox : public Form
{
    Q_OBJECT

public:
    AboutBox();
};
