#pragma once

#include <QString>

// What a field says about the number typed in it, in French: why a text or a number is not
// taken. Quoting the user's text, they quote at most a short start of it, so that a long paste
// keeps a window's shape. Shared by every view that takes typed numbers.

// A text between « », cut to a short start followed by "…" when it is long: "« 123456789… »".
QString Quoted(const QString &typed);
// "« abc » n'est pas un nombre."
QString NotANumber(const QString &typed);
// "Saisissez un nombre."
QString NumberMissing();
// The checks of a number: nothing when it is taken.
QString AboveZeroProblem(double value);
QString AtLeastZeroProblem(double value);
