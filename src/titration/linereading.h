#pragma once

#include "calibration/linearfit.h"
#include "titration/titration.h"

#include <QList>

// What the line methods (Gran, two lines) share: a window of volumes, the least-squares line of
// the calibration engine on the points inside it, and a root read from it.

struct VolumeWindow
{
    // mL, both ends included.
    double from = 0;
    double to = 0;

    bool holds(double volume) const;
};

// The indexes of the points whose volume lies in the window.
QList<int> PointsIn(const QList<TitrationPoint> &points, const VolumeWindow &window);

// The affine line through (V, y) of the points given by their indexes; none with fewer than
// three points.
std::optional<LineFit> LineThrough(const QList<double> &volumes, const QList<double> &values,
                                   const QList<int> &used);

// The variance of the line's ordinate at x: s²·(1/n + (x − x̄)²/Sxx).
double OrdinateVariance(const LineFit &line, double x);
