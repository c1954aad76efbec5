#pragma once

#include "preparation/sheetmodel.h"

#include <QString>

// What the fields of the sheet say about what the user types in them, in French: why a text or
// a number is not taken. Quoting the user's text, they quote at most a short start of it, so
// that a long paste keeps the sheet's shape.

// "« abc » n'est pas un nombre."
QString NotANumber(const QString &typed);
// "Saisissez un nombre."
QString NumberMissing();
// The checks of each field: nothing when the number is taken.
QString AboveZeroProblem(double value);
QString TemperatureProblem(double celsius);
QString PurityProblem(double percent);
// A graduated tool draws no more than it holds.
QString DrawnVolumeProblem(const SheetChoices &choices, double millilitres);
