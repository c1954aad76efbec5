/*
 * Compares a Monte Carlo simulation of a product model with the analytic propagation of the same
 * model. Propagate supplies the expected value and uncertainty, and Simulate must reproduce them
 * from random draws, along with a 95 % interval and a histogram. Seeds are fixed, so the
 * statistical tolerances give the same verdict on repeated runs. The remaining cases cover
 * repeatability, histogram edges, models without spread, and the progress callback that can stop a
 * run and leave it without a summary.
 */
#include "workedexamples.h"

#include "metrology/simulation.h"

#include <QTest>

#include <cmath>
#include <numeric>

Q_DECLARE_METATYPE(ProductModel)
Q_DECLARE_METATYPE(Law)

class TestSimulation : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithTheFormula_data();
    void agreesWithTheFormula();
    void intervalOfEachLaw_data();
    void intervalOfEachLaw();
    void sameSeedSameFigures();
    void histogramHoldsEveryDraw();
    void modelWithoutUncertainty();
    void progress();
    void stoppedByProgress_data();
    void stoppedByProgress();
};

namespace {

// The mean of n draws scatters by u / √n, about 0.003 u here, and the standard deviation by about
// 0.2 %. The 1 % tolerances below rest on this count, so lowering it can make them fail.
constexpr int Draws = 100000;

// With a constant of 1 and an exponent of 1, the result is the source's own distribution centred
// on 100, which lets a test look at one law alone.
ProductModel OneSource(Law law, double width)
{
    return ProductModel{1,
                        {Factor{QStringLiteral("x"), 100, 1, {}, {ErrorSource{{}, law, width}}}}};
}

} // namespace

void TestSimulation::agreesWithTheFormula_data()
{
    QTest::addColumn<ProductModel>("model");

    QTest::newRow("dilution F = 10") << DilutionExample();
    QTest::newRow("solid") << SolidExample();
    QTest::newRow("commercial") << CommercialExample();
    QTest::newRow("QUAM A1") << QuamExample();
    // Drawn once per trial: drawn twice it would give 0,183 %, not 0,245 %.
    QTest::newRow("one pipette twice")
        << ProductModel{1, GlasswareFactors(OnePipetteTwicePlan(), GlassUse{})};
}

// At 10⁵ draws, mean and standard deviation within 1 % of the formula's value and u.
void TestSimulation::agreesWithTheFormula()
{
    QFETCH(ProductModel, model);

    const Propagation propagation = Propagate(model);
    const std::optional<SimulationSummary> summary = Simulate(model, Draws, DefaultSeed);
    // A failed QVERIFY leaves the function, so the optional is not read below when it is empty.
    QVERIFY(summary);
    QCOMPARE(summary->draws, Draws);
    QCOMPARE(summary->seed, DefaultSeed);
    // The allowed shift is measured in units of u, not of the value, so the same limit suits
    // models of very different size and precision.
    QVERIFY2(std::fabs(summary->mean - propagation.value) < 0.01 * propagation.uncertainty,
             qPrintable(QString::number(summary->mean - propagation.value)));
    QVERIFY2(std::fabs(summary->standardDeviation / propagation.uncertainty - 1) < 0.01,
             qPrintable(QString::number(summary->standardDeviation / propagation.uncertainty)));
    QVERIFY(summary->low95 < propagation.value && propagation.value < summary->high95);
}

// The 95 % interval in units of u: ±1,65 u for a flat law (GUM S1), 1,90 u triangular, 1,96 u
// normal.
void TestSimulation::intervalOfEachLaw_data()
{
    QTest::addColumn<Law>("law");
    QTest::addColumn<double>("halfWidth");

    // For half-width a, the central 95 % of a flat law reaches 0.95 a and u = a / √3, so the ratio
    // is 0.95 × √3 ≈ 1.645.
    QTest::newRow("rectangular") << Law::Rectangular << 0.95 * std::sqrt(3.0);
    // Beyond c on both sides a triangular law leaves (1 - c/a)². Setting this to 0.05 gives c =
    // 0.776 a, and with u = a / √6 the ratio is about 1.90.
    QTest::newRow("triangular") << Law::Triangular << (1 - std::sqrt(0.05)) * std::sqrt(6.0);
    QTest::newRow("normal") << Law::Normal << 1.959964;
}

void TestSimulation::intervalOfEachLaw()
{
    QFETCH(Law, law);
    QFETCH(double, halfWidth);

    const ProductModel model = OneSource(law, 0.1);
    // Dividing by the analytic u makes the measured half-width independent of the width 0.1 chosen
    // above.
    const double u = Propagate(model).uncertainty;
    const SimulationSummary summary = Simulate(model, Draws, DefaultSeed).value();
    QVERIFY(std::fabs(summary.standardDeviation / u - 1) < 0.01);
    const double measured = (summary.high95 - summary.low95) / 2 / u;
    QVERIFY2(std::fabs(measured / halfWidth - 1) < 0.01, qPrintable(QString::number(measured)));
    // Each end is known to about 0,01 u at 10⁵ draws.
    QVERIFY(std::fabs((summary.high95 + summary.low95) / 2 - 100) < 0.03 * u);
}

void TestSimulation::sameSeedSameFigures()
{
    const ProductModel model = QuamExample();
    const SimulationSummary first = Simulate(model, 20000, 7, 25).value();
    const SimulationSummary again = Simulate(model, 20000, 7, 25).value();
    // Plain == is used because repeated runs must agree to the last bit, while QCOMPARE would
    // accept a tiny difference between doubles.
    QVERIFY(first.mean == again.mean);
    QVERIFY(first.standardDeviation == again.standardDeviation);
    QVERIFY(first.low95 == again.low95 && first.high95 == again.high95);
    QVERIFY(first.histogram.low == again.histogram.low);
    QVERIFY(first.histogram.high == again.histogram.high);
    QCOMPARE(first.histogram.counts, again.histogram.counts);

    // Only the seed differs, 8 instead of 7, which proves that it really reaches the generator.
    const SimulationSummary other = Simulate(model, 20000, 8, 25).value();
    QVERIFY(other.mean != first.mean);
    QVERIFY(other.histogram.counts != first.histogram.counts);
}

void TestSimulation::histogramHoldsEveryDraw()
{
    const ProductModel model = OneSource(Law::Rectangular, 0.1);
    // 12345 draws do not divide evenly into 7 or 40 bins, nor into the blocks of 10000 seen in
    // progress(), so a lost remainder would show in the sum.
    for (const int bins : {1, 7, 40}) {
        const SimulationSummary summary = Simulate(model, 12345, DefaultSeed, bins).value();
        const Histogram &histogram = summary.histogram;
        QCOMPARE(histogram.counts.size(), bins);
        QCOMPARE(std::accumulate(histogram.counts.begin(), histogram.counts.end(), 0), 12345);
        // The smallest draw in the first bin, the largest in the last.
        QVERIFY(histogram.counts.first() > 0);
        // The largest draw belongs inside the last bin; an index computed straight from its
        // position could fall one past the end.
        QVERIFY(histogram.counts.last() > 0);
        QVERIFY(histogram.low <= summary.low95 && summary.high95 <= histogram.high);
        // The width 0.1 is a half-width, so draws lie between 99.9 and 100.1.
        QVERIFY(histogram.low >= 99.9 && histogram.high < 100.1);
    }
    // A flat law fills its bins evenly: each within 10 % of the mean count.
    const SimulationSummary flat = Simulate(model, Draws, DefaultSeed, 10).value();
    for (const int count : flat.histogram.counts)
        QVERIFY2(std::abs(count - Draws / 10) < Draws / 100, qPrintable(QString::number(count)));
}

void TestSimulation::modelWithoutUncertainty()
{
    // Both ways of having no uncertainty are present: a factor without sources and a source of
    // width 0. Each draw is then 2 × 0.5 / 4 = 0.25.
    const ProductModel model{
        2,
        {Factor{QStringLiteral("pureté"), 0.5, 1, {}, {}},
         Factor{QStringLiteral("volume"), 4, -1, {}, {ErrorSource{{}, Law::Normal, 0}}}}};
    const SimulationSummary summary = Simulate(model, 2, DefaultSeed, 5).value();
    QCOMPARE(summary.mean, 0.25);
    QCOMPARE(summary.standardDeviation, 0.0);
    QCOMPARE(summary.low95, 0.25);
    QCOMPARE(summary.high95, 0.25);
    // The lowest and highest draws coincide, so the range to divide into bins is empty. Both draws
    // must go into the first bin, without a division by zero.
    QCOMPARE(summary.histogram.counts, (QList<int>{2, 0, 0, 0, 0}));
}

void TestSimulation::progress()
{
    QList<int> calls;
    const std::optional<SimulationSummary> summary =
        Simulate(QuamExample(), 25000, DefaultSeed, 40, [&calls](int done) {
            calls << done;
            return true;
        });
    QVERIFY(summary);
    // The callback receives the number of draws done, every 10000 and once more at the end, where
    // the last block has only 5000.
    QCOMPARE(calls, (QList<int>{10000, 20000, 25000}));
}

void TestSimulation::stoppedByProgress_data()
{
    QTest::addColumn<int>("stopAt");

    QTest::newRow("at the first call") << 10000;
    // Refusing at the last call still discards the result, although all 25000 draws are done by
    // then.
    QTest::newRow("at the last call") << 25000;
}

void TestSimulation::stoppedByProgress()
{
    QFETCH(int, stopAt);

    int lastCall = 0;
    const std::optional<SimulationSummary> summary =
        Simulate(QuamExample(), 25000, DefaultSeed, 40, [&](int done) {
            lastCall = done;
            return done < stopAt;
        });
    QVERIFY(!summary);
    // The last count seen equals stopAt, so no call follows the one that returned false.
    QCOMPARE(lastCall, stopAt);
}

QTEST_APPLESS_MAIN(TestSimulation)
#include "test_simulation.moc"
