/*
 * Writes a mass or percentage with one decimal, rounding on decimal digits and not by arithmetic
 * on doubles. 999999.96 carries to a seventh digit before the point and goes to GeneralText.
 */
#include "molar/totaltext.h"

#include "numbers/digitexpansion.h"
#include "numbers/numbers.h"

#include <algorithm>

namespace {

constexpr int MaxDigits = 6;

} // namespace

QString TotalText(double total)
{
    const DecimalDigits expanded = DigitsOf(total, DigitPolicy::Rounded18);
    // One decimal: keep the digits up to the first after the point, six at most.
    const int kept = std::clamp(expanded.exponent + 1, 0, MaxDigits);
    const DecimalDigits rounded = RoundDigits(expanded, kept);
    if (rounded.exponent > MaxDigits && !rounded.digits.isEmpty())
        return GeneralText(total, MaxDigits);

    QString text;
    if (rounded.negative && !rounded.digits.isEmpty())
        text += u'-';
    const int before = rounded.digits.isEmpty() ? 0 : rounded.exponent;
    if (before <= 0)
        text += u'0';
    else
        text += rounded.digits.left(before).leftJustified(before, u'0');
    text += DecimalSeparator();
    // For 342 no digit is left after the point, so 0 is written. 0.06 rounds to a 1 at exponent 0
    // and gives 0.1.
    const QChar decimal =
        before >= 0 && before < rounded.digits.size() ? rounded.digits[before] : u'0';
    text += decimal;
    return text;
}
