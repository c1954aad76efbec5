/*
 * Turns typed text into doubles and 32-bit integers, refusing text that does not match to its end.
 * For a double, one pass checks the grammar and builds an ASCII copy with a point, which
 * from_chars then converts; the magnitude gathered on the way matters only when from_chars finds
 * the value out of range. The Try functions report failure as an empty optional, which the other
 * two turn into a RuntimeError quoting the text.
 */
#include "runtime/conversions.h"

#include "runtime/characters.h"
#include "runtime/decimalseparator.h"
#include "runtime/runtimeerror.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

// Checks the grammar of a floating-point text and rewrites it with a point, ready for
// from_chars; also gives the decimal magnitude of its first non-zero digit, which tells an
// overflow from an underflow when the value leaves a double's range.
struct FloatText
{
    std::string ascii;
    bool nonZero = false;
    long long magnitude = 0;
};

std::optional<FloatText> ParseFloatText(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;

    FloatText result;
    qsizetype i = begin;
    // A leading plus is passed over without being copied, because from_chars accepts only a minus
    // there.
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            result.ascii += '-';
        ++i;
    }
    int digits = 0;
    long long integerDigits = 0;
    long long leadingFractionZeros = 0;
    bool inFraction = false;
    bool separatorSeen = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (IsDecimalDigit(c)) {
            ++digits;
            // Set before the two counts below, so that the first non-zero digit already counts as
            // an integer digit and no longer as a leading zero.
            if (c != u'0')
                result.nonZero = true;
            if (!inFraction && result.nonZero)
                ++integerDigits;
            if (inFraction && !result.nonZero)
                ++leadingFractionZeros;
            result.ascii += char(c.unicode());
        } else if (c == DecimalSeparator() && !separatorSeen) {
            separatorSeen = true;
            inFraction = true;
            result.ascii += '.';
        } else {
            // Not an error yet: an exponent may follow. A second separator also ends up here and
            // is refused by the end check below.
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;

    long long exponent = 0;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        result.ascii += 'e';
        ++i;
        bool negative = false;
        if (i < end && (text[i] == u'+' || text[i] == u'-')) {
            negative = text[i] == u'-';
            result.ascii += char(text[i].unicode());
            ++i;
        }
        const qsizetype exponentStart = i;
        for (; i < end && IsDecimalDigit(text[i]); ++i) {
            result.ascii += char(text[i].unicode());
            // Stops growing after ten digits at most, so a long exponent cannot overflow the
            // count; the ASCII copy still gets every digit.
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (text[i].unicode() - u'0');
        }
        if (i == exponentStart)
            return std::nullopt;
        if (negative)
            exponent = -exponent;
    }
    if (i != end)
        return std::nullopt;
    // For 12e3 this is 2 + 3 = 5; for 0.005, with two zeros after the separator, it is -2.
    result.magnitude = (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + exponent;
    return result;
}

} // namespace

std::optional<double> TryStrToFloat(const QString &text)
{
    const std::optional<FloatText> parsed = ParseFloatText(text);
    if (!parsed)
        return std::nullopt;
    const std::string &ascii = parsed->ascii;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // from_chars reports too large and too small alike, and the magnitude separates them: 1e-400
    // has 1 - 400 = -399 and becomes zero, 1e400 has 401 and is refused.
    if (ec == std::errc::result_out_of_range) {
        // Too small for a double: it underflows to zero, as the run time allows.
        if (parsed->nonZero && parsed->magnitude <= 0)
            return ascii.front() == '-' ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (ec != std::errc() || ptr != ascii.data() + ascii.size())
        return std::nullopt;
    return value;
}

double StrToFloat(const QString &text)
{
    if (const std::optional<double> value = TryStrToFloat(text))
        return *value;
    throw RuntimeError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

std::optional<int> TryStrToInt(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDecimalDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
        // Tested after each digit, so the long long never comes near overflowing. The limit is one
        // above the largest int because 2147483648 is valid after a minus; without one, the range
        // check below refuses it.
        if (value > 1LL + std::numeric_limits<int>::max())
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

int StrToInt(const QString &text)
{
    if (const std::optional<int> value = TryStrToInt(text))
        return *value;
    throw RuntimeError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}
