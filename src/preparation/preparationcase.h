#pragma once

#include "metrology/fieldchecks.h"

#include <QList>
#include <QString>

#include <variant>

// What a solution window hands its preparation sheet: the data of its last computation, by
// name, each as typed and as the program read it. The sheet works everything else out from
// them.

struct TypedDatum
{
    QString typed;
    double value = 0;

    friend bool operator==(const TypedDatum &, const TypedDatum &) = default;
};

// A solution made by dissolving a solid: V in L, C in mol/L, M in g/mol.
struct DissolutionCase
{
    TypedDatum volume;
    TypedDatum concentration;
    TypedDatum molarMass;

    friend bool operator==(const DissolutionCase &, const DissolutionCase &) = default;
};

// A daughter solution diluted from a stock solution: volume in L, concentrations in mol/L.
struct DilutionCase
{
    TypedDatum daughterVolume;
    TypedDatum daughterConcentration;
    TypedDatum stockConcentration;

    friend bool operator==(const DilutionCase &, const DilutionCase &) = default;
};

// A solution made from a commercial one known by its label: V in L, C in mol/L, titre t in %,
// M in g/mol, density d (no unit).
struct CommercialCase
{
    TypedDatum volume;
    TypedDatum concentration;
    TypedDatum titre;
    TypedDatum molarMass;
    TypedDatum density;

    friend bool operator==(const CommercialCase &, const CommercialCase &) = default;
};

using SolutionCase = std::variant<DissolutionCase, DilutionCase, CommercialCase>;

struct PreparationCase
{
    // The window's caption: what the sheet's title names.
    QString subject;
    SolutionCase solution;

    friend bool operator==(const PreparationCase &, const PreparationCase &) = default;
};

// What keeps a case from being prepared (a volume, a concentration or a molar mass that is not
// above zero, a titre above 100 %), in a sentence; empty when it can be.
QString CaseProblem(const SolutionCase &solution);

// The concentration asked for: a target, not a measurement.
const TypedDatum &Target(const SolutionCase &solution);

// The datum as typed, its decimal point written as a comma, as the sheet shows it: "1,0".
QString WithComma(const TypedDatum &datum);
// A datum so, with the comma: "« 0,10 »".
QString Quoted(const TypedDatum &datum);
// A datum as a sentence writes it: with the comma, and cut short when very long ("0,250").
QString DatumText(const TypedDatum &datum);

// C₀ = (t/100) × d × 1000 / M, in mol/L.
double CommercialConcentration(const CommercialCase &c);

// A datum as the "vérifier " rule sees it, and whether it is a target (the volume and the
// concentration asked for) rather than a measured or labelled value.
struct RuleDatum
{
    // Named after "de": "du volume à préparer", "de la densité".
    QString name;
    QString typed;
    bool target = false;
};

// The case's data in the order the window's "vérifier " judges them.
QList<RuleDatum> RuleData(const SolutionCase &solution);
