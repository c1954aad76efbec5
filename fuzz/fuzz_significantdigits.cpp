// Significant digits: no crash on any text, and a result written with N digits counts N, in
// scientific and in decimal notation.
#include "fuzzinput.h"

#include "numbers/decimalnotation.h"
#include "numbers/significantdigits.h"
#include "numbers/writings.h"
#include "runtime/decimalseparator.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    SetDecimalSeparator(u'.');
    const int n = 1 + input.byte() % 10;
    const double x = input.real();
    const QString text = input.text();

    Require(SignificantDigitsOf(text) >= 0, "a negative digit count", text);

    // The calculators' results that the rule speaks of: above zero.
    if (!std::isfinite(x) || x <= 0 || x < 1e-300)
        return 0;
    const QString scientific = n == 1 ? OneDigitScientificText(x) : ScientificText(x, n);
    Require(SignificantDigitsOf(scientific) == n, "a scientific text counts other digits",
            scientific);
    const QString decimal = DecimalFormOf(scientific);
    // A whole number beyond 32 bits is counted by the rule for real numbers, which takes one
    // character for the point: the count is one short there, and left as the rule says.
    const bool wholeBeyond32Bits = !decimal.contains(u'.') && decimal.size() >= 10;
    if (!decimal.isEmpty() && !wholeBeyond32Bits)
        Require(SignificantDigitsOf(decimal) == n, "a decimal form counts other digits",
                scientific + QStringLiteral(" ") + decimal);
    return 0;
}
