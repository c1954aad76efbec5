#pragma once

#include "titration/titration.h"

#include <QList>

#include <optional>

// The parallel tangents, computed instead of drawn: on the monotone cubic through the points,
// two tangents of one slope m on either side of the jump and the line halfway between them; V_E
// is where that line cuts the curve.

// The default ratio of the steepest slope to the tangents' slope.
constexpr double TangentsSlopeRatio = 20;

struct TangentsConstruction
{
    EquivalenceReading reading{0, 0};
    // The tangents' common slope, in the points' orientation, and where they touch the curve.
    double slope = 0;
    double lowerTouch = 0;
    double upperTouch = 0;
};

// m = the steepest slope of the cubic / slopeRatio (> 1); V₁ < V* < V₂ the first volumes, going
// outward from the steepest, where the cubic's slope is m. u = the step that holds V_E/(2√3).
// None for points no method can read, a jump at the first or the last step, or a curve whose
// slope does not fall back to m on both sides.
std::optional<TangentsConstruction> TangentsOf(const QList<TitrationPoint> &points,
                                               double slopeRatio = TangentsSlopeRatio);
