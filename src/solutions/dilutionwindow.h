#pragma once

#include "runtime/form.h"

class DilutionWindow : public Form
{
    Q_OBJECT

public:
    DilutionWindow();
};
