#pragma once

#include "metrology/glassware.h"
#include "titration/budget.h"

#include <QList>

#include <optional>

// The plan of a titration before the lab: the expected V_E, a sample volume and a titrant that
// put it well inside the burette, the volumes to record and what the burette alone allows.

// V_E is read best between these (mL), aiming at the middle, in a 25 mL burette.
constexpr double LeastPlannedVolume = 10;
constexpr double MostPlannedVolume = 20;
constexpr double AimedVolume = 15;

struct PlanInput
{
    // a/b.
    double ratio = 1;
    // mol/L, what the titrated solution is expected to hold.
    double expectedConcentration = 0;
    double titrandVolume = 0;
    double titrantConcentration = 0;
    // The shelf: its one-mark pipettes give V_A, its pipette → flask pairs the titrant's
    // dilutions.
    QList<Glassware> atHand;
};

// V_E = C_A·V_A/((a/b)·C_B).
double ExpectedVolume(double ratio, double expectedConcentration, double titrandVolume,
                      double titrantConcentration);

struct PlanProposal
{
    double titrandVolume = 0;
    // The titrant's stock diluted by this factor (1: the stock itself).
    double titrantDilution = 1;
    double titrantConcentration = 0;
    double expectedVolume = 0;
};

// The V_A (a one-mark pipette at hand) and C_B (the stock, else the stock diluted by a pipette →
// flask pair at hand) that put V_E in [10; 20] mL: the stock whenever it can, then the nearer to
// 15, then the smaller dilution, then the larger pipette. None when nothing at hand does.
std::optional<PlanProposal> ProposePlan(const PlanInput &input);

// The volumes to record for a pH-metric run: every mL up to V_E − 1, every 0,2 mL to V_E + 1,
// then every mL to V_E + 5 at least; none beyond the burette.
QList<double> VolumesToRecord(double expectedVolume, double buretteVolume);

// The relative standard uncertainty of V_E from the burette: its tolerance alone, or with the
// two readings and one drop.
double PlannedRelativeUncertainty(double expectedVolume, const Glassware &burette,
                                  const GlassUse &use, bool readingsAndDrop);

// The water to add for a conductimetric run without the dilution correction: 10·V_E.
double ConductimetryWater(double expectedVolume);
