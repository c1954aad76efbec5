#pragma once

#include "metrology/dilutionplan.h"
#include "metrology/productmodel.h"
#include "metrology/simulation.h"
#include "preparation/labequipment.h"
#include "preparation/preparationcase.h"
#include "preparation/protocols.h"

#include <QHash>
#include <QStringList>

#include <optional>

// What a preparation sheet works out from a computation, the glassware at hand and the user's
// choices: the concentration actually obtained as a product model, with the material, the
// protocol and the remarks that go with it. Pure: the sheet's widgets only show it.

// The typed data that are uncertain inputs, each known to half a unit of its last digit unless
// the user types a u of their own.
enum class UncertainDatum
{
    MolarMass,
    StockConcentration,
    Titre,
    Density,
};

// What the user chose on the sheet for one computation; a new computation starts from the
// defaults again.
struct SheetChoices
{
    // Dissolution: the flask.
    std::optional<Glassware> flask = {};
    // Dilution and commercial solution: how the solution is drawn and made up.
    std::optional<DilutionPlan> plan = {};
    // Dissolution: the mass actually weighed, in g; none for the mass to weigh rounded to the
    // balance's resolution.
    std::optional<double> weighedMass = {};
    // Dissolution: in %, taken as exact.
    double purityPercent = 100;
    // Standard uncertainties the user typed, in the datum's unit.
    QHash<UncertainDatum, double> typedUncertainties = {};
    // The value z compares the concentration with: the one asked for, until the user types
    // another; none while the field holds no number.
    std::optional<double> reference = {};
    // The simulation's seed, shown: the usual one until "nouveau tirage".
    std::uint64_t seed = DefaultSeed;
};

struct SheetOutcome
{
    // None when nothing at hand can make the solution; the remarks say why.
    std::optional<ProductModel> model = {};
    // The concentration asked for: a target, and the reference z starts with.
    double target = 0;
    // What to measure for the glassware chosen: the mass to weigh, or the dilution factor and
    // the volume to draw.
    QString amount = {};
    // Dissolution: the mass weighed, in g (the one typed, or the mass to weigh rounded to the
    // balance).
    std::optional<double> weighedMass = {};
    Protocol protocol = {};
    // What the user should know: missing sizes and what replaces them, the concentration a
    // plan actually gives, the water that is not measured, the hydrate's molar mass.
    QStringList remarks = {};
};

// The choices a sheet starts with for a computation: the glassware the rules pick.
SheetChoices DefaultChoices(const SolutionCase &solution, const LabEquipment &equipment);
// The glassware chosen again for equipment that changed, keeping what the user typed (the u's,
// the purity, the reference) and the seed.
SheetChoices RestartedChoices(const SolutionCase &solution, const SheetChoices &previous,
                              const LabEquipment &equipment);

SheetOutcome Outcome(const SolutionCase &solution, const SheetChoices &choices,
                     const LabEquipment &equipment);

// The uncertain data of a case, with what the field of the u the user may type is called.
QList<std::pair<UncertainDatum, QString>> UncertainData(const SolutionCase &solution);

// A dilution's other ways when the flask of the daughter volume or the one-mark pipette of the
// stock volume is not at hand, of two kinds never ranked together: those that give the asked
// concentration in at least the asked volume, best first; and, apart, the nearest factor a
// one-mark pair gives.
struct DilutionAlternatives
{
    QList<DilutionPlan> sameConcentration;
    std::optional<DilutionPlan> nearestFactor;
};
DilutionAlternatives Alternatives(const DilutionCase &dilution, const LabEquipment &equipment);

// The dilution plan once the user picks the flask (and then the tool the rules give for it)
// or the tool (drawing what that flask needs, as well as it can): one step.
DilutionPlan PlanWithFlask(const SolutionCase &solution, const Glassware &flask,
                           const LabEquipment &equipment);
DilutionPlan PlanWithTool(const SolutionCase &solution, const DilutionPlan &plan,
                          const Glassware &tool);

// "pipette jaugée de 25 mL → fiole jaugée de 250 mL", "… puis …" for two steps.
QString PlanText(const DilutionPlan &plan);
