/*
 * Simulates the calibration many times to get the spread of the final concentration. Each draw
 * scatters the readings around the fitted line, refits through precomputed weights, reads the
 * sample back and applies the relative factors; the finite results are then summarised. The random
 * numbers come from one seeded source, so the order in which they are drawn is part of the result.
 */
#include "calibration/resampling.h"

#include "metrology/seededdraws.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The refit's slope and intercept from the drawn readings, the concentrations' own sums being the
// same at every draw: b = Σ(xᵢ − x̄)·yᵢ / Sxx (Σ(xᵢ − x̄) = 0), k = Σxᵢ·yᵢ / Σxᵢ².
class Refit
{
public:
    Refit(const LineFit &fit, const QList<double> &concentrations)
        : m_fit(fit)
    {
        // Affine weights for x = 1, 2, 3 (mean 2, Sxx 2) are −0.5, 0, 0.5: readings 2, 4, 6 give a
        // slope of 2 and an intercept of 4 − 2·2 = 0.
        const double centre = fit.model == FitModel::Affine ? fit.meanX : 0;
        for (const double x : concentrations)
            m_weights.push_back((x - centre) / fit.sxx);
    }

    // x0 read from y0 on the line through (x, y), or NaN when the slope is zero.
    double readBack(const std::vector<double> &y, double y0) const
    {
        double slope = 0;
        double sumY = 0;
        for (std::size_t i = 0; i < y.size(); ++i) {
            slope += m_weights[i] * y[i];
            sumY += y[i];
        }
        // The NaN is dropped later by the isfinite() test in Resample().
        if (slope == 0)
            return std::nan("");
        const double intercept =
            m_fit.model == FitModel::Affine ? sumY / double(y.size()) - slope * m_fit.meanX : 0;
        return (y0 - intercept) / slope;
    }

private:
    // Held by reference: the fit must outlive this object.
    const LineFit &m_fit;
    std::vector<double> m_weights;
};

} // namespace

std::optional<SimulationSummary> Resample(const ResamplingInput &input, int draws,
                                          std::uint64_t seed, int bins,
                                          const SimulationProgress &progress)
{
    const LineFit &fit = input.fit;
    if (fit.s <= 0 || input.concentrations.size() != fit.n || input.m < 1)
        return std::nullopt;
    draws = std::max(draws, 2);
    SeededDraws random(seed);
    const Refit refit(fit, input.concentrations);
    std::vector<double> fitted;
    for (const double x : input.concentrations)
        fitted.push_back(fit.predicted(x));
    std::vector<double> y(fitted.size());
    // The mean of m readings scatters √m times less than one: s = 0.02 with m = 4 gives 0.01.
    const double sampleSpread = fit.s / std::sqrt(double(input.m));
    std::vector<double> values;
    values.reserve(std::size_t(draws));
    const bool finished = DrawInSteps(draws, progress, [&] {
        for (std::size_t i = 0; i < y.size(); ++i)
            y[i] = fitted[i] + fit.s * random.normal();
        const double y0 = input.y0 + sampleSpread * random.normal();
        double value = input.dilutionFactor * refit.readBack(y, y0);
        for (const RelativeError &error : input.factors) {
            const double factor = 1 + random.error(error.law, error.width);
            value = error.exponent < 0 ? value / factor : value * factor;
        }
        if (std::isfinite(value))
            values.push_back(value);
    });
    // A stopped run gives no summary, even with draws already made.
    if (!finished || values.size() < 2)
        return std::nullopt;
    return SummaryOfDraws(std::move(values), seed, bins);
}
