#pragma once

#include <QStringList>

// The help each page of the quantity help window shows until its tab of the quantity window
// first writes into it.
QStringList SolidStateHelpLines();
QStringList LiquidStateHelpLines();
QStringList GasStateHelpLines();
