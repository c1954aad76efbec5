#pragma once

#include <QString>

// The decimal form of a scientific text ("4.50E-03" gives "0.00450", "1.23E+02" gives "123"),
// or the empty text when it would need zeros that are not significant ("1230" for 1.23E+03).
// The mantissa's separator may be the point or the comma; the form written uses the point.
// A text whose exponent is below that of any double gives the empty text too. Touches no
// program state.
QString DecimalFormOf(const QString &text);

// The conversion as the calculators make it: sets the program's decimal separator to the point
// first, so that every number written after it uses the point, then converts.
QString ToDecimalNotation(const QString &text);
