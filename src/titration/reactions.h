#pragma once

#include "titration/conductivity.h"

#include <QList>
#include <QString>

// The titration reactions a lycée or STL lab runs, each with its stoichiometry and how its end
// point is found; "autre" takes a and b as typed.

enum class ReactionKind
{
    AcidBase,
    Redox,
    Precipitation,
    Complexation,
    Other,
};

enum class FollowKind
{
    PH,
    Conductivity,
    Colour,
};

struct ReactionPreset
{
    // A stable name for settings and tests ("acetic-soda"), and the name the list shows.
    QString key;
    QString name;
    QString titrand;
    QString titrant;
    // a·A + b·B → …: A titrated, B titrant; C_A = (a/b)·C_B·V_E/V_A.
    double a = 1;
    double b = 1;
    ReactionKind kind = ReactionKind::AcidBase;
    FollowKind follow = FollowKind::PH;
    // What shows the end point when followed by colour.
    QString endPointSign;
    // Acid–base only: the species and their ions, for the theoretical pH and σ curves.
    ConductingSpecies titrandIons;
    ConductingSpecies titrantIons;
    // g/mol of the titrated species, for a mass concentration or a titre (0: none).
    double molarMass = 0;

    double ratio() const { return a / b; }
    bool hasCurve() const { return kind == ReactionKind::AcidBase; }
};

// The presets, acid–base first, "autre" last.
const QList<ReactionPreset> &ReactionPresets();

// The preset of that key; "autre" for an unknown one.
const ReactionPreset &PresetOf(const QString &key);

// Mass concentration (g/L) of a concentration (mol/L) of a species of molar mass M.
double MassConcentration(double concentration, double molarMass);

// Titre massique w = C·M/ρ (ρ in g/L) and a vinegar's « degré », the mass of acid in 100 g:
// 100·w.
double MassFraction(double concentration, double molarMass, double density);
double VinegarDegree(double concentration, double molarMass, double density);
