/*
 * Reduces repeated volumes to a mean, a spread and the uncertainty of that mean.
 */
#include "titration/classresults.h"

#include <cmath>

std::optional<ClassResults> ClassResultsOf(const QList<double> &volumes)
{
    // Also keeps n − 1 from being zero below. Two volumes, 10 and 12, give mean 11, s = √2 and u =
    // 1.
    if (volumes.size() < 2)
        return std::nullopt;
    ClassResults results;
    results.n = int(volumes.size());
    for (const double volume : volumes)
        results.mean += volume;
    results.mean /= results.n;
    double squares = 0;
    for (const double volume : volumes)
        squares += (volume - results.mean) * (volume - results.mean);
    results.standardDeviation = std::sqrt(squares / (results.n - 1));
    results.uncertainty = results.standardDeviation / std::sqrt(double(results.n));
    return results;
}
