#pragma once

#include "titration/linereading.h"

#include <optional>

// The conductimetric reading: two least-squares lines on either side of the break, V_E where
// they cross.

// Points left out around the break by the automatic split, and the fewest a line is drawn on.
constexpr int TwoLinesGap = 2;
constexpr int TwoLinesLeastPoints = 3;

struct TwoLinesReading
{
    EquivalenceReading reading{0, 0};
    LineFit before;
    LineFit after;
    // The indexes of the points on each line.
    QList<int> usedBefore;
    QList<int> usedAfter;
    // The values the lines were drawn on: σ·(V₀ + V)/V₀ with V₀ known, σ itself otherwise.
    QList<double> values;
};

// The dilution correction σ·(V₀ + V)/V₀; the values unchanged when V₀ is unknown (≤ 0).
QList<double> DilutionCorrected(const QList<TitrationPoint> &points, double initialVolume);

// The two lines on the windows given. V_E = (a₂ − a₁)/(b₁ − b₂),
// u² = [s₁²(1/n₁ + (V_E − V̄₁)²/Sxx₁) + s₂²(1/n₂ + (V_E − V̄₂)²/Sxx₂)]/(b₁ − b₂)². None for
// points no method reads, fewer than three points on a line, or no break: |b₁ − b₂| ≤
// 2·√(u(b₁)² + u(b₂)²).
std::optional<TwoLinesReading> TwoLinesOn(const QList<TitrationPoint> &points, double initialVolume,
                                          const VolumeWindow &before, const VolumeWindow &after);

// The windows chosen automatically: every split of the points into a first line, TwoLinesGap
// points left out, and a second line, each of at least TwoLinesLeastPoints points; the one of
// least total squared residual (the first of equal ones).
std::optional<TwoLinesReading> TwoLinesOf(const QList<TitrationPoint> &points,
                                          double initialVolume);
