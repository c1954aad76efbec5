#pragma once

#include "titration/titration.h"

#include <QList>
#include <QString>

// The theoretical conductivity of a titration mixture, σ = Σ λᵢ·cᵢ over the ions of the same
// speciation as the pH curve (Kohlrausch's law: below about 10⁻² mol/L).

// Molar ionic conductivities at 25 °C and infinite dilution (CRC Handbook, Vanýsek), in
// mS·m²·mol⁻¹, per ion (a doubly charged ion: twice the value per charge).
struct IonConductivity
{
    // "Na⁺", "SO₄²⁻".
    QString ion;
    int charge = 0;
    double lambda = 0;
};
const QList<IonConductivity> &IonConductivities();
// The λ of an ion of the table by its name; 0 for an unknown one.
double LambdaOf(const QString &ion);

// An acid–base species with the conductivities of its ions.
struct ConductingSpecies
{
    AcidBaseSpecies species;
    // λ of each form, from the most protonated (j = 0) to the least, mS·m²·mol⁻¹ (0 for a
    // neutral form). A strong acid has two forms: the acid (0) and its anion (Cl⁻); a strong
    // base two as well, its conjugate acid first (water for HO⁻, 0) and itself (unused).
    QList<double> formLambdas;
    // The counter-ion the species is added with, as a neutral salt (Na⁺ of NaOH and sodium
    // acetate, Cl⁻ of NH₄Cl): its charge (0: none) and λ.
    int counterIonCharge = 0;
    double counterIonLambda = 0;
};

// σ in mS·cm⁻¹ of the mixture of TitrationPH after `added` mL of titrant.
double TitrationConductivity(const ConductingSpecies &titrand, double titrandConcentration,
                             double titrandVolume, double waterVolume,
                             const ConductingSpecies &titrant, double titrantConcentration,
                             double added);
