#pragma once

#include <QStringList>

// What each tab of the quantity window writes into its help memo when it is reset.
QStringList SolidStateResetLines();
QStringList LiquidStateResetLines();
QStringList GasStateResetLines();
