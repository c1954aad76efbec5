#include "numbers/digitexpansion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace {

// The exact expansion of a double has at most 767 significant digits.
constexpr int ExactPrecision = 770;
// Far beyond the range of doubles the exponent alone decides.
constexpr int ExponentOutOfRange = 400;

// Leading and trailing zeros dropped; nothing left is zero.
DecimalDigits Normalised(DecimalDigits d)
{
    qsizetype first = 0;
    while (first < d.digits.size() && d.digits[first] == u'0')
        ++first;
    if (first == d.digits.size())
        return {};
    qsizetype end = d.digits.size();
    while (d.digits[end - 1] == u'0')
        --end;
    d.digits = d.digits.mid(first, end - first);
    d.exponent -= int(first);
    return d;
}

// |x| in scientific form, with that many digits after the point or, without, the shortest.
std::string ScientificChars(double x, std::optional<int> precision)
{
    std::string text(std::size_t(precision.value_or(17)) + 16, '\0');
    const auto [end, ec] = precision
                               ? std::to_chars(text.data(), text.data() + text.size(), std::fabs(x),
                                               std::chars_format::scientific, *precision)
                               : std::to_chars(text.data(), text.data() + text.size(), std::fabs(x),
                                               std::chars_format::scientific);
    if (ec != std::errc())
        return {};
    text.resize(std::size_t(end - text.data()));
    return text;
}

} // namespace

DecimalDigits DigitsOf(double x, DigitPolicy policy)
{
    if (x == 0 || !std::isfinite(x))
        return {};
    // libstdc++ writes the exact binary value correctly rounded (to nearest, ties to even), as
    // "d.ddd…e±XX".
    std::optional<int> precision;
    if (policy == DigitPolicy::Rounded18)
        precision = 17;
    else if (policy == DigitPolicy::Exact)
        precision = ExactPrecision;
    const std::string text = ScientificChars(x, precision);
    const std::size_t marker = text.find('e');
    if (marker == std::string::npos)
        return {};

    DecimalDigits d;
    d.negative = x < 0;
    for (std::size_t i = 0; i < marker; ++i)
        if (text[i] != '.')
            d.digits += QLatin1Char(text[i]);
    // The exponent within the written text only: to_chars writes no terminating zero.
    const char *exponentStart = text.data() + marker + 1;
    if (*exponentStart == '+')
        ++exponentStart;
    int exponent = 0;
    std::from_chars(exponentStart, text.data() + text.size(), exponent);
    d.exponent = exponent + 1;
    return Normalised(d);
}

DecimalDigits DigitsAtPlace(const QString &digits, int place)
{
    return Normalised({false, digits, place + int(digits.size())});
}

DecimalDigits RoundedAtPlace(const DecimalDigits &d, int place)
{
    // Digits of weight 10^place and above.
    const int kept = d.exponent - place;
    if (d.isZero() || kept >= d.digits.size())
        return d;
    if (kept < 0 || (kept == 0 && d.digits[0] < u'5'))
        return {};
    DecimalDigits result = d;
    result.digits.truncate(kept);
    if (d.digits[kept] >= u'5') {
        int i = kept - 1;
        while (i >= 0 && result.digits[i] == u'9')
            result.digits[i--] = u'0';
        if (i < 0) {
            result.digits.prepend(u'1');
            ++result.exponent;
        } else {
            result.digits[i] = QChar(result.digits[i].unicode() + 1);
        }
    }
    return Normalised(result);
}

DecimalDigits RoundDigits(const DecimalDigits &d, int p)
{
    return RoundedAtPlace(d, d.exponent - p);
}

double ToDouble(const DecimalDigits &d)
{
    if (d.isZero())
        return 0;
    if (d.exponent > ExponentOutOfRange)
        return d.negative ? -HUGE_VAL : HUGE_VAL;
    if (d.exponent < -ExponentOutOfRange)
        return 0;
    const std::string text =
        d.digits.toStdString() + 'e' + std::to_string(d.exponent - int(d.digits.size()));
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range)
        value = d.exponent > 0 ? HUGE_VAL : 0;
    return d.negative ? -value : value;
}
