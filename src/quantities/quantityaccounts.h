#pragma once

#include "calculator/computation.h"

#include <QStringList>

// The entries of the quantity window's tabs, top to bottom, and the accounts those tabs write
// into their help memos: the entries as typed, N and the result n (mol).

namespace SolidState {
enum Entry
{
    // m (g)
    Mass,
    // M (g/mol)
    MolarMass,
};
} // namespace SolidState

namespace LiquidState {
enum Entry
{
    // V (L)
    Volume,
    // M (g/mol)
    MolarMass,
    // a (g/cm3)
    Density,
};
} // namespace LiquidState

namespace GasState {
enum Entry
{
    // V (L)
    Volume,
    // Vm (L/mol)
    MolarVolume,
};
} // namespace GasState

QStringList SolidStateAccountLines(const Computation &computation);
QStringList LiquidStateAccountLines(const Computation &computation);
QStringList GasStateAccountLines(const Computation &computation);
