/*
 * Locates a break in the points as the crossing of two least-squares lines. Both public readings
 * refuse unreadable points, correct the values for dilution and end in the same crossing step,
 * which also decides whether there is a break at all. They differ in how each line gets its
 * points: from the caller's windows, or from a search over the splits. That search compares
 * residuals taken from prefix sums, so its cost per split does not grow with the number of points.
 */
#include "titration/twolines.h"

#include "titration/derivative.h"

#include <algorithm>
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

// Running sums of the points, shifted to the first one so that the squares stay small, from
// which the residual of the line through any run of them comes at once.
class RunningSums
{
public:
    // Entry k holds the sums over the first k points, so entry 0 stays zero and there is one entry
    // more than points. Both lists must have the same length.
    RunningSums(const QList<double> &xs, const QList<double> &ys)
    {
        m_sums.resize(xs.size() + 1);
        for (int i = 0; i < xs.size(); ++i) {
            const double x = xs[i] - xs[0];
            const double y = ys[i] - ys[0];
            const Sums &last = m_sums[i];
            m_sums[i + 1] = {last.x + x, last.y + y, last.xx + x * x, last.xy + x * y,
                             last.yy + y * y};
        }
    }

    // Σe² of the least-squares line through the points first … last − 1.
    double squaredResiduals(int first, int last) const
    {
        // The difference of two entries gives the sums over the run; `last` must exceed `first`,
        // since n divides below.
        const Sums &a = m_sums[first];
        const Sums &b = m_sums[last];
        const double n = last - first;
        const double sxx = (b.xx - a.xx) - (b.x - a.x) * (b.x - a.x) / n;
        const double sxy = (b.xy - a.xy) - (b.x - a.x) * (b.y - a.y) / n;
        const double syy = (b.yy - a.yy) - (b.y - a.y) * (b.y - a.y) / n;
        // If the run has a single volume, sxx is 0 and the scatter about the mean is returned. For
        // points on an exact line, such as (0, 0), (1, 1), (2, 2), all three sums are 2 and the
        // residual is 2 − 4/2 = 0; rounding could make it slightly negative, hence the floor.
        return sxx > 0 ? std::max(syy - sxy * sxy / sxx, 0.0) : syy;
    }

private:
    struct Sums
    {
        double x = 0, y = 0, xx = 0, xy = 0, yy = 0;
    };
    QList<Sums> m_sums;
};

std::optional<TwoLinesReading> Crossing(const QList<double> &volumes, const QList<double> &values,
                                        const QList<int> &usedBefore, const QList<int> &usedAfter)
{
    const std::optional<LineFit> before = LineThrough(volumes, values, usedBefore);
    const std::optional<LineFit> after = LineThrough(volumes, values, usedAfter);
    if (!before || !after)
        return std::nullopt;
    const double turn = before->b - after->b;
    // Equal slopes fail this strict test, so the divisions below never meet a zero turn. The
    // negated form also refuses a NaN.
    if (!(std::fabs(turn) > 2 * std::hypot(before->ub, after->ub)))
        return std::nullopt;
    // For 10 − V and 2 + V, turn is −2 and the volume (2 − 10)/−2 = 4.
    const double volume = (after->a - before->a) / turn;
    // Dividing by the slope difference turns an uncertainty in height into one in volume: nearly
    // parallel lines cross less sharply.
    const double u = std::sqrt(OrdinateVariance(*before, volume) + OrdinateVariance(*after, volume))
                     / std::fabs(turn);
    return TwoLinesReading{{volume, u}, *before, *after, usedBefore, usedAfter, values};
}

} // namespace

QList<double> DilutionCorrected(const QList<TitrationPoint> &points, double initialVolume)
{
    QList<double> values;
    for (const TitrationPoint &point : points) {
        // With 100 mL at the start, a value of 2.0 after 10 mL becomes 2.0 · 110/100 = 2.2.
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
    // Indexes found on the raw points also fit the corrected values, which keep the same order and
    // count.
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
    // Every split is weighed by running sums; only the best one is fitted.
    const RunningSums sums(volumes, values);
    std::optional<double> best;
    int bestSplit = -1;
    // `split` is the size of the first line. Eight points allow only split = 3, with points 0–2
    // and 5–7 on the lines; fewer leave bestSplit at −1.
    for (int split = TwoLinesLeastPoints; split + TwoLinesGap + TwoLinesLeastPoints <= n; ++split) {
        const double total =
            sums.squaredResiduals(0, split) + sums.squaredResiduals(split + TwoLinesGap, n);
        if (!best || total < *best) {
            best = total;
            bestSplit = split;
        }
    }
    if (bestSplit < 0)
        return std::nullopt;
    return Crossing(volumes, values, Indexes(0, bestSplit), Indexes(bestSplit + TwoLinesGap, n));
}
