#pragma once

#include <QString>

// The decimal digits of a double, read once here for every writing of the program: rounding by
// arithmetic on doubles would let binary floating point shift a digit.

// value = ±0.d1d2d3… × 10^exponent: no leading nor trailing zero digit; zero has no digit,
// exponent 0 and no sign.
struct DecimalDigits
{
    bool negative = false;
    QString digits;
    int exponent = 0;

    bool isZero() const { return digits.isEmpty(); }
    // The power of ten of the first digit's place (1 for 12.3, -2 for 0.0099); meaningless for
    // zero.
    int leadingPlace() const { return exponent - 1; }

    friend bool operator==(const DecimalDigits &, const DecimalDigits &) = default;
};

// Which digits of a double's binary value are read.
enum class DigitPolicy
{
    // Its exact value rounded to 18 significant digits, to the nearest with ties to even: what
    // the calculators write from.
    Rounded18,
    // Every digit of its exact value (at most 767).
    Exact,
    // The fewest digits that read back as the same double: a figure of a table or a setting.
    Shortest,
};

// The digits of a finite double under that policy. Zero (of either sign) and values that are not
// finite give zero.
DecimalDigits DigitsOf(double x, DigitPolicy policy);

// The digits d1…dn (decimal digits, leading and trailing zeros allowed) times 10^place.
DecimalDigits DigitsAtPlace(const QString &digits, int place);

// Rounded half away from zero to a multiple of 10^place, deciding on the digits: a carry
// through a run of 9s gives a 1 one place up. Trailing zeros are removed; zero is not negative.
DecimalDigits RoundedAtPlace(const DecimalDigits &d, int place);

// Cut to p significant digits, rounding the same way. With p == 0 the cut falls just before the
// first digit (a first digit of 5 or more gives "1" at exponent + 1, else zero); a negative p
// gives zero.
DecimalDigits RoundDigits(const DecimalDigits &d, int p);

// The double nearest to the decimal value (0 below the smallest, infinite above the largest).
double ToDouble(const DecimalDigits &d);
