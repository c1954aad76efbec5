#pragma once

#include "metrology/fieldchecks.h"
#include "preparation/sheetmodel.h"

#include <QString>

// What the fields of the sheet say about what the user types in them, in French: why a text or
// a number is not taken. Quoting the user's text, they quote at most a short start of it, so
// that a long paste keeps the sheet's shape.

// The checks of the sheet's own fields (the shared ones in metrology/fieldchecks.h): nothing when
// the number is taken.
QString TemperatureProblem(double celsius);
QString PurityProblem(double percent);
// A graduated tool draws no more than it holds.
QString DrawnVolumeProblem(const SheetChoices &choices, double millilitres);
