#pragma once

#include "calculator/computation.h"

#include <QStringList>

// The entries of the concentration window's tabs, top to bottom, and the accounts those tabs
// write into their help memos: the entries as typed, N and the result.

namespace MolarConcentration {
enum Entry
{
    // n (mol)
    Quantity,
    // V (L)
    Volume,
};
} // namespace MolarConcentration

namespace MassConcentration {
enum Entry
{
    // m (g)
    Mass,
    // V (L)
    Volume,
};
} // namespace MassConcentration

namespace MolarFromMass {
enum Entry
{
    // c (g/L)
    MassConcentration,
    // M (g/mol)
    MolarMass,
};
} // namespace MolarFromMass

QStringList MolarConcentrationAccountLines(const Computation &computation);
QStringList MassConcentrationAccountLines(const Computation &computation);
QStringList MolarFromMassAccountLines(const Computation &computation);
