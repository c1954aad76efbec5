#include "metrology/decimalexpansion.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The exact expansion of a double has at most 767 significant digits.
constexpr int ExactPrecision = 770;

// A leading zero removed lowers the exponent, a trailing one does not: digits 0050 with exponent 2
// become 5 with exponent 0, still 0.5.
void Normalise(DecimalExpansion &d)
{
    const std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d = {};
        return;
    }
    d.digits.erase(0, first);
    d.exponent -= int(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

} // namespace

DecimalExpansion ExpansionOf(double x)
{
    if (x == 0 || !std::isfinite(x))
        return {};
    char buffer[ExactPrecision + 16];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                         std::chars_format::scientific, ExactPrecision);
    if (ec != std::errc())
        return {};
    const char *marker = std::find(buffer, end, 'e');
    DecimalExpansion d;
    d.negative = x < 0;
    for (const char *c = buffer; c != marker; ++c)
        if (*c != '.')
            d.digits += *c;
    // from_chars() does not accept a plus sign, which to_chars() writes before a positive
    // exponent.
    const char *exponentStart = marker + 1;
    if (exponentStart != end && *exponentStart == '+')
        ++exponentStart;
    int exponent = 0;
    std::from_chars(exponentStart, end, exponent);
    // The scientific form has one digit before the point, the expansion none: 12.5 is written
    // 1.25e+01 and becomes digits 125, exponent 2.
    d.exponent = exponent + 1;
    Normalise(d);
    return d;
}

DecimalExpansion ExpansionOf(const std::string &digits, int place)
{
    DecimalExpansion d;
    d.digits = digits;
    d.exponent = place + int(digits.size());
    Normalise(d);
    return d;
}

DecimalExpansion RoundedAtPlace(const DecimalExpansion &d, int place)
{
    // Digits of weight 10^place and above.
    const int kept = d.exponent - place;
    if (d.isZero() || kept >= int(d.digits.size()))
        return d;
    // Below half a unit nothing is left. A first digit of 5 or more with none kept goes on to the
    // carry: 7 rounded to tens becomes 10.
    if (kept < 0 || (kept == 0 && d.digits[0] < '5'))
        return {};
    DecimalExpansion result = d;
    result.digits.resize(std::size_t(kept));
    if (d.digits[std::size_t(kept)] >= '5') {
        // The carry turns final nines into zeros: digits 996, exponent 1, rounded to place −1 keep
        // 99, become 00, then 100 with exponent 2, that is 10.
        int i = kept - 1;
        while (i >= 0 && result.digits[std::size_t(i)] == '9')
            result.digits[std::size_t(i--)] = '0';
        if (i < 0) {
            result.digits.insert(result.digits.begin(), '1');
            ++result.exponent;
        } else {
            ++result.digits[std::size_t(i)];
        }
    }
    Normalise(result);
    return result;
}

double ToDouble(const DecimalExpansion &d)
{
    if (d.isZero())
        return 0;
    // Far beyond the range of doubles the exponent alone decides.
    if (d.exponent > 400)
        return d.negative ? -HUGE_VAL : HUGE_VAL;
    if (d.exponent < -400)
        return 0;
    // The digits are written as a whole number, so their count comes off the exponent: 125 with
    // exponent 2 gives 125e-1.
    const std::string text = d.digits + 'e' + std::to_string(d.exponent - int(d.digits.size()));
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars() leaves value unchanged here, so the exponent's sign tells overflow from
    // underflow.
    if (ec == std::errc::result_out_of_range)
        value = d.exponent > 0 ? HUGE_VAL : 0;
    return d.negative ? -value : value;
}

QString ScaledDigits(const DecimalExpansion &d, int place, int power)
{
    // The digit of weight 10^w.
    const auto digitAt = [&d](int w) {
        const int index = d.exponent - 1 - w;
        return index >= 0 && index < int(d.digits.size())
                   ? QLatin1Char(d.digits[std::size_t(index)])
                   : QLatin1Char('0');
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
