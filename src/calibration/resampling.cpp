#include "calibration/resampling.h"

#include "metrology/seededdraws.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int ProgressStep = 10000;

// The refit's slope and intercept from sums over the drawn readings; the concentrations' own
// sums are the same at every draw.
struct Refit
{
    const LineFit &fit;
    const QList<double> &x;

    // x0 read from y0 on the line through (x, y), or NaN when the slope is zero.
    double readBack(const std::vector<double> &y, double y0) const
    {
        double sumY = 0;
        for (const double each : y)
            sumY += each;
        if (fit.model == FitModel::Proportional) {
            double sxy = 0;
            for (std::size_t i = 0; i < y.size(); ++i)
                sxy += x[qsizetype(i)] * y[i];
            const double k = sxy / fit.sxx;
            return k != 0 ? y0 / k : std::nan("");
        }
        const double meanY = sumY / double(y.size());
        double sxy = 0;
        for (std::size_t i = 0; i < y.size(); ++i)
            sxy += (x[qsizetype(i)] - fit.meanX) * (y[i] - meanY);
        const double b = sxy / fit.sxx;
        const double a = meanY - b * fit.meanX;
        return b != 0 ? (y0 - a) / b : std::nan("");
    }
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
    const Refit refit{fit, input.concentrations};
    std::vector<double> fitted;
    for (const double x : input.concentrations)
        fitted.push_back(fit.predicted(x));
    std::vector<double> y(fitted.size());
    const double sampleSpread = fit.s / std::sqrt(double(input.m));
    std::vector<double> values;
    values.reserve(std::size_t(draws));
    for (int done = 0; done < draws;) {
        const int end = std::min(draws, done + ProgressStep);
        for (; done < end; ++done) {
            for (std::size_t i = 0; i < y.size(); ++i)
                y[i] = fitted[i] + fit.s * random.normal();
            const double y0 = input.y0 + sampleSpread * random.normal();
            double value = input.dilutionFactor * refit.readBack(y, y0);
            for (const RelativeError &error : input.factors)
                value *= std::pow(1 + random.error(error.law, error.width), error.exponent);
            if (std::isfinite(value))
                values.push_back(value);
        }
        if (progress && !progress(done))
            return std::nullopt;
    }
    if (values.size() < 2)
        return std::nullopt;
    return SummaryOfDraws(std::move(values), seed, bins);
}
