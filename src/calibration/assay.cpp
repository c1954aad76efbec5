/*
 * Turns calibration points and sample readings into a concentration with its uncertainty,
 * collecting French warnings on the way. AssayOf drives the steps on one Assay: domain checks, the
 * fit, the checks on that fit, then the reading of the sample; without a line it returns before
 * the last two. CheckFit and ReadSample write into that shared Assay and read its fit untested, so
 * they must run after it is set. ReadColourScale stands apart: it works on an interval between
 * tubes and needs no line.
 */
#include "calibration/assay.h"

#include "metrology/resultwriting.h"

#include <algorithm>
#include <cmath>

namespace {

QString NoFitWarning(const AssayInput &input)
{
    if (input.points.isEmpty())
        return QStringLiteral("Aucun étalon : saisissez les concentrations et les mesures.");
    // What the model needs of at least one point: a non-zero concentration through the origin, or
    // a second concentration for the affine line. With 1, 1, 1 the proportional model is served
    // and the affine one is not.
    const auto differs = [&](const CalibrationPoint &point) {
        return input.model == FitModel::Proportional
                   ? point.concentration != 0
                   : point.concentration != input.points.first().concentration;
    };
    // The concentrations were sufficient, so the missing line is put down to the size of the
    // numbers. This test must precede the two messages below, which blame the concentrations.
    if (std::any_of(input.points.begin(), input.points.end(), differs))
        return QStringLiteral("Les nombres saisis sont trop grands : la droite ne se calcule "
                              "pas.");
    if (input.model == FitModel::Proportional)
        return QStringLiteral("Toutes les concentrations sont nulles : pas de droite.");
    return QStringLiteral("Il faut au moins deux concentrations différentes : pas de droite.");
}

// Divides by fit.s, so the caller must have checked that s is above zero.
QString ResidualWarning(const LineFit &fit, const CalibrationPoint &point, double residual)
{
    return QStringLiteral("Point éloigné de la droite (C = %1, mesure %2 : résidu de %3 s) : "
                          "vérifiez-le ; il reste dans l'ajustement.")
        .arg(FrenchNumber(point.concentration, 3), FrenchNumber(point.reading, 3),
             FrenchNumber(std::fabs(residual) / fit.s, 3));
}

// The proportional model beside the affine fit of the same points: an intercept clearly not
// zero asks for the affine model. Points exactly on a line (no scatter) leave u(a) = 0: then any
// intercept beyond the readings' rounding is clearly there.
void CheckIntercept(const LineFit &affine, const AssayInput &input, Assay &assay)
{
    const QString advice = QStringLiteral("L'ordonnée à l'origine de la droite affine n'est pas "
                                          "nulle (%1) : choisissez le modèle affine.");
    // With scatter, the intercept is judged in units of its own uncertainty: a = 0.03 with u(a) =
    // 0.01 gives 3, above ClearIntercept, and warns; a = 0.015 gives 1.5 and passes.
    if (affine.ua > 0) {
        if (std::fabs(affine.a) / affine.ua > ClearIntercept)
            assay.warnings << advice.arg(
                QStringLiteral("|a|/u(a) = %1, plus de 2")
                    .arg(FrenchNumber(std::fabs(affine.a) / affine.ua, 2)));
        return;
    }
    // Without scatter, the largest reading in absolute value sets the scale under which an
    // intercept counts as rounding.
    double largest = 0;
    for (const CalibrationPoint &point : input.points)
        largest = std::max(largest, std::fabs(point.reading));
    if (std::fabs(affine.a) > RoundingOfReadings * largest)
        assay.warnings << advice.arg(
            QStringLiteral("a = %1, sans dispersion").arg(FrenchNumber(affine.a, 3)));
}

void CheckFit(const AssayInput &input, Assay &assay)
{
    const LineFit &fit = *assay.fit;
    // One point more than the model has parameters, two for the affine line and one through the
    // origin, so that something is left to estimate s.
    const int fewest = input.model == FitModel::Affine ? 3 : 2;
    if (fit.n < fewest)
        assay.warnings << QStringLiteral(
                              "Trop peu de points (n = %1, au moins %2 pour ce modèle) : "
                              "aucune incertitude.")
                              .arg(fit.n)
                              .arg(fewest);
    if (fit.distinctX < AdvisedStandards)
        assay.warnings << QStringLiteral("Moins de %1 concentrations différentes : une gamme de 5 "
                                         "à 9 étalons est conseillée.")
                              .arg(AdvisedStandards);
    if (fit.freedom > 0 && fit.s == 0)
        assay.warnings << QStringLiteral("Aucune dispersion observée (s = 0), comme dans des "
                                         "données d'exercice : aucune incertitude.");
    // Zero slope comes first so that b/u(b) is not judged as well, and ub > 0 guards the division.
    // b = 0.24 with u(b) = 0.03 gives 8, under 10, and warns.
    if (fit.b == 0)
        assay.warnings << QStringLiteral("La pente est nulle : la concentration ne peut pas être "
                                         "lue.");
    else if (fit.ub > 0 && std::fabs(fit.b) / fit.ub < SoundSlopeRatio)
        assay.warnings << QStringLiteral("Pente mal connue (b/u(b) = %1, moins de 10) : "
                                         "concentration donnée sans incertitude.")
                              .arg(FrenchNumber(std::fabs(fit.b) / fit.ub, 2));
    // Residuals follow the order of input.points, so one index serves both. With s = 0.0055 a
    // residual is pointed out beyond 0.01375.
    if (fit.s > 0)
        for (qsizetype i = 0; i < input.points.size(); ++i)
            if (std::fabs(fit.residuals[i]) > FarResidual * fit.s)
                assay.warnings << ResidualWarning(fit, input.points[i], fit.residuals[i]);
    if (assay.affineAlongside)
        CheckIntercept(*assay.affineAlongside, input, assay);
}

// Decides whether u(C) may be given. The slope threshold is the one CheckFit warns about, and a
// ratio of exactly 10 passes in both.
bool UncertaintySound(const LineFit &fit)
{
    return fit.freedom > 0 && fit.s > 0 && fit.b != 0
           && std::fabs(fit.b) / fit.ub >= SoundSlopeRatio;
}

void ReadSample(const AssayInput &input, Assay &assay)
{
    const LineFit &fit = *assay.fit;
    if (input.sampleReadings.isEmpty() || fit.b == 0)
        return;
    // The reading is kept even when no concentration follows, so callers must test concentration
    // before using a result.
    assay.reading = ReadBack(fit, input.sampleReadings);
    const InverseReading &reading = *assay.reading;
    if (reading.x0 < 0) {
        assay.warnings << QStringLiteral("Concentration lue négative : aucune concentration "
                                         "n'est écrite ; vérifiez le blanc et les mesures.");
        return;
    }
    // Out of range only warns: the concentration is still computed below. The comparison uses x0,
    // the concentration of the solution as measured, before the dilution factor.
    if (reading.x0 > fit.highestX)
        assay.warnings << QStringLiteral("Mesure de l'échantillon hors de la gamme : diluer "
                                         "l'échantillon (ne jamais extrapoler).");
    else if (reading.x0 < fit.lowestX)
        assay.warnings << QStringLiteral("Mesure de l'échantillon hors de la gamme : diluer moins "
                                         "l'échantillon (ne jamais extrapoler).");
    const double factor = input.dilutionFactor;
    assay.concentration = factor * reading.x0;
    if (!UncertaintySound(fit))
        return;
    const double common = CombinedRelative(input.common);
    const double dilution = CombinedRelative(input.dilution);
    const double fromLine = factor * reading.u;
    const double fromCommon = *assay.concentration * common;
    const double fromDilution = *assay.concentration * dilution;
    // Absolute parts added in quadrature. With F = 10, x0 = 0.26, u = 0.018, common 0.01 and
    // dilution 0.005, C is 2.6, the parts are 0.18, 0.026 and 0.013, and u(C) is about 0.182.
    const double variance =
        fromLine * fromLine + fromCommon * fromCommon + fromDilution * fromDilution;
    assay.uncertainty = std::sqrt(variance);
    // A concentration of zero gets this far, hence the guard on the division.
    const auto relative = [&](double part) {
        return *assay.concentration > 0 ? part / *assay.concentration : 0.0;
    };
    assay.budget << AssayBudgetLine{QStringLiteral("droite d'étalonnage"), relative(fromLine),
                                    fromLine * fromLine / variance};
    // An empty list combines to zero and adds nothing to the variance, so the shares still sum to
    // 1 without its line.
    if (!input.common.isEmpty())
        assay.budget << AssayBudgetLine{QStringLiteral("erreurs communes aux étalons"), common,
                                        fromCommon * fromCommon / variance};
    if (!input.dilution.isEmpty())
        assay.budget << AssayBudgetLine{QStringLiteral("dilution de l'échantillon"), dilution,
                                        fromDilution * fromDilution / variance};
    std::stable_sort(
        assay.budget.begin(), assay.budget.end(),
        [](const AssayBudgetLine &x, const AssayBudgetLine &y) { return x.share > y.share; });
    // The distance to the reference counted in u(C), after dilution: 2.6 against 2.4 with u(C) =
    // 0.182 gives about 1.1.
    if (input.reference && *assay.uncertainty > 0)
        assay.z = std::fabs(*assay.concentration - *input.reference) / *assay.uncertainty;
}

} // namespace

double CombinedRelative(const QList<RelativeError> &errors)
{
    double squares = 0;
    for (const RelativeError &error : errors)
        squares += std::pow(error.exponent * error.relativeUncertainty(), 2);
    return std::sqrt(squares);
}

Assay AssayOf(const AssayInput &input)
{
    Assay assay;
    if (input.kind == ReadingKind::Absorbance) {
        const auto high = [](double y) { return y > HighestAbsorbance; };
        const bool standardHigh =
            std::any_of(input.points.begin(), input.points.end(),
                        [&](const CalibrationPoint &point) { return high(point.reading); });
        if (standardHigh
            || std::any_of(input.sampleReadings.begin(), input.sampleReadings.end(), high))
            assay.warnings << QStringLiteral("Absorbance supérieure à 1,5 : hors du domaine "
                                             "linéaire de la loi de Beer-Lambert ; diluez.");
    }
    if (input.model == FitModel::Proportional && input.kind == ReadingKind::Density) {
        assay.warnings << QStringLiteral("Le modèle proportionnel ne convient pas à une masse "
                                         "volumique : l'eau pure donne l'ordonnée à l'origine. "
                                         "Choisissez le modèle affine.");
        return assay;
    }
    assay.fit = FitLine(input.points, input.model);
    if (!assay.fit) {
        assay.warnings << NoFitWarning(input);
        return assay;
    }
    // Must be set before CheckFit, which judges the intercept from it. It may be absent, and that
    // check is then skipped.
    if (input.model == FitModel::Proportional)
        assay.affineAlongside = FitLine(input.points, FitModel::Affine);
    CheckFit(input, assay);
    ReadSample(input, assay);
    return assay;
}

ColourScaleReading ReadColourScale(const QList<double> &concentrations, std::optional<int> lighter,
                                   std::optional<int> darker)
{
    ColourScaleReading reading;
    const int count = int(concentrations.size());
    const auto valid = [count](std::optional<int> index) {
        return !index || (*index >= 0 && *index < count);
    };
    if (count < 2 || !valid(lighter) || !valid(darker)) {
        reading.message = QStringLiteral("Choisissez les deux tubes qui encadrent l'échantillon.");
        return reading;
    }
    if (!darker) {
        reading.message = QStringLiteral("Plus foncé que le dernier tube : diluer l'échantillon.");
        return reading;
    }
    if (!lighter) {
        reading.message = QStringLiteral("Plus clair que le premier tube : C < %1, pas de valeur.")
                              .arg(FrenchNumber(concentrations.first(), 3));
        return reading;
    }
    if (*lighter > *darker) {
        reading.message = QStringLiteral("Le tube plus clair doit précéder le tube plus foncé.");
        return reading;
    }
    if (*lighter == *darker) {
        const int i = *lighter;
        // With tubes 1, 2 and 4 and the sample matching 2, the interval runs from 1.5 to 3, so C =
        // 2.25 and u is about 0.43. At an end of the scale the tube itself is the bound on that
        // side.
        const auto middle = [&](int j, int k) {
            return (concentrations[j] + concentrations[k]) / 2;
        };
        reading.low = i > 0 ? middle(i - 1, i) : concentrations[i];
        reading.high = i + 1 < count ? middle(i, i + 1) : concentrations[i];
    } else {
        reading.low = concentrations[*lighter];
        reading.high = concentrations[*darker];
    }
    reading.concentration = (*reading.low + *reading.high) / 2;
    // A value equally likely anywhere in the interval has u = half-width/√3, hence the 2 under the
    // full width.
    reading.uncertainty = (*reading.high - *reading.low) / (2 * std::sqrt(3.0));
    return reading;
}
