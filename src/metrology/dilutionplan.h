#pragma once

#include "metrology/glassware.h"
#include "metrology/productmodel.h"

#include <QList>

#include <optional>

// How a volume of a solution is drawn and made up to a flask's mark, once or twice in a row, and
// the choice of glassware for it.

// One dilution: a volume of the solution drawn with a tool, made up to the mark of a flask.
struct DilutionStep
{
    // A one-mark pipette, a graduated pipette or a burette.
    Glassware tool;
    Glassware flask;
    // mL actually drawn: a one-mark pipette's own volume, otherwise what the user reads.
    double drawn = 0;

    friend bool operator==(const DilutionStep &, const DilutionStep &) = default;
};

struct DilutionPlan
{
    // One step, or two in a row (the second draws from the first one's flask).
    QList<DilutionStep> steps;

    // Π flask/drawn over the steps.
    double factor() const;
    // The last flask's volume: what the plan prepares, in mL.
    double preparedMillilitres() const;

    friend bool operator==(const DilutionPlan &, const DilutionPlan &) = default;
};

// The tool that measures a volume from the glassware at hand: the one-mark pipette of that
// volume, otherwise the smallest graduated pipette that holds it, otherwise the smallest burette
// that holds it (of two burettes of one volume, the finer division); none when nothing at hand
// does. A graduated tool must read at least one division of the volume (DrawnWith above 0).
std::optional<Glassware> ToolFor(double millilitres, const QList<Glassware> &atHand);

// The volume a tool draws for a wanted volume: a one-mark pipette's own volume, otherwise the
// wanted volume rounded to the tool's division (half away from zero, a volume within a relative
// 1e-9 of a half division counting as it), as the double nearest to that decimal volume (8,3,
// not 8,3000000000000007).
double DrawnWith(const Glassware &tool, double millilitres);

// The factors the glassware of a plan brings to G (each tool with exponent 1, each flask −1; a
// one-mark pipette of one size used in both steps is one tool used twice, exponent 2; two flasks
// stay two factors), each with its tolerance under the use's class and law, and each flask with
// its expansion term away from 20 °C.
QList<Factor> GlasswareFactors(const DilutionPlan &plan, const GlassUse &use);

// A flask alone, as a factor of exponent −1 (the solid solute's flask).
Factor FlaskFactor(const Glassware &flask, const GlassUse &use);

// The relative standard uncertainty the glassware alone gives the plan's concentration.
double GlasswareRelativeUncertainty(const DilutionPlan &plan, const GlassUse &use);

// The plans that give a dilution factor in at least minMillilitres with the glassware at hand,
// best first (smallest GlasswareRelativeUncertainty; ties: the larger prepared volume, then the
// fewer steps): one-mark pipette → flask pairs of that factor; two dilutions in a row of one-mark
// pairs whose factors multiply to it (the second pipette no larger than the first flask); a
// graduated pipette or a burette (ToolFor) drawing flask/factor into a flask. Factors compare as
// volumes do (SameVolume). A plan whose drawn volume is rounded to a division is kept: its
// factor differs from the one asked by that rounding only. Every step is a real dilution (its
// flask larger than its pipette), so a factor not above 1 has no plan. Of two two-step plans that
// differ only by the order of their steps (one flask size for both), the one with the larger
// dilution first is kept.
QList<DilutionPlan> PlansForFactor(double factor, double minMillilitres,
                                   const QList<Glassware> &atHand, const GlassUse &use);

// The one-mark pipette → flask pair at hand whose factor is nearest to the one asked (by ratio,
// the larger factor on a tie, then the larger pipette), preferring flasks of at least
// minMillilitres when there are any; none when no pair exists (the flask larger than the pipette)
// or the factor asked is not above 0.
std::optional<DilutionPlan> NearestFactorPlan(double factor, double minMillilitres,
                                              const QList<Glassware> &atHand);
