/*
 * Locates the equivalence from the slopes between recorded points. SteepestStep checks the points
 * before any slope is taken, and both readings start from the step it returns. Step k joins points
 * k and k + 1, and the same index serves for its slope.
 */
#include "titration/derivative.h"

#include <cmath>

bool ReadablePoints(const QList<TitrationPoint> &points)
{
    if (points.size() < 3)
        return false;
    for (int i = 0; i < points.size(); ++i) {
        if (!std::isfinite(points[i].volume) || !std::isfinite(points[i].value))
            return false;
        // Written as a negated "greater than", it refuses repeated volumes too, which would make
        // MidpointSlopes divide by zero.
        if (i > 0 && !(points[i].volume > points[i - 1].volume))
            return false;
    }
    return true;
}

QList<Slope> MidpointSlopes(const QList<TitrationPoint> &points)
{
    QList<Slope> slopes;
    for (int i = 0; i + 1 < points.size(); ++i) {
        const TitrationPoint &left = points[i];
        const TitrationPoint &right = points[i + 1];
        slopes << Slope{0.5 * (left.volume + right.volume),
                        (right.value - left.value) / (right.volume - left.volume)};
    }
    return slopes;
}

std::optional<int> SteepestStep(const QList<TitrationPoint> &points)
{
    if (!ReadablePoints(points))
        return std::nullopt;
    const QList<Slope> slopes = MidpointSlopes(points);
    int steepest = 0;
    for (int k = 1; k < slopes.size(); ++k) {
        if (std::fabs(slopes[k].value) > std::fabs(slopes[steepest].value))
            steepest = k;
    }
    // An inner step has a neighbour on each side, which SecondDerivativeReading relies on. Three
    // points give two slopes, both at an end, so a result takes at least four points.
    if (steepest == 0 || steepest == slopes.size() - 1 || slopes[steepest].value == 0)
        return std::nullopt;
    return steepest;
}

QList<int> SlopePeaks(const QList<TitrationPoint> &points)
{
    const std::optional<int> steepest = SteepestStep(points);
    if (!steepest)
        return {};
    const QList<Slope> slopes = MidpointSlopes(points);
    // Multiplying by the sign turns a falling curve into a rising one, so one test serves both.
    // Slopes 0.1, 3, 0.5, 10, 1 have a threshold of 2 and give peaks 1 and 3.
    const double sign = slopes[*steepest].value > 0 ? 1 : -1;
    const double threshold = 0.2 * std::fabs(slopes[*steepest].value);
    QList<int> peaks;
    for (int k = 1; k + 1 < slopes.size(); ++k) {
        const double here = sign * slopes[k].value;
        if (here > threshold && here > sign * slopes[k - 1].value
            && here >= sign * slopes[k + 1].value)
            peaks << k;
    }
    return peaks;
}

double StepUncertainty(const QList<TitrationPoint> &points, int step)
{
    // Half the step is the half-width of a rectangular law, divided by √3: a 1 mL step gives about
    // 0.29 mL.
    return (points[step + 1].volume - points[step].volume) / (2 * std::sqrt(3.0));
}

std::optional<EquivalenceReading> DerivativeReading(const QList<TitrationPoint> &points)
{
    const std::optional<int> k = SteepestStep(points);
    if (!k)
        return std::nullopt;
    return EquivalenceReading{0.5 * (points[*k].volume + points[*k + 1].volume),
                              StepUncertainty(points, *k)};
}

std::optional<EquivalenceReading> SecondDerivativeReading(const QList<TitrationPoint> &points)
{
    const std::optional<int> k = SteepestStep(points);
    if (!k)
        return std::nullopt;
    // The three slopes around the steepest one.
    const QList<Slope> d = MidpointSlopes(points.mid(*k - 1, 4));
    // δ at the midpoints of the midpoints on either side of the steepest slope: its sign
    // changes there, from rising to falling (or the reverse for a falling curve).
    const auto secondSlope = [&d](int i) {
        return Slope{0.5 * (d[i].volume + d[i + 1].volume),
                     (d[i + 1].value - d[i].value) / (d[i + 1].volume - d[i].volume)};
    };
    const Slope before = secondSlope(0);
    const Slope after = secondSlope(1);
    // The steepest slope strictly exceeds the one before it and at least equals the one after, so
    // the denominator is not zero. Slopes 1, 4, 3 at 9.5, 10.5 and 11.5 mL give 3 at 10 mL and −1
    // at 11 mL, hence 10.75 mL.
    const double volume =
        before.volume
        + before.value / (before.value - after.value) * (after.volume - before.volume);
    return EquivalenceReading{volume, StepUncertainty(points, *k)};
}
