/*
 * Runs Monte-Carlo trials of a product: each trial adds random errors to the factors' values, and
 * the results go to SummaryOfDraws. All trials share one generator, so changing the order of the
 * draws changes the figures a seed gives.
 */
#include "metrology/simulation.h"

#include <algorithm>
#include <vector>

namespace {

double Trial(const ProductModel &model, SeededDraws &draws)
{
    // A factor used twice is drawn once: its error is the same both times.
    return ProductAt(model, [&draws](const Factor &factor) {
        double x = factor.value;
        for (const ErrorSource &source : factor.sources)
            x += draws.error(source.law, source.width);
        return x;
    });
}

} // namespace

std::optional<SimulationSummary> Simulate(const ProductModel &model, int draws, std::uint64_t seed,
                                          int bins, const SimulationProgress &progress)
{
    // With fewer than two values SummaryOfDraws would return before computing a mean.
    draws = std::max(draws, 2);
    SeededDraws random(seed);
    std::vector<double> values;
    values.reserve(std::size_t(draws));
    if (!DrawInSteps(draws, progress, [&] { values.push_back(Trial(model, random)); }))
        return std::nullopt;
    return SummaryOfDraws(std::move(values), seed, bins);
}
