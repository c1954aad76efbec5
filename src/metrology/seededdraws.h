#pragma once

#include "metrology/laws.h"
#include "metrology/simulation.h"

#include <cstdint>
#include <random>
#include <vector>

// The seeded draws of a Monte-Carlo evaluation that is not a product of powers (a calibration
// line refitted at each draw), with the same generator and laws as Simulate(): one seed gives
// the same figures on every machine.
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

// What the draws sum up to, as Simulate() gives it: mean, standard deviation (N − 1), the 2,5 %
// and 97,5 % quantiles (rank ⌈p·N⌉) and the histogram over that many bins. At least two draws.
SimulationSummary SummaryOfDraws(std::vector<double> values, std::uint64_t seed, int bins = 40);
