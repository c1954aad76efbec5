#pragma once

#include "titration/linereading.h"

#include <optional>

// Gran's lines on pH data: a function of V and pH that is linear in V and vanishes at V_E, read
// by least squares. It needs the volume in the beaker before the first addition (water
// included) and takes points away from the jump, so it reads coarse data well.

enum class GranBranch
{
    // After V_E, a strong titrant in excess: (V₀ + V)·10^(pH − pK_e) for a base titrant,
    // (V₀ + V)·10^(−pH) for an acid one.
    After,
    // Before V_E, a strong titrated acid or base: (V₀ + V)·10^(−pH), (V₀ + V)·10^(pH − pK_e).
    BeforeStrong,
    // Before V_E, a weak titrated acid: V·10^(−pH) = K_a·(V_E − V) (a weak base: V·10^(pH));
    // [H₃O⁺] must be negligible beside C_A (C_A ≳ 0,05 mol/L).
    BeforeWeak,
};

struct GranReading
{
    EquivalenceReading reading{0, 0};
    LineFit line;
    // The indexes of the points on the line.
    QList<int> used;
    // The Gran function at every point (same order as the points).
    QList<double> values;
};

// The default window of a branch from the coarse V_E (the derivative's): 0,3 to 0,9 V_E before
// it, from V_E + 1 mL to the last point after it.
VolumeWindow GranWindow(GranBranch branch, double coarseVolume);

// V_E = −a/b, u = (s/|b|)·√(1/n + (V_E − V̄)²/Sxx). The window defaults to GranWindow from the
// derivative's V_E. None without V₀ (≤ 0) where the branch needs it, for points no method reads
// or without a jump inside them, with fewer than three points in the window, or a line that
// does not cross zero the way the branch does.
std::optional<GranReading> GranOf(const QList<TitrationPoint> &points, double initialVolume,
                                  GranBranch branch,
                                  std::optional<VolumeWindow> window = std::nullopt);
