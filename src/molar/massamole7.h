#pragma once

#include "runtime/form.h"

class TForm1 : public Form
{
    Q_OBJECT

public:
    TForm1();
};

// Fills the element table; done once at start, before any window exists.
void FillElementTable();
