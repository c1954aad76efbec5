#pragma once

#include "metrology/budgetbar.h"
#include "metrology/productmodel.h"
#include "metrology/simulation.h"
#include "preparation/labequipment.h"
#include "preparation/preparationcase.h"
#include "preparation/protocols.h"
#include "preparation/sheetmodel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// Everything a preparation sheet shows, worked out at once from a computation, the user's
// choices and the lab's equipment: the sheet's dialog and the lab report's section only render
// it. Every figure in it is finite; where one would not be, a sentence says why instead.

// A line of the list of other preparations: a heading has no plan.
struct AlternativeLine
{
    QString text;
    std::optional<DilutionPlan> plan;

    friend bool operator==(const AlternativeLine &, const AlternativeLine &) = default;
};

// What the simulation draws: it runs again only when this changes.
struct SimulationInput
{
    ProductModel model;
    int draws = 0;
    std::uint64_t seed = DefaultSeed;
};
// Whether two inputs give the same draws: the same numbers of draws and seed, the same constant,
// and factors of the same values, exponents and sources' laws and widths (names aside).
bool SameDraws(const SimulationInput &a, const SimulationInput &b);

struct SheetContent
{
    // "Dilution : 0,250 L de solution fille à 0,10 mol/L, à partir d'une solution mère à
    // 1,0 mol/L."
    QString subject;
    // A dissolution weighs a solid; the other cases draw a solution with a tool.
    bool dissolution = false;

    // The flasks at hand and the one in use; the tools at hand and the first step of the plan
    // in use (its tool and the volume it draws).
    QList<Glassware> flasks;
    std::optional<Glassware> flask;
    QList<Glassware> tools;
    std::optional<DilutionStep> drawing;
    // Dissolution: the mass weighed, in g, and the decimals of the balance it is shown with.
    std::optional<double> weighedMass;
    // The mass to weigh, or the dilution factor and the volume to draw.
    QString amount;
    // "pipette jaugée de 25 mL → fiole jaugée de 250 mL".
    QString plan;
    // Dilution: the other ways, under their headings; empty when the glassware asked is at hand.
    QList<AlternativeLine> alternatives;
    QStringList remarks;

    // "C = (0,100 ± 0,003) mol·L⁻¹", or "C = —" when there is no result.
    QString result;
    // Why rounding up raised u much; empty otherwise.
    QString roundingRemark;
    QString relativeUncertainty;
    QString digitsAdvice;
    QList<BudgetBar> budget;
    // z against the reference; empty without a result or a reference.
    QString comparison;

    Protocol protocol;
    // The material and the numbered steps as the sheet writes them.
    QString protocolText;
    // The result line of the lab report: the result, or why there is none.
    QString reportResult;

    // The result the simulation is compared with, and what it draws; none without a result.
    std::optional<Propagation> propagation;
    std::optional<SimulationInput> simulation;
};

SheetContent SheetOf(const SolutionCase &solution, const SheetChoices &choices,
                     const LabEquipment &equipment);

// A mark on the histogram: C − u, C, C + u.
struct HistogramMark
{
    double at = 0;
    QString name;
    // Drawn solid; the others dashed.
    bool main = false;
};

// What the sheet writes about a simulation of its content's model.
struct SimulationWriting
{
    QString summary;
    QString flatRemark;
    // Empty when the draws give no finite figures: then there is no histogram to draw.
    QList<HistogramMark> marks;
};
SimulationWriting WriteSimulation(const SheetContent &content, const SimulationSummary &summary);
