#include "numbers/significantdigits.h"

#include "runtime/characters.h"
#include "runtime/conversions.h"
#include "runtime/decimalseparator.h"

#include <algorithm>
#include <optional>

namespace {

// An optional sign and decimal digits within 32 bits: the count is the length of the value
// written back (007 counts 1).
std::optional<int> IntegerTextLength(QStringView text)
{
    if (text.isEmpty() || IsBlank(text.front()))
        return std::nullopt;
    const std::optional<int> value = TryStrToInt(text.toString());
    if (!value)
        return std::nullopt;
    return int(QString::number(*value).size());
}

// Whether the text is a real number written with the point: an optional sign, then at least
// one character of: digits, optionally a point and digits, optionally "E" or "e", an optional
// sign and digits. Tells too whether its value is below 1.
bool IsRealText(QStringView text, bool &belowOne)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-'))
        ++i;
    if (i == text.size())
        return false;
    bool integerPartZero = true;
    for (; i < text.size() && IsDecimalDigit(text[i]); ++i)
        integerPartZero = integerPartZero && text[i] == u'0';
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && IsDecimalDigit(text[i]))
            ++i;
    }
    if (i < text.size() && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        const qsizetype exponentStart = i;
        while (i < text.size() && IsDecimalDigit(text[i]))
            ++i;
        if (i == exponentStart)
            return false;
    }
    belowOne = negative || integerPartZero;
    return i == text.size();
}

// The significant digits of a fraction: the digits after the first point (or from the start
// when there is none) up to the first other character, leading zeros dropped; a run of zeros
// or no digit at all counts 1. Long runs are counted in full.
int FractionDigitCount(QStringView text)
{
    const qsizetype point = text.indexOf(u'.');
    QStringView run = point < 0 ? text : text.mid(point + 1);
    qsizetype end = 0;
    while (end < run.size() && IsDecimalDigit(run[end]))
        ++end;
    run = run.left(end);
    while (!run.isEmpty() && run.front() == u'0')
        run = run.mid(1);
    return std::max<int>(1, int(run.size()));
}

// The count of the mantissa before an exponent letter: an integer text, or a real text
// (fraction digits below 1, every character but one at or above 1); 0 for anything else.
int CountMantissa(QStringView text)
{
    if (const std::optional<int> length = IntegerTextLength(text))
        return *length;
    bool belowOne = false;
    if (!IsRealText(text, belowOne))
        return 0;
    return belowOne ? FractionDigitCount(text) : int(text.size()) - 1;
}

} // namespace

int SignificantDigitsOf(QStringView text)
{
    const QStringView trimmed = TrimBlanks(text);
    if (const std::optional<int> length = IntegerTextLength(trimmed))
        return *length;
    bool belowOne = false;
    if (!IsRealText(trimmed, belowOne))
        return 0;
    qsizetype exponent = trimmed.indexOf(u'E');
    if (exponent < 0)
        exponent = trimmed.indexOf(u'e');
    if (exponent < 0)
        return belowOne ? FractionDigitCount(trimmed) : int(trimmed.size()) - 1;
    return CountMantissa(trimmed.left(exponent));
}

int CountSignificantDigits(const QString &text)
{
    SetDecimalSeparator(u'.');
    return SignificantDigitsOf(text);
}
