#include "titration/twolines.h"

#include "titration/derivative.h"

#include <cmath>

namespace {

QList<double> VolumesOf(const QList<TitrationPoint> &points)
{
    QList<double> volumes;
    for (const TitrationPoint &point : points)
        volumes << point.volume;
    return volumes;
}

// first, first + 1, …, last − 1.
QList<int> Indexes(int first, int last)
{
    QList<int> indexes;
    for (int i = first; i < last; ++i)
        indexes << i;
    return indexes;
}

double SquaredResiduals(const LineFit &line)
{
    double sum = 0;
    for (const double e : line.residuals)
        sum += e * e;
    return sum;
}

std::optional<TwoLinesReading> Crossing(const QList<double> &volumes, const QList<double> &values,
                                        const QList<int> &usedBefore, const QList<int> &usedAfter)
{
    const std::optional<LineFit> before = LineThrough(volumes, values, usedBefore);
    const std::optional<LineFit> after = LineThrough(volumes, values, usedAfter);
    if (!before || !after)
        return std::nullopt;
    const double turn = before->b - after->b;
    if (!(std::fabs(turn) > 2 * std::hypot(before->ub, after->ub)))
        return std::nullopt;
    const double volume = (after->a - before->a) / turn;
    const double u = std::sqrt(OrdinateVariance(*before, volume) + OrdinateVariance(*after, volume))
                     / std::fabs(turn);
    return TwoLinesReading{{volume, u}, *before, *after, usedBefore, usedAfter, values};
}

} // namespace

QList<double> DilutionCorrected(const QList<TitrationPoint> &points, double initialVolume)
{
    QList<double> values;
    for (const TitrationPoint &point : points) {
        values << (initialVolume > 0 ? point.value * (initialVolume + point.volume) / initialVolume
                                     : point.value);
    }
    return values;
}

std::optional<TwoLinesReading> TwoLinesOn(const QList<TitrationPoint> &points, double initialVolume,
                                          const VolumeWindow &before, const VolumeWindow &after)
{
    if (!ReadablePoints(points))
        return std::nullopt;
    return Crossing(VolumesOf(points), DilutionCorrected(points, initialVolume),
                    PointsIn(points, before), PointsIn(points, after));
}

std::optional<TwoLinesReading> TwoLinesOf(const QList<TitrationPoint> &points, double initialVolume)
{
    if (!ReadablePoints(points))
        return std::nullopt;
    const QList<double> volumes = VolumesOf(points);
    const QList<double> values = DilutionCorrected(points, initialVolume);
    const int n = int(points.size());
    std::optional<double> best;
    int bestSplit = -1;
    for (int split = TwoLinesLeastPoints; split + TwoLinesGap + TwoLinesLeastPoints <= n; ++split) {
        const std::optional<LineFit> a = LineThrough(volumes, values, Indexes(0, split));
        const std::optional<LineFit> b =
            LineThrough(volumes, values, Indexes(split + TwoLinesGap, n));
        if (!a || !b)
            continue;
        const double total = SquaredResiduals(*a) + SquaredResiduals(*b);
        if (!best || total < *best) {
            best = total;
            bestSplit = split;
        }
    }
    if (bestSplit < 0)
        return std::nullopt;
    return Crossing(volumes, values, Indexes(0, bestSplit), Indexes(bestSplit + TwoLinesGap, n));
}
