/*
 * Fits a calibration line by least squares, then inverts it to turn the unknown's readings into a
 * concentration with its uncertainty. The fit takes several passes over the points, means first,
 * then sums of squares, then residuals, because the later ones use the earlier results. Slopes and
 * scatters that rounding alone could produce become zero, and a fit that cannot be computed gives
 * nothing. ReadBack relies on the slope, means, scatter and sum of squares that FitLine stored.
 */
#include "calibration/linearfit.h"

#include <QSet>

#include <algorithm>
#include <cmath>

std::optional<LineFit> FitLine(const QList<CalibrationPoint> &points, FitModel model)
{
    LineFit fit;
    fit.model = model;
    fit.n = int(points.size());
    QSet<double> distinct;
    for (const CalibrationPoint &point : points)
        distinct.insert(point.concentration);
    fit.distinctX = int(distinct.size());
    if (points.isEmpty())
        return std::nullopt;

    double sumX = 0;
    double sumY = 0;
    fit.lowestX = fit.highestX = points.first().concentration;
    for (const CalibrationPoint &point : points) {
        sumX += point.concentration;
        sumY += point.reading;
        fit.lowestX = std::min(fit.lowestX, point.concentration);
        fit.highestX = std::max(fit.highestX, point.concentration);
    }
    fit.meanX = sumX / fit.n;
    fit.meanY = sumY / fit.n;

    double spread = 0;
    if (model == FitModel::Affine) {
        // With a single concentration, sxx would be 0 and the slope a division by zero; repeated
        // readings of one standard count once here.
        if (fit.distinctX < 2)
            return std::nullopt;
        double sxy = 0;
        for (const CalibrationPoint &point : points) {
            fit.sxx += (point.concentration - fit.meanX) * (point.concentration - fit.meanX);
            sxy += (point.concentration - fit.meanX) * (point.reading - fit.meanY);
            spread += (point.reading - fit.meanY) * (point.reading - fit.meanY);
        }
        // The points (0, 1), (1, 2), (2, 6) have means 1 and 3, sxx 2 and sxy 5, so b = 2.5 and a
        // = 0.5.
        fit.b = sxy / fit.sxx;
        fit.a = fit.meanY - fit.b * fit.meanX;
        fit.freedom = fit.n - 2;
    } else {
        double sxy = 0;
        for (const CalibrationPoint &point : points) {
            fit.sxx += point.concentration * point.concentration;
            sxy += point.concentration * point.reading;
            spread += point.reading * point.reading;
        }
        if (fit.sxx == 0)
            return std::nullopt;
        fit.b = sxy / fit.sxx;
        fit.freedom = fit.n - 1;
    }

    // The readings' size, beside which rounding is measured.
    double largest = 0;
    for (const CalibrationPoint &point : points)
        largest = std::max(largest, std::fabs(point.reading));
    // A line that rises over the standards by no more than the readings' rounding (readings
    // all equal, an instrument unplugged) is flat: its slope is rounding, not a sensitivity.
    const double run = model == FitModel::Affine
                           ? fit.highestX - fit.lowestX
                           : std::max(std::fabs(fit.lowestX), std::fabs(fit.highestX));
    // This comes before the residuals so that they, r² and s are measured from the flattened line.
    // Readings that are all zero make both sides 0, hence <= rather than <.
    if (std::fabs(fit.b) * run <= RoundingOfReadings * largest) {
        fit.b = 0;
        if (model == FitModel::Affine)
            fit.a = fit.meanY;
    }
    if (!std::isfinite(fit.a) || !std::isfinite(fit.b))
        return std::nullopt;

    double squares = 0;
    for (const CalibrationPoint &point : points) {
        const double e = point.reading - fit.predicted(point.concentration);
        fit.residuals << e;
        squares += e * e;
    }
    // A spread of 0 would divide by zero, so r² is then 0.
    fit.rSquared = spread > 0 ? 1 - squares / spread : 0;
    if (model == FitModel::Affine)
        fit.r = std::copysign(std::sqrt(std::max(fit.rSquared, 0.0)), fit.b);
    // Points on an exact line (exercise data) leave residuals of rounding only: no scatter.
    if (fit.freedom > 0 && std::sqrt(squares / fit.freedom) > RoundingOfReadings * largest) {
        // The points (0, 1), (1, 2), (2, 6) leave residuals 0.5, −1, 0.5: their squares add up to
        // 1.5 over 1 degree of freedom, so s ≈ 1.22.
        fit.s = std::sqrt(squares / fit.freedom);
        fit.ub = fit.s / std::sqrt(fit.sxx);
        if (model == FitModel::Affine)
            fit.ua = fit.s * std::sqrt(1.0 / fit.n + fit.meanX * fit.meanX / fit.sxx);
    }
    // Sums of squares of huge numbers pass the largest double: no figure to give.
    if (!std::isfinite(fit.s) || !std::isfinite(fit.ua) || !std::isfinite(fit.ub)
        || !std::isfinite(fit.rSquared))
        return std::nullopt;
    return fit;
}

InverseReading ReadBack(const LineFit &fit, const QList<double> &readings)
{
    InverseReading reading;
    reading.m = int(readings.size());
    double sum = 0;
    for (const double y : readings)
        sum += y;
    reading.y0 = sum / reading.m;
    reading.x0 = (reading.y0 - fit.a) / fit.b;
    const double spread =
        fit.model == FitModel::Affine
            ? 1.0 / fit.n
                  + (reading.y0 - fit.meanY) * (reading.y0 - fit.meanY) / (fit.b * fit.b * fit.sxx)
            : reading.x0 * reading.x0 / fit.sxx;
    // More readings of the unknown shrink only the 1/m term; the line's own share remains.
    reading.u = fit.s / std::fabs(fit.b) * std::sqrt(1.0 / reading.m + spread);
    return reading;
}
