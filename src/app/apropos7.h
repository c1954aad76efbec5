#pragma once

#include "runtime/form.h"

class TForm5 : public Form
{
    Q_OBJECT

public:
    TForm5();
};
