#pragma once

#include <QString>

// The decimal digits of a value: value = 0.d1d2d3... x 10^exponent, with the sign apart.
struct DecimalDigits
{
    bool negative = false;
    QString digits;   // significant digits, no trailing zeros; empty for zero
    int exponent = 0; // 0 for zero
};

// The finite double's exact decimal expansion rounded to 18 significant digits, to the nearest
// with ties to even. Zero (of either sign) gives no digits and is not negative.
DecimalDigits ExpandTo18Digits(double x);

// Cuts d to p digits, rounding half up on the digit string: a carry through a run of 9s gives
// a 1 and raises the exponent by one. With p == 0 the cut falls just before the first digit
// (a first digit of 5 or more gives "1" at exponent + 1, else zero); a negative p gives zero.
// Trailing zeros are removed; a result of zero is not negative.
DecimalDigits RoundDigits(const DecimalDigits &d, int p);
