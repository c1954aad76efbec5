// Reading numbers from arbitrary text: no crash, and a text that reads as a finite number reads
// back to the same value once written out in full.
#include "fuzzinput.h"

#include "runtime/conversions.h"
#include "runtime/decimalseparator.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    SetDecimalSeparator(input.byte() % 2 ? u',' : u'.');
    const QString text = input.text();

    const std::optional<double> value = TryStrToFloat(text);
    if (value) {
        Require(std::isfinite(*value), "a reading gave a value out of range", text);
        const QString again = QString::number(*value, 'g', 17).replace(u'.', DecimalSeparator());
        const std::optional<double> reread = TryStrToFloat(again);
        Require(reread && *reread == *value, "a written value does not read back", again);
    }
    const std::optional<int> integer = TryStrToInt(text);
    if (integer)
        Require(TryStrToInt(QString::number(*integer)) == integer, "an integer does not read back",
                text);
    return 0;
}
