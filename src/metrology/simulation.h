#pragma once

#include "metrology/productmodel.h"
#include "metrology/seededdraws.h"

#include <cstdint>
#include <optional>

// The Monte-Carlo evaluation pupils do in Terminale: every source of error of every factor is
// drawn from its law, G is computed for each draw, and the spread of the draws is G's.

// The seed the sheet starts with, shown to the user.
constexpr std::uint64_t DefaultSeed = 2019;

// draws ≥ 2, bins ≥ 1 (smaller counts are raised to those). The same model, draws and seed give
// the same figures on every platform (drawn by SeededDraws). A factor's draw is its value plus one
// draw of each of its sources; a factor used twice (exponent 2) is drawn once per trial. None when
// progress asked to stop.
std::optional<SimulationSummary> Simulate(const ProductModel &model, int draws, std::uint64_t seed,
                                          int bins = 40, const SimulationProgress &progress = {});
