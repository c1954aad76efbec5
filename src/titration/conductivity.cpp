/*
 * Computes the conductivity of a titration mixture by adding up what its ions carry. TitrationPH
 * fixes the pH first, since it sets both the free H₃O⁺ and HO⁻ and the split of each species into
 * its forms. SpeciesConductivity then gives a figure per mol/L added, which is weighted by the
 * diluted concentration.
 */
#include "titration/conductivity.h"

#include "titration/acidbase.h"

#include <cmath>
#include <cstdlib>

const QList<IonConductivity> &IonConductivities()
{
    // Per ion; the figures of the CRC table, a doubly charged ion's per-charge value doubled.
    static const QList<IonConductivity> table = {
        {QStringLiteral("H₃O⁺"), 1, 34.965}, {QStringLiteral("HO⁻"), -1, 19.8},
        {QStringLiteral("Na⁺"), 1, 5.008},   {QStringLiteral("K⁺"), 1, 7.348},
        {QStringLiteral("NH₄⁺"), 1, 7.35},   {QStringLiteral("Ag⁺"), 1, 6.19},
        {QStringLiteral("Li⁺"), 1, 3.866},   {QStringLiteral("Ca²⁺"), 2, 11.894},
        {QStringLiteral("Mg²⁺"), 2, 10.6},   {QStringLiteral("Ba²⁺"), 2, 12.72},
        {QStringLiteral("Cu²⁺"), 2, 10.72},  {QStringLiteral("Cl⁻"), -1, 7.631},
        {QStringLiteral("NO₃⁻"), -1, 7.142}, {QStringLiteral("CH₃COO⁻"), -1, 4.09},
        {QStringLiteral("SO₄²⁻"), -2, 16.0}, {QStringLiteral("HCO₃⁻"), -1, 4.45},
        {QStringLiteral("I⁻"), -1, 7.68},    {QStringLiteral("Br⁻"), -1, 7.81},
        {QStringLiteral("MnO₄⁻"), -1, 6.13},
    };
    return table;
}

double LambdaOf(const QString &ion)
{
    // The match is exact, so a name must use the table's own superscript and subscript characters.
    for (const IonConductivity &entry : IonConductivities()) {
        if (entry.ion == ion)
            return entry.lambda;
    }
    return 0;
}

namespace {

// Σ λ·c of one species' ions, per mol/L of it added.
double SpeciesConductivity(const ConductingSpecies &conducting, double pH)
{
    const QList<double> fractions = FormFractions(conducting.species, pH);
    double sum = 0;
    // Stops at the shorter list: a form without a λ adds nothing.
    for (int j = 0; j < fractions.size() && j < conducting.formLambdas.size(); ++j)
        sum += fractions[j] * conducting.formLambdas[j];
    // Electroneutrality sets the amount of counter-ion, whatever the pH: a species added with
    // charge −2 and Na⁺ brings 2 × 5.008. The test also avoids dividing by a zero charge.
    if (conducting.counterIonCharge != 0) {
        sum += conducting.counterIonLambda * std::abs(AddedCharge(conducting.species))
               / std::abs(conducting.counterIonCharge);
    }
    return sum;
}

} // namespace

double TitrationConductivity(const ConductingSpecies &titrand, double titrandConcentration,
                             double titrandVolume, double waterVolume,
                             const ConductingSpecies &titrant, double titrantConcentration,
                             double added)
{
    // HO⁻ is counted below from this pH, so a λ for it among a strong base's forms would count it
    // twice.
    const double pH = TitrationPH(titrand.species, titrandConcentration, titrandVolume, waterVolume,
                                  titrant.species, titrantConcentration, added);
    const double total = titrandVolume + waterVolume + added;
    // mol/L; × 1000 for mol·m⁻³, then mS·m⁻¹ / 100 for mS·cm⁻¹.
    const double sum =
        LambdaOf(QStringLiteral("H₃O⁺")) * std::pow(10.0, -pH)
        + LambdaOf(QStringLiteral("HO⁻")) * std::pow(10.0, pH - WaterPKe)
        + titrandConcentration * titrandVolume / total * SpeciesConductivity(titrand, pH)
        + titrantConcentration * added / total * SpeciesConductivity(titrant, pH);
    return sum * 1000 / 100;
}
