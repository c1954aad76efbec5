#pragma once

#include "runtime/form.h"

// The main menu: the program's main window, from which the calculators open.
class MainMenu : public Form
{
    Q_OBJECT

public:
    MainMenu();

    // The conversions and material balance windows have no button of their own yet.
    void openConversions();
    void openMaterialBalance();

private:
    // Ends the program: the main window closes, and with it the event loop.
    void quit();
};
