#pragma once

#include "runtime/form.h"

class TForm2 : public Form
{
    Q_OBJECT

public:
    TForm2();
};
