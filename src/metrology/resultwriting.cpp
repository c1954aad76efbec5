#include "metrology/resultwriting.h"

#include "numbers/digitexpansion.h"

#include <algorithm>
#include <cmath>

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
DecimalDigits RoundedUp(double uncertainty, int digits)
{
    const DecimalDigits exact = DigitsOf(uncertainty, DigitPolicy::Exact);
    if (exact.digits.size() <= digits)
        return exact;
    const int place = exact.exponent - digits;
    QString kept = exact.digits.left(digits);
    // Compared on the leading digits, whatever the scale (even among denormals).
    const qsizetype compared = std::min<qsizetype>(exact.digits.size(), 17);
    const double whole = exact.digits.left(compared).toDouble();
    const double figure = kept.leftJustified(compared, u'0').toDouble();
    if (whole <= figure * (1 + RoundFigureTolerance))
        return DigitsAtPlace(kept, place);
    // One unit more at the last kept place; 9 → 10 moves the first digit one place up.
    int i = digits - 1;
    while (i >= 0 && kept[i] == u'9')
        kept[i--] = u'0';
    if (i < 0)
        kept.prepend(u'1');
    else
        kept[i] = QChar(kept[i].unicode() + 1);
    return DigitsAtPlace(kept, place);
}

// |d| in units of 10^power, with the comma, down to the place 10^place: the whole part (at least
// "0"), then the digits from 10^(power−1) to 10^place when place < power. d is a multiple of
// 10^place.
QString ScaledDigits(const DecimalDigits &d, int place, int power)
{
    // The digit of weight 10^w.
    const auto digitAt = [&d](int w) {
        const int index = d.exponent - 1 - w;
        return index >= 0 && index < d.digits.size() ? d.digits[index] : QChar(u'0');
    };
    QString text;
    const int lowestWhole = std::max(place, power);
    if (d.isZero() || d.leadingPlace() < lowestWhole) {
        text += u'0';
    } else {
        for (int w = d.leadingPlace(); w >= lowestWhole; --w)
            text += digitAt(w);
        // A place above the power: the whole part ends in zeros down to the power.
        for (int w = lowestWhole - 1; w >= power; --w)
            text += u'0';
    }
    if (place < power) {
        text += u',';
        for (int w = power - 1; w >= place; --w)
            text += digitAt(w);
    }
    return text;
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

// How a figure is rounded before it is written.
enum class Rounding
{
    // To that many significant digits, trailing zeros kept.
    SignificantDigits,
    // To that many decimals.
    Decimals,
    // Not at all: the digits as read.
    None,
};

// The one writer of figures with the comma: the digits rounded half away from zero, written
// plain when the first digit's place is from 10⁻⁴ to 10⁵ (always with decimals), otherwise as
// "5,8 × 10⁻⁵". Never "-0".
QString FigureText(const DecimalDigits &digits, Rounding rounding, int count)
{
    int place = digits.exponent - int(digits.digits.size());
    if (rounding == Rounding::SignificantDigits)
        place = digits.exponent - std::max(count, 1);
    else if (rounding == Rounding::Decimals)
        place = -std::max(count, 0);
    const DecimalDigits rounded = RoundedAtPlace(digits, place);
    if (rounded.isZero() && rounding != Rounding::Decimals)
        return QStringLiteral("0");
    // A carry (9,96 → 10,0) moves the first digit up and keeps the count of digits.
    if (rounding == Rounding::SignificantDigits)
        place = rounded.exponent - std::max(count, 1);
    const int leading = rounded.leadingPlace();
    const bool plain = rounding == Rounding::Decimals || (leading >= -4 && leading <= 5);
    const int power = plain ? 0 : leading;
    QString text = ScaledDigits(rounded, place, power);
    if (rounded.negative)
        text.prepend(u'-');
    if (!plain)
        text += QStringLiteral(" × ") + PowerOfTen(power);
    return text;
}

// A fraction's digits times 100, moved on the digits: a binary product could shift the last one.
DecimalDigits PercentDigits(double fraction)
{
    DecimalDigits percent = DigitsOf(fraction, DigitPolicy::Exact);
    if (!percent.isZero())
        percent.exponent += 2;
    return percent;
}

const QString NotFinite = QStringLiteral("—");

} // namespace

RoundedResult RoundResult(double value, double uncertainty, int uncertaintyDigits)
{
    if (!std::isfinite(value) || !std::isfinite(uncertainty) || !(uncertainty > 0))
        return {};
    const int digits = std::clamp(uncertaintyDigits, 1, 2);

    const DecimalDigits u = RoundedUp(uncertainty, digits);
    // The last written place: that of u's last kept digit, even when it is a zero ("0,10").
    const int place = u.exponent - digits;
    const DecimalDigits v = RoundedAtPlace(DigitsOf(value, DigitPolicy::Exact), place);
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
        return NotFinite;
    return FigureText(DigitsOf(x, DigitPolicy::Exact), Rounding::SignificantDigits,
                      significantDigits);
}

QString FrenchDecimals(double x, int decimals)
{
    if (!std::isfinite(x))
        return NotFinite;
    return FigureText(DigitsOf(x, DigitPolicy::Exact), Rounding::Decimals, decimals);
}

QString ShortestFrench(double x)
{
    if (!std::isfinite(x))
        return NotFinite;
    return FigureText(DigitsOf(x, DigitPolicy::Shortest), Rounding::None, 0);
}

QString PercentText(double fraction, int significantDigits)
{
    if (!std::isfinite(fraction))
        return NotFinite;
    return FigureText(PercentDigits(fraction), Rounding::SignificantDigits, significantDigits)
           + QStringLiteral(" %");
}

QString PercentWithDecimals(double fraction, int decimals)
{
    if (!std::isfinite(fraction))
        return NotFinite;
    return FigureText(PercentDigits(fraction), Rounding::Decimals, decimals) + QStringLiteral(" %");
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
