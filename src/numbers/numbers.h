#pragma once

// The number handling as the whole program sees it: the decimal separator, the writings of
// numbers, decimal notation, significant digits, and the check of a typed number, which answers
// the user in message boxes and so lives with the calculator pieces above this library.
#include "calculator/digitcheck.h"
#include "numbers/decimalnotation.h"
#include "numbers/significantdigits.h"
#include "numbers/writings.h"
#include "runtime/decimalseparator.h"
