#pragma once

// The number handling as the whole program sees it: the decimal separator, the writings of
// numbers, decimal notation, significant digits, and the check of a typed number.
#include "numbers/decimalnotation.h"
#include "numbers/significantdigits.h"
#include "numbers/writings.h"
#include "runtime/decimalseparator.h"

#include <QString>

// True when the text reads as a number above zero (with the separator in force); otherwise shows
// the user why (PositiveNumberRefusals) in message boxes and gives false. The boxes are widgets:
// it is defined with the calculator pieces (calculator/digitcheck.cpp), on this judgement.
bool CheckPositiveNumber(const QString &text);
