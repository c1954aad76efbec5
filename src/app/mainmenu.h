#pragma once

#include "runtime/form.h"

class QGroupBox;
class QPushButton;

// The main menu: the program's main window, from which the calculators open.
class MainMenu : public Form
{
    Q_OBJECT

public:
    MainMenu();

    void Button44Click();
    void Button1Click();
    void Button2Click();
    void Button43Click();
    void Button46Click();
    void Button47Click();
    void Button42Click();
    void Button45Click();
    // Open the conversions and material balance windows; no control is tied to them.
    void Button41Click();
    void Button3Click();

    QGroupBox *GroupBox41;
    QPushButton *Button44;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button43;
    QPushButton *Button46;
    QPushButton *Button47;
    QPushButton *Button42;
    QPushButton *Button45;
};
