#pragma once

#include <QString>

// The molar mass total as the window writes it: rounded to one decimal and to at most six
// significant digits, then written with exactly one digit after the decimal separator in force
// ("249.6", "342.0", "0.0"); a total with seven or more digits before the point is written in
// the general form with six digits instead.
QString TotalText(double total);
