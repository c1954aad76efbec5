#include "metrology/typednumber.h"

#include "numbers/digitexpansion.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Far enough past the range of doubles (10^±308, denormals to 10^−324) that the exponent alone
// tells the value is out of range, yet far from overflowing an int.
constexpr long long ExponentBound = 100000;

// A number as typed: sign, the digits of the mantissa with and without the point, the exponent.
struct TypedNumber
{
    bool negative = false;
    std::string whole;
    std::string fraction;
    long long exponent = 0;
};

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// [sign] digits [(, or .) digits] [(e or E) [sign] digits], at least one mantissa digit, with
// blanks around only.
std::optional<TypedNumber> Parse(const QString &typed)
{
    const QString text = typed.trimmed();
    TypedNumber number;
    qsizetype i = 0;
    const qsizetype size = text.size();
    if (i < size && (text[i] == u'+' || text[i] == u'-'))
        number.negative = text[i++] == u'-';
    for (; i < size && IsAsciiDigit(text[i]); ++i)
        number.whole += char(text[i].unicode());
    if (i < size && (text[i] == u',' || text[i] == u'.'))
        for (++i; i < size && IsAsciiDigit(text[i]); ++i)
            number.fraction += char(text[i].unicode());
    if (number.whole.empty() && number.fraction.empty())
        return std::nullopt;
    if (i < size && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < size && (text[i] == u'+' || text[i] == u'-'))
            negativeExponent = text[i++] == u'-';
        const qsizetype start = i;
        for (; i < size && IsAsciiDigit(text[i]); ++i)
            number.exponent = std::min(number.exponent * 10 + text[i].digitValue(), ExponentBound);
        if (i == start)
            return std::nullopt;
        if (negativeExponent)
            number.exponent = -number.exponent;
    }
    if (i != size)
        return std::nullopt;
    return number;
}

// The place of the last digit typed: 10^place.
long long LastPlace(const TypedNumber &number)
{
    return number.exponent - (long long)number.fraction.size();
}

} // namespace

std::optional<double> ReadDecimal(const QString &text)
{
    const std::optional<TypedNumber> number = Parse(text);
    if (!number)
        return std::nullopt;
    const std::string digits = number->whole + number->fraction;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0.0;
    // value = 0.d… × 10^exponent.
    const long long exponent = LastPlace(*number) + (long long)(digits.size() - first);
    if (exponent > 400)
        return std::nullopt;
    if (exponent < -400)
        return 0.0;
    DecimalDigits expansion = DigitsAtPlace(QString::fromStdString(digits.substr(first)),
                                            int(exponent) - int(digits.size() - first));
    expansion.negative = number->negative;
    const double value = ToDouble(expansion);
    if (!std::isfinite(value))
        return std::nullopt;
    // Below the smallest double the value is zero, never "−0".
    return value == 0 ? 0.0 : value;
}

std::optional<double> HalfUnitOfLastDigit(const QString &typed)
{
    if (!ReadDecimal(typed))
        return std::nullopt;
    const long long place = LastPlace(*Parse(typed));
    if (place > 400)
        return std::nullopt;
    if (place < -400)
        return 0.0;
    const double half = ToDouble(DigitsAtPlace(QStringLiteral("5"), int(place) - 1));
    if (!std::isfinite(half))
        return std::nullopt;
    return half;
}
