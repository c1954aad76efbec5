/*
 * Judges a typed answer on its value, its unit and its significant digits, and puts the result
 * into French. Judge first reads both texts and returns early, with read still false, if either
 * cannot be used. It then converts the number to the answer's unit, and when the value is wrong it
 * asks Diagnosis which usual mistake would give it. The three parts are judged apart, so one fault
 * does not hide the others.
 */
#include "practice/verdict.h"

#include "practice/answerreading.h"

#include "metrology/resultwriting.h"

#include <cmath>
#include <variant>

namespace {

QString DigitsWord(int digits)
{
    return digits > 1 ? QStringLiteral("%1 chiffres significatifs").arg(digits)
                      : QStringLiteral("%1 chiffre significatif").arg(digits);
}

// valueRight only changes the wording: with a wrong number of digits, the pupil is still told that
// the value itself was right.
QString DigitsPart(const SeriesExercise &e, const TypedAnswer &typed, bool valueRight)
{
    const int expected = e.exercise.digits;
    QString part;
    if (typed.digits == expected)
        part = QStringLiteral("Chiffres significatifs : %1, juste.").arg(typed.digits);
    else if (typed.digits == expected + 1)
        part = QStringLiteral("Chiffres significatifs : %1, accepté, mais les données n'en "
                              "justifient que %2.")
                   .arg(typed.digits)
                   .arg(expected);
    else
        part = QStringLiteral("Chiffres significatifs : %1%2 au lieu de %3.")
                   .arg(valueRight ? QStringLiteral("valeur juste, ") : QString(),
                        DigitsWord(typed.digits))
                   .arg(expected);
    // Added even when the digit count was accepted, since the count of such a number is itself a
    // matter of reading.
    if (typed.ambiguousZeros)
        part += QStringLiteral(" Un nombre entier terminé par des zéros est ambigu : écrivez-le "
                               "en notation scientifique (2,50×10^2).");
    return part;
}

} // namespace

QStringList Diagnosis(const SeriesExercise &e, double value, int digits)
{
    const double answer = e.exercise.answer;
    const double relative = RelativeTolerance(e);
    // Half a unit of the last digit typed: for 2.5 with two digits, 0.05. The count is raised to
    // at least 1, as a number without significant digits has no last digit to measure by.
    const double half = LastDigitUnit(value, std::max(digits, 1)) / 2;
    QStringList named;
    // The wider of the two margins applies, and the tiny factor keeps a value lying exactly on the
    // limit from being lost to floating-point rounding. Several mistakes may match, and all of
    // them are named.
    for (const UsualMistake &mistake : e.mistakes)
        if (std::fabs(value - mistake.value)
            <= std::max(half, relative * std::fabs(mistake.value)) * (1 + 1e-9))
            named << mistake.what;
    // The logarithm below needs a positive ratio, so a zero or negative value or answer stops
    // here.
    if (!named.isEmpty() || !(value > 0) || !(answer > 0))
        return named;
    // Finds the nearest power of ten: for an answer of 2.5 and a typed 2500, log10(1000) gives 3,
    // and 2500 is then compared with 2.5 × 10^3. A power of 0 is passed over, since it would name
    // a factor of 1.
    const int power = int(std::lround(std::log10(value / answer)));
    if (power != 0
        && std::fabs(value - answer * std::pow(10.0, power))
               <= std::max(half, relative * answer * std::pow(10.0, power)) * (1 + 1e-9))
        named << QStringLiteral("Erreur d'un facteur %1 : revoir les conversions d'unités (mL et "
                                "L, g et mg…).")
                     .arg(PowerOfTen(power));
    return named;
}

Verdict Judge(const SeriesExercise &e, const QString &answerText, const QString &unitText)
{
    Verdict verdict;
    const auto answerRead = ReadAnswer(answerText);
    if (const QString *error = std::get_if<QString>(&answerRead)) {
        verdict.text = *error;
        return verdict;
    }
    const TypedAnswer typed = std::get<TypedAnswer>(answerRead);
    const QString boxUnit = unitText.trimmed();
    if (boxUnit.size() > 40) {
        verdict.text = QStringLiteral("L'unité est trop longue : tapez par exemple g, mL ou "
                                      "mol/L.");
        return verdict;
    }
    // A unit in both places is refused even when the two agree, so there is never a choice to make
    // between them.
    if (!boxUnit.isEmpty() && !typed.unit.isEmpty()) {
        verdict.text = QStringLiteral("L'unité est tapée deux fois : laissez-la dans une seule "
                                      "case.");
        return verdict;
    }
    const QString unit = boxUnit.isEmpty() ? typed.unit : boxUnit;
    const Exercise &x = e.exercise;
    // The exercise's own unit must be readable: std::get throws if ReadUnit returned an error
    // text.
    const UnitReading expected = std::get<UnitReading>(ReadUnit(x.unit));
    std::optional<UnitReading> given;
    if (!unit.isEmpty()) {
        const auto unitRead = ReadUnit(unit);
        if (const QString *error = std::get_if<QString>(&unitRead)) {
            verdict.text = *error;
            return verdict;
        }
        given = std::get<UnitReading>(unitRead);
    }
    // Set only once both the answer and the unit have been read; the returns above leave it false,
    // so right() is false too.
    verdict.read = true;
    const auto within = [&](double value) {
        return std::fabs(value - x.answer) <= e.tolerance * (1 + 1e-9);
    };
    const bool sameQuantity = given && given->dimension == expected.dimension;
    // The value in the answer's unit: converted from a unit of the right quantity, otherwise
    // the number as it stands.
    const double converted =
        sameQuantity ? typed.value * given->factor / expected.factor : typed.value;
    // With an answer in L, a typed 250 mL has by now become 250 × 0.001 = 0.25. The order of the
    // cases matters: the third looks for a number that is right only before conversion.
    QString unitPart;
    if (!given) {
        unitPart = QStringLiteral("Unité : manquante (la réponse est %1, en %2).")
                       .arg(QuantityName(expected.dimension), x.unit);
    } else if (!sameQuantity) {
        unitPart = QStringLiteral("Unité : fausse, « %1 » mesure %2 et la réponse est %3 (en %4).")
                       .arg(unit, QuantityName(given->dimension), QuantityName(expected.dimension),
                            x.unit);
    } else if (!within(converted) && within(typed.value)) {
        // The right number in the wrong unit of the right quantity: a conversion left undone.
        unitPart = QStringLiteral("Unité : fausse, %1 est la valeur en %2, pas en %3.")
                       .arg(answerText.trimmed(), x.unit, unit);
    } else {
        // Also reached when the value is wrong both before and after conversion: the unit still
        // measures the right quantity and is not blamed.
        verdict.unitRight = true;
        unitPart = QStringLiteral("Unité : juste.");
    }
    // The second test keeps one fault from counting twice: 0.25 mL typed for 0.25 L has a right
    // value and a wrong unit.
    verdict.valueRight = within(converted) || (sameQuantity && within(typed.value));
    QString valuePart;
    if (verdict.valueRight) {
        valuePart = QStringLiteral("Valeur : juste.");
    } else {
        // Diagnosis gets the converted value because it compares it directly with the mistakes'
        // values, which are in the answer's unit.
        const QStringList mistakes = Diagnosis(e, converted, typed.fewestDigits);
        valuePart = QStringLiteral("Valeur : fausse.");
        if (mistakes.size() == 1)
            valuePart += QStringLiteral(" Erreur probable : ") + mistakes.first();
        else if (!mistakes.isEmpty())
            valuePart += QStringLiteral(" Erreurs possibles : ") + mistakes.join(u' ');
        else
            valuePart += QStringLiteral(" Aucune erreur habituelle ne donne cette valeur : "
                                        "reprenez le calcul pas à pas.");
    }
    const QString digitsPart = DigitsPart(e, typed, verdict.valueRight);
    // For three expected digits, 3 and 4 are accepted, 2 and 5 are not.
    verdict.digitsAccepted = typed.digits == x.digits || typed.digits == x.digits + 1;
    verdict.text = QStringList{valuePart, unitPart, digitsPart}.join(u'\n');
    return verdict;
}
