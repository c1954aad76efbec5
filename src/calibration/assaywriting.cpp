/*
 * Turns the figures of an assay into French text, giving a value as many digits as its uncertainty
 * justifies. FigureBeside sets that digit count for the line's coefficients and the simulation's
 * figures; the public functions build their sentences around it, or write a dash or "sans
 * incertitude" where a figure is missing.
 */
#include "calibration/assaywriting.h"

#include "metrology/resultwriting.h"

#include <QLocale>

#include <cmath>

namespace {

// The decimal place of the first significant digit: 0.24 gives -1, 0.005 gives -3. x must not be
// zero, whose logarithm is infinite; FigureBeside tests both its numbers first.
int PlaceOf(double x)
{
    return int(std::floor(std::log10(std::fabs(x))));
}

// The minus sign already in written is dropped, as the spaced sign takes its place.
QString SignedTerm(double value, const QString &written)
{
    return value < 0 ? QStringLiteral(" − ") + written.mid(1) : QStringLiteral(" + ") + written;
}

} // namespace

QString FigureBeside(double value, double u)
{
    if (value == 0)
        return QStringLiteral("0");
    // For 0.2410 beside 0.0050 this is -1 + 3 + 2 = 4 digits. An uncertainty far above the value
    // would give zero or fewer, hence the floor of 1; 15 is about what a double holds.
    const int digits = u > 0 ? std::max(1, PlaceOf(value) - PlaceOf(u) + 2) : 4;
    return FrenchNumber(value, std::min(digits, 15));
}

QString FitText(const LineFit &fit, const QString &symbol)
{
    const auto uText = [](double x) { return x > 0 ? FrenchNumber(x, 2) : QStringLiteral("0"); };
    if (fit.model == FitModel::Proportional)
        return QStringLiteral("%1 = %2·C\nu(k) = %3 ; s = %4 ; n = %5 ; R²₀ = %6 (non centré)")
            .arg(symbol, FigureBeside(fit.b, fit.ub), uText(fit.ub), uText(fit.s))
            .arg(fit.n)
            .arg(FrenchNumber(fit.rSquared, 6));
    // Chained arg calls fill the lowest place numbers left, so the values must come in the order
    // of those numbers.
    return QStringLiteral("%1 = %2%3·C\nu(a) = %4 ; u(b) = %5 ; s = %6 ; n = %7 ; r = %8 ; R² = %9")
        .arg(symbol, FigureBeside(fit.a, fit.ua), SignedTerm(fit.b, FigureBeside(fit.b, fit.ub)),
             uText(fit.ua), uText(fit.ub), uText(fit.s))
        .arg(fit.n)
        .arg(FrenchNumber(fit.r, 5), FrenchNumber(fit.rSquared, 6));
}

QString ConcentrationText(const std::optional<double> &concentration,
                          const std::optional<double> &uncertainty, const QString &unit,
                          int uncertaintyDigits)
{
    if (!concentration)
        return QStringLiteral("—");
    // An uncertainty of zero is written like a missing one.
    if (uncertainty && *uncertainty > 0)
        return ResultText(QStringLiteral("C"),
                          RoundResult(*concentration, *uncertainty, uncertaintyDigits), unit);
    return QStringLiteral("C ≈ %1 %2 (sans incertitude)")
        .arg(*concentration == 0 ? QStringLiteral("0") : FrenchNumber(*concentration, 3), unit);
}

QString RelativeUncertaintyText(const std::optional<double> &concentration,
                                const std::optional<double> &uncertainty)
{
    if (!concentration || !uncertainty || *concentration <= 0)
        return QStringLiteral("—");
    return QStringLiteral("incertitude relative : u(C)/C = %1")
        .arg(PercentText(*uncertainty / *concentration));
}

QString ResamplingText(const SimulationSummary &summary, const QString &unit)
{
    const double u = summary.standardDeviation;
    return QStringLiteral("moyenne %1 %5 ; écart-type %2 %5 ; intervalle à 95 % [%3 ; %4] %5 "
                          "(%6 tirages, graine %7)")
        .arg(FigureBeside(summary.mean, u), u > 0 ? FrenchNumber(u, 3) : QStringLiteral("0"),
             FigureBeside(summary.low95, u), FigureBeside(summary.high95, u), unit,
             QLocale(QLocale::French).toString(summary.draws), QString::number(summary.seed));
}
