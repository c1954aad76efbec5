#pragma once

// The number handling every calculator shares: the decimal separator, the writings of numbers,
// the checks of typed numbers and the decimal notation of results.
#include "numbers/decimalnotation.h"
#include "numbers/significantdigits.h"
#include "numbers/writings.h"
#include "runtime/decimalseparator.h"
