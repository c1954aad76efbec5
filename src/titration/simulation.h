#pragma once

#include "metrology/productmodel.h"
#include "metrology/seededdraws.h"
#include "titration/titration.h"

#include <QList>

#include <cstdint>
#include <optional>

// The Monte-Carlo evaluation of C_A: every source of error of every input drawn from its law and,
// when V_E was read on a curve, every recorded point drawn from its u and the method run again.

struct TitrationSimulationInput
{
    // C_A's product model (TitrationModel); with recorded points, its "V_E" factor holds the
    // burette's sources only, since the rerun method gives the rest.
    ProductModel model;
    // Empty for a colour end point: V_E is drawn from its sources alone.
    QList<TitrationPoint> points;
    // The standard uncertainty of each recorded value (pH or σ), drawn from a normal law.
    double valueUncertainty = 0;
    EquivalenceMethod method = EquivalenceMethod::Derivative;
    double initialVolume = 0;
};

struct TitrationSimulation
{
    SimulationSummary summary;
    // Draws where the method could not read V_E, left out of the summary.
    int refused = 0;
};

// draws ≥ 2. The same input, draws and seed give the same figures on every platform. None when
// progress asked to stop or fewer than two draws could be read.
std::optional<TitrationSimulation> SimulateTitration(const TitrationSimulationInput &input,
                                                     int draws, std::uint64_t seed,
                                                     const SimulationProgress &progress = {});
