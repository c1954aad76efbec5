#pragma once

#include "calculator/tabcalculator.h"

#include <QStringList>

// The accounts that the quantity window's tabs write into their help memos. Each takes the
// entries as typed, in the tab's order, and the result boxes' texts.

// Entries: m (g), M (g/mol).
QStringList SolidStateAccountLines(const TabReading &reading);
// Entries: V (L), M (g/mol), a (g/cm3).
QStringList LiquidStateAccountLines(const TabReading &reading);
// Entries: V (L), Vm (L/mol).
QStringList GasStateAccountLines(const TabReading &reading);
