/*
 * Puts one dilution through the preparation sheet's own model instead of a separate formula, so
 * that both give the same uncertainty. Equipment, case and choices are built in that order, each
 * from the ones before, then the outcome is propagated. A stock that does not read, or an outcome
 * without a model, gives no value.
 */
#include "practice/dilutionuncertainty.h"

#include "metrology/dilutionplan.h"
#include "metrology/typednumber.h"
#include "preparation/sheetmodel.h"

std::optional<Propagation> DilutionPropagation(const QString &typedStock, const Glassware &pipette,
                                               const Glassware &flask, GlassClass glassClass)
{
    const std::optional<double> stock = ReadDecimal(typedStock);
    if (!stock)
        return std::nullopt;
    LabEquipment equipment = UsualEquipment();
    equipment.use = GlassUse{glassClass, Law::Rectangular, ReferenceCelsius};
    const double litres = flask.millilitres / 1000;
    const double daughter = *stock * pipette.millilitres / flask.millilitres;
    const SolutionCase solution = DilutionCase{{QString::number(litres), litres},
                                               {QString::number(daughter), daughter},
                                               {typedStock, *stock}};
    SheetChoices choices = DefaultChoices(solution, equipment);
    // Replaces the default plan before Outcome runs, so the budget rests on this pipette and
    // flask.
    choices.plan = DilutionPlan{{DilutionStep{pipette, flask, pipette.millilitres}}};
    const SheetOutcome sheet = Outcome(solution, choices, equipment);
    if (!sheet.model)
        return std::nullopt;
    return Propagate(*sheet.model);
}
