#pragma once

#include "runtime/form.h"

class QFrame;
class QLabel;
class QPushButton;

// The About box, a fixed-size dialog that every "à propos" button opens.
class TForm5 : public Form
{
    Q_OBJECT

public:
    TForm5();

    QFrame *Panel1;
    QLabel *ProductName;
    QLabel *Version1;
    QLabel *Label2;
    QLabel *Label1;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label3;
    QPushButton *OKButton;
};
