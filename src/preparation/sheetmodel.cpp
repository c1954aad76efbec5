/*
 * Turns a preparation case, the user's choices and the equipment into a sheet outcome: amount to
 * measure, remarks, protocol and a product model of the concentration obtained. DefaultChoices
 * picks the glassware first, then Outcome checks the case and dispatches on its type to one of
 * three builders. Each builder fills its outcome step by step and returns early, without a model,
 * when something needed is missing, so what was gathered until then still reaches the sheet.
 * Dilutions and commercial solutions share the plan helpers and finish in FinishWithPlan. Nothing
 * is kept between calls.
 */
#include "preparation/sheetmodel.h"

#include "metrology/resultwriting.h"
#include "metrology/typednumber.h"

#include <algorithm>
#include <cmath>

namespace {

// Cases give volumes in litres and glassware in millilitres, so each volume asked is multiplied by
// this before it is compared with a flask.
constexpr double MillilitresPerLitre = 1000;
// The most a lab balance weighs, in g.
constexpr double HeaviestWeighing = 10000;

// A number with at most four significant digits, as short as it can be written: "250", "0,5",
// "33,33", "10".
QString Shortest(double value)
{
    QString text = FrenchNumber(value, 4);
    // Zeros are trimmed only behind a decimal comma: 0,5000 becomes 0,5, and 10,00 loses its zeros
    // and then its comma to give 10, whereas the zeros of 2500 carry its size. A text with × is
    // left alone because its final zeros may belong to the power of ten.
    if (text.contains(u',') && !text.contains(u'×')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u','))
            text.chop(1);
    }
    return text;
}

// A typed datum as a factor: the value as typed, known to half a unit of its last digit, or to
// the u the user typed.
Factor TypedFactor(const QString &name, const TypedDatum &datum, int exponent, const QString &unit,
                   std::optional<double> typedUncertainty)
{
    const QString written = DatumText(datum);
    Factor factor{unit.isEmpty() ? QStringLiteral("%1 (%2)").arg(name, written)
                                 : QStringLiteral("%1 (%2 %3)").arg(name, written, unit),
                  datum.value,
                  exponent,
                  unit,
                  {}};
    const QString withUnit = unit.isEmpty() ? QString() : u' ' + unit;
    // A typed u replaces the reading error rather than adding to it. It is already a standard
    // uncertainty, hence the normal law, while the half unit is the half-width of a rectangular
    // one: 0,10 is known to ±0,005. When neither exists the factor has no source and counts as
    // exact.
    if (typedUncertainty) {
        factor.sources << ErrorSource{QStringLiteral("incertitude-type saisie : %1%2")
                                          .arg(Shortest(*typedUncertainty), withUnit),
                                      Law::Normal, *typedUncertainty};
    } else if (const std::optional<double> half = HalfUnitOfLastDigit(datum.typed)) {
        factor.sources << ErrorSource{
            QStringLiteral("demi-unité du dernier chiffre : ±%1%2").arg(Shortest(*half), withUnit),
            Law::Rectangular, *half};
    }
    return factor;
}

// An absent entry gives nullopt, which lets TypedFactor fall back on the last digit; a stored 0 is
// returned as a value and does not trigger that fallback.
std::optional<double> TypedU(const SheetChoices &choices, UncertainDatum datum)
{
    if (const auto found = choices.typedUncertainties.constFind(datum);
        found != choices.typedUncertainties.cend())
        return *found;
    return std::nullopt;
}

// The order of this list matters: NearestFlask and MissingFlaskRemark both count on sizes going
// up.
QList<Glassware> Flasks(const LabEquipment &equipment)
{
    return AtHand(equipment, GlassKind::Flask);
}

// The flask of that volume, otherwise the nearest one by ratio (the larger on a tie).
std::optional<Glassware> NearestFlask(double millilitres, const LabEquipment &equipment)
{
    std::optional<Glassware> nearest;
    double distance = 0;
    for (const Glassware &flask : Flasks(equipment)) {
        if (SameVolume(flask.millilitres, millilitres))
            return flask;
        // The logarithm makes distance a matter of ratio, not of millilitres. For 300 mL, a 250 mL
        // flask is at 0.18 and a 500 mL one at 0.51, so 250 wins. For 100 mL, flasks of 50 and 200
        // are equally far, and <= lets the later, larger one replace the first. The volume must be
        // above zero.
        const double away = std::fabs(std::log(flask.millilitres / millilitres));
        if (!nearest || away <= distance) {
            nearest = flask;
            distance = away;
        }
    }
    return nearest;
}

// "Aucune fiole jaugée de 300 mL n'est disponible : les plus proches sont de 250 mL et de
// 500 mL."
QString MissingFlaskRemark(double millilitres, const LabEquipment &equipment)
{
    std::optional<double> below;
    std::optional<double> above;
    // With sizes going up, below is overwritten until the last smaller flask, while above keeps
    // the first one that is not smaller. For 300 mL among 100, 250, 500 and 1000, that leaves 250
    // and 500.
    for (const Glassware &flask : Flasks(equipment)) {
        if (flask.millilitres < millilitres)
            below = flask.millilitres;
        else if (!above)
            above = flask.millilitres;
    }
    QStringList nearest;
    for (const std::optional<double> &size : {below, above})
        if (size)
            nearest << VolumeText(*size);
    const QString missing =
        QStringLiteral("Aucune fiole jaugée de %1 n'est disponible").arg(VolumeText(millilitres));
    // No size on either side means that there is no flask at all, so the sentence tells the user
    // to tick one instead of naming neighbours.
    if (nearest.isEmpty())
        return missing + QStringLiteral(" : cochez au moins une fiole dans la verrerie.");
    return missing
           + (nearest.size() == 1
                  ? QStringLiteral(" : la plus proche est celle de %1.").arg(nearest.first())
                  : QStringLiteral(" : les plus proches sont celles de %1 et de %2.")
                        .arg(nearest.first(), nearest.last()));
}

// Zero means that the volume of water is unknown or not worth giving, and the figure in brackets
// is then left out; a dissolution passes 0.
QString WaterRemark(double waterMillilitres)
{
    QString remark = QStringLiteral("L'eau n'est pas mesurée : on complète jusqu'au trait de "
                                    "jauge, et seule la fiole compte dans l'incertitude");
    if (waterMillilitres > 0)
        remark += QStringLiteral(" (environ %1 d'eau)").arg(VolumeText(waterMillilitres));
    return remark + u'.';
}

// The concentration a plan gives against the one asked for: a bias, not an uncertainty.
QString DeviationRemark(double obtained, double target)
{
    // Relative to the target, so the target must not be zero: 0.104 mol/L obtained for 0.100 asked
    // gives 0.04, written with an explicit plus sign.
    const double deviation = (obtained - target) / target;
    return QStringLiteral("Cette préparation donne C = %1 mol/L, soit %2%3 de la concentration "
                          "demandée : c'est un écart systématique, pas une incertitude.")
        .arg(FrenchNumber(obtained, 4), deviation > 0 ? QStringLiteral("+") : QString(),
             PercentText(deviation, 2));
}

// Why a mass cannot be weighed, in a sentence about it (named "La masse à peser") without its
// figure, which may not be finite; empty when it can.
QString UnweighableMass(const QString &mass, double grams)
{
    // This test has to come first: an infinite mass would otherwise be reported as too heavy, and
    // a NaN would fail the comparison below and pass as weighable.
    if (!std::isfinite(grams))
        return mass
               + QStringLiteral(" ne s'écrit pas avec un nombre fini : vérifiez les puissances "
                                "de dix des données et la pureté.");
    if (grams > HeaviestWeighing)
        return mass
               + QStringLiteral(" dépasse ce que pèse une balance de laboratoire (10 kg au "
                                "plus).");
    return {};
}

// The volume of stock solution a flask needs for the concentration asked.
double StockFor(const Glassware &flask, double factor)
{
    // The factor is stock over daughter concentration, so 250 mL at a factor of 10 needs 25 mL of
    // stock.
    return flask.millilitres / factor;
}

double DilutionFactor(const DilutionCase &c)
{
    return c.stockConcentration.value / c.daughterConcentration.value;
}

double DilutionFactor(const CommercialCase &c)
{
    return CommercialConcentration(c) / c.concentration.value;
}

// A dissolution has no stock solution and gets the neutral factor 1. A new kind of case would also
// end there without any compile error, so it has to be added here by hand.
double FactorOf(const SolutionCase &solution)
{
    if (const auto *dilution = std::get_if<DilutionCase>(&solution))
        return DilutionFactor(*dilution);
    if (const auto *commercial = std::get_if<CommercialCase>(&solution))
        return DilutionFactor(*commercial);
    return 1;
}

// One step: the tool the rules give for the volume the flask needs, drawing it as well as the
// tool can; none when nothing at hand holds it.
std::optional<DilutionPlan> OneStep(const Glassware &flask, double factor,
                                    const LabEquipment &equipment)
{
    // The volume wanted selects the tool, but the step stores what DrawnWith returns for that
    // tool, which may differ; FinishWithPlan then reports any effect on the concentration.
    const double wanted = StockFor(flask, factor);
    const std::optional<Glassware> tool = ToolFor(wanted, equipment.atHand);
    if (!tool)
        return std::nullopt;
    return DilutionPlan{{{*tool, flask, DrawnWith(*tool, wanted)}}};
}

// What a plan adds to the model of the solution drawn (its glassware), and what it tells: the
// concentration it gives when not the one asked, the water not measured, its protocol.
void FinishWithPlan(SheetOutcome &outcome, const DilutionPlan &plan, const LabEquipment &equipment,
                    Protocol protocol)
{
    // The caller must have set the model already and the plan must have a step, since both are
    // dereferenced unchecked. The glassware factors go in before Evaluate, otherwise the value
    // obtained would be that of the stock and not of the diluted solution.
    outcome.model->factors << GlasswareFactors(plan, equipment.use);
    const double obtained = Evaluate(*outcome.model);
    if (!SameVolume(obtained, outcome.target))
        outcome.remarks << DeviationRemark(obtained, outcome.target);
    const DilutionStep &last = plan.steps.constLast();
    // An estimate from the last step alone: a 250 mL flask that receives 25 mL takes about 225 mL
    // of water.
    outcome.remarks << WaterRemark(last.flask.millilitres - last.drawn);
    outcome.protocol = std::move(protocol);
}

// Solid solute: C = p·m / (M·V).
SheetOutcome DissolutionOutcome(const DissolutionCase &c, const SheetChoices &choices,
                                const LabEquipment &equipment)
{
    SheetOutcome outcome;
    outcome.target = c.concentration.value;
    const double asked = c.volume.value * MillilitresPerLitre;
    if (!choices.flask || !SameVolume(choices.flask->millilitres, asked))
        outcome.remarks << MissingFlaskRemark(asked, equipment);
    outcome.remarks << QStringLiteral("Pour un soluté hydraté (CuSO₄·5H₂O, par exemple), M est la "
                                      "masse molaire de l'hydrate.")
                    << WaterRemark(0);
    // Without a flask there is no volume to compute a mass for, so the outcome carries just the
    // target and the remarks.
    if (!choices.flask)
        return outcome;
    const Glassware &flask = *choices.flask;
    const double purity = choices.purityPercent / 100;
    // Uses the volume of the flask chosen, not the one asked, so that the concentration holds when
    // another size replaces it. For 0.1 mol/L in 250 mL with M = 58.44 g/mol and a purity of 1:
    // 0.1 × 250 / 1000 × 58.44 = 1.461 g. An impure solid needs more, hence the division.
    const double toWeigh = c.concentration.value * flask.millilitres / MillilitresPerLitre
                           * c.molarMass.value / purity;
    const double resolution = equipment.balanceResolution;
    if (const QString why = UnweighableMass(QStringLiteral("La masse à peser"), toWeigh);
        !why.isEmpty()) {
        outcome.amount =
            QStringLiteral("Masse de soluté à peser pour la %1 : m = C × V × M / pureté. %2")
                .arg(flask.name(), why);
        // Prepended so that the reason for the missing result is read before the general remarks
        // already in the list.
        outcome.remarks.prepend(why);
        return outcome;
    }
    outcome.amount =
        QStringLiteral("Masse de soluté à peser pour la %1 : m = C × V × M / pureté "
                       "= %2.")
            // The mass and its unit on one line.
            .arg(flask.name(), MassText(toWeigh, resolution / 10).replace(u' ', u'\u00a0'));
    // A mass typed by the user is taken as it is; otherwise the computed one is rounded to the
    // nearest step of the balance: 1.461 g at 0.01 g gives 146 steps, so 1.46 g.
    const double weighed =
        choices.weighedMass.value_or(std::round(toWeigh / resolution) * resolution);
    // Checked a second time because a typed mass has not been through the first check. The amount
    // to weigh is already written and stays on the sheet.
    if (const QString why = UnweighableMass(QStringLiteral("La masse pesée"), weighed);
        !why.isEmpty()) {
        outcome.remarks.prepend(why);
        return outcome;
    }
    outcome.weighedMass = weighed;
    outcome.protocol = DissolutionProtocol(flask, equipment.use.glassClass, resolution, weighed);
    // Rounding can bring a small mass down to nothing: 0.004 g at a resolution of 0.01 g becomes
    // 0. The mass and the protocol are already set and remain, but no model is built on a zero
    // mass.
    if (!(weighed > 0)) {
        outcome.remarks.prepend(QStringLiteral("La masse à peser est trop faible pour une balance "
                                               "de résolution %1.")
                                    .arg(MassText(resolution, resolution)));
        return outcome;
    }
    // The factor 1000 turns the flask's millilitres into litres: 1000 × 1.46 / (58.44 × 250) =
    // 0.0999 mol/L. Purity sits in the constant, not among the factors, so it shifts the result
    // without adding any uncertainty. The balance contributes its whole resolution as the width,
    // under the law chosen for tolerances.
    outcome.model = ProductModel{
        MillilitresPerLitre * purity,
        {
            Factor{
                QStringLiteral("masse pesée (%1)").arg(MassText(weighed, resolution)),
                weighed,
                1,
                QStringLiteral("g"),
                {{QStringLiteral("balance de résolution %1").arg(MassText(resolution, resolution)),
                  equipment.use.toleranceLaw, resolution}}},
            TypedFactor(QStringLiteral("masse molaire"), c.molarMass, -1, QStringLiteral("g/mol"),
                        TypedU(choices, UncertainDatum::MolarMass)),
            FlaskFactor(flask, equipment.use),
        },
    };
    return outcome;
}

SheetOutcome DilutionOutcome(const DilutionCase &c, const SheetChoices &choices,
                             const LabEquipment &equipment)
{
    SheetOutcome outcome;
    outcome.target = c.daughterConcentration.value;
    const double asked = c.daughterVolume.value * MillilitresPerLitre;
    // The stock volume for the daughter volume asked, whatever plan is in use: the two remarks
    // that follow describe what is lacking for the ideal preparation, not for the chosen one.
    const double stock = asked / DilutionFactor(c);
    const std::optional<Glassware> flask = NearestFlask(asked, equipment);
    if (!flask || !SameVolume(flask->millilitres, asked))
        outcome.remarks << MissingFlaskRemark(asked, equipment);
    const std::optional<Glassware> pipette = ToolFor(stock, equipment.atHand);
    // A graduated tool that could draw the volume still triggers the remark, because it is the
    // one-mark pipette that is reported missing.
    if (!pipette || pipette->kind != GlassKind::Pipette)
        outcome.remarks << QStringLiteral("Aucune pipette jaugée de %1 n'est disponible.")
                               .arg(VolumeText(stock, 0.01));
    // An empty plan is treated like no plan, since PlanWithFlask returns one when no tool fits.
    if (!choices.plan || choices.plan->steps.isEmpty()) {
        outcome.remarks << QStringLiteral("Aucune verrerie cochée ne permet cette dilution.");
        return outcome;
    }
    const DilutionPlan &plan = *choices.plan;
    const Glassware &lastFlask = plan.steps.constLast().flask;
    outcome.amount =
        QStringLiteral("Facteur de dilution F = C mère / C fille = %1 : pour la %2, "
                       "prélever %3 de solution mère.")
            .arg(Shortest(DilutionFactor(c)), lastFlask.name(),
                 Shortest(StockFor(lastFlask, DilutionFactor(c))) + QStringLiteral(" mL"));
    // The second test keeps a mere rounding difference between two equal volumes from producing a
    // remark.
    if (plan.preparedMillilitres() > asked && !SameVolume(plan.preparedMillilitres(), asked))
        outcome.remarks << QStringLiteral("Cette préparation donne %1 au lieu des %2 demandés.")
                               .arg(VolumeText(plan.preparedMillilitres()), VolumeText(asked));
    // Starts with the stock concentration alone; FinishWithPlan multiplies in the glassware. A
    // stock at 1.0 mol/L drawn with 25 mL into 250 mL then evaluates to 0.1 mol/L.
    outcome.model =
        ProductModel{1,
                     {TypedFactor(QStringLiteral("concentration de la solution mère"),
                                  c.stockConcentration, 1, QStringLiteral("mol/L"),
                                  TypedU(choices, UncertainDatum::StockConcentration))}};
    FinishWithPlan(outcome, plan, equipment, DilutionProtocol(plan, equipment.use.glassClass));
    return outcome;
}

SheetOutcome CommercialOutcome(const CommercialCase &c, const SheetChoices &choices,
                               const LabEquipment &equipment)
{
    SheetOutcome outcome;
    outcome.target = c.concentration.value;
    const double asked = c.volume.value * MillilitresPerLitre;
    const double commercial = CommercialConcentration(c);
    // Written before the plan is looked at, so the commercial concentration is shown even when no
    // tool can draw the volume; the volume to draw is appended later.
    outcome.amount = QStringLiteral("Concentration de la solution commerciale : C₀ = (t/100) × d "
                                    "× 1000 / M = %1 mol/L.")
                         .arg(FrenchNumber(commercial, 4));
    const std::optional<Glassware> nearest = NearestFlask(asked, equipment);
    if (!nearest || !SameVolume(nearest->millilitres, asked))
        outcome.remarks << MissingFlaskRemark(asked, equipment);
    if (!choices.plan || choices.plan->steps.isEmpty()) {
        outcome.remarks << QStringLiteral("Aucun instrument coché ne mesure le volume de solution "
                                          "commerciale à prélever.");
        return outcome;
    }
    // One step is enough here, as OneStep and PlanWithTool build single-step plans for this case.
    const DilutionStep &step = choices.plan->steps.constFirst();
    const double wanted = StockFor(step.flask, DilutionFactor(c));
    outcome.amount += QStringLiteral(" Pour la %1, prélever %2 de solution commerciale.")
                          .arg(step.flask.name(), Shortest(wanted) + QStringLiteral(" mL"));
    // The remark is skipped only when a pipette of exactly the wanted volume is in use; a pipette
    // of another size is reported as well as a graduated tool.
    if (step.tool.kind != GlassKind::Pipette || !SameVolume(step.tool.millilitres, wanted)) {
        outcome.remarks << QStringLiteral("Aucune pipette jaugée de %1 : on prélève %2 avec la %3.")
                               .arg(VolumeText(wanted, 0.01),
                                    VolumeText(step.drawn, step.tool.division), step.tool.name());
    }
    // The constant is 1000 / 100 = 10, from grams per litre and the percentage. A titre of 37 %, a
    // density of 1.19 and M = 36.5 g/mol give 10 × 37 × 1.19 / 36.5 ≈ 12.06 mol/L before the
    // glassware dilutes it.
    outcome.model = ProductModel{
        MillilitresPerLitre / 100,
        {
            TypedFactor(QStringLiteral("titre"), c.titre, 1, QStringLiteral("%"),
                        TypedU(choices, UncertainDatum::Titre)),
            TypedFactor(QStringLiteral("densité"), c.density, 1, {},
                        TypedU(choices, UncertainDatum::Density)),
            TypedFactor(QStringLiteral("masse molaire"), c.molarMass, -1, QStringLiteral("g/mol"),
                        TypedU(choices, UncertainDatum::MolarMass)),
        },
    };
    FinishWithPlan(outcome, *choices.plan, equipment,
                   CommercialProtocol(step, equipment.use.glassClass));
    return outcome;
}

SheetChoices DefaultChoices(const DissolutionCase &c, const LabEquipment &equipment)
{
    return {.flask = NearestFlask(c.volume.value * MillilitresPerLitre, equipment)};
}

SheetChoices DefaultChoices(const DilutionCase &c, const LabEquipment &equipment)
{
    const double asked = c.daughterVolume.value * MillilitresPerLitre;
    const double factor = DilutionFactor(c);
    // Alternatives returns nothing in two situations: the exact glassware is at hand, or no other
    // plan was found. Both lead to the single-step attempt, which may itself leave the plan unset.
    const DilutionAlternatives others = Alternatives(c, equipment);
    SheetChoices choices;
    if (others.sameConcentration.isEmpty() && !others.nearestFactor) {
        // The flask and the one-mark pipette the dilution asks for are both at hand.
        if (const std::optional<Glassware> flask = NearestFlask(asked, equipment))
            if (std::optional<DilutionPlan> plan = OneStep(*flask, factor, equipment))
                choices.plan = plan;
    } else if (!others.sameConcentration.isEmpty()) {
        // Plans that keep the concentration come before the nearest factor, which would change the
        // result asked for.
        choices.plan = others.sameConcentration.constFirst();
    } else {
        choices.plan = others.nearestFactor;
    }
    return choices;
}

SheetChoices DefaultChoices(const CommercialCase &c, const LabEquipment &equipment)
{
    SheetChoices choices;
    // OneStep may return nothing, and the plan then stays unset for CommercialOutcome to explain.
    if (const std::optional<Glassware> flask =
            NearestFlask(c.volume.value * MillilitresPerLitre, equipment))
        choices.plan = OneStep(*flask, DilutionFactor(c), equipment);
    return choices;
}

} // namespace

// The visitor passes the concrete case, so overload resolution prefers the helpers above, which
// match exactly, to this function, which would need a conversion to SolutionCase. A case type
// without its own helper would convert back and recurse forever.
SheetChoices DefaultChoices(const SolutionCase &solution, const LabEquipment &equipment)
{
    // A case that cannot be prepared has no glassware to choose: its figures may not even be
    // finite.
    SheetChoices choices =
        CaseProblem(solution).isEmpty()
            ? std::visit([&](const auto &c) { return DefaultChoices(c, equipment); }, solution)
            : SheetChoices{};
    // Set outside the condition, so a case that cannot be prepared still has its reference read
    // from the text typed for the target.
    choices.reference = ReadDecimal(Target(solution).typed);
    return choices;
}

// Copies the kept fields over fresh defaults. The flask, the plan and a typed weighed mass are
// dropped on purpose: that mass belonged to the former flask.
SheetChoices RestartedChoices(const SolutionCase &solution, const SheetChoices &previous,
                              const LabEquipment &equipment)
{
    SheetChoices choices = DefaultChoices(solution, equipment);
    choices.typedUncertainties = previous.typedUncertainties;
    choices.purityPercent = previous.purityPercent;
    choices.reference = previous.reference;
    choices.seed = previous.seed;
    return choices;
}

SheetOutcome Outcome(const SolutionCase &solution, const SheetChoices &choices,
                     const LabEquipment &equipment)
{
    // The builders divide by concentrations and other figures of the case without testing them, so
    // this check has to stay ahead of the dispatch. The problem becomes the sole remark, with no
    // model.
    if (const QString problem = CaseProblem(solution); !problem.isEmpty())
        return {.remarks = {problem}};
    // Its references to the choices and the equipment stay valid because the visit ends before
    // this function returns. A case type without a matching operator does not compile.
    struct
    {
        const SheetChoices &choices;
        const LabEquipment &equipment;
        SheetOutcome operator()(const DissolutionCase &c) const
        {
            return DissolutionOutcome(c, choices, equipment);
        }
        SheetOutcome operator()(const DilutionCase &c) const
        {
            return DilutionOutcome(c, choices, equipment);
        }
        SheetOutcome operator()(const CommercialCase &c) const
        {
            return CommercialOutcome(c, choices, equipment);
        }
    } outcome{choices, equipment};
    return std::visit(outcome, solution);
}

// The keys must be those the builders look up with TypedU, otherwise a typed u would have no
// effect, and the units in the labels are those in which TypedFactor takes it. The commercial case
// is the fallthrough.
QList<std::pair<UncertainDatum, QString>> UncertainData(const SolutionCase &solution)
{
    const std::pair molarMass{UncertainDatum::MolarMass,
                              QStringLiteral("u de la masse molaire (g/mol)")};
    if (std::holds_alternative<DissolutionCase>(solution))
        return {molarMass};
    if (std::holds_alternative<DilutionCase>(solution))
        return {{UncertainDatum::StockConcentration,
                 QStringLiteral("u de la concentration mère (mol/L)")}};
    return {{UncertainDatum::Titre, QStringLiteral("u du titre (%)")},
            {UncertainDatum::Density, QStringLiteral("u de la densité")},
            molarMass};
}

DilutionAlternatives Alternatives(const DilutionCase &dilution, const LabEquipment &equipment)
{
    // Callers other than DefaultChoices may pass a case that was not checked, and the factor below
    // needs usable figures.
    if (!CaseProblem(dilution).isEmpty())
        return {};
    const double asked = dilution.daughterVolume.value * MillilitresPerLitre;
    const double factor = DilutionFactor(dilution);
    const std::optional<Glassware> flask = NearestFlask(asked, equipment);
    const std::optional<Glassware> tool = ToolFor(asked / factor, equipment.atHand);
    const bool flaskAtHand = flask && SameVolume(flask->millilitres, asked);
    const bool pipetteAtHand = tool && tool->kind == GlassKind::Pipette;
    // For 250 mL at a factor of 10, a 250 mL flask and a 25 mL pipette end the search here. If
    // either is missing, both kinds of plan are looked for, each from the factor and the volume
    // asked.
    if (flaskAtHand && pipetteAtHand)
        return {};
    return {PlansForFactor(factor, asked, equipment.atHand, equipment.use),
            NearestFactorPlan(factor, asked, equipment.atHand)};
}

// The tool is chosen anew for the new flask, because the volume to draw changes with it: at a
// factor of 10, going from 250 to 100 mL brings it from 25 to 10 mL.
DilutionPlan PlanWithFlask(const SolutionCase &solution, const Glassware &flask,
                           const LabEquipment &equipment)
{
    // None when nothing at hand holds the volume that flask needs: the remarks say so.
    return OneStep(flask, FactorOf(solution), equipment).value_or(DilutionPlan{});
}

DilutionPlan PlanWithTool(const SolutionCase &solution, const DilutionPlan &plan,
                          const Glassware &tool)
{
    // Without a step there is no flask to keep, so the tool is ignored and the plan comes back
    // unchanged.
    if (plan.steps.isEmpty())
        return plan;
    // Only the final flask survives: a two-step plan becomes a single step that draws for the
    // whole factor directly into it.
    const Glassware flask = plan.steps.constLast().flask;
    return DilutionPlan{{{tool, flask, DrawnWith(tool, StockFor(flask, FactorOf(solution)))}}};
}

QString PlanText(const DilutionPlan &plan)
{
    QStringList steps;
    for (const DilutionStep &step : plan.steps) {
        // A one-mark pipette's name already tells its volume; any other tool can draw several, so
        // the volume drawn is written first, to the tool's division.
        const QString drawn =
            step.tool.kind == GlassKind::Pipette
                ? step.tool.name()
                : QStringLiteral("%1 à la %2")
                      .arg(VolumeText(step.drawn, step.tool.division), step.tool.name());
        steps << drawn + QStringLiteral(" → ") + step.flask.name();
    }
    return steps.join(QStringLiteral(", puis "));
}
