#include "metrology/resultwriting.h"

#include "metrology/decimalexpansion.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A u within this relative distance above a round figure is that figure: 0,1 is stored as
// 0,1000000000000000055…, and must not be rounded up to 0,2.
constexpr double RoundFigureTolerance = 1e-9;

// Past this, rounding up has changed u noticeably: worth a line beside the result.
constexpr double RaisedMuchRatio = 1.5;

// A writing uses a power of ten when the value's first digit is below 10⁻¹ or at 10³ and above.
int PowerFor(int leadingPlace)
{
    return leadingPlace < -1 || leadingPlace >= 3 ? leadingPlace : 0;
}

// u rounded up to that many significant digits; a u a hair above a round figure stays it.
DecimalExpansion RoundedUp(double uncertainty, int digits)
{
    const DecimalExpansion exact = ExpansionOf(uncertainty);
    if (int(exact.digits.size()) <= digits)
        return exact;
    const int place = exact.exponent - digits;
    std::string kept = exact.digits.substr(0, std::size_t(digits));
    // Compared on the leading digits, whatever the scale (even among denormals).
    const std::size_t compared = std::min<std::size_t>(exact.digits.size(), 17);
    const double whole = std::stod(exact.digits.substr(0, compared));
    const double figure = std::stod(kept + std::string(compared - kept.size(), '0'));
    if (whole <= figure * (1 + RoundFigureTolerance))
        return ExpansionOf(kept, place);
    // One unit more at the last kept place; 9 → 10 moves the first digit one place up.
    int i = digits - 1;
    while (i >= 0 && kept[std::size_t(i)] == '9')
        kept[std::size_t(i--)] = '0';
    if (i < 0)
        kept.insert(kept.begin(), '1');
    else
        ++kept[std::size_t(i)];
    return ExpansionOf(kept, place);
}

int SignificantDigitsWritten(const QString &text)
{
    int count = 0;
    bool started = false;
    for (const QChar c : text) {
        if (!c.isDigit())
            continue;
        started = started || c != u'0';
        if (started)
            ++count;
    }
    // A zero carries one digit, as the significant-digit rule counts it.
    return std::max(count, 1);
}

// The digits of a value with that many significant digits, rounded half away from zero.
QString FrenchDigits(const DecimalExpansion &exact, int significantDigits)
{
    significantDigits = std::max(significantDigits, 1);
    const DecimalExpansion rounded = RoundedAtPlace(exact, exact.exponent - significantDigits);
    if (rounded.isZero())
        return QStringLiteral("0");
    // A carry (9,96 → 10,0) moves the first digit up and keeps the count of digits.
    const int place = rounded.exponent - significantDigits;
    const int leading = rounded.leadingPlace();
    const bool plain = leading >= -4 && leading <= 5;
    const int power = plain ? 0 : leading;
    QString text = ScaledDigits(rounded, place, power);
    if (rounded.negative)
        text.prepend(u'-');
    if (!plain)
        text += QStringLiteral(" × ") + PowerOfTen(power);
    return text;
}

} // namespace

RoundedResult RoundResult(double value, double uncertainty, int uncertaintyDigits)
{
    if (!std::isfinite(value) || !std::isfinite(uncertainty) || !(uncertainty > 0))
        return {};
    const int digits = std::clamp(uncertaintyDigits, 1, 2);

    const DecimalExpansion u = RoundedUp(uncertainty, digits);
    // The last written place: that of u's last kept digit, even when it is a zero ("0,10").
    const int place = u.exponent - digits;
    const DecimalExpansion v = RoundedAtPlace(ExpansionOf(value), place);
    // A value rounded to zero has no exponent of its own: u's gives the writing.
    const int power = PowerFor(v.isZero() ? u.leadingPlace() : v.leadingPlace());

    RoundedResult result;
    result.value = ScaledDigits(v, place, power);
    if (v.negative)
        result.value.prepend(u'-');
    result.uncertainty = ScaledDigits(u, place, power);
    result.power = power;
    result.roundedUncertainty = ToDouble(u);
    result.significantDigits = SignificantDigitsWritten(result.value);
    result.uncertaintyRaisedMuch = result.roundedUncertainty > RaisedMuchRatio * uncertainty;
    return result;
}

QString ResultText(const QString &symbol, const RoundedResult &result, const QString &unit)
{
    if (result.value.isEmpty())
        return {};
    QString text;
    if (!symbol.isEmpty())
        text = symbol + QStringLiteral(" = ");
    text += u'(' + result.value + QStringLiteral(" ± ") + result.uncertainty + u')';
    if (result.power != 0)
        text += QStringLiteral(" × ") + PowerOfTen(result.power);
    if (!unit.isEmpty())
        text += u' ' + unit;
    return text;
}

QString FrenchNumber(double x, int significantDigits)
{
    if (!std::isfinite(x))
        return QStringLiteral("—");
    return FrenchDigits(ExpansionOf(x), significantDigits);
}

QString FrenchDecimals(double x, int decimals)
{
    QString text = QString::number(x, 'f', std::max(0, decimals));
    if (text.startsWith(u'-') && text.toDouble() == 0)
        text.remove(0, 1);
    return text.replace(u'.', u',');
}

QString ShortestFrench(double x)
{
    return QString::number(x, 'g', QLocale::FloatingPointShortest).replace(u'.', u',');
}

QString PercentText(double fraction, int significantDigits)
{
    if (!std::isfinite(fraction))
        return QStringLiteral("—");
    // × 100 on the digits: a binary product could shift the last one.
    DecimalExpansion percent = ExpansionOf(fraction);
    if (!percent.isZero())
        percent.exponent += 2;
    return FrenchDigits(percent, significantDigits) + QStringLiteral(" %");
}

QString PowerOfTen(int exponent)
{
    static const char16_t superscripts[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = QStringLiteral("10");
    if (exponent < 0)
        text += u'⁻';
    for (const QChar digit : QString::number(std::abs(qint64(exponent))))
        text += QChar(superscripts[digit.digitValue()]);
    return text;
}
