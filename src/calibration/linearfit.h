#pragma once

#include <QList>

#include <optional>

// The calibration line: ordinary least squares of the reading on the concentration, every
// reading a point, and the concentration read back from a reading of the unknown with its
// standard uncertainty. Sums are two-pass and centred, so the figures do not depend on the unit
// nor on the order of the points.

// A figure this small beside the readings (a scatter, a line's rise, an intercept) is binary
// rounding, not measurement.
constexpr double RoundingOfReadings = 1e-12;

enum class FitModel
{
    // y = a + b·x.
    Affine,
    // y = k·x, through the origin.
    Proportional,
};

struct CalibrationPoint
{
    // The standard's concentration, taken as exact.
    double concentration = 0;
    double reading = 0;
};

struct LineFit
{
    FitModel model = FitModel::Affine;
    int n = 0;
    // Degrees of freedom: n − 2 (affine), n − 1 (through the origin).
    int freedom = 0;
    // Intercept (0 through the origin) and slope (k through the origin).
    double a = 0;
    double b = 0;
    // Standard uncertainties; with no degree of freedom, or points exactly on a line, s and
    // both u are 0.
    double ua = 0;
    double ub = 0;
    double s = 0;
    double meanX = 0;
    double meanY = 0;
    // Σ(xᵢ − x̄)² for the affine line, Σxᵢ² through the origin.
    double sxx = 0;
    // Affine: 1 − Σe²/Σ(y − ȳ)² = r²; through the origin the uncentred 1 − Σe²/Σy².
    double rSquared = 0;
    // The correlation coefficient r (affine; its sign is the slope's).
    double r = 0;
    double lowestX = 0;
    double highestX = 0;
    int distinctX = 0;
    // eᵢ = yᵢ − ŷᵢ, in the points' order.
    QList<double> residuals;

    double predicted(double x) const { return a + b * x; }
};

// None when the points cannot give a line: fewer than two distinct concentrations (affine), every
// concentration zero (through the origin), or figures beyond the largest double. A line that
// rises over the standards by no more than the readings' rounding is flat: its slope is 0 (and
// the affine intercept the mean reading).
std::optional<LineFit> FitLine(const QList<CalibrationPoint> &points, FitModel model);

struct InverseReading
{
    // The mean of the m readings of the unknown.
    double y0 = 0;
    int m = 0;
    // x0 = (y0 − a)/b.
    double x0 = 0;
    // (s/|b|)·√(1/m + 1/n + (y0 − ȳ)²/(b²·Sxx)) affine, (s/|b|)·√(1/m + x0²/Σx²) through the
    // origin.
    double u = 0;
};

// The fit's slope must not be zero and readings must not be empty.
InverseReading ReadBack(const LineFit &fit, const QList<double> &readings);
