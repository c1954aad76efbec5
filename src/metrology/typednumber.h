#pragma once

#include <QString>

#include <optional>

// Numbers as a user types them on the sheet or read them from a label, with a comma or a point.

// The number a text holds: blanks around it, a sign, a comma or a point, an exponent ("1,5E-3")
// are accepted; none when the text is not a finite number.
std::optional<double> ReadDecimal(const QString &text);

// Half a unit of the last digit a number is written with: how well a value read on a label or
// given by a teacher is known. "1.0" gives 0.05, "0.100" 0.0005, "37" 0.5, "1,19" 0.005,
// "1.5E-3" 0.00005, "1200" 0.5 (trailing zeros of a whole number count as written); none when
// the text is not a finite number.
std::optional<double> HalfUnitOfLastDigit(const QString &typed);
