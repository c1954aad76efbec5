#pragma once

#include <QString>

// The three ways the calculators write a number. Each rounds the value's 18-digit expansion to
// its digit count (see digitexpansion.h) and writes the program-wide decimal separator where a
// point goes.

// Exponent form with p significant digits, p held within 2 to 18: "1.235E+02", "0.00E+00".
QString ScientificText(double x, int p);
// Exponent form with one significant digit and no separator: "5E-3", "0E+0".
QString OneDigitScientificText(double x);
// The shortest general form with at most p significant digits, p held within 2 to 18:
// "63.5", "0.0001", "1.2E3", "1.23E-5".
QString GeneralText(double x, int p);
