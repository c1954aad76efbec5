// The uncertainty engine's readings and writings: no crash on any text or double, nothing read
// that is not finite, and no "nan" nor "inf" in any writing; a result within the contract is
// written as plain decimals with u rounded up by less than a factor of two.
#include "fuzzinput.h"

#include "metrology/resultwriting.h"
#include "metrology/typednumber.h"

#include <algorithm>
#include <cmath>

namespace {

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const int digits = 1 + input.byte() % 2;
    const int significant = input.byte() % 20;
    const double value = input.real();
    const double u = input.real();
    const QString text = input.text();

    CheckResult(value, u, digits);
    RequireClean(FrenchNumber(value, significant));
    RequireClean(PercentText(u, significant));
    const QString plain = FrenchNumber(value, significant);
    if (std::isfinite(value) && !plain.contains(u'×'))
        Require(ReadDecimal(plain).has_value(), "a plain writing does not read back", plain);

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
    return 0;
}
