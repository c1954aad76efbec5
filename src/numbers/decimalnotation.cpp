#include "numbers/decimalnotation.h"

#include "numbers/significantdigits.h"
#include "runtime/characters.h"
#include "runtime/conversions.h"
#include "runtime/decimalseparator.h"

#include <optional>

namespace {

constexpr int SmallestDoubleExponent = 324;

} // namespace

QString DecimalFormOf(const QString &text)
{
    qsizetype marker = -1;
    bool negativeExponent = false;
    for (QStringView candidate : {u"e+", u"E+", u"e-", u"E-"}) {
        marker = text.indexOf(candidate);
        if (marker >= 0) {
            negativeExponent = candidate[1] == u'-';
            break;
        }
    }
    if (marker < 0)
        return {};
    const QString exponentText = text.mid(marker);
    const std::optional<int> exponent = TryStrToInt(exponentText.mid(2));
    if (!exponent || *exponent < 0)
        return {};
    const int n = *exponent;
    // No double is written with an exponent below -324: a text beyond that is no result, and
    // its zeros would take memory without end.
    if (negativeExponent && n > SmallestDoubleExponent)
        return {};

    // The first result of a run may be written before anything set the point, with the
    // regional comma: read that comma as the point.
    QString mantissa = TrimBlanks(QStringView(text).left(marker)).toString();
    mantissa.replace(u',', u'.');
    // A negative value is written as its absolute value behind the minus sign, so the sign
    // neither counts as a digit nor lands after "0." and the zeros.
    const bool negative = mantissa.startsWith(u'-');
    if (negative)
        mantissa.remove(0, 1);
    const QString sign = negative ? QStringLiteral("-") : QString();

    if (negativeExponent && n > 0) {
        QString digits = mantissa;
        digits.remove(u'.');
        return sign + QStringLiteral("0.") + QString(n - 1, u'0') + digits;
    }

    const int a = SignificantDigitsOf(mantissa + exponentText);
    if (n >= a)
        return {};
    // Copy the digits, putting the point after the n-th digit that follows the mantissa's own
    // point (1-based position b, 0 when it has none).
    const qsizetype b = mantissa.indexOf(u'.') + 1;
    QString result;
    for (qsizetype position = 1; position <= mantissa.size(); ++position) {
        if (mantissa[position - 1] != u'.')
            result += mantissa[position - 1];
        if (position == b + n)
            result += u'.';
    }
    if (result.endsWith(u'.'))
        result.chop(1);
    return sign + result;
}

QString ToDecimalNotation(const QString &text)
{
    SetDecimalSeparator(u'.');
    return DecimalFormOf(text);
}
