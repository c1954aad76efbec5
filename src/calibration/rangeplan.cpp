/*
 * Plans how to prepare a range of standards from a stock with the glassware at hand, giving each
 * standard's volume, concentration and uncertainty along with the French text of the protocol.
 * PlanRange checks the request, spaces the targets evenly, then works from the most concentrated
 * to the least, getting each draw from PipettesFor or GraduatedFor. With successive dilutions each
 * standard becomes the source of the next, so that order matters. Concentrations follow from the
 * volume drawn, not from the one wanted. A problem without standards means the plan failed; a
 * problem beside standards is a warning about a range that is still usable as listed.
 */
#include "calibration/rangeplan.h"

#include "metrology/dilutionplan.h"
#include "metrology/productmodel.h"
#include "metrology/resultwriting.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Further than this from the concentration asked, a standard is not the one asked.
constexpr double Closeness = 0.02;

// One way of taking a volume: a single tool, or two pipettes whose volumes add up to drawn, in mL.
struct Draw
{
    QList<Glassware> tools;
    double drawn = 0;
};

QList<Glassware> OfKind(const QList<Glassware> &atHand, GlassKind kind)
{
    QList<Glassware> ofKind;
    for (const Glassware &glassware : atHand)
        if (glassware.kind == kind)
            ofKind << glassware;
    return ofKind;
}

// The volume of one or two one-mark pipettes nearest to the one wanted, no more than the flask.
std::optional<Draw> PipettesFor(double wanted, const PlanRequest &request)
{
    const QList<Glassware> pipettes = OfKind(request.atHand, GlassKind::Pipette);
    QList<Draw> candidates;
    // Pairing each pipette only with those before it lists every pair once and never an entry with
    // itself: 5, 10 and 20 mL give 5, 10, 15, 20, 25 and 30 mL.
    for (qsizetype i = 0; i < pipettes.size(); ++i) {
        candidates << Draw{{pipettes[i]}, pipettes[i].millilitres};
        for (qsizetype j = 0; j < i; ++j)
            candidates << Draw{{pipettes[i], pipettes[j]},
                               pipettes[i].millilitres + pipettes[j].millilitres};
    }
    std::optional<Draw> best;
    for (const Draw &candidate : candidates) {
        // A draw that fills the flask would leave no room for water, so it would not dilute
        // anything.
        if (candidate.drawn >= request.flask.millilitres)
            continue;
        // The 1e-9 margin keeps binary rounding from deciding a tie. For 15 mL wanted with
        // pipettes of 5, 10 and 15 mL, the pair 10 + 5 is met first, then the single 15 mL
        // replaces it. However far the nearest draw is, it is returned; PlanRange judges the gap.
        const auto distance = [wanted](const Draw &draw) { return std::fabs(draw.drawn - wanted); };
        // Of two equally near, the fewer pipettes.
        if (!best || distance(candidate) < distance(*best) - 1e-9
            || (std::fabs(distance(candidate) - distance(*best)) <= 1e-9
                && candidate.tools.size() < best->tools.size()))
            best = candidate;
    }
    return best;
}

std::optional<Draw> GraduatedFor(double wanted, const QList<Glassware> &tools)
{
    const std::optional<Glassware> tool = ToolFor(wanted, tools);
    if (!tool)
        return std::nullopt;
    // The draw keeps the volume DrawnWith gives for this tool, and the concentration is later
    // worked out from that one.
    return Draw{{*tool}, DrawnWith(*tool, wanted)};
}

// The tools' errors are independent, so their standard uncertainties add in quadrature: 0.03 and
// 0.04 mL make 0.05 mL, or about 0.33 % of 15 mL. The volume drawn must not be zero.
double DrawRelative(const Draw &draw, const GlassUse &use)
{
    double squares = 0;
    for (const Glassware &tool : draw.tools)
        squares +=
            std::pow(StandardUncertainty(use.toleranceLaw, tool.tolerance(use.glassClass)), 2);
    return std::sqrt(squares) / draw.drawn;
}

QString ToolText(const Draw &draw)
{
    if (draw.tools.size() == 2)
        return QStringLiteral("pipettes jaugées de %1 mL + %2 mL")
            .arg(ShortestFrench(draw.tools[0].millilitres),
                 ShortestFrench(draw.tools[1].millilitres));
    return draw.tools.first().name();
}

QString Figure(double x)
{
    return FrenchNumber(x, 3);
}

QString MaterialLine(const Glassware &glassware, GlassClass glassClass)
{
    return QStringLiteral("%1, classe %2 (±%3 mL)")
        .arg(glassware.name(),
             glassClass == GlassClass::A ? QStringLiteral("A") : QStringLiteral("B"),
             ShortestFrench(glassware.tolerance(glassClass)));
}

} // namespace

const QList<PlanStrategyText> &PlanStrategies()
{
    static const QList<PlanStrategyText> strategies = {
        {PlanStrategy::Pipettes, QStringLiteral("pipettes jaugées et fioles")},
        {PlanStrategy::Burette, QStringLiteral("burette et fioles")},
        {PlanStrategy::SuccessiveDilutions, QStringLiteral("dilutions successives")},
    };
    return strategies;
}

QList<double> EvenlySpaced(double lowest, double highest, int count)
{
    QList<double> targets;
    // Two points at least, since count − 1 is the divisor below. From 1 to 5 with a count of 5,
    // the targets are 1, 2, 3, 4, 5.
    count = std::max(count, 2);
    for (int i = 0; i < count; ++i)
        targets << lowest + (highest - lowest) * i / (count - 1);
    return targets;
}

RangePlan PlanRange(const PlanRequest &request)
{
    RangePlan plan;
    plan.correlated = request.strategy == PlanStrategy::SuccessiveDilutions;
    // Written as negated comparisons so that a NaN is refused too; the divisions by the stock
    // further down rely on this check.
    if (!(request.stock > 0) || !(request.lowest > 0) || !(request.highest > request.lowest)) {
        plan.problem = QStringLiteral("Il faut une solution mère et une gamme : 0 < plus basse "
                                      "concentration < plus haute.");
        return plan;
    }
    if (request.highest >= request.stock) {
        plan.problem = QStringLiteral("La solution mère (%1) doit être plus concentrée que "
                                      "l'étalon le plus concentré.")
                           .arg(Figure(request.stock));
        return plan;
    }
    plan.stockRelative = request.stockUncertainty / request.stock;
    const double flask = request.flask.millilitres;
    // Every standard is made up in the same kind of flask, so this relative error is worked out
    // once and enters each of them.
    const double flaskRelative =
        FlaskFactor(request.flask, request.use).standardUncertainty() / flask;
    const QList<Glassware> graduated = request.strategy == PlanStrategy::Burette
                                           ? OfKind(request.atHand, GlassKind::Burette)
                                           : request.atHand;
    // Tools in the order they are first needed, each listed once for the material.
    QList<Glassware> used;
    const auto use = [&used](const Glassware &glassware) {
        if (!used.contains(glassware))
            used << glassware;
    };

    QList<double> targets = EvenlySpaced(request.lowest, request.highest, request.count);
    // Successive dilutions can only go down in concentration, so the most concentrated standard is
    // made first, from the stock.
    std::reverse(targets.begin(), targets.end());
    // What the next draw is taken from: the stock throughout, unless the standards are chained.
    double source = request.stock;
    double sourceRelative = plan.stockRelative;
    QString sourceName = QStringLiteral("la solution mère");
    QStringList steps;
    // Numbers follow increasing concentration, so they count down here: of five standards, number
    // 5 is made first.
    int number = request.count;
    for (const double target : targets) {
        // The solute drawn equals the solute in the flask: for a target of 10 from a stock of 100
        // in a 50 mL flask, 50 × 10 / 100 = 5 mL.
        const double wanted = flask * target / source;
        std::optional<Draw> draw = request.strategy == PlanStrategy::Pipettes
                                       ? PipettesFor(wanted, request)
                                       : GraduatedFor(wanted, graduated);
        // One-mark pipettes are the fallback when no tool suits the volume.
        if (request.strategy == PlanStrategy::SuccessiveDilutions && !draw)
            draw = PipettesFor(wanted, request);
        // A zero draw is refused as well, because DrawRelative divides by it. Standards already
        // planned are dropped, so that a failed plan never shows part of a range.
        if (!draw || !(draw->drawn > 0)) {
            plan.standards.clear();
            plan.problem = QStringLiteral("Aucun instrument coché ne prélève %1 mL pour l'étalon à "
                                          "%2 : cochez-en un dans la verrerie ou changez de "
                                          "fiole.")
                               .arg(FrenchNumber(wanted, 3), Figure(target));
            return plan;
        }
        PlannedStandard standard;
        standard.target = target;
        standard.drawn = draw->drawn;
        // If 12 mL are wanted from a stock of 100 but 10 mL are drawn into a 50 mL flask, the
        // standard is at 20, not at the target of 24.
        standard.concentration = source * draw->drawn / flask;
        standard.tool = ToolText(*draw);
        // Relative errors of the source, the draw and the flask combine in quadrature. In a chain
        // the source's share already holds those of the earlier dilutions, so the relative
        // uncertainty never decreases from one standard to the next.
        const double relative = std::sqrt(sourceRelative * sourceRelative
                                          + std::pow(DrawRelative(*draw, request.use), 2)
                                          + flaskRelative * flaskRelative);
        standard.uncertainty = standard.concentration * relative;
        for (const Glassware &tool : draw->tools)
            use(tool);
        steps << QStringLiteral("Étalon %1 (%2) : prélever %3 mL de %4 (%5), les verser dans "
                                "une fiole jaugée de %6 mL, compléter à l'eau distillée jusqu'au "
                                "trait de jauge, boucher et homogénéiser.")
                     .arg(number)
                     .arg(Figure(standard.concentration), ShortestFrench(draw->drawn), sourceName,
                          standard.tool, ShortestFrench(flask));
        // Made from the highest down, the standards end up listed from the lowest up.
        plan.standards.prepend(standard);
        // The next draw starts from the concentration obtained, not the target, so a gap in this
        // standard is made up for in the next volume wanted.
        if (plan.correlated) {
            source = standard.concentration;
            sourceRelative = relative;
            sourceName = QStringLiteral("l'étalon %1").arg(number);
        }
        --number;
    }
    // Made from the stock, they are listed from the least concentrated; made one from the
    // other, in the order they are made.
    if (!plan.correlated)
        std::reverse(steps.begin(), steps.end());

    // Only the first gap, from the least concentrated up, is reported. A target of 24 allows a gap
    // of 0.48, so a standard at 20 is announced; the range is kept all the same.
    for (const PlannedStandard &standard : plan.standards)
        if (std::fabs(standard.concentration - standard.target) > Closeness * standard.target) {
            plan.problem = QStringLiteral("La verrerie cochée ne donne pas exactement la gamme "
                                          "demandée (%1 au lieu de %2) : voici la plus proche.")
                               .arg(Figure(standard.concentration), Figure(standard.target));
            break;
        }
    // The loop stops once a problem is set, so a gap already reported is not overwritten by this
    // message.
    for (qsizetype i = 1; i < plan.standards.size() && plan.problem.isEmpty(); ++i)
        if (SameVolume(plan.standards[i].concentration, plan.standards[i - 1].concentration))
            plan.problem = QStringLiteral("Deux étalons seraient identiques avec la verrerie "
                                          "cochée : voici la gamme la plus proche.");

    plan.material << QStringLiteral("%1 fioles jaugées de %2 mL, classe %3 (±%4 mL)")
                         .arg(request.count)
                         .arg(ShortestFrench(flask),
                              request.use.glassClass == GlassClass::A ? QStringLiteral("A")
                                                                      : QStringLiteral("B"),
                              ShortestFrench(request.flask.tolerance(request.use.glassClass)));
    for (const Glassware &tool : used)
        plan.material << MaterialLine(tool, request.use.glassClass);
    plan.material << QStringLiteral("bécher de solution mère, pissette d'eau distillée, tubes ou "
                                    "cuves de mesure");
    plan.steps << QStringLiteral("Verser un peu de solution mère dans un bécher propre et sec ; ne "
                                 "jamais pipeter dans le flacon.");
    // The preparation steps go in after the stock is poured and before the measurements, which
    // keeps the protocol in working order.
    plan.steps << steps;
    if (plan.correlated)
        plan.steps << QStringLiteral("Les étalons sont préparés les uns à partir des autres : "
                                     "leurs erreurs s'enchaînent et ils sont corrélés.");
    plan.steps << QStringLiteral("Mesurer le blanc (eau distillée), puis les étalons du moins "
                                 "concentré au plus concentré, puis l'échantillon.");
    return plan;
}
