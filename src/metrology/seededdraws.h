#pragma once

#include "metrology/laws.h"

#include <QList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

// The seeded draws every Monte-Carlo evaluation of the program makes (a product of powers, a
// calibration line refitted at each draw) and the summary of what they give: one seed gives the
// same figures on every machine.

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

// Called every so many draws (10 000) and once at the end with the number done so far; returning
// false stops the draws.
using SimulationProgress = std::function<bool(int done)>;

// The generator and the laws are computed here, not left to the standard library's
// distributions, whose output may differ from one library to another.
class SeededDraws
{
public:
    explicit SeededDraws(std::uint64_t seed)
        : m_engine(seed)
    {}

    // [0, 1) on the 53 high bits of std::mt19937_64, whose output the standard fixes bit for bit.
    double uniform() { return double(m_engine() >> 11) * 0x1.0p-53; }
    // A standard normal draw (Marsaglia's polar method: no sine nor cosine whose last bit could
    // differ from one library to another).
    double normal();
    // A draw of an error of that law around 0 (width: the half-width, or u for a normal law).
    double error(Law law, double width);

private:
    std::mt19937_64 m_engine;
    double m_spare = 0;
    bool m_hasSpare = false;
};

// Calls draw() that many times, and progress as SimulationProgress says; false when progress
// asked to stop.
template <typename Draw> bool DrawInSteps(int draws, const SimulationProgress &progress, Draw draw)
{
    constexpr int step = 10000;
    for (int done = 0; done < draws;) {
        const int end = std::min(draws, done + step);
        for (; done < end; ++done)
            draw();
        if (progress && !progress(done))
            return false;
    }
    return true;
}

// Mean, standard deviation (N − 1), the 2,5 % and 97,5 % quantiles (rank ⌈p·N⌉) and the
// histogram over that many bins (raised to 1). Fewer than two draws give only their count.
SimulationSummary SummaryOfDraws(std::vector<double> values, std::uint64_t seed, int bins = 40);
