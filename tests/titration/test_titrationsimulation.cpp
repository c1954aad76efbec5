/*
 * Checks the Monte Carlo simulation of a titration and the statistics of a class's results. The
 * simulation is compared with the propagation formula on the worked case, then run on a recorded
 * curve whose equivalence volume is read again at each draw. Seeds are fixed, so a run gives the
 * same figures each time and the limits cannot fail by chance.
 */
#include "metrology/glassware.h"
#include "titration/budget.h"
#include "titration/classresults.h"
#include "titration/simulation.h"
#include "titration/titrationcurve.h"

#include "workedcase.h"

#include <QTest>

#include <cmath>

namespace {} // namespace

class TestTitrationSimulation : public QObject
{
    Q_OBJECT

private slots:
    void colourEndPointAgreesWithThePropagation();
    void curveMethodRerunEachDraw();
    void sameSeedSameFigures();
    void stopsWhenAsked();
    void classResults_data();
    void classResults();
};

void TestTitrationSimulation::colourEndPointAgreesWithThePropagation()
{
    // The worked case: u = 2,997·10⁻⁴ mol/L by the formula; 10⁵ draws agree within 2 %.
    const TitrationBudgetInput input = WorkedCase();
    const auto simulation = SimulateTitration(
        TitrationSimulationInput{TitrationModel(input), {}, 0, EquivalenceMethod::Derivative, 0},
        100000, 2019);
    QVERIFY(simulation);
    QCOMPARE(simulation->refused, 0);
    QCOMPARE(simulation->summary.draws, 100000);
    // The mean of 10⁵ draws scatters by about 2.997e-4/316 = 9.5e-7, so 5e-6 leaves five times
    // that. The standard deviation scatters by about 0.2 %, against the 2 % allowed.
    QVERIFY(std::fabs(simulation->summary.mean - 0.075) < 5e-6);
    QVERIFY2(std::fabs(simulation->summary.standardDeviation / 2.997e-4 - 1) < 0.02,
             qPrintable(QString::number(simulation->summary.standardDeviation)));
}

void TestTitrationSimulation::curveMethodRerunEachDraw()
{
    // V_E read on 20 mL of acetic acid by soda, 0,1 mol/L both, pH known to 0,05: the draws
    // of the curve spread V_E, and C_A with it, around 0,1 mol/L.
    const TitrationCurve curve{{{4.76}, 0, true}, 0.1, 20, 0, {{}, 0, false}, 0.1};
    // Volumes must increase: whole millilitres to 18, then steps of 0.2 from 18.2 to 22.0 around
    // the equivalence at 20, then whole ones again. Counting in integer tenths keeps rounding
    // errors from adding up.
    QList<double> volumes;
    for (int v = 0; v <= 18; ++v)
        volumes << v;
    for (int t = 182; t <= 220; t += 2)
        volumes << t / 10.0;
    for (int v = 23; v <= 28; ++v)
        volumes << v;
    // Inputs without any error: only the recorded points spread C_A.
    ProductModel exact;
    // C_A = C_B·V_E/V_A, the third number being the exponent of the factor. The 20 given for V_E
    // is replaced in each draw by the volume read on the curve.
    exact.factors = {Factor{QStringLiteral("C_B"), 0.1, 1, {}, {}},
                     Factor{QStringLiteral("V_E"), 20, 1, {}, {}},
                     Factor{QStringLiteral("V_A"), 20, -1, {}, {}}};
    const TitrationSimulationInput withoutNoise{exact, curve.sampled(volumes), 0.0,
                                                EquivalenceMethod::SecondDerivative, 20};
    // The two inputs differ only by the error on the pH, and the runs share draws and seed, so any
    // spread comes from that error.
    TitrationSimulationInput noisy = withoutNoise;
    noisy.valueUncertainty = 0.05;
    const auto quiet = SimulateTitration(withoutNoise, 20000, 7);
    const auto spread = SimulateTitration(noisy, 20000, 7);
    QVERIFY(quiet && spread);
    // The method's own reading of the exact points, every draw.
    const double read =
        0.1 * EquivalenceOf(curve.sampled(volumes), EquivalenceMethod::SecondDerivative, 20)->volume
        / 20;
    // Without noise each draw repeats the same reading, so the mean equals it and the spread is
    // exactly zero. It is compared with the method's own reading because this may differ slightly
    // from 20 mL.
    QVERIFY(std::fabs(quiet->summary.mean - read) < 1e-12);
    QCOMPARE(quiet->summary.standardDeviation, 0.0);
    QVERIFY(std::fabs(spread->summary.mean - 0.1) < 5e-4);
    QVERIFY(spread->summary.standardDeviation > 0);
    QVERIFY(spread->summary.standardDeviation < 1e-3);
}

void TestTitrationSimulation::sameSeedSameFigures()
{
    const TitrationSimulationInput input{
        TitrationModel(WorkedCase()), {}, 0, EquivalenceMethod::Derivative, 0};
    const auto first = SimulateTitration(input, 1000, 42);
    const auto second = SimulateTitration(input, 1000, 42);
    const auto other = SimulateTitration(input, 1000, 43);
    // The same seed must give the same figures again, while seed 43 must change the mean;
    // otherwise the seed would not be reaching the draws.
    QCOMPARE(first->summary.mean, second->summary.mean);
    QCOMPARE(first->summary.standardDeviation, second->summary.standardDeviation);
    QVERIFY(first->summary.mean != other->summary.mean);
}

void TestTitrationSimulation::stopsWhenAsked()
{
    const TitrationSimulationInput input{
        TitrationModel(WorkedCase()), {}, 0, EquivalenceMethod::Derivative, 0};
    // A callback that returns false stops the run, and the result is then empty rather than a
    // summary of the draws already made.
    QVERIFY(!SimulateTitration(input, 100000, 1, [](int) { return false; }));
}

void TestTitrationSimulation::classResults_data()
{
    QTest::addColumn<QList<double>>("volumes");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("uncertainty");

    // The deviations from 15.05 are 0.05 and 0.15, twice each: √(0.05/3) = 0.1290994. Dividing by
    // √4 gives the uncertainty of the mean.
    QTest::newRow("four groups") << QList<double>{15.0, 15.2, 14.9, 15.1} << true << 15.05
                                 << 0.1290994 / 2;
    // With one result, n − 1 is zero and there is no spread to estimate, so nothing is returned.
    // The two zeros only fill the columns.
    QTest::newRow("one result: no type A") << QList<double>{15.0} << false << 0.0 << 0.0;
}

void TestTitrationSimulation::classResults()
{
    QFETCH(QList<double>, volumes);
    QFETCH(bool, read);
    QFETCH(double, mean);
    QFETCH(double, uncertainty);

    const std::optional<ClassResults> results = ClassResultsOf(volumes);
    QCOMPARE(results.has_value(), read);
    // The mean and uncertainty exist only when there is a result to read.
    if (read) {
        QVERIFY(std::fabs(results->mean - mean) < 1e-12);
        QVERIFY(std::fabs(results->uncertainty - uncertainty) < 5e-8);
    }
}

QTEST_APPLESS_MAIN(TestTitrationSimulation)
#include "test_titrationsimulation.moc"
