#pragma once

#include "calibration/assay.h"
#include "metrology/simulation.h"

#include <cstdint>
#include <optional>

// The Monte-Carlo check of u(C) by parametric resampling: each draw puts every reading at its
// fitted value plus N(0, s), the unknown's mean at y0 + N(0, s/√m), refits with the same model,
// reads x0 back, and multiplies by F and the common factors, each drawn from its law.

struct ResamplingInput
{
    LineFit fit;
    // The standards' concentrations, one a point, in the fit's order.
    QList<double> concentrations;
    double y0 = 0;
    int m = 1;
    double dilutionFactor = 1;
    // Every relative error of C besides the line's: the common ones and the dilution's.
    QList<RelativeError> factors;
};

// At least two draws. None when the line has no scatter to draw from (s = 0) or progress asked
// to stop. A draw whose refitted slope is zero is left out of the summary.
std::optional<SimulationSummary> Resample(const ResamplingInput &input, int draws,
                                          std::uint64_t seed, int bins = 40,
                                          const SimulationProgress &progress = {});
