#pragma once

#include <QString>

// How many significant digits a typed number carries; 0 for a text that is not a number.
// Trailing zeros count, leading zeros of a fraction below 1 do not. Sets the decimal separator
// to the point, and reads only the point as one.
int CountSignificantDigits(const QString &text);
