#pragma once

#include "titration/titration.h"

#include <QList>

#include <optional>

// One acid–base titration as the plan and the theoretical curve see it: what is in the beaker,
// what the burette holds, and the pH, the volumes and the amounts that follow.
struct TitrationCurve
{
    AcidBaseSpecies titrand;
    // mol/L and mL.
    double titrandConcentration = 0;
    double titrandVolume = 0;
    double waterVolume = 0;
    AcidBaseSpecies titrant;
    double titrantConcentration = 0;

    // The pH after `added` mL of titrant.
    double pH(double added) const;
    // The volume of titrant at that pH; none where the curve never reaches it.
    std::optional<double> volumeAt(double pH) const;
    // Every equivalence, one per proton the titrand gives or takes (a strong species one):
    // k·C_A·V_A/C_B for k = 1…n.
    QList<double> equivalenceVolumes() const;
    // The volume in the beaker before the first addition.
    double initialVolume() const { return titrandVolume + waterVolume; }
    // The volume where the curve is steepest (largest |dpH/dV|) between `from` and `to` mL:
    // the inflection a pupil reads as the equivalence.
    double steepestVolume(double from, double to) const;
    // The pH at each of the volumes.
    QList<TitrationPoint> sampled(const QList<double> &volumes) const;
};

// Amounts in mmol of every species of the mixture after V mL of titrant: the programme's plot of
// the amounts against the volume poured.
struct SpeciesAmounts
{
    double added = 0;
    // From the most protonated form to the least.
    QList<double> titrandForms;
    QList<double> titrantForms;
    // The counter-ions each was added with (singly charged: Na⁺, Cl⁻); 0 for none.
    double titrandCounterIons = 0;
    double titrantCounterIons = 0;
    double hydronium = 0;
    double hydroxide = 0;
};

SpeciesAmounts SpeciesAmountsAt(const TitrationCurve &curve, double added);

// The tableau d'avancement of a complete reaction a·A + b·B → …: mmol of A left and of B in
// excess after `added` mL of titrant, and the advancement x (mmol).
struct ReactionProgress
{
    double titrandLeft = 0;
    double titrantExcess = 0;
    double advancement = 0;
};

// titrandAmount in mmol, titrantConcentration in mol/L; a and b the stoichiometric numbers.
ReactionProgress ProgressAt(double a, double b, double titrandAmount, double titrantConcentration,
                            double added);
