#pragma once

#include <QString>

// Writing a result the way the lycée writes it, in French with the decimal comma: u rounded up
// to one significant digit (or two), the value rounded at the same decimal place, both in one
// pair of parentheses, then the power of ten, then the unit: "C = (9,9 ± 0,1) × 10⁻² mol·L⁻¹",
// "C = (0,100 ± 0,003) mol·L⁻¹". Nothing here depends on the program's decimal separator.

struct RoundedResult
{
    // The value and u as written inside the parentheses, in units of 10^power, with the comma:
    // "9,9" and "0,1".
    QString value;
    QString uncertainty;
    // The power of ten after the parentheses: the value's own in scientific notation when the
    // value is below 0,1 or at least 1000 in magnitude, otherwise 0 (written plain).
    int power = 0;
    // u once rounded up, as a number (0,1 for 0,1 exactly; 2e-4 for 1,02e-4).
    double roundedUncertainty = 0;
    // The significant digits the value carries as written: "9,9" 2, "0,100" 3, "12,60" 4.
    int significantDigits = 0;
    // Rounding up raised u by more than about half (roundedUncertainty > 1,5 u): worth a line.
    bool uncertaintyRaisedMuch = false;
};

// u > 0 and finite, value finite; uncertaintyDigits 1 or 2. A u that is already a round figure
// stays as it is, whatever binary floating point makes of it: 0,1 stays 0,1. The value is rounded
// half away from zero on the digits of its exact binary value (2,675 is stored as 2,67499… and
// gives 2,67; 0,0995 is stored as 0,0995000…0455… and gives 0,100). A value rounded to zero is
// written "0" without a sign, with u's power of ten ("(0 ± 3) × 10⁻³"). Outside the contract
// (u zero, negative or not finite, value not finite) the result is empty: no text at all.
RoundedResult RoundResult(double value, double uncertainty, int uncertaintyDigits = 1);

// "C = (9,9 ± 0,1) × 10⁻² mol·L⁻¹": symbol, the rounded pair, the power when there is one, the
// unit (plain text, as given); without "C = " when the symbol is empty, empty for an empty result.
QString ResultText(const QString &symbol, const RoundedResult &result, const QString &unit);

// The short figures of the sheet, tables and charts, all written by one writer on the value's
// exact decimal digits (numbers/digitexpansion.h), with the comma: plain from 1e-4 to below 1e6
// in magnitude, otherwise as "5,8 × 10⁻⁵" (save with a number of decimals, always plain). Zero
// is "0" and never "-0", a negative number starts with "-", a number that is not finite is "—"
// (never "nan" nor "inf").

// x with that many significant digits, rounded half away from zero: "0,029", "12,06", "8,3".
// Trailing zeros are kept ("0,100" for 0.1 with 3 digits).
QString FrenchNumber(double x, int significantDigits);

// x with that many decimals, rounded half away from zero: "8,3", "0,0995", "76,5", "0,00".
QString FrenchDecimals(double x, int decimals);

// A figure of a table or a setting as it is usually written, with the fewest digits that give
// the same double back: "0,15", "250", "25,5".
QString ShortestFrench(double x);

// A fraction as a percentage with that many significant digits: 0.028878 → "2,9 %",
// 0.00102 → "0,10 %", 0.999 → "99,9 %" with 3. A plain blank before "%"; the fraction is scaled
// on its decimal digits, not by a binary product.
QString PercentText(double fraction, int significantDigits = 2);

// A fraction as a percentage with that many decimals: 0.765 → "76,5 %" with 1, 0.25 → "25 %"
// with 0.
QString PercentWithDecimals(double fraction, int decimals);

// "10⁻²", "10³": ten with the exponent in superscript letters.
QString PowerOfTen(int exponent);
