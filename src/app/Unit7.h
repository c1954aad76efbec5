#pragma once

#include "runtime/form.h"

class TForm7 : public Form
{
    Q_OBJECT

public:
    TForm7();
};
