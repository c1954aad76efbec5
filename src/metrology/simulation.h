#pragma once

#include "metrology/productmodel.h"

#include <QList>

#include <cstdint>
#include <functional>
#include <optional>

// The Monte-Carlo evaluation pupils do in Terminale: every source of error of every factor is
// drawn from its law, G is computed for each draw, and the spread of the draws is G's.

struct Histogram
{
    // The range the bins share, from the smallest draw to the largest.
    double low = 0;
    double high = 0;
    // The number of draws in each bin, from low to high, of equal widths; the largest draw is in
    // the last bin. When every draw is the same, all are in the first bin.
    QList<int> counts;
};

struct SimulationSummary
{
    int draws = 0;
    std::uint64_t seed = 0;
    double mean = 0;
    // With 1/(N − 1).
    double standardDeviation = 0;
    // The probabilistically symmetric 95 % interval: the 2,5 % and 97,5 % quantiles, each the
    // sorted draw of rank ⌈p·N⌉ counted from 1 (GUM Supplement 1's ends for N·0,025 whole).
    double low95 = 0;
    double high95 = 0;
    Histogram histogram;
};

// The seed the sheet starts with, shown to the user.
constexpr std::uint64_t DefaultSeed = 2019;

// Called every so many draws (10 000) and once at the end with the number done so far; returning
// false stops the simulation.
using SimulationProgress = std::function<bool(int done)>;

// draws ≥ 2, bins ≥ 1 (smaller counts are raised to those). The same model, draws and seed give
// the same figures on every platform (the generator and every law are computed here, not left to
// the standard library's distributions). A factor's draw is its value plus one draw of each of its
// sources; a factor used twice (exponent 2) is drawn once per trial. None when progress asked to
// stop.
std::optional<SimulationSummary> Simulate(const ProductModel &model, int draws, std::uint64_t seed,
                                          int bins = 40, const SimulationProgress &progress = {});
