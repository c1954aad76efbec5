#pragma once

#include <QStringList>

// The help each page of the concentration help window shows until its tab of the
// concentration window first writes into it.
QStringList MolarConcentrationHelpLines();
QStringList MassConcentrationHelpLines();
QStringList MolarFromMassHelpLines();
