#include "metrology/seededdraws.h"

#include <algorithm>
#include <cmath>

double SeededDraws::normal()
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

double SeededDraws::error(Law law, double width)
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

SimulationSummary SummaryOfDraws(std::vector<double> values, std::uint64_t seed, int bins)
{
    bins = std::max(bins, 1);
    const auto draws = qsizetype(values.size());
    SimulationSummary summary;
    summary.draws = int(draws);
    summary.seed = seed;
    if (draws < 2)
        return summary;
    double sum = 0;
    for (const double value : values)
        sum += value;
    summary.mean = sum / double(draws);
    double squares = 0;
    for (const double value : values)
        squares += (value - summary.mean) * (value - summary.mean);
    summary.standardDeviation = std::sqrt(squares / double(draws - 1));

    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    Histogram &histogram = summary.histogram;
    histogram.low = *lowest;
    histogram.high = *highest;
    histogram.counts.fill(0, bins);
    const double width = histogram.high - histogram.low;
    for (const double value : values) {
        // Every draw equal: all in the first bin. The largest draw falls in the last bin.
        const double position = width > 0 ? (value - histogram.low) / width * bins : 0;
        ++histogram.counts[position >= 0 ? int(std::min(position, double(bins - 1))) : 0];
    }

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
