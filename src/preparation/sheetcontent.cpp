/*
 * Gathers in one object what a preparation sheet shows: subject, glassware, other ways to dilute,
 * protocol and written result. SheetOf gets the model, the remarks and the protocol from Outcome,
 * then propagates the uncertainties; when no result can be written it returns early, with the
 * fields about the result left as they were created. The simulation is not run here: SheetOf
 * prepares its input, SameDraws compares two inputs, and WriteSimulation puts a finished summary
 * into words and marks, next to the content it belongs to.
 */
#include "preparation/sheetcontent.h"

#include "metrology/resultwriting.h"
#include "preparation/sheetwriting.h"

#include <cmath>

namespace {

// The best ways that give the concentration asked; the list goes on with worse ones.
constexpr qsizetype MostAlternatives = 6;

// The typed texts go into one arg call together, so a "%1" inside one of them is not taken for a
// place to fill.
QString SubjectText(const SolutionCase &solution)
{
    if (const auto *c = std::get_if<DissolutionCase>(&solution))
        return QStringLiteral("Dissolution : %1 L de solution à %2 mol/L d'un soluté de masse "
                              "molaire %3 g/mol.")
            .arg(DatumText(c->volume), DatumText(c->concentration), DatumText(c->molarMass));
    if (const auto *c = std::get_if<DilutionCase>(&solution))
        return QStringLiteral("Dilution : %1 L de solution fille à %2 mol/L, à partir d'une "
                              "solution mère à %3 mol/L.")
            .arg(DatumText(c->daughterVolume), DatumText(c->daughterConcentration),
                 DatumText(c->stockConcentration));
    const auto &c = std::get<CommercialCase>(solution);
    return QStringLiteral("Solution commerciale (titre %1 %, densité %2, M = %3 g/mol) : %4 L de "
                          "solution à %5 mol/L.")
        .arg(DatumText(c.titre), DatumText(c.density), DatumText(c.molarMass), DatumText(c.volume),
             DatumText(c.concentration));
}

QString AlternativeText(const DilutionPlan &plan, const LabEquipment &equipment)
{
    return QStringLiteral("%1 (u relative de la verrerie : %2)")
        .arg(PlanText(plan), PercentText(GlasswareRelativeUncertainty(plan, equipment.use), 3));
}

// Only a dilution has other ways; the other cases give an empty list. A heading has an empty
// second member while a way carries its plan, which tells the two apart.
QList<AlternativeLine> AlternativeLines(const SolutionCase &solution, const LabEquipment &equipment)
{
    const auto *dilution = std::get_if<DilutionCase>(&solution);
    if (!dilution)
        return {};
    const DilutionAlternatives others = Alternatives(*dilution, equipment);
    QList<AlternativeLine> lines;
    if (!others.sameConcentration.isEmpty()) {
        lines.append(
            {QStringLiteral("Pour obtenir la concentration demandée (la meilleure d'abord) :"),
             {}});
        // first() must not be asked for more than the list holds, hence the minimum: nine ways
        // give six lines, four give four.
        for (const DilutionPlan &plan : others.sameConcentration.first(
                 std::min(others.sameConcentration.size(), MostAlternatives)))
            lines.append({AlternativeText(plan, equipment), plan});
    }
    if (others.nearestFactor) {
        const DilutionPlan &plan = *others.nearestFactor;
        // The factor divides the stock's concentration: a stock at 0.1 mol/L with a factor of 4
        // gives 0.025 mol/L, which for a target of 0.03 is about −17 %. The plus sign is added by
        // hand below, for a positive gap only.
        const double obtained = dilution->stockConcentration.value / plan.factor();
        const double target = dilution->daughterConcentration.value;
        lines.append({QStringLiteral("À part : le facteur de dilution le plus proche"), {}});
        lines.append(
            {QStringLiteral("%1 : F = %2, C = %3 mol/L (%4%5)")
                 .arg(PlanText(plan), FrenchNumber(plan.factor(), 3), FrenchNumber(obtained, 3),
                      obtained > target ? QStringLiteral("+") : QString(),
                      PercentText((obtained - target) / target, 2)),
             plan});
    }
    return lines;
}

QString ProtocolText(const Protocol &protocol)
{
    // Without steps nothing is written, not even the material.
    if (protocol.steps.isEmpty())
        return {};
    QStringList lines{QStringLiteral("Matériel :")};
    for (const QString &item : protocol.material)
        lines << QStringLiteral("– ") + item;
    lines << QString() << QStringLiteral("Mode opératoire :");
    // The number is filled in before the step's text, so a percent sign in that text cannot be
    // mistaken for a marker.
    for (qsizetype step = 0; step < protocol.steps.size(); ++step)
        lines << QStringLiteral("%1. %2").arg(step + 1).arg(protocol.steps[step]);
    return lines.join(u'\n');
}

// The propagation of a model when it gives a finite concentration above zero with a finite u
// above zero: the only results the sheet writes.
std::optional<Propagation> WritablePropagation(const std::optional<ProductModel> &model)
{
    // No model and a model with an unusable result both give none here; SheetOf looks at the model
    // itself to tell them apart.
    if (!model)
        return std::nullopt;
    Propagation propagation = Propagate(*model);
    if (std::isfinite(propagation.value) && propagation.value > 0
        && std::isfinite(propagation.uncertainty) && propagation.uncertainty > 0)
        return propagation;
    return std::nullopt;
}

// Only the law and the width are compared, in order; lists of different lengths are never the
// same.
bool SameSources(const QList<ErrorSource> &a, const QList<ErrorSource> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const ErrorSource &x, const ErrorSource &y) {
                          return x.law == y.law && x.width == y.width;
                      });
}

} // namespace

// Numbers are compared exactly, without a margin: the slightest change in a value, an exponent, a
// width, the seed or the number of draws makes the inputs differ. The order of the factors counts
// too.
bool SameDraws(const SimulationInput &a, const SimulationInput &b)
{
    return a.draws == b.draws && a.seed == b.seed && a.model.constant == b.model.constant
           && std::equal(a.model.factors.cbegin(), a.model.factors.cend(), b.model.factors.cbegin(),
                         b.model.factors.cend(), [](const Factor &x, const Factor &y) {
                             return x.value == y.value && x.exponent == y.exponent
                                    && SameSources(x.sources, y.sources);
                         });
}

SheetContent SheetOf(const SolutionCase &solution, const SheetChoices &choices,
                     const LabEquipment &equipment)
{
    SheetContent content;
    content.subject = SubjectText(solution);
    content.dissolution = std::holds_alternative<DissolutionCase>(solution);

    const SheetOutcome outcome = Outcome(solution, choices, equipment);
    content.flasks = AtHand(equipment, GlassKind::Flask);
    for (GlassKind kind : {GlassKind::Pipette, GlassKind::GraduatedPipette, GlassKind::Burette})
        content.tools << AtHand(equipment, kind);
    const bool planned = choices.plan && !choices.plan->steps.isEmpty();
    // The final solution ends in the flask of the plan's last step, which replaces the chosen one;
    // a dissolution keeps the choice. With a plan going through 100 mL then 250 mL, the flask is
    // the 250 mL one, while the drawing below is the first step's, taken from the stock.
    content.flask = choices.flask;
    if (!content.dissolution && planned)
        content.flask = choices.plan->steps.constLast().flask;
    if (planned)
        content.drawing = choices.plan->steps.constFirst();
    content.weighedMass = outcome.weighedMass;
    content.amount = outcome.amount;
    content.plan = choices.plan ? PlanText(*choices.plan) : QString();
    content.alternatives = AlternativeLines(solution, equipment);
    content.remarks = outcome.remarks;
    content.protocol = outcome.protocol;
    content.protocolText = ProtocolText(outcome.protocol);

    content.propagation = WritablePropagation(outcome.model);
    if (!content.propagation) {
        content.result = QStringLiteral("C = —");
        // Without a model, the remarks from Outcome stand alone. With one, the reason is added
        // here, before the remarks are joined into the report's sentence.
        if (outcome.model)
            content.remarks << QStringLiteral(
                "Le résultat ne s'écrit pas : la concentration obtenue ou son incertitude ne "
                "donne pas un nombre fini supérieur à zéro.");
        content.reportResult = QStringLiteral("pas de résultat : ") + content.remarks.join(u' ');
        return content;
    }
    const Propagation &propagation = *content.propagation;
    // Rounding serves the written texts only: the budget, the comparison and the relative
    // uncertainty start from the unrounded propagation, so that rounding errors do not build up.
    const RoundedResult rounded =
        RoundResult(propagation.value, propagation.uncertainty, equipment.uncertaintyDigits);
    content.result = ResultLine(rounded);
    content.reportResult = content.result;
    content.roundingRemark = RaisedUncertaintyRemark(propagation, rounded);
    content.relativeUncertainty = RelativeUncertaintyLine(propagation);
    content.digitsAdvice = AdviseDigits(RuleData(solution), propagation, rounded).text;
    content.budget = BudgetBars(propagation);
    if (choices.reference)
        content.comparison =
            ComparisonLine(ZScore(propagation.value, propagation.uncertainty, *choices.reference));
    // Reading the model is allowed here because a propagation exists only when there is one. The
    // simulation thus has an input only when the sheet has a result.
    content.simulation = SimulationInput{*outcome.model, equipment.draws, choices.seed};
    return content;
}

// The summary must come from this content's own simulation, since the remark and the marks set it
// against the content's propagation. Its line is written in every case; the rest needs a result
// and finite figures.
SimulationWriting WriteSimulation(const SheetContent &content, const SimulationSummary &summary)
{
    SimulationWriting writing{SimulationLine(summary), {}, {}};
    if (!content.propagation || !FiniteFigures(summary))
        return writing;
    writing.flatRemark = FlatHistogramRemark(*content.propagation, summary);
    const double value = content.propagation->value;
    const double u = content.propagation->uncertainty;
    // The marks use the unrounded figures: C = 0.1 and u = 0.0002 put them at 0.0998, 0.1 and
    // 0.1002. The flag singles out the middle one.
    writing.marks = {{value - u, QStringLiteral("C − u"), false},
                     {value, QStringLiteral("C"), true},
                     {value + u, QStringLiteral("C + u"), false}};
    return writing;
}
