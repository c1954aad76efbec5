#pragma once

#include "metrology/glassware.h"
#include "metrology/productmodel.h"

#include <QList>
#include <QString>

#include <optional>

// The uncertainty budget of C_A = (a/b)·C_B·V_E/V_A·F: each source of error of each input, in
// the budget's words, propagated by the metrology engine.

// A drop from a burette, mL.
constexpr double DropVolume = 0.05;

// How V_E was read and what its errors are.
struct EquivalenceVolumeErrors
{
    Glassware burette;
    GlassUse use;
    // Two readings of the burette, half a division each (on by default here; a delivered volume
    // counts none in the preparation sheet, so the report names the choice).
    bool readings = true;
    // The end point: a colour seen one drop late (none: the method's u is given instead).
    bool colourEndPoint = true;
    // The method's standard uncertainty when V_E comes from a curve (derivative, Gran…).
    double methodUncertainty = 0;
    // An indicator's bias, as a standard uncertainty (0: not counted).
    double indicatorBiasUncertainty = 0;
};

// The sources of error of V_E: the burette's tolerance, the two readings, the end point (a
// drop, or the method), the indicator's bias.
QList<ErrorSource> EquivalenceVolumeSources(const EquivalenceVolumeErrors &errors);

// The standard uncertainty they give V_E.
double EquivalenceVolumeUncertainty(const EquivalenceVolumeErrors &errors);

// The titrant's concentration: typed (half a unit of its last digit, rectangular) or given
// with its u (from a preparation sheet).
struct TitrantConcentration
{
    QString typed;
    double value = 0;
    // A standard uncertainty given as such; none: from the digits typed.
    std::optional<double> uncertainty;
};

struct TitrationBudgetInput
{
    double ratio = 1;
    TitrantConcentration titrant;
    Glassware pipette;
    GlassUse use;
    double equivalenceVolume = 0;
    EquivalenceVolumeErrors equivalence;
    // The sample's dilution before the titration, with its relative standard uncertainty.
    double dilutionFactor = 1;
    double dilutionRelativeUncertainty = 0;
};

// The product model of C_A: C_B, V_E, V_A (exponent −1), F when not 1.
ProductModel TitrationModel(const TitrationBudgetInput &input);

// C_A, u, the relative u and each source's share, the largest first.
Propagation TitrationBudgetOf(const TitrationBudgetInput &input);

// The share of each input (all its sources together), by the factor's name.
double ShareOf(const Propagation &propagation, const QString &factor);
