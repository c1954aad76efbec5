#pragma once

#include <QList>

#include <optional>

// The titration's engine: the exact pH of a titration mixture, the equivalence volume read from
// recorded points by each method with its standard uncertainty, and the titrated concentration
// with its own. Volumes in mL, concentrations in mol/L.

struct AcidBaseSpecies
{
    // Ascending; empty: a strong monoprotic acid or base.
    QList<double> pKa;
    // Charge of the most protonated form: CH3COOH 0, NH4+ +1.
    int protonatedCharge = 0;
    // Added in its most protonated form, else its least, as a neutral salt.
    bool addedAsAcid = true;
};

// pH at 25 °C of titrandVolume mL of titrand (mol/L) plus waterVolume mL of water, after
// `added` mL of titrant (mol/L): the charge balance solved exactly (bisection on the pH).
double TitrationPH(const AcidBaseSpecies &titrand, double titrandConcentration,
                   double titrandVolume, double waterVolume, const AcidBaseSpecies &titrant,
                   double titrantConcentration, double added);

// mL; pH or conductivity.
struct TitrationPoint
{
    double volume;
    double value;
};

enum class EquivalenceMethod
{
    Derivative,
    SecondDerivative,
    Tangents,
    Gran,
    TwoLines
};

// mL.
struct EquivalenceReading
{
    double volume;
    double uncertainty;
};

// V_E by one method (Gran: the branch after V_E, strong titrant), nullopt where it cannot read
// one. initialVolume: mL in the beaker before the first addition, for Gran and the conductimetric
// dilution correction; 0: unknown (no correction).
std::optional<EquivalenceReading> EquivalenceOf(const QList<TitrationPoint> &points,
                                                EquivalenceMethod method, double initialVolume);

struct TitrationInput
{
    double ratio = 1; // a/b
    double titrantConcentration = 0, titrantUncertainty = 0;
    double titrandVolume = 0, titrandVolumeUncertainty = 0;
    double equivalenceVolume = 0, equivalenceVolumeUncertainty = 0;
    double dilutionFactor = 1, dilutionFactorUncertainty = 0;
};

struct TitrationResult
{
    double concentration = 0;
    double uncertainty = 0;
};

// C_A = (a/b)·C_B·V_E/V_A·F with its standard uncertainty, the relative ones in quadrature.
TitrationResult TitrandConcentrationOf(const TitrationInput &input); // standard u
