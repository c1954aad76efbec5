#include "titration/tangents.h"

#include "titration/derivative.h"
#include "titration/monotonecubic.h"

#include <algorithm>
#include <cmath>

namespace {

// The roots in [0, 1] of A·t² + B·t + C = 0, ascending.
QList<double> UnitRoots(double a, double b, double c)
{
    QList<double> roots;
    const auto keep = [&roots](double t) {
        if (t >= 0 && t <= 1)
            roots << t;
    };
    const double scale = std::fabs(a) + std::fabs(b) + std::fabs(c);
    if (std::fabs(a) <= 1e-14 * scale) {
        if (b != 0)
            keep(-c / b);
        return roots;
    }
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return roots;
    // The stable pair: no difference of nearly equal numbers.
    const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
    QList<double> both{q / a};
    if (q != 0)
        both << c / q;
    std::sort(both.begin(), both.end());
    for (const double t : both)
        keep(t);
    return roots;
}

} // namespace

std::optional<TangentsConstruction> TangentsOf(const QList<TitrationPoint> &points,
                                               double slopeRatio)
{
    const std::optional<int> steepest = SteepestStep(points);
    if (!steepest || !(slopeRatio > 1))
        return std::nullopt;
    // Work on a rising curve; a falling one is its mirror.
    const double sign = MidpointSlopes(points)[*steepest].value > 0 ? 1 : -1;
    QList<double> xs;
    QList<double> ys;
    for (const TitrationPoint &point : points) {
        xs << point.volume;
        ys << sign * point.value;
    }
    const MonotoneCubic cubic(xs, ys);

    // The steepest point of the cubic: an end of an interval or the top of its quadratic slope.
    double steepestX = xs.first();
    double steepestSlope = cubic.slope(steepestX);
    for (int i = 0; i < cubic.intervals(); ++i) {
        const MonotoneCubic::Quadratic q = cubic.slopeOn(i);
        QList<double> ts{0, 1};
        if (q.a < 0 && -q.b / (2 * q.a) > 0 && -q.b / (2 * q.a) < 1)
            ts << -q.b / (2 * q.a);
        for (const double t : ts) {
            const double x = xs[i] + t * (xs[i + 1] - xs[i]);
            const double slope = (q.a * t + q.b) * t + q.c;
            if (slope > steepestSlope) {
                steepestSlope = slope;
                steepestX = x;
            }
        }
    }
    const double m = steepestSlope / slopeRatio;

    // The first volume, going outward, where the slope comes down to m.
    const auto touch = [&](int direction) -> std::optional<double> {
        for (int i = cubic.intervalOf(steepestX); i >= 0 && i < cubic.intervals(); i += direction) {
            const MonotoneCubic::Quadratic q = cubic.slopeOn(i);
            const QList<double> roots = UnitRoots(q.a, q.b, q.c - m);
            std::optional<double> nearest;
            for (const double t : roots) {
                const double x = xs[i] + t * (xs[i + 1] - xs[i]);
                if (direction < 0 ? x < steepestX : x > steepestX) {
                    if (!nearest || (direction < 0 ? x > *nearest : x < *nearest))
                        nearest = x;
                }
            }
            if (nearest)
                return nearest;
        }
        return std::nullopt;
    };
    const std::optional<double> lower = touch(-1);
    const std::optional<double> upper = touch(+1);
    if (!lower || !upper)
        return std::nullopt;

    // The line halfway between the tangents cuts the cubic once between the touching points:
    // there the cubic rises faster than the line.
    const double offset =
        0.5 * ((cubic.value(*lower) - m * *lower) + (cubic.value(*upper) - m * *upper));
    double low = *lower;
    double high = *upper;
    for (int halving = 0; halving < 100; ++halving) {
        const double middle = 0.5 * (low + high);
        if (middle <= low || middle >= high)
            break;
        (cubic.value(middle) - m * middle - offset < 0 ? low : high) = middle;
    }
    const double volume = 0.5 * (low + high);
    const int step = cubic.intervalOf(volume);
    return TangentsConstruction{{volume, StepUncertainty(points, step)}, sign * m, *lower, *upper};
}
