#pragma once

#include "molar/elementtable.h"
#include "runtime/form.h"

class QLabel;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The molar mass window: up to five element/count pairs written like a formula, the last two
// of which may form a bracketed group with a common multiplier. Each computation appends an
// account of its partial masses to the memo.
class MolarMassWindow : public Form
{
    Q_OBJECT

public:
    MolarMassWindow();

    void Button1Click();  // reset
    void Button2Click();  // compute
    void Button3Click();  // close
    void Button4Click();  // about box
    void Button53Click(); // system calculator

    QPushButton *Button1;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
    QLineEdit *Edit4;
    QLineEdit *Edit5;
    QLineEdit *Edit6;
    QLineEdit *Edit7;
    QLineEdit *Edit8;
    QLineEdit *Edit10;
    QLineEdit *Edit11;
    QLineEdit *Edit12;
    QLabel *Label4;
    QLabel *Label5;
    QPushButton *Button2;
    QLabel *Label2;
    QLineEdit *Edit9;
    QLabel *Label3;
    QPushButton *Button53;
    QGroupBox *GroupBox1;
    QPlainTextEdit *Memo1;
    QPushButton *Button4;
    QPushButton *Button3;
};
