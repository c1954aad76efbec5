#include "metrology/simulation.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// How many draws between two calls of the progress.
constexpr int ProgressStep = 10000;

// The draws of every law from std::mt19937_64, whose output the standard fixes bit for bit.
class LawDraws
{
public:
    explicit LawDraws(std::uint64_t seed)
        : m_engine(seed)
    {}

    // [0, 1) on the 53 high bits.
    double uniform() { return double(m_engine() >> 11) * 0x1.0p-53; }

    // A draw of an error of that law around 0.
    double error(Law law, double width)
    {
        switch (law) {
        case Law::Rectangular:
            return width * (2 * uniform() - 1);
        case Law::Triangular:
            // The sum of two uniforms on [0, 1) is triangular on [0, 2).
            return width * (uniform() + uniform() - 1);
        case Law::Normal:
            return width * normal();
        }
        return 0;
    }

private:
    // Marsaglia's polar method: two normal draws from each accepted point of the unit disc,
    // with no sine nor cosine whose last bit could differ from one library to another.
    double normal()
    {
        if (m_hasSpare) {
            m_hasSpare = false;
            return m_spare;
        }
        double x = 0;
        double y = 0;
        double s = 0;
        do {
            x = 2 * uniform() - 1;
            y = 2 * uniform() - 1;
            s = x * x + y * y;
        } while (s >= 1 || s == 0);
        const double scale = std::sqrt(-2 * std::log(s) / s);
        m_spare = y * scale;
        m_hasSpare = true;
        return x * scale;
    }

    std::mt19937_64 m_engine;
    double m_spare = 0;
    bool m_hasSpare = false;
};

double Trial(const ProductModel &model, LawDraws &draws)
{
    // A factor used twice is drawn once: its error is the same both times.
    return ProductAt(model, [&draws](const Factor &factor) {
        double x = factor.value;
        for (const ErrorSource &source : factor.sources)
            x += draws.error(source.law, source.width);
        return x;
    });
}

Histogram HistogramOf(const std::vector<double> &values, int bins)
{
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    Histogram histogram;
    histogram.low = *lowest;
    histogram.high = *highest;
    histogram.counts.fill(0, bins);
    const double width = histogram.high - histogram.low;
    for (const double value : values) {
        // Every draw equal: all in the first bin. The largest draw falls in the last bin.
        const double position = width > 0 ? (value - histogram.low) / width * bins : 0;
        const int bin = position >= 0 ? int(std::min(position, double(bins - 1))) : 0;
        ++histogram.counts[bin];
    }
    return histogram;
}

} // namespace

std::optional<SimulationSummary> Simulate(const ProductModel &model, int draws, std::uint64_t seed,
                                          int bins, const SimulationProgress &progress)
{
    draws = std::max(draws, 2);
    bins = std::max(bins, 1);
    LawDraws lawDraws(seed);
    std::vector<double> values(std::size_t(draws), 0.0);
    for (int done = 0; done < draws;) {
        const int end = std::min(draws, done + ProgressStep);
        for (; done < end; ++done)
            values[std::size_t(done)] = Trial(model, lawDraws);
        if (progress && !progress(done))
            return std::nullopt;
    }

    SimulationSummary summary;
    summary.draws = draws;
    summary.seed = seed;
    double sum = 0;
    for (const double value : values)
        sum += value;
    summary.mean = sum / draws;
    double squares = 0;
    for (const double value : values)
        squares += (value - summary.mean) * (value - summary.mean);
    summary.standardDeviation = std::sqrt(squares / (draws - 1));
    summary.histogram = HistogramOf(values, bins);

    // The p-quantile is the sorted draw of rank ⌈p·N⌉ (from 1), as GUM Supplement 1 takes the
    // ends of the probabilistically symmetric interval; ranks in integers, free of rounding.
    const auto rank = [draws](long long permille) {
        return std::size_t((permille * draws + 999) / 1000 - 1);
    };
    const std::size_t low = rank(25);
    const std::size_t high = rank(975);
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(low), values.end());
    summary.low95 = values[low];
    std::nth_element(values.begin() + std::ptrdiff_t(low) + 1,
                     values.begin() + std::ptrdiff_t(high), values.end());
    summary.high95 = values[high];
    return summary;
}
