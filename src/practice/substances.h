#pragma once

#include <QList>
#include <QString>

// The substances of a lycée lab the exercises are drawn from, with what their labels carry.

struct Solid
{
    QString name;
    // As the formula reader reads it: "CuSO4,5H2O".
    QString formula;
    // As a statement writes it: "CuSO₄,5H₂O".
    QString written;
    // Of the solid as weighed, in g/L, about 20 °C.
    double solubility = 0;
    // A hydrate's anhydrous salt, as the formula reader reads it; empty for any other solid.
    QString anhydrous = {};
};

struct CommercialSolution
{
    QString name;
    QString formula;
    QString written;
    // As the label writes them: the mass percentage and the density.
    QString titre;
    QString density;
};

const QList<Solid> &Solids();
const QList<CommercialSolution> &CommercialSolutions();

// From the program's element table (filled first when it is not yet): one decimal per element.
double MolarMassOf(const QString &formula);
// A molar mass as a label or a statement writes it, with one decimal: "249,6".
QString MolarMassText(const QString &formula);
