#pragma once

#include <QList>

// The amount titrated, from the equivalence, for a direct, an indirect and a back titration
// (mmol when concentrations are in mol/L and volumes in mL).

// a·A + b·B → …: n_A = (a/b)·C_B·V_E.
double DirectAmount(double a, double b, double titrantConcentration, double equivalenceVolume);

// Reactions in series, each turning the species before it into the next (ClO⁻ → I₂ →
// titrated by S₂O₃²⁻): n_A = Π (aᵢ/bᵢ)·n_titrant, the ratios given from the titrated species
// to the titrant. Eau de Javel: ClO⁻/I₂ 1/1 then I₂/S₂O₃²⁻ 1/2, n(ClO⁻) = n(S₂O₃²⁻)/2.
double IndirectAmount(const QList<double> &ratios, double titrantAmount);

// A reagent added in excess (a·A + b₁·R), what is left of it titrated (b₁/b₂ R for one back
// titrant): n_A = (a/b₁)·(n_excess − (b₁/b₂)·n_back).
double BackTitrationAmount(double a, double b1, double b2, double excessAmount, double backAmount);
