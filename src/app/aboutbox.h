#pragma once

#include "runtime/form.h"

class QFrame;
class QLabel;
class QPushButton;

// The About box, a fixed-size dialog that every "à propos" button opens.
class AboutBox : public Form
{
    Q_OBJECT

public:
    AboutBox();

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
