// Decimal notation: no crash on any text, and the decimal form of a written result has the
// value of its scientific text.
#include "fuzzinput.h"

#include "numbers/decimalnotation.h"
#include "numbers/writings.h"
#include "runtime/decimalseparator.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    SetDecimalSeparator(input.byte() % 2 ? u',' : u'.');
    const int n = 1 + input.byte() % 10;
    const double x = input.real();
    const QString text = input.text();

    DecimalFormOf(text);

    if (!std::isfinite(x))
        return 0;
    const QString scientific = n == 1 ? OneDigitScientificText(x) : ScientificText(x, n);
    const QString decimal = DecimalFormOf(scientific);
    if (!decimal.isEmpty())
        Require(ValueOf(decimal) == ValueOf(scientific),
                "a decimal form differs from its scientific text",
                scientific + QStringLiteral(" ") + decimal);
    return 0;
}
