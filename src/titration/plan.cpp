/*
 * Prepares a titration from the glassware at hand and an expected concentration. ProposePlan tries
 * each pipette with the stock, then with the dilutions from DilutionFactors, and keeps the best
 * volume that ExpectedVolume predicts. The other functions start from an expected volume and give
 * the volumes to record, the relative uncertainty or the water to add.
 */
#include "titration/plan.h"

#include <algorithm>
#include <cmath>

namespace {

// The dilutions of the titrant a pipette → flask pair at hand makes, smallest first.
QList<double> DilutionFactors(const QList<Glassware> &atHand)
{
    QList<double> factors;
    for (const Glassware &pipette : atHand) {
        if (pipette.kind != GlassKind::Pipette)
            continue;
        for (const Glassware &flask : atHand) {
            if (flask.kind == GlassKind::Flask && flask.millilitres > pipette.millilitres)
                factors << flask.millilitres / pipette.millilitres;
        }
    }
    std::sort(factors.begin(), factors.end());
    // 5 mL into 50 mL and 10 mL into 100 mL both give 10. The sort must come first, since unique
    // drops only neighbouring duplicates.
    factors.erase(std::unique(factors.begin(), factors.end(), SameVolume), factors.end());
    return factors;
}

} // namespace

double ExpectedVolume(double ratio, double expectedConcentration, double titrandVolume,
                      double titrantConcentration)
{
    return expectedConcentration * titrandVolume / (ratio * titrantConcentration);
}

std::optional<PlanProposal> ProposePlan(const PlanInput &input)
{
    std::optional<PlanProposal> best;
    const auto consider = [&](const PlanProposal &proposal) {
        if (proposal.expectedVolume < LeastPlannedVolume - 1e-9
            || proposal.expectedVolume > MostPlannedVolume + 1e-9)
            return;
        if (!best) {
            best = proposal;
            return;
        }
        // A candidate must be nearer by more than 1e-9 to win on distance, so at equal distance an
        // earlier, smaller dilution stays. With one dilution, 12 and 18 mL are both 3 mL from the
        // aim, and the larger pipette wins.
        const double distance = std::fabs(proposal.expectedVolume - AimedVolume);
        const double bestDistance = std::fabs(best->expectedVolume - AimedVolume);
        // Of two equally near, the smaller dilution, then the larger pipette.
        if (distance < bestDistance - 1e-9
            || (std::fabs(distance - bestDistance) <= 1e-9
                && proposal.titrantDilution == best->titrantDilution
                && proposal.titrandVolume > best->titrandVolume))
            best = proposal;
    };
    // The factor 1 must come first: the loop stops after it if the stock alone gives a plan.
    QList<double> dilutions{1};
    dilutions << DilutionFactors(input.atHand);
    for (const double dilution : dilutions) {
        const double titrant = input.titrantConcentration / dilution;
        for (const Glassware &pipette : input.atHand) {
            if (pipette.kind != GlassKind::Pipette)
                continue;
            consider(PlanProposal{pipette.millilitres, dilution, titrant,
                                  ExpectedVolume(input.ratio, input.expectedConcentration,
                                                 pipette.millilitres, titrant)});
        }
        // The stock before any dilution of it.
        if (best && dilution == 1)
            break;
    }
    return best;
}

QList<double> VolumesToRecord(double expectedVolume, double buretteVolume)
{
    // In tenths of a mL, so that every volume is the double nearest to its decimal value.
    const double low = 10 * (expectedVolume - 1);
    const double high = 10 * (expectedVolume + 1);
    const double last = 10 * (expectedVolume + 5);
    QList<int> tenths;
    // For V_E = 12.5 mL this loop records 0 to 11 mL, the next 11.2 to 13.6 and the last 14 to 18.
    // A zone whose end falls between two steps is carried past it.
    for (int t = 0; t <= low + 1e-6; t += 10)
        tenths << t;
    // Below V_E = 1 mL the first loop adds nothing, so the fine steps start at 0. The isEmpty test
    // then ensures at least one entry before last() is read.
    int t = tenths.isEmpty() ? 0 : tenths.last() + 2;
    for (; tenths.isEmpty() || tenths.last() < high - 1e-6; t += 2)
        tenths << t;
    for (t = (tenths.last() / 10 + 1) * 10; tenths.last() < last - 1e-6; t += 10)
        tenths << t;
    QList<double> volumes;
    for (const int tenth : tenths) {
        if (tenth / 10.0 <= buretteVolume + 1e-9)
            volumes << tenth / 10.0;
    }
    return volumes;
}

double PlannedRelativeUncertainty(double expectedVolume, const Glassware &burette,
                                  const GlassUse &use, bool readingsAndDrop)
{
    EquivalenceVolumeErrors errors;
    errors.burette = burette;
    errors.use = use;
    // One flag switches both the readings and the drop, so false leaves them both out.
    errors.readings = readingsAndDrop;
    errors.colourEndPoint = readingsAndDrop;
    return EquivalenceVolumeUncertainty(errors) / expectedVolume;
}

double ConductimetryWater(double expectedVolume)
{
    // With at least ten times V_E already in the beaker, adding V_E of titrant raises the volume
    // by a tenth at most.
    return 10 * expectedVolume;
}
