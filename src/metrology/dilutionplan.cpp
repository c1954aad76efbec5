/*
 * Finds ways to dilute by a given factor with the glassware at hand and ranks them by the
 * uncertainty the glassware brings. PlansForFactor() gathers one-step and two-step plans from
 * one-mark pipettes, then steps with a graduated tool picked by ToolFor() and read by DrawnWith().
 * GlasswareRelativeUncertainty() gives the figure for the ranking, by passing the factors of
 * GlasswareFactors() to Propagate(). NearestFactorPlan() instead settles for the closest factor
 * that a single one-mark pair can give. Equality of volumes and of factors is decided by
 * SameVolume(), because quotients of doubles seldom match exactly.
 */
#include "metrology/dilutionplan.h"

#include "metrology/resultwriting.h"

#include <algorithm>
#include <cmath>

namespace {

// Two relative uncertainties this close are equal: the same glassware summed in another order.
constexpr double SameUncertainty = 1e-9;

bool AtLeast(double millilitres, double minimum)
{
    return millilitres > minimum || SameVolume(millilitres, minimum);
}

bool OneMarkPipette(const Glassware &glass)
{
    return glass.kind == GlassKind::Pipette && !glass.graduated();
}

// The exponent is the glass's power in the drawn-over-flask product: positive for a volume drawn,
// −1 for a flask. The class in use sets both the tolerance and the text that names it.
Factor GlassFactor(const Glassware &glass, double millilitres, int exponent, const GlassUse &use)
{
    Factor factor;
    factor.name = glass.name();
    factor.value = millilitres;
    factor.exponent = exponent;
    factor.unit = QStringLiteral("mL");
    const QString glassClass =
        use.glassClass == GlassClass::A ? QStringLiteral("A") : QStringLiteral("B");
    factor.sources << ErrorSource{
        QStringLiteral("tolérance ±%1 mL (classe %2)")
            .arg(ShortestFrench(glass.tolerance(use.glassClass)), glassClass),
        use.toleranceLaw, glass.tolerance(use.glassClass)};
    return factor;
}

// A one-mark pipette → flask step, a real dilution (the flask larger than the pipette).
struct Pair
{
    Glassware pipette;
    Glassware flask;

    double factor() const { return flask.millilitres / pipette.millilitres; }
};

// A flask that SameVolume() finds equal to the pipette is left out even if its double is larger,
// since its factor would be 1. A glass listed twice gives its pairs twice.
QList<Pair> OneMarkPairs(const QList<Glassware> &atHand)
{
    QList<Pair> pairs;
    for (const Glassware &pipette : atHand) {
        if (!OneMarkPipette(pipette))
            continue;
        for (const Glassware &flask : atHand)
            if (flask.kind == GlassKind::Flask && flask.millilitres > pipette.millilitres
                && !SameVolume(flask.millilitres, pipette.millilitres))
                pairs << Pair{pipette, flask};
    }
    return pairs;
}

DilutionStep StepOf(const Pair &pair)
{
    return {pair.pipette, pair.flask, pair.pipette.millilitres};
}

// Two steps in a row; of two that differ only by their order (one flask size for both), the one
// with the larger dilution first.
QList<DilutionPlan> TwoStepPlans(double factor, double minMillilitres, const QList<Pair> &pairs)
{
    QList<DilutionPlan> plans;
    for (const Pair &first : pairs)
        for (const Pair &second : pairs) {
            // Only the last flask has to reach the minimum, as it holds the final solution. The
            // second pipette may not exceed the first flask, which is all there is to draw from.
            if (!SameVolume(first.factor() * second.factor(), factor)
                || !AtLeast(second.flask.millilitres, minMillilitres)
                || !(second.pipette.millilitres <= first.flask.millilitres
                     || SameVolume(second.pipette.millilitres, first.flask.millilitres)))
                continue;
            // With 100 mL flasks and a factor of 200, 5 mL then 10 mL (20 × 10) stays and 10 mL
            // then 5 mL (10 × 20) goes.
            if (first.flask == second.flask && first.factor() < second.factor()
                && !SameVolume(first.factor(), second.factor()))
                continue;
            plans << DilutionPlan{{StepOf(first), StepOf(second)}};
        }
    return plans;
}

} // namespace

// The steps' ratios multiply, so a plan without steps gives 1; each drawn volume must be above 0.
double DilutionPlan::factor() const
{
    double product = 1;
    for (const DilutionStep &step : steps)
        product *= step.flask.millilitres / step.drawn;
    return product;
}

double DilutionPlan::preparedMillilitres() const
{
    return steps.isEmpty() ? 0 : steps.last().flask.millilitres;
}

// A one-mark pipette of the very volume comes before any graduated tool, and a graduated pipette
// before a burette, whatever their sizes. The result is empty when nothing fits.
std::optional<Glassware> ToolFor(double millilitres, const QList<Glassware> &atHand)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(millilitres > 0) || !std::isfinite(millilitres))
        return std::nullopt;
    for (const Glassware &glass : atHand)
        if (OneMarkPipette(glass) && SameVolume(glass.millilitres, millilitres))
            return glass;
    // The smallest that holds the volume and reads at least one division of it; among burettes
    // of one volume, the finer division.
    const auto smallestOf = [&](GlassKind kind) -> std::optional<Glassware> {
        std::optional<Glassware> best;
        for (const Glassware &glass : atHand) {
            if (glass.kind != kind || !glass.graduated() || !AtLeast(glass.millilitres, millilitres)
                || !(DrawnWith(glass, millilitres) > 0))
                continue;
            if (!best || glass.millilitres < best->millilitres
                || (SameVolume(glass.millilitres, best->millilitres)
                    && glass.division < best->division))
                best = glass;
        }
        return best;
    };
    if (const std::optional<Glassware> pipette = smallestOf(GlassKind::GraduatedPipette))
        return pipette;
    return smallestOf(GlassKind::Burette);
}

// A one-mark tool delivers its mark whatever is asked. A graduated one is read to the nearest
// whole division, so 8.33 mL in divisions of 0.1 mL gives 8.3, and less than half a division gives
// 0, which ToolFor() uses to reject the tool.
double DrawnWith(const Glassware &tool, double millilitres)
{
    if (!tool.graduated())
        return tool.millilitres;
    // A volume a hair below a half division is that half: it rounds away from zero too.
    const double divisions = millilitres / tool.division;
    const double whole = std::floor(std::fabs(divisions) * (1 + 1e-9) + 0.5);
    // The division is a short decimal (0,05): divide by its reciprocal power of ten so that the
    // product is the double nearest to the decimal volume (8,3, not 8,3000000000000007).
    double scale = 1;
    // For 0.05 the scale stops at 100, where the division is the whole number 5: 166 divisions
    // give 166 × 5 / 100 = 8.3. The limit of 1e6 ends the search for a division that is no short
    // decimal.
    while (scale < 1e6
           && std::fabs(tool.division * scale - std::round(tool.division * scale))
                  > 1e-9 * tool.division * scale)
        scale *= 10;
    const double drawn = whole * std::round(tool.division * scale) / scale;
    return std::copysign(drawn, divisions);
}

QList<Factor> GlasswareFactors(const DilutionPlan &plan, const GlassUse &use)
{
    QList<Factor> factors;
    // One pipette used twice repeats the same error, so it enters as a single factor of power 2,
    // which counts 2u; two separate factors would count as independent errors, only √2 u. Flasks
    // keep one factor for each step.
    const bool onePipetteTwice = plan.steps.size() == 2 && OneMarkPipette(plan.steps[0].tool)
                                 && plan.steps[0].tool == plan.steps[1].tool;
    if (onePipetteTwice)
        factors << GlassFactor(plan.steps[0].tool, plan.steps[0].drawn, 2, use);
    for (const DilutionStep &step : plan.steps) {
        if (!onePipetteTwice)
            factors << GlassFactor(step.tool, step.drawn, 1, use);
        factors << FlaskFactor(step.flask, use);
    }
    return factors;
}

// Adds to the tolerance the water's change of volume away from the reference temperature. Warmer
// and colder count alike through the absolute difference, and at the reference itself no second
// source is listed.
Factor FlaskFactor(const Glassware &flask, const GlassUse &use)
{
    Factor factor = GlassFactor(flask, flask.millilitres, -1, use);
    const double kelvins = std::fabs(use.celsius - ReferenceCelsius);
    if (kelvins > 0)
        factor.sources << ErrorSource{
            QStringLiteral("dilatation de l'eau à %1 °C").arg(ShortestFrench(use.celsius)),
            Law::Rectangular, flask.millilitres * WaterExpansionPerKelvin * kelvins};
    return factor;
}

// The constant is 1 and only glassware enters the product, so plans can be compared without
// knowing any concentration.
double GlasswareRelativeUncertainty(const DilutionPlan &plan, const GlassUse &use)
{
    return Propagate(ProductModel{1, GlasswareFactors(plan, use)}).relative;
}

QList<DilutionPlan> PlansForFactor(double factor, double minMillilitres,
                                   const QList<Glassware> &atHand, const GlassUse &use)
{
    // Only a factor above 1 is a dilution.
    if (!std::isfinite(factor) || !(factor > 1) || SameVolume(factor, 1))
        return {};
    const QList<Pair> pairs = OneMarkPairs(atHand);
    QList<DilutionPlan> plans;
    for (const Pair &pair : pairs)
        if (SameVolume(pair.factor(), factor) && AtLeast(pair.flask.millilitres, minMillilitres))
            plans << DilutionPlan{{StepOf(pair)}};
    plans << TwoStepPlans(factor, minMillilitres, pairs);
    for (const Glassware &flask : atHand) {
        if (flask.kind != GlassKind::Flask || !AtLeast(flask.millilitres, minMillilitres))
            continue;
        const double wanted = flask.millilitres / factor;
        const std::optional<Glassware> tool = ToolFor(wanted, atHand);
        // A one-mark tool is skipped because the pairs above already cover it. Rounding to a
        // division can shift the factor slightly: 12 into a 100 mL flask wants 8.33 mL, draws 8.3
        // with divisions of 0.1 mL, and gives about 12.05.
        if (tool && tool->graduated())
            plans << DilutionPlan{{DilutionStep{*tool, flask, DrawnWith(*tool, wanted)}}};
    }

    // Each uncertainty is computed once and kept beside its plan, not at every comparison of the
    // sort.
    QList<std::pair<double, DilutionPlan>> ranked;
    for (const DilutionPlan &plan : plans)
        ranked << std::pair{GlasswareRelativeUncertainty(plan, use), plan};
    // Least uncertainty first, then the larger final volume, then fewer steps. Being stable, the
    // sort leaves plans equal in all three in the order they were gathered.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        if (std::fabs(a.first - b.first) > SameUncertainty * std::max(a.first, b.first))
            return a.first < b.first;
        const double volumeA = a.second.preparedMillilitres();
        const double volumeB = b.second.preparedMillilitres();
        if (!SameVolume(volumeA, volumeB))
            return volumeA > volumeB;
        return a.second.steps.size() < b.second.steps.size();
    });
    QList<DilutionPlan> result;
    for (const auto &[uncertainty, plan] : ranked)
        result << plan;
    return result;
}

std::optional<DilutionPlan> NearestFactorPlan(double factor, double minMillilitres,
                                              const QList<Glassware> &atHand)
{
    if (!std::isfinite(factor) || !(factor > 0))
        return std::nullopt;
    QList<Pair> pairs = OneMarkPairs(atHand);
    const bool largeEnough = std::any_of(pairs.begin(), pairs.end(), [&](const Pair &pair) {
        return AtLeast(pair.flask.millilitres, minMillilitres);
    });
    // The minimum is a preference here: if no flask reaches it, all the pairs stay in the running.
    if (largeEnough)
        pairs.removeIf(
            [&](const Pair &pair) { return !AtLeast(pair.flask.millilitres, minMillilitres); });
    // The nearest by ratio; on a tie the larger factor, then the larger pipette (the smaller
    // relative uncertainty).
    const auto distance = [factor](const Pair &pair) {
        // The logarithm makes half and double equally far: for a wanted 10, factors 5 and 20 tie,
        // and the tie goes to 20.
        return std::fabs(std::log(pair.factor() / factor));
    };
    // Points into pairs, which must not be changed from here on.
    const Pair *best = nullptr;
    for (const Pair &pair : pairs) {
        if (!best) {
            best = &pair;
            continue;
        }
        const double d = distance(pair);
        const double bestDistance = distance(*best);
        if (std::fabs(d - bestDistance) > 1e-9) {
            if (d < bestDistance)
                best = &pair;
        } else if (!SameVolume(pair.factor(), best->factor())) {
            if (pair.factor() > best->factor())
                best = &pair;
        } else if (pair.pipette.millilitres > best->pipette.millilitres) {
            best = &pair;
        }
    }
    // Reached only when the glassware forms no one-mark pair at all.
    if (!best)
        return std::nullopt;
    return DilutionPlan{{StepOf(*best)}};
}
