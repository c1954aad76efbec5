#pragma once

#include "titration/titration.h"

#include <QList>

// The speciation behind the pH curve: the fraction of each form of an acid–base species at a
// pH, the charge a mole of it brings to the solution, and the volume of titrant that gives a pH
// (the charge balance is linear in that volume).

// pK_e at 25 °C.
constexpr double WaterPKe = 14;

// α_j, the fraction of the species that has lost j protons, j = 0…n for n pKa. A strong acid
// counts as one pKa of −∞ (all of it deprotonated), a strong base as one pKa of +∞ (all of it
// protonated): two forms either way.
QList<double> FormFractions(const AcidBaseSpecies &species, double pH);

// The charge of the form that has lost j protons.
int FormCharge(const AcidBaseSpecies &species, int j);

// The charge of the form the species is added in; its counter-ions carry the opposite.
int AddedCharge(const AcidBaseSpecies &species);

// Mol of charge per mol of species added, counter-ions included: Σ α_j·(z₀ − j) − z_added.
// Acetic acid gives −α₁, a strong acid −1, a strong base +1.
double ChargePerMole(const AcidBaseSpecies &species, double pH);

// The volume of titrant (mL) that brings the mixture to that pH, from the charge balance solved
// for the volume; none where no volume ≥ 0 does (a pH beyond what the titrant reaches).
std::optional<double> TitrantVolumeAtPH(const AcidBaseSpecies &titrand, double titrandConcentration,
                                        double titrandVolume, double waterVolume,
                                        const AcidBaseSpecies &titrant, double titrantConcentration,
                                        double pH);
