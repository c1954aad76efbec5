/*
 * Builds the model of a diluted commercial acid and times its simulation at two numbers of draws,
 * keeping the median of five rounds for each. The model is built once, outside the timer, and each
 * round uses the same seed.
 */
#include "simulationtimes.h"

#include "metrology/dilutionplan.h"
#include "metrology/simulation.h"
#include "metrology/typednumber.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

constexpr int Rounds = 5;

Factor Typed(const QString &typed, int exponent)
{
    // A text that does not read as a number would count as 1, with an error of 0.
    return Factor{typed,
                  ReadDecimal(typed).value_or(1),
                  exponent,
                  {},
                  {ErrorSource{{}, Law::Rectangular, HalfUnitOfLastDigit(typed).value_or(0)}}};
}

// 1 L of 0,1 mol/L from 37 % hydrochloric acid, density 1,19, M = 36,5 g/mol.
ProductModel CommercialExample()
{
    ProductModel model;
    model.constant = 1000.0 / 100.0;
    model.factors << Typed(QStringLiteral("37"), 1) << Typed(QStringLiteral("1.19"), 1)
                  << Typed(QStringLiteral("36.5"), -1);
    // The acid holds 10 × 37 × 1.19 / 36.5 ≈ 12.06 mol/L, so about 8.29 mL must be drawn. This
    // rests on the three typed factors alone, so it must come before the glassware factors are
    // added.
    const double wanted = 0.1 * 1000 / Evaluate(model);
    QList<Glassware> usual;
    for (const Glassware &glass : GlasswareTable())
        if (glass.usual)
            usual << glass;
    // The argument of value_or is evaluated even when a tool is found, so the list of usual
    // glassware must not be empty.
    const Glassware tool = ToolFor(wanted, usual).value_or(usual.first());
    Glassware flask;
    for (const Glassware &glass : usual)
        if (glass.kind == GlassKind::Flask && glass.millilitres == 1000)
            flask = glass;
    model.factors << GlasswareFactors(
        DilutionPlan{{DilutionStep{tool, flask, DrawnWith(tool, wanted)}}}, GlassUse{});
    return model;
}

double TimedSimulation(const ProductModel &model, int draws)
{
    QElapsedTimer timer;
    timer.start();
    const std::optional<SimulationSummary> summary = Simulate(model, draws, DefaultSeed);
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    // Keep the result alive so the work is not optimised away.
    return summary ? milliseconds : -1;
}

} // namespace

QList<SimulationTiming> TimeSimulations()
{
    const ProductModel model = CommercialExample();
    QList<SimulationTiming> timings;
    for (const int draws : {100000, 1000000}) {
        QList<double> times;
        for (int round = 0; round < Rounds; ++round)
            times << TimedSimulation(model, draws);
        std::sort(times.begin(), times.end());
        timings << SimulationTiming{draws, times[times.size() / 2]};
    }
    return timings;
}
