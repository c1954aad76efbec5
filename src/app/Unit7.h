#pragma once

#include "runtime/form.h"

class QTabWidget;

// The conversions window: seven tabs still under construction. No control opens it.
class TForm7 : public Form
{
    Q_OBJECT

public:
    TForm7();

    QTabWidget *PageControl1;
};
