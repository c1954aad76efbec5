#pragma once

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

// The single instance of each window, created by StartUp() and kept until the program ends, and
// what they share.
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
    CalibrationWindow *calibration = nullptr;
    PracticeWindow *practice = nullptr;
    // The lab's glassware and balance, which the solution windows' preparation sheets share.
    LabEquipment equipment = UsualEquipment();
};

// The windows StartUp() created; every field is null before it runs.
const WindowRegistry &Windows();
