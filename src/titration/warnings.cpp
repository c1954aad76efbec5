/*
 * Turns the figures of a titration into French sentences for the pupil, or into an empty result
 * when there is nothing to say. The checks keep no state and do not depend on one another, so they
 * can be called in any order. Some compare plain volumes and concentrations with the limits set at
 * the top, others examine the recorded points, and others judge the theoretical curve or an
 * indicator's end point on it. The half-equivalence reading and the comparison with a reference
 * return their figures along with the text.
 */
#include "titration/warnings.h"

#include "metrology/resultwriting.h"
#include "titration/acidbase.h"
#include "titration/derivative.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double LeastBuretteVolume = 10;
// The share that [H₃O⁺] and [HO⁻] must each stay strictly below for the pKa to be readable.
constexpr double HalfEquivalenceShare = 0.05;
constexpr double WeakJumpProduct = 1e-8;
// Relative to V_E: for 20 mL, an inflection before 19.9 mL counts as early.
constexpr double InflectionTolerance = 0.005;
constexpr double KohlrauschLimit = 1e-2;
constexpr double WaterPerEquivalence = 10;
constexpr double SignificantZ = 2;

QString Millilitres(double volume)
{
    return FrenchDecimals(volume, 2) + QStringLiteral(" mL");
}

} // namespace

std::optional<QString> BuretteWarning(double equivalenceVolume, double buretteVolume)
{
    // Tested first, so it wins when both limits are broken: 8 mL with a 5 mL burette gives only
    // the sentence on the low volume.
    if (equivalenceVolume < LeastBuretteVolume) {
        return QStringLiteral("volume équivalent trop faible (%1) : prélever davantage de "
                              "solution titrée ou diluer le titrant")
            .arg(Millilitres(equivalenceVolume));
    }
    if (equivalenceVolume > buretteVolume) {
        return QStringLiteral("remplir la burette deux fois (%1 pour une burette de %2) : "
                              "refaire avec un prélèvement plus petit ou un titrant plus "
                              "concentré")
            .arg(Millilitres(equivalenceVolume), ShortestFrench(buretteVolume) + " mL");
    }
    return std::nullopt;
}

std::optional<QString> JumpPointsWarning(const QList<TitrationPoint> &points)
{
    if (!ReadablePoints(points))
        return std::nullopt;
    const QList<Slope> slopes = MidpointSlopes(points);
    // Unreadable points have already left, so a missing step is reported as a jump the
    // measurements do not enclose.
    if (!SteepestStep(points))
        return QStringLiteral("le saut n'est pas encadré par les mesures : pas de volume "
                              "équivalent");
    double largest = 0;
    for (const Slope &slope : slopes)
        largest = std::max(largest, std::fabs(slope.value));
    // The largest slope normally counts itself, so a count of one means it stands alone in the
    // jump. Slopes 1, 5, 10, 4 give one, because exactly half is not enough; 1, 6, 10, 4 give two.
    const auto steep = std::count_if(slopes.begin(), slopes.end(), [largest](const Slope &s) {
        return std::fabs(s.value) > 0.5 * largest;
    });
    if (steep < 2)
        return QStringLiteral("resserrer les ajouts autour de V_E");
    return std::nullopt;
}

std::optional<HalfEquivalence> HalfEquivalenceOf(const QList<TitrationPoint> &points,
                                                 double equivalenceVolume, double titrandAmount,
                                                 double initialVolume)
{
    const double half = equivalenceVolume / 2;
    if (!ReadablePoints(points) || half < points.first().volume || half > points.last().volume)
        return std::nullopt;
    int i = 0;
    // Relies on ascending volumes and stops at the segment whose upper end reaches `half`; the
    // bound keeps i + 1 inside the list. For volumes 0, 4, 8, 12 and half = 5, it stops at i = 1,
    // the segment from 4 to 8.
    while (i + 2 < points.size() && points[i + 1].volume < half)
        ++i;
    const TitrationPoint &a = points[i];
    const TitrationPoint &b = points[i + 1];
    HalfEquivalence reading;
    reading.volume = half;
    // With pH 4.6 at 4 mL and 5.0 at 8 mL, half = 5 reads 4.6 + 0.4 · 1/4 = 4.7.
    reading.pKa = a.value + (b.value - a.value) * (half - a.volume) / (b.volume - a.volume);
    // mmol over mL gives mol/L. For 1 mmol, 20 mL at the start and half = 5, this is 1/(2 · 25) =
    // 0.02, so each ion must stay below 0.05 · 0.02 = 0.001 mol/L: with a water constant of 14,
    // the reading must lie between 3 and 11.
    const double concentration = titrandAmount / (2 * (initialVolume + half));
    reading.valid =
        std::pow(10.0, -reading.pKa) < HalfEquivalenceShare * concentration
        && std::pow(10.0, reading.pKa - WaterPKe) < HalfEquivalenceShare * concentration;
    // An invalid reading is still returned with its pKa, so callers must look at `valid` before
    // using the number.
    if (!reading.valid) {
        reading.warning = QStringLiteral("pH à la demi-équivalence (%1) : pKa non lisible ici, "
                                         "[H₃O⁺] ou [HO⁻] n'est pas négligeable devant la "
                                         "concentration")
                              .arg(FrenchDecimals(reading.pKa, 2));
    }
    return reading;
}

std::optional<QString> IndicatorWarning(const IndicatorEndPoint &endPoint)
{
    const bool holds = endPoint.indicator.holds(endPoint.equivalencePH);
    // The sign is dropped, so an early and a late end point are judged alike; an error equal to
    // the tolerance passes.
    const bool close =
        endPoint.relativeError && std::fabs(*endPoint.relativeError) <= IndicatorTolerance;
    if (holds && close)
        return std::nullopt;
    QString text = QStringLiteral("%1 : ").arg(endPoint.indicator.name);
    if (!holds) {
        text += QStringLiteral("zone %1–%2 ne contenant pas le pH à l'équivalence (%3)")
                    .arg(FrenchDecimals(endPoint.indicator.low, 1),
                         FrenchDecimals(endPoint.indicator.high, 1),
                         FrenchDecimals(endPoint.equivalencePH, 2));
    }
    // `error` and `relativeError` are dereferenced without a test of their own, so they must be
    // set whenever `endPoint` is.
    if (endPoint.endPoint) {
        if (!holds)
            text += QStringLiteral(", ");
        text +=
            QStringLiteral("virage à %1, erreur %2 (%3)")
                .arg(Millilitres(*endPoint.endPoint), FrenchDecimals(*endPoint.error, 2) + " mL",
                     PercentWithDecimals(*endPoint.relativeError, 1));
    }
    return text;
}

std::optional<QString> WeakJumpWarning(const TitrationCurve &curve, double equivalenceVolume)
{
    // A strong titrand keeps this infinite product, so only an early inflection can bring its
    // warning.
    double product = std::numeric_limits<double>::infinity();
    if (!curve.titrand.pKa.isEmpty()) {
        // The constant of the reaction's own pair: K_a of an acid, K_b of a base.
        const double k = curve.titrand.addedAsAcid
                             ? std::pow(10.0, -curve.titrand.pKa.first())
                             : std::pow(10.0, curve.titrand.pKa.last() - WaterPKe);
        // At 0.01 mol/L, an acid of pKa 4.8 gives 10^−6.8, above the limit; one of pKa 9.2 gives
        // 10^−11.2 and is warned about. The ascending order of the pKa makes the first the acid's
        // strongest and the last the base's.
        product = curve.titrandConcentration * k;
    }
    // The window keeps distant jumps out of the search: with equivalences at 10 and 20 mL, the one
    // at 10 is searched from 5 to 15 mL.
    const double inflection =
        curve.steepestVolume(0.5 * equivalenceVolume, 1.5 * equivalenceVolume);
    const bool early = inflection < (1 - InflectionTolerance) * equivalenceVolume;
    if (product >= WeakJumpProduct && !early)
        return std::nullopt;
    return QStringLiteral("saut peu marqué : le point d'inflexion (%1) précède l'équivalence "
                          "(%2) ; préférer un suivi conductimétrique ou la méthode de Gran")
        .arg(Millilitres(inflection), Millilitres(equivalenceVolume));
}

QList<QString> ConductimetryWarnings(double initialVolume, double waterVolume,
                                     double equivalenceVolume, double concentration)
{
    QList<QString> warnings;
    // Plenty of water makes up for an unknown initial volume, since the dilution then changes
    // little: for V_E = 15 mL, 150 mL is enough. A known initial volume skips this check whatever
    // the water.
    if (!(initialVolume > 0) && waterVolume < WaterPerEquivalence * equivalenceVolume) {
        warnings << QStringLiteral("volume initial inconnu : conductivité non corrigée de la "
                                   "dilution ; ajouter au moins %1 d'eau")
                        .arg(ShortestFrench(WaterPerEquivalence * equivalenceVolume) + " mL");
    }
    if (concentration > KohlrauschLimit) {
        warnings << QStringLiteral("concentration supérieure à 10⁻² mol·L⁻¹ : la loi de "
                                   "Kohlrausch ne s'applique plus bien");
    }
    return warnings;
}

std::optional<QString> MethodsSpreadWarning(const QList<EquivalenceReading> &readings,
                                            const QList<TitrationPoint> &points)
{
    const std::optional<int> step = SteepestStep(points);
    if (readings.size() < 2 || !step)
        return std::nullopt;
    // The size test above guarantees that both iterators point to a reading.
    const auto [low, high] =
        std::minmax_element(readings.begin(), readings.end(),
                            [](const EquivalenceReading &a, const EquivalenceReading &b) {
                                return a.volume < b.volume;
                            });
    // The largest of the steep step and its neighbours.
    double largestStep = 0;
    // Step k runs from point k to point k + 1, so the last one is size − 2; the clamps drop a
    // neighbour that does not exist.
    for (int k = std::max(0, *step - 1); k <= std::min(int(points.size()) - 2, *step + 1); ++k)
        largestStep = std::max(largestStep, points[k + 1].volume - points[k].volume);
    // Steps of 1, 0.5 and 1 mL allow a spread of 2 mL: readings of 19 and 21 mL agree, 19 and 21.5
    // do not.
    if (high->volume - low->volume <= 2 * largestStep)
        return std::nullopt;
    return QStringLiteral("les méthodes ne s'accordent pas (de %1 à %2) : vérifier les mesures "
                          "autour de V_E")
        .arg(Millilitres(low->volume), Millilitres(high->volume));
}

QList<QString> DataWarnings(const QList<TitrationPoint> &points, bool valuesArePH)
{
    QList<QString> warnings;
    for (int i = 0; i < points.size(); ++i) {
        const QString row = QStringLiteral("ligne %1 : ").arg(i + 1);
        // Each volume is compared only with the row before: 5, 3, 4 flags row 2 but not row 3,
        // although 4 is still below 5.
        if (i > 0 && points[i].volume == points[i - 1].volume)
            warnings << row + QStringLiteral("volume répété");
        else if (i > 0 && points[i].volume < points[i - 1].volume)
            warnings << row + QStringLiteral("le volume doit croître");
        // Separate from the volume test, so one row can bring two warnings; −1 and 15 themselves
        // are accepted.
        if (valuesArePH && (points[i].value < -1 || points[i].value > 15))
            warnings << row + QStringLiteral("pH hors de [−1 ; 15]");
    }
    return warnings;
}

ReferenceComparison CompareWithReference(double value, double uncertainty, double reference)
{
    ReferenceComparison comparison;
    // Keeps the sign of the reference, which must not be zero; a positive one is expected.
    comparison.relativeGap = std::fabs(value - reference) / reference;
    // For 0.105 with u = 0.002 against 0.100, the relative gap is 5 % and z = 2.5, which is
    // significant; 0.103 gives z = 1.5 and is compatible. A zero uncertainty makes any gap
    // infinite in z, hence significant.
    comparison.z = std::fabs(value - reference) / uncertainty;
    comparison.significant = comparison.z >= SignificantZ;
    comparison.text =
        QStringLiteral("écart relatif %1 ; z = %2")
            .arg(PercentText(comparison.relativeGap, 2), FrenchDecimals(comparison.z, 1));
    comparison.text += comparison.significant ? QStringLiteral(" : écart significatif")
                                              : QStringLiteral(" : résultat compatible");
    return comparison;
}
