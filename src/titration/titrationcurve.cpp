/*
 * Answers questions about one titration mixture from two conversions, the pH after a given volume
 * and the volume at a given pH. Both hand the curve's fields to the acid–base engine unchanged,
 * and nothing is cached, so a changed field counts from the next call. The steepest point is
 * searched with both conversions, while the species amounts go from volume to pH and from there to
 * the fractions of each form. The reaction progress stands apart and uses only amounts and
 * stoichiometric numbers.
 */
#include "titration/titrationcurve.h"

#include "titration/acidbase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

double TitrationCurve::pH(double added) const
{
    return TitrationPH(titrand, titrandConcentration, titrandVolume, waterVolume, titrant,
                       titrantConcentration, added);
}

std::optional<double> TitrationCurve::volumeAt(double pH) const
{
    return TitrantVolumeAtPH(titrand, titrandConcentration, titrandVolume, waterVolume, titrant,
                             titrantConcentration, pH);
}

QList<double> TitrationCurve::equivalenceVolumes() const
{
    // With 0.1 mol/L on both sides and 10 mL of titrand, an empty pKa list gives 10 mL alone; two
    // pKa give 10 and 20 mL.
    const int protons = titrand.pKa.isEmpty() ? 1 : int(titrand.pKa.size());
    QList<double> volumes;
    for (int k = 1; k <= protons; ++k)
        volumes << k * titrandConcentration * titrandVolume / titrantConcentration;
    return volumes;
}

double TitrationCurve::steepestVolume(double from, double to) const
{
    // The curve is sampled on the pH, through its explicit volume: the jump, a few hundredths
    // of a mL wide, gets as many samples as the flat parts.
    const double low = std::min(pH(from), pH(to));
    const double high = std::max(pH(from), pH(to));
    constexpr int Samples = 20000;
    double best = from;
    // Lower than any absolute slope, so the first usable pair of samples replaces it; without one,
    // `from` is returned.
    double bestSlope = -1;
    std::optional<double> previous;
    double previousPH = low;
    for (int i = 0; i <= Samples; ++i) {
        const double p = low + (high - low) * i / Samples;
        const std::optional<double> volume = volumeAt(p);
        // Two samples at one volume would divide by zero, so they are passed over.
        if (volume && previous && *volume != *previous) {
            const double slope = std::fabs((p - previousPH) / (*volume - *previous));
            if (slope > bestSlope) {
                bestSlope = slope;
                best = 0.5 * (*volume + *previous);
            }
        }
        // Stored even when empty, so that no slope is taken across a pH that has no volume.
        previous = volume;
        previousPH = p;
    }
    return best;
}

QList<TitrationPoint> TitrationCurve::sampled(const QList<double> &volumes) const
{
    QList<TitrationPoint> points;
    for (const double volume : volumes)
        points << TitrationPoint{volume, pH(volume)};
    return points;
}

SpeciesAmounts SpeciesAmountsAt(const TitrationCurve &curve, double added)
{
    const double pH = curve.pH(added);
    SpeciesAmounts amounts;
    amounts.added = added;
    const double titrandAmount = curve.titrandConcentration * curve.titrandVolume;
    const double titrantAmount = curve.titrantConcentration * added;
    for (const double fraction : FormFractions(curve.titrand, pH))
        amounts.titrandForms << titrandAmount * fraction;
    for (const double fraction : FormFractions(curve.titrant, pH))
        amounts.titrantForms << titrantAmount * fraction;
    amounts.titrandCounterIons = titrandAmount * std::abs(AddedCharge(curve.titrand));
    amounts.titrantCounterIons = titrantAmount * std::abs(AddedCharge(curve.titrant));
    const double total = curve.titrandVolume + curve.waterVolume + added;
    // mol/L times the total mL gives mmol, like the amounts above.
    amounts.hydronium = std::pow(10.0, -pH) * total;
    amounts.hydroxide = std::pow(10.0, pH - WaterPKe) * total;
    return amounts;
}

ReactionProgress ProgressAt(double a, double b, double titrandAmount, double titrantConcentration,
                            double added)
{
    const double poured = titrantConcentration * added;
    ReactionProgress progress;
    // The reactant that runs out first sets x: a = 1, b = 2, 1 mmol of titrand and 1 mmol poured
    // give min(1, 0.5) = 0.5, so 0.5 mmol of titrand is left and no excess.
    progress.advancement = std::min(titrandAmount / a, poured / b);
    progress.titrandLeft = titrandAmount - a * progress.advancement;
    progress.titrantExcess = poured - b * progress.advancement;
    return progress;
}
