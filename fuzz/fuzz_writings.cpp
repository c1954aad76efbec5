// Every writing of a double, all made from the digits one kernel reads: the calculators' three
// writings read back as the value rounded to their digit count; the sheet's French writings
// never hold "nan" nor "inf", and a result within the contract is written as plain decimals with
// u rounded up by less than a factor of two; the digits read back as the double. The sheet's
// readings of typed numbers come along: nothing read that is not finite.
#include "fuzzinput.h"

#include "metrology/resultwriting.h"
#include "metrology/typednumber.h"
#include "numbers/digitexpansion.h"
#include "numbers/writings.h"
#include "runtime/conversions.h"
#include "runtime/decimalseparator.h"

#include <algorithm>
#include <cmath>

namespace {

// The written value is the value rounded to p digits: within half a unit of its last digit
// (with a little room for the double nearest to the written decimal).
void RequireRoundedTo(double x, int p, const QString &written)
{
    const std::optional<double> read = TryStrToFloat(written);
    Require(read.has_value(), "a writing does not read back", written);
    if (x == 0) {
        Require(*read == 0, "zero is written as another value", written);
        return;
    }
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(*read))) - (p - 1));
    Require(std::fabs(*read - x) <= unit * 0.5000001 + std::fabs(x) * 1e-15,
            "a writing is further than half a unit from the value", written);
}

void CheckCalculatorWritings(double x, int p)
{
    const QString general = GeneralText(x, p);
    const QString one = OneDigitScientificText(x);
    const QString scientific = ScientificText(x, p);
    if (!std::isfinite(x) || std::fabs(x) > 1e300 || (x != 0 && std::fabs(x) < 1e-300))
        return;
    RequireRoundedTo(x, std::max(p, 2), scientific);
    RequireRoundedTo(x, 1, one);
    RequireRoundedTo(x, std::max(p, 2), general);
}

void CheckDigits(double x)
{
    if (!std::isfinite(x))
        return;
    const double value = x == 0 ? 0.0 : x;
    Require(ToDouble(DigitsOf(x, DigitPolicy::Exact)) == value, "exact digits read back wrong");
    Require(ToDouble(DigitsOf(x, DigitPolicy::Shortest)) == value,
            "shortest digits read back wrong");
}

void RequireClean(const QString &text)
{
    Require(!text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)
                && !text.contains(QStringLiteral("inf"), Qt::CaseInsensitive),
            "a writing holds nan or inf", text);
}

void CheckResult(double value, double u, int digits)
{
    const RoundedResult result = RoundResult(value, u, digits);
    RequireClean(ResultText(QStringLiteral("C"), result, QStringLiteral("mol·L⁻¹")));
    if (!std::isfinite(value) || !std::isfinite(u) || !(u > 0)) {
        Require(result.value.isEmpty() && result.uncertainty.isEmpty(),
                "a result outside the contract is written", result.value);
        return;
    }
    const std::optional<double> written = ReadDecimal(result.value);
    const std::optional<double> writtenU = ReadDecimal(result.uncertainty);
    Require(written.has_value(), "a value is not written as a decimal", result.value);
    // In units of the value's power u may be far below the smallest double: look at its digits.
    Require(writtenU && *writtenU >= 0
                && std::any_of(result.uncertainty.begin(), result.uncertainty.end(),
                               [](QChar c) { return c >= u'1' && c <= u'9'; }),
            "a u is not written as a positive decimal", result.uncertainty);
    Require(!result.value.startsWith(u'-') || *written != 0, "a zero is written with a sign",
            result.value);
    Require(result.roundedUncertainty >= u * (1 - 1e-9), "u was rounded down", result.uncertainty);
    // Up to the next figure: at most twice u (1,0…1 → 2), save past the largest double.
    Require(result.roundedUncertainty <= 2 * u * (1 + 1e-9) || u > 1e308,
            "u was rounded up too far", result.uncertainty);
    Require(result.significantDigits >= 1, "a value written without a digit", result.value);
}

void CheckSheetWritings(double value, double u, int digits, int significant)
{
    CheckResult(value, u, digits);
    const QString plain = FrenchNumber(value, significant);
    RequireClean(plain);
    if (std::isfinite(value) && !plain.contains(u'×'))
        Require(ReadDecimal(plain).has_value(), "a plain writing does not read back", plain);
    RequireClean(PercentText(u, significant));
    RequireClean(PercentWithDecimals(u, significant % 4));
    RequireClean(ShortestFrench(value));
    const QString decimals = FrenchDecimals(value, significant % 4);
    RequireClean(decimals);
    Require(!decimals.startsWith(u'-')
                || std::any_of(decimals.begin(), decimals.end(),
                               [](QChar c) { return c >= u'1' && c <= u'9'; }),
            "a zero is written with a sign", decimals);
}

void CheckTypedNumber(const QString &text, int digits)
{
    const std::optional<double> read = ReadDecimal(text);
    const std::optional<double> half = HalfUnitOfLastDigit(text);
    if (read)
        Require(std::isfinite(*read), "a reading is not finite", text);
    else
        Require(!half, "a half unit of a text that is not a number", text);
    if (half) {
        Require(std::isfinite(*half) && *half >= 0, "a half unit out of range", text);
        // A typed datum with the u its last digit gives, as the sheet writes it.
        if (*half > 0)
            CheckResult(*read, *half / std::sqrt(3.0), digits);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    SetDecimalSeparator(input.byte() % 2 ? u',' : u'.');
    const int p = 1 + input.byte() % 18;
    const double x = input.real();
    const int digits = 1 + input.byte() % 2;
    const int significant = input.byte() % 20;
    const double u = input.real();
    const QString text = input.text();

    CheckDigits(x);
    CheckCalculatorWritings(x, p);
    CheckSheetWritings(x, u, digits, significant);
    CheckTypedNumber(text, digits);
    return 0;
}
