#pragma once

#include <QString>
#include <QStringView>

// How many significant digits a typed number carries; 0 for a text that is not a number.
// Trailing zeros count, leading zeros of a fraction below 1 do not. Only the point is read as
// a decimal separator. Touches no program state.
int SignificantDigitsOf(QStringView text);

// The count as "vérifier " makes it: sets the program's decimal separator to the point first,
// then counts.
int CountSignificantDigits(const QString &text);
