#pragma once

#include <QString>

#include <string>

// The exact decimal value of a double, to round and write it on its decimal digits: rounding
// by arithmetic on doubles would let binary floating point shift a digit.

// ±0.d1d2d3… × 10^exponent: no leading nor trailing zero digit; zero has no digit, exponent 0
// and no sign.
struct DecimalExpansion
{
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
    // The power of ten of the first digit's place (1 for 12,3, −2 for 0,0099); meaningless for
    // zero.
    int leadingPlace() const { return exponent - 1; }
};

// Every digit of a finite double's binary value (at most 767 of them); zero for anything else.
DecimalExpansion ExpansionOf(double x);

// The digits d1…dn (at least one, no leading zero) times 10^place.
DecimalExpansion ExpansionOf(const std::string &digits, int place);

// Rounded half away from zero to a multiple of 10^place, deciding on the exact digits.
DecimalExpansion RoundedAtPlace(const DecimalExpansion &d, int place);

// The double nearest to the decimal value (0 below the smallest, infinite above the largest).
double ToDouble(const DecimalExpansion &d);

// |d| in units of 10^power, with the comma, down to the place 10^place: the whole part (at least
// "0"), then the digits from 10^(power−1) to 10^place when place < power. d is a multiple of
// 10^place.
QString ScaledDigits(const DecimalExpansion &d, int place, int power);
