#pragma once

#include "calculator/tabcalculator.h"

#include <QStringList>

// The accounts that the concentration window's tabs write into their help memos. Each takes
// the two entries as typed (numerator, then denominator) and the result boxes' texts.

// Entries: n (mol), V (L).
QStringList MolarConcentrationAccountLines(const TabReading &reading);
// Entries: m (g), V (L).
QStringList MassConcentrationAccountLines(const TabReading &reading);
// Entries: c (g/L), M (g/mol).
QStringList MolarFromMassAccountLines(const TabReading &reading);
