#pragma once

#include <QString>

#include <optional>

// Reading numbers from text as the run time does.
//
// A floating-point text: blanks (code 32 or below) around it, an optional sign, digits with at
// most one decimal separator (the program-wide one) and at least one digit, an optional
// exponent ("E" or "e", optional sign, digits). Values beyond a double's range are rejected.
std::optional<double> TryStrToFloat(const QString &text);
// As TryStrToFloat, raising "'%s' is not a valid floating point value" on failure.
double StrToFloat(const QString &text);

// A 32-bit integer text: leading blanks, an optional sign, decimal digits; nothing after them.
std::optional<int> TryStrToInt(const QString &text);
// As TryStrToInt, raising "'%s' is not a valid integer value" on failure.
int StrToInt(const QString &text);
