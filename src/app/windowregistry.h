#pragma once

#include "app/lazywindow.h"
#include "preparation/labequipment.h"

class AboutBox;
class CalibrationWindow;
class CommercialSolutionWindow;
class ConcentrationHelpWindow;
class ConcentrationWindow;
class ConversionsWindow;
class DilutionWindow;
class MainMenu;
class MaterialBalanceWindow;
class MolarMassWindow;
class PracticeWindow;
class QuantityHelpWindow;
class QuantityWindow;
class SolidSoluteWindow;

// The single instance of each window, kept until the program ends, and what they share. StartUp()
// creates the design's twelve; the windows beyond them are built the first time they are asked
// for (opened, or reached here).
struct WindowRegistry
{
    MainMenu *mainMenu = nullptr;
    SolidSoluteWindow *solidSolute = nullptr;
    MolarMassWindow *molarMass = nullptr;
    DilutionWindow *dilution = nullptr;
    AboutBox *about = nullptr;
    ConversionsWindow *conversions = nullptr;
    CommercialSolutionWindow *commercialSolution = nullptr;
    QuantityWindow *quantity = nullptr;
    ConcentrationWindow *concentration = nullptr;
    QuantityHelpWindow *quantityHelp = nullptr;
    MaterialBalanceWindow *materialBalance = nullptr;
    ConcentrationHelpWindow *concentrationHelp = nullptr;
    LazyWindow<CalibrationWindow> calibration;
    LazyWindow<PracticeWindow> practice;
    // The lab's glassware and balance, which the solution windows' preparation sheets share.
    LabEquipment equipment = UsualEquipment();

    // Builds the windows left until they are first opened, for what looks at every window (the
    // tests of looks and zoom, the pictures).
    void buildEveryWindow() const
    {
        calibration.get();
        practice.get();
    }
};

// The windows StartUp() created or will build; every window is null before it runs.
const WindowRegistry &Windows();
