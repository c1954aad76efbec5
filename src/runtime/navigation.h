#pragma once

#include <functional>

// The windows that one window opens over itself. A window never reaches another window's class:
// it names the window it wants, and the opener that start-up installs shows that window modally.
enum class WindowName
{
    MolarMass,
    SolidSolute,
    Dilution,
    CommercialSolution,
    Quantity,
    Concentration,
    QuantityHelp,
    ConcentrationHelp,
    About,
    Conversions,
    MaterialBalance,
    Calibration,
    Practice,
};

using WindowOpener = std::function<void(WindowName)>;

// Installed once at start-up.
void SetWindowOpener(WindowOpener opener);

// Shows the named window modally and returns when it closes; does nothing before an opener is
// installed.
void OpenWindow(WindowName window);
