#include "numbers/digitexpansion.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

void DropTrailingZeros(QString &digits)
{
    qsizetype size = digits.size();
    while (size > 0 && digits[size - 1] == u'0')
        --size;
    digits.truncate(size);
}

} // namespace

DecimalDigits ExpandTo18Digits(double x)
{
    if (x == 0 || !std::isfinite(x))
        return {};
    // libstdc++ writes the exact binary value correctly rounded (to nearest, ties to even),
    // as "d.ddddddddddddddddde+XX": 18 significant digits.
    char buffer[40];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                         std::chars_format::scientific, 17);
    Q_ASSERT(ec == std::errc());
    const char *marker = std::find(buffer, end, 'e');

    DecimalDigits result;
    result.negative = x < 0;
    result.digits.reserve(18);
    for (const char *c = buffer; c != marker; ++c)
        if (*c != '.')
            result.digits += QLatin1Char(*c);
    DropTrailingZeros(result.digits);
    // to_chars writes no terminating zero: read the exponent within the written text only.
    const char *exponentStart = marker + 1;
    if (exponentStart != end && *exponentStart == '+')
        ++exponentStart;
    int exponent = 0;
    std::from_chars(exponentStart, end, exponent);
    result.exponent = exponent + 1;
    return result;
}

DecimalDigits RoundDigits(const DecimalDigits &d, int p)
{
    if (p >= d.digits.size())
        return d;
    if (p < 0 || (p == 0 && d.digits[0] < u'5'))
        return {};

    DecimalDigits result = d;
    result.digits.truncate(p);
    if (d.digits[p] >= u'5') {
        qsizetype i = p - 1;
        while (i >= 0 && result.digits[i] == u'9')
            --i;
        if (i < 0) {
            result.digits = QStringLiteral("1");
            ++result.exponent;
        } else {
            result.digits[i] = QChar(result.digits[i].unicode() + 1);
            result.digits.truncate(i + 1);
        }
    }
    DropTrailingZeros(result.digits);
    return result;
}
