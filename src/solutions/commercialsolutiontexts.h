#pragma once

#include <QStringList>

// The fixed texts of the commercial-solution window's help memo.

// The help shown until the first compute or reset: how the concentration of a commercial
// solution follows from its titre, density and molar mass, and the volume to draw from it.
QStringList CommercialSolutionHelpLines();

// What a reset writes: the relation that gives V1 and what each letter stands for.
QStringList CommercialSolutionResetLines();
