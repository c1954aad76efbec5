// The three writings of a double: no crash, and a scientific text reads back as the value
// rounded to its digit count.
#include "fuzzinput.h"

#include "numbers/writings.h"
#include "runtime/conversions.h"
#include "runtime/decimalseparator.h"

#include <cmath>

namespace {

// The written value is the value rounded to p digits: within half a unit of its last digit
// (with a little room for the double nearest to the written decimal).
void RequireRoundedTo(double x, int p, const QString &written)
{
    const std::optional<double> read = TryStrToFloat(written);
    Require(read.has_value(), "a writing does not read back", written);
    if (x == 0) {
        Require(*read == 0, "zero is written as another value", written);
        return;
    }
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(*read))) - (p - 1));
    Require(std::fabs(*read - x) <= unit * 0.5000001 + std::fabs(x) * 1e-15,
            "a writing is further than half a unit from the value", written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    SetDecimalSeparator(input.byte() % 2 ? u',' : u'.');
    const int p = 1 + input.byte() % 18;
    const double x = input.real();

    const QString general = GeneralText(x, p);
    const QString one = OneDigitScientificText(x);
    const QString scientific = ScientificText(x, p);
    if (!std::isfinite(x) || std::fabs(x) > 1e300 || (x != 0 && std::fabs(x) < 1e-300))
        return 0;
    RequireRoundedTo(x, std::max(p, 2), scientific);
    RequireRoundedTo(x, 1, one);
    RequireRoundedTo(x, std::max(p, 2), general);
    return 0;
}
