/*
 * Writes a double as text by rounding its digits once, then placing the separator and the
 * exponent. Each writer deals with infinities and NaN first and takes an empty digit string as
 * zero. The digits read as 0.d1d2d3… times ten to the exponent, which is why the exponent forms
 * write it less one.
 */
#include "numbers/writings.h"

#include "numbers/digitexpansion.h"
#include "runtime/decimalseparator.h"

#include <algorithm>
#include <cmath>

namespace {

// The digits of x for p significant digits.
DecimalDigits DigitsFor(double x, int p)
{
    return RoundDigits(DigitsOf(x, DigitPolicy::Rounded18), p);
}

// Infinities and NaN have no digits; they are written as words.
QString NonFiniteText(double x)
{
    if (std::isnan(x))
        return QStringLiteral("NAN");
    return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString Sign(const DecimalDigits &d)
{
    return d.negative ? QStringLiteral("-") : QString();
}

// "E", the exponent's sign when it is wanted, then at least minWidth digits.
QString ExponentText(int exponent, bool plusSign, int minWidth)
{
    QString text = QStringLiteral("E");
    if (exponent < 0)
        text += u'-';
    else if (plusSign)
        text += u'+';
    return text + QString::number(std::abs(exponent)).rightJustified(minWidth, u'0');
}

} // namespace

QString ScientificText(double x, int p)
{
    if (!std::isfinite(x))
        return NonFiniteText(x);
    p = std::clamp(p, 2, 18);
    const DecimalDigits d = DigitsFor(x, p);
    if (d.digits.isEmpty())
        return QStringLiteral("0") + DecimalSeparator() + QString(p - 1, u'0')
               + QStringLiteral("E+00");
    // Zeros fill the digits up to p: 63.5 with p = 4 has exponent 2 and gives 6.350E+01.
    return Sign(d) + d.digits[0] + DecimalSeparator() + d.digits.mid(1).leftJustified(p - 1, u'0')
           + ExponentText(d.exponent - 1, true, 2);
}

QString OneDigitScientificText(double x)
{
    if (!std::isfinite(x))
        return NonFiniteText(x);
    const DecimalDigits d = DigitsFor(x, 1);
    if (d.digits.isEmpty())
        return QStringLiteral("0E+0");
    return Sign(d) + d.digits + ExponentText(d.exponent - 1, true, 1);
}

QString GeneralText(double x, int p)
{
    if (!std::isfinite(x))
        return NonFiniteText(x);
    p = std::clamp(p, 2, 18);
    const DecimalDigits d = DigitsFor(x, p);
    if (d.digits.isEmpty())
        return QStringLiteral("0");
    const int e = d.exponent;
    // With p = 2, 1200 has e = 4 and becomes 1.2E3; 0.0001 has e = -3 and stays in plain form.
    if (e > p || e < -3) {
        QString text = Sign(d) + d.digits[0];
        if (d.digits.size() > 1)
            text += DecimalSeparator() + d.digits.mid(1);
        return text + ExponentText(e - 1, false, 1);
    }
    if (e <= 0)
        return Sign(d) + u'0' + DecimalSeparator() + QString(-e, u'0') + d.digits;
    // Zeros fill a whole part that has fewer digits than e: 1200 with p = 4 stays 1200.
    QString text = Sign(d) + d.digits.left(e).leftJustified(e, u'0');
    if (d.digits.size() > e)
        text += DecimalSeparator() + d.digits.mid(e);
    return text;
}
