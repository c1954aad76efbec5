/*
 * Derives the decimal form from the scientific text, not from the value, so both rest on one
 * rounding.
 */
#include "numbers/written.h"

#include "numbers/decimalnotation.h"
#include "numbers/writings.h"

Written WriteResult(double value, int digits)
{
    Written written;
    written.scientific =
        digits == 1 ? OneDigitScientificText(value) : ScientificText(value, digits);
    written.decimal = ToDecimalNotation(written.scientific);
    return written;
}
