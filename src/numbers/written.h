#pragma once

#include <QString>

// A value as the calculators show it: written in scientific notation, and in decimal notation
// where that needs no zero that is not significant (empty otherwise).
struct Written
{
    QString scientific;
    QString decimal;

    friend bool operator==(const Written &, const Written &) = default;
};

// Writes a result with this number of significant digits: one digit is written without a
// separator ("5E-3"), more with the separator in force ("1.46E-03"); the decimal form follows.
// Sets the decimal separator to the point, so a run of results is written in the order given.
Written WriteResult(double value, int digits);
