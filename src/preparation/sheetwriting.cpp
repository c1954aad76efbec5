/*
 * Writes the figures of a concentration and its uncertainty as French sentences: the result, the
 * budget, the advice on digits, the comparison with a reference and the account of the draws. The
 * functions share no state; each takes figures already computed and gives back text, a number or a
 * small struct. Remarks that do not apply come back empty, so a caller can hide them by testing
 * for that. The budget is read as sorted with the largest share first, since the dominant source
 * is taken from its front. Figures that may have overflowed are tested before any sentence is
 * built from them.
 */
#include "preparation/sheetwriting.h"

#include "numbers/significantdigits.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

const QString ConcentrationUnit = QStringLiteral("mol·L⁻¹");

namespace {

// A rectangular input weighs this much of the variance or more: the draws are nearly flat.
constexpr double DominantShare = 0.8;
// z from which a deviation is significant, by the usual convention.
constexpr double ZThreshold = 2;

// Nothing for a power of zero, so that an ordinary number is not followed by a factor of one.
QString PowerSuffix(int power)
{
    return power == 0 ? QString() : QStringLiteral(" × ") + PowerOfTen(power);
}

QString UncertaintyFigures(const BudgetLine &line)
{
    // The space belongs to the unit, so a source without a unit leaves no gap before the comma.
    const QString unit = line.unit.isEmpty() ? QString() : u' ' + line.unit;
    return QStringLiteral("%1 ; u = %2%3, soit %4")
        .arg(line.source, FrenchNumber(line.uncertainty, 2), unit, PercentText(line.relative, 2));
}

int RuleDigitsOf(const QString &typed)
{
    // The copy is needed because replace works in place; "0,100" is counted as "0.100".
    return SignificantDigitsOf(QString(typed).replace(u',', u'.').trimmed());
}

} // namespace

QString ResultLine(const RoundedResult &rounded)
{
    return ResultText(QStringLiteral("C"), rounded, ConcentrationUnit);
}

QString RaisedUncertaintyRemark(const Propagation &propagation, const RoundedResult &rounded)
{
    if (!rounded.uncertaintyRaisedMuch)
        return {};
    return QStringLiteral("Arrondie par excès, u passe de %1 à %2 %3 : l'écriture est plus "
                          "prudente que le calcul.")
        .arg(FrenchNumber(propagation.uncertainty, 3), FrenchNumber(rounded.roundedUncertainty, 1),
             ConcentrationUnit);
}

QString RelativeUncertaintyLine(const Propagation &propagation)
{
    return QStringLiteral("incertitude relative : u(C)/C = ") + PercentText(propagation.relative);
}

QList<BudgetBar> BudgetBars(const Propagation &propagation)
{
    QList<BudgetBar> bars;
    for (const BudgetLine &line : propagation.budget)
        bars << BudgetBar{line.factor, UncertaintyFigures(line), line.share};
    return bars;
}

DigitsAdvice AdviseDigits(const QList<RuleDatum> &data, const Propagation &propagation,
                          const RoundedResult &rounded)
{
    // A rule of 0 stands until a datum with a readable count of digits is met.
    DigitsAdvice advice{rounded.significantDigits, 0, {}};
    const RuleDatum *least = nullptr;
    for (const RuleDatum &datum : data) {
        const int digits = RuleDigitsOf(datum.typed);
        // The first count is taken whatever it is, since none is below the initial 0. A tie keeps
        // the earlier datum: counts of 3, 2 and 2 give a rule of 2 and name the second.
        if (digits > 0 && (!least || digits < advice.rule)) {
            least = &datum;
            advice.rule = digits;
        }
    }
    QString why;
    // A target is looked at first, because its digits explain the gap better than a source of
    // variance could.
    if (least && least->target && advice.rule != advice.writing) {
        why = QStringLiteral("Le minimum de la règle vient %1 (%2) : c'est une consigne, "
                             "pas une mesure, et l'incertitude ne la compte pas.")
                  .arg(least->name, Quoted(QString(least->typed).replace(u'.', u',')));
    } else if (advice.rule != advice.writing && !propagation.budget.isEmpty()) {
        const BudgetLine &largest = propagation.budget.constFirst();
        why = QStringLiteral("La différence vient surtout de cette source : %1, %2 de la variance.")
                  .arg(largest.factor, PercentText(largest.share, 3));
    } else {
        why = QStringLiteral("La règle et l'incertitude s'accordent.");
    }
    // The explanation is joined after both numbers are filled in, so a name holding a percent sign
    // and a digit is not taken for a place marker.
    advice.text = QStringLiteral("Écrit avec son incertitude, le résultat porte %1 chiffres "
                                 "significatifs ; la règle de « vérifier » en donne %2. ")
                      .arg(advice.writing)
                      .arg(advice.rule)
                  + why;
    return advice;
}

double ZScore(double value, double uncertainty, double reference)
{
    // A zero uncertainty gives an infinity or a NaN here, which ComparisonLine turns into a
    // sentence.
    return std::fabs(value - reference) / uncertainty;
}

QString ComparisonLine(double z)
{
    // Tested before the threshold: a NaN is not below 2 and would otherwise read as a significant
    // deviation.
    if (!std::isfinite(z))
        return QStringLiteral("z = |C − C réf| / u(C) ne s'écrit pas avec un nombre fini : la "
                              "valeur de référence est trop loin de C pour son incertitude.");
    const QString written = z == 0 ? QStringLiteral("0") : FrenchNumber(z, 2);
    // The verdict takes the unrounded z, and exactly 2 counts as significant.
    const QString verdict = z < ZThreshold ? QStringLiteral("compatible (z < 2)")
                                           : QStringLiteral("écart significatif (z ≥ 2)");
    return QStringLiteral("z = |C − C réf| / u(C) = %1 : %2 ; le seuil 2 est une convention "
                          "usuelle, pas une loi.")
        .arg(written, verdict);
}

bool FiniteFigures(const SimulationSummary &summary)
{
    return std::isfinite(summary.mean) && std::isfinite(summary.standardDeviation)
           && std::isfinite(summary.low95) && std::isfinite(summary.high95)
           && std::isfinite(summary.histogram.low) && std::isfinite(summary.histogram.high);
}

QString SimulationLine(const SimulationSummary &summary)
{
    if (!FiniteFigures(summary))
        return QStringLiteral("%1 tirages (graine %2) : les sommes des tirages dépassent les "
                              "nombres que le calcul représente ; la simulation ne donne pas de "
                              "figure finie.")
            .arg(QLocale(QLocale::French).toString(summary.draws), QString::number(summary.seed));
    const RoundedResult place = RoundResult(summary.mean, summary.standardDeviation, 2);
    const qsizetype comma = place.uncertainty.indexOf(u',');
    // The decimals are counted in the written standard deviation: "0,0029" has six characters and
    // its comma at index 1, hence 6 - 1 - 1 = 4. Without a comma there are none.
    const int decimals = comma < 0 ? 0 : int(place.uncertainty.size() - comma - 1);
    // Each figure in units of the power of ten the mean is written with.
    const auto at = [&](double x) {
        return FrenchDecimals(x / std::pow(10.0, place.power), decimals);
    };
    const QString suffix = PowerSuffix(place.power) + u' ' + ConcentrationUnit;
    const QLocale french(QLocale::French);
    // The suffix fills %4 in three places, so the mean, the deviation and the interval share one
    // power of ten and one unit. The seed is written without digit grouping, unlike the number of
    // draws.
    return QStringLiteral("%1 tirages (graine %2) : moyenne %3%4 ; écart-type %5%4 ; intervalle "
                          "à 95 % : [%6 ; %7]%4")
        .arg(french.toString(summary.draws), QString::number(summary.seed), at(summary.mean),
             suffix, at(summary.standardDeviation), at(summary.low95), at(summary.high95));
}

QString FlatHistogramRemark(const Propagation &propagation, const SimulationSummary &summary)
{
    // The negated comparison also turns away a NaN, and keeps the division by the deviation below
    // from meeting zero.
    if (propagation.budget.isEmpty() || !(summary.standardDeviation > 0) || !FiniteFigures(summary))
        return {};
    const BudgetLine &largest = propagation.budget.constFirst();
    if (largest.law != Law::Rectangular || largest.share < DominantShare)
        return {};
    // Half the interval in units of u: from 0.0967 to 0.1033 with a deviation of 0.002 it is
    // 0.0033 / 0.002 = 1.65. A flat law of half-width a gives 0.95 a over a/√3, about the same.
    const double halfWidth = (summary.high95 - summary.low95) / 2 / summary.standardDeviation;
    return QStringLiteral("Une seule entrée de loi rectangulaire domine (%1, %2 de la variance) : "
                          "l'histogramme est presque plat, et l'intervalle à 95 % ne vaut "
                          "qu'environ ±1,65 u (ici ±%3 u), et non les ±2 u d'une loi normale.")
        .arg(largest.factor, PercentText(largest.share, 3), FrenchNumber(halfWidth, 3));
}
