/*
 * Repeats the evaluation of a concentration with random errors and summarises the results. Each
 * draw disturbs the recorded points, if there are some, reads the equivalence again, then
 * multiplies out the model with its factors disturbed too. A single seeded generator serves all
 * draws, so changing the order of the calls to it changes the figures for a given seed.
 */
#include "titration/simulation.h"

#include <vector>

namespace {

const QString EquivalenceFactor = QStringLiteral("V_E");

} // namespace

std::optional<TitrationSimulation> SimulateTitration(const TitrationSimulationInput &input,
                                                     int draws, std::uint64_t seed,
                                                     const SimulationProgress &progress)
{
    SeededDraws random(seed);
    TitrationSimulation simulation;
    std::vector<double> values;
    values.reserve(std::max(draws, 2));
    QList<TitrationPoint> drawn = input.points;
    const bool rerun = !input.points.isEmpty();
    const bool finished = DrawInSteps(std::max(draws, 2), progress, [&] {
        std::optional<double> equivalence;
        if (rerun) {
            // Errors are added to the input values, not to those of the previous draw, so they
            // don't build up.
            for (int i = 0; i < drawn.size(); ++i) {
                drawn[i].value =
                    input.points[i].value + random.error(Law::Normal, input.valueUncertainty);
            }
            const std::optional<EquivalenceReading> reading =
                EquivalenceOf(drawn, input.method, input.initialVolume);
            // A refused draw uses up one of the requested draws and isn't replaced.
            if (!reading) {
                ++simulation.refused;
                return;
            }
            equivalence = reading->volume;
        }
        values.push_back(ProductAt(input.model, [&](const Factor &factor) {
            double value =
                factor.name == EquivalenceFactor && equivalence ? *equivalence : factor.value;
            // The sources of V_E are added to the reread volume as well.
            for (const ErrorSource &source : factor.sources)
                value += random.error(source.law, source.width);
            return value;
        }));
    });
    if (!finished || values.size() < 2)
        return std::nullopt;
    simulation.summary = SummaryOfDraws(std::move(values), seed);
    return simulation;
}
