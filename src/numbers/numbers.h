#pragma once

// The number handling every calculator shares: the decimal separator, the writings of numbers,
// the checks of typed numbers and the decimal notation of results.
#include "numbers/deci.h"
#include "numbers/func2.h"
#include "numbers/verifions.h"
#include "runtime/decimalseparator.h"
