#pragma once

#include <QStringList>

// What each tab of the concentration window writes into its help memo when it is reset.
QStringList MolarConcentrationResetLines();
QStringList MassConcentrationResetLines();
QStringList MolarFromMassResetLines();
