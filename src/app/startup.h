#pragma once

class MolarMassWindow;
class SolidSoluteWindow;
class DilutionWindow;
class MainMenu;
class AboutBox;
class CommercialSolutionWindow;
class ConversionsWindow;
class QuantityWindow;
class ConcentrationWindow;
class QuantityHelpWindow;
class MaterialBalanceWindow;
class ConcentrationHelpWindow;

// Given a live QApplication: fills the element table, sets the application title, creates
// the twelve windows in their order and shows the main menu. The caller runs the event loop.
void StartUp();

// The window registry: the single instance of each window, created by StartUp().
struct Windows
{
    MainMenu *Form4 = nullptr;
    SolidSoluteWindow *Form2 = nullptr;
    MolarMassWindow *Form1 = nullptr;
    DilutionWindow *Form3 = nullptr;
    AboutBox *Form5 = nullptr;
    ConversionsWindow *Form7 = nullptr;
    CommercialSolutionWindow *Form6 = nullptr;
    QuantityWindow *Form8 = nullptr;
    ConcentrationWindow *Form9 = nullptr;
    QuantityHelpWindow *Form10 = nullptr;
    MaterialBalanceWindow *Form11 = nullptr;
    ConcentrationHelpWindow *Form12 = nullptr;
};

const Windows &AppWindows();
