#pragma once

#include "titration/titration.h"

#include <QList>

#include <optional>

// The derivative methods on recorded points: the slope of each step at its midpoint, its largest
// value (the coarse V_E) and the zero of the second derivative next to it (the refined V_E).

// Recorded points every method can read: at least three, finite, the volumes strictly
// increasing.
bool ReadablePoints(const QList<TitrationPoint> &points);

struct Slope
{
    // (V_i + V_{i+1})/2 and (y_{i+1} − y_i)/(V_{i+1} − V_i).
    double volume = 0;
    double value = 0;
};

// One slope per step, at its midpoint: never the central difference at V_i, which unequal steps
// bias towards a recorded volume.
QList<Slope> MidpointSlopes(const QList<TitrationPoint> &points);

// The step of the steepest slope (the largest in magnitude, the first of equal ones), none when
// it is the first or the last step: the jump is not inside the data.
std::optional<int> SteepestStep(const QList<TitrationPoint> &points);

// Each step k whose slope is a separate local maximum in magnitude, of the same sign as the
// steepest and above a fifth of it, first and last steps excepted: the equivalences of a
// polyacid, in increasing volume.
QList<int> SlopePeaks(const QList<TitrationPoint> &points);

// A reading bracketed by the step k: u = (V_{k+1} − V_k)/(2√3).
double StepUncertainty(const QList<TitrationPoint> &points, int step);

// The midpoint of the steepest step.
std::optional<EquivalenceReading> DerivativeReading(const QList<TitrationPoint> &points);

// The zero of the second derivative (slopes of the slopes, at the midpoints of the midpoints),
// interpolated linearly across its change of sign beside the steepest step.
std::optional<EquivalenceReading> SecondDerivativeReading(const QList<TitrationPoint> &points);
