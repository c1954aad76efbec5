/*
 * Checks the ways of reading an equivalence volume from recorded points: midpoint derivative,
 * second derivative, tangents, Gran lines and two conductivity lines. The points come from
 * published sheets or from the program's own pH and conductivity models, whose true V_E is known.
 * Most tests go through EquivalenceOf, which picks the method; others call the Gran, tangents and
 * two-lines functions directly to fix their windows or slopes. The last test feeds data that can't
 * be read and expects an empty result rather than a poor figure.
 */
#include "titration/conductivity.h"
#include "titration/derivative.h"
#include "titration/gran.h"
#include "titration/tangents.h"
#include "titration/titration.h"
#include "titration/twolines.h"

#include <QTest>

#include <cmath>

// Needed for these types to travel through test columns. VolumeWindow and its optional are two
// separate types here: the Gran rows use the optional, the two-lines rows the plain window.
Q_DECLARE_METATYPE(EquivalenceMethod)
Q_DECLARE_METATYPE(GranBranch)
Q_DECLARE_METATYPE(TitrationPoint)
Q_DECLARE_METATYPE(VolumeWindow)
Q_DECLARE_METATYPE(std::optional<VolumeWindow>)

namespace {

const AcidBaseSpecies StrongAcid{{}, 0, true};
const AcidBaseSpecies StrongBase{{}, 0, false};

// Pairs the lists by index and follows the volumes, so values must be at least as long. Neither
// order nor duplicates are checked, which lets the refusal rows build bad series.
QList<TitrationPoint> Points(const QList<double> &volumes, const QList<double> &values)
{
    QList<TitrationPoint> points;
    for (int i = 0; i < volumes.size(); ++i)
        points << TitrationPoint{volumes[i], values[i]};
    return points;
}

QList<double> Steps(double from, double to, double step)
{
    QList<double> volumes;
    // Each volume is computed from i rather than by repeated addition, so errors don't pile up
    // over long series. The 1e-9 keeps the end point, such as 21 in Steps(19.2, 21, 0.2), when the
    // sum lands just above it. Rounding to 0,001 mL then gives clean volumes; a step finer than
    // that would produce duplicates.
    for (int i = 0; from + i * step <= to + 1e-9; ++i)
        volumes << std::round((from + i * step) * 1000) / 1000;
    return volumes;
}

// P. Kohl's Regressi sheet: a strong acid by soda, 1 mL steps.
QList<TitrationPoint> KohlSheet()
{
    return Points(Steps(0, 25, 1), {0.99,  1.08,  1.17,  1.26,  1.36,  1.47,  1.59,  1.74,  1.93,
                                    2.24,  3.30,  11.63, 11.93, 12.10, 12.21, 12.29, 12.35, 12.40,
                                    12.45, 12.48, 12.51, 12.54, 12.57, 12.59, 12.61, 12.62});
}

// lachimie.fr: NH₃ by HCl 0,1 mol/L followed by conductivity (mS·cm⁻¹).
QList<TitrationPoint> AmmoniaByConductivity()
{
    return Points(Steps(3, 25, 1), {7.86,  8.93,  10.11, 11.29, 12.5,  13.73, 14.94, 16.17,
                                    17.26, 18.52, 19.68, 20.94, 22.04, 23.01, 23.74, 25.92,
                                    29.48, 32.91, 36.61, 40,    43.48, 47.12, 50.7});
}

// 20 mL of acetic acid 0,10065 mol/L (pKa 4,76) by NaOH 0,100 (V_E 20,13 mL), recorded the way
// a lab sheet asks, the pH rounded to 0,01 unless exact.
QList<TitrationPoint> SampledAcetic(bool rounded)
{
    // The steps narrow to 0,2 mL around the jump. The ranges must join without sharing a volume
    // (18 then 18,5; 19 then 19,2), because EquivalenceOf is expected to refuse repeated volumes.
    const QList<double> volumes = Steps(0, 18, 1) + Steps(18.5, 19, 0.5) + Steps(19.2, 21, 0.2)
                                  + Steps(21.5, 22, 0.5) + Steps(23, 28, 1);
    QList<TitrationPoint> points;
    for (const double volume : volumes) {
        const double pH =
            TitrationPH(AcidBaseSpecies{{4.76}, 0, true}, 0.10065, 20, 0, StrongBase, 0.1, volume);
        points << TitrationPoint{volume, rounded ? std::round(pH * 100) / 100 : pH};
    }
    return points;
}

// HCl 0,0100 mol/L, 20,0 mL, by NaOH 0,0100, with that much water: σ every mL to 30.
QList<TitrationPoint> ModelConductimetry(double water)
{
    const ConductingSpecies hydrochloric{StrongAcid, {0, LambdaOf(QStringLiteral("Cl⁻"))}, 0, 0};
    const ConductingSpecies soda{StrongBase, {0, 0}, 1, LambdaOf(QStringLiteral("Na⁺"))};
    QList<TitrationPoint> points;
    for (const double volume : Steps(0, 30, 1)) {
        points << TitrationPoint{
            volume, TitrationConductivity(hydrochloric, 0.01, 20, water, soda, 0.01, volume)};
    }
    return points;
}

} // namespace

class TestTitrationEquivalence : public QObject
{
    Q_OBJECT

private slots:
    void methods_data();
    void methods();
    void gran_data();
    void gran();
    void tangentsSensitivity();
    void twoLinesOnWindows_data();
    void twoLinesOnWindows();
    void lachimieLines();
    void denseExactCurve_data();
    void denseExactCurve();
    void slopePeaksOfAPolyacid();
    void refusals_data();
    void refusals();
};

void TestTitrationEquivalence::methods_data()
{
    QTest::addColumn<QList<TitrationPoint>>("points");
    QTest::addColumn<EquivalenceMethod>("method");
    QTest::addColumn<double>("initialVolume");
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("tolerance");
    // A negative value here means the row doesn't check the uncertainty.
    QTest::addColumn<double>("uncertainty");
    QTest::addColumn<double>("uncertaintyTolerance");

    // The central difference would land on 10,0, a recorded volume.
    QTest::newRow("Kohl: midpoint derivative")
        << KohlSheet() << EquivalenceMethod::Derivative << 0.0 << 10.5 << 1e-12 << 0.289 << 5e-4;
    // The slopes around the jump are 1,06 at 9,5 mL, 8,33 at 10,5 and 0,30 at 11,5. The second
    // derivative is thus +7,27 at 10 mL and −8,03 at 11 mL, and crosses zero at 10 + 7,27/15,30 =
    // 10,47516.
    QTest::newRow("Kohl: second derivative") << KohlSheet() << EquivalenceMethod::SecondDerivative
                                             << 0.0 << 10.47516 << 5e-6 << 0.289 << 5e-4;
    QTest::newRow("Kohl: tangents")
        << KohlSheet() << EquivalenceMethod::Tangents << 0.0 << 10.465 << 5e-4 << 0.289 << 5e-4;
    // Gran's functions contain the total volume V₀ + V, so this method needs the real starting
    // volume where the rows above pass 0.
    QTest::newRow("Kohl: Gran after, V₀ 10 mL")
        << KohlSheet() << EquivalenceMethod::Gran << 10.0 << 10.088 << 5e-4 << -1.0 << 0.0;
    // The steepest step runs from 20,0 to 20,2 mL. The reading is its middle, with the step taken
    // as a rectangular distribution: u = 0,2/(2√3) = 0,058 mL, which covers the 0,03 mL missing to
    // 20,13.
    QTest::newRow("sampled acetic: midpoint")
        << SampledAcetic(true) << EquivalenceMethod::Derivative << 0.0 << 20.100 << 5e-4
        << 0.2 / (2 * std::sqrt(3.0)) << 1e-12;
    QTest::newRow("sampled acetic: second derivative")
        << SampledAcetic(true) << EquivalenceMethod::SecondDerivative << 0.0 << 20.103 << 5e-4
        << -1.0 << 0.0;
    QTest::newRow("sampled acetic: tangents") << SampledAcetic(true) << EquivalenceMethod::Tangents
                                              << 0.0 << 20.106 << 5e-4 << -1.0 << 0.0;
    // Rounding the pH to 0,01 moves Gran's reading by its own u: 20,112 (u 0,035) for 20,13.
    QTest::newRow("sampled acetic: Gran after") << SampledAcetic(true) << EquivalenceMethod::Gran
                                                << 20.0 << 20.13 << 0.035 << 0.035 << 5e-4;
    QTest::newRow("exact acetic: Gran after") << SampledAcetic(false) << EquivalenceMethod::Gran
                                              << 20.0 << 20.1300 << 5e-5 << -1.0 << 0.0;
    QTest::newRow("lachimie: two lines, automatic")
        << AmmoniaByConductivity() << EquivalenceMethod::TwoLines << 0.0 << 17.890 << 5e-4 << 0.025
        << 5e-4;
    // V₀ = 20 turns on the dilution correction, which makes both branches straight, so the lines
    // meet at 20 mL to within 5e-5.
    QTest::newRow("model σ, corrected: two lines")
        << ModelConductimetry(0) << EquivalenceMethod::TwoLines << 20.0 << 20.0 << 5e-5 << -1.0
        << 0.0;
}

void TestTitrationEquivalence::methods()
{
    QFETCH(QList<TitrationPoint>, points);
    QFETCH(EquivalenceMethod, method);
    QFETCH(double, initialVolume);
    QFETCH(double, volume);
    QFETCH(double, tolerance);
    QFETCH(double, uncertainty);
    QFETCH(double, uncertaintyTolerance);

    const std::optional<EquivalenceReading> reading = EquivalenceOf(points, method, initialVolume);
    QVERIFY(reading);
    QVERIFY2(std::fabs(reading->volume - volume) <= tolerance,
             qPrintable(QString::number(reading->volume, 'f', 6)));
    if (uncertainty >= 0) {
        QVERIFY2(std::fabs(reading->uncertainty - uncertainty) <= uncertaintyTolerance,
                 qPrintable(QString::number(reading->uncertainty, 'f', 6)));
    }
    // Deterministic: the same points give the same figures.
    const std::optional<EquivalenceReading> again = EquivalenceOf(points, method, initialVolume);
    // On doubles QCOMPARE is a fuzzy comparison, so this accepts a relative difference of about
    // 10⁻¹².
    QCOMPARE(again->volume, reading->volume);
    QCOMPARE(again->uncertainty, reading->uncertainty);
}

void TestTitrationEquivalence::gran_data()
{
    QTest::addColumn<QList<TitrationPoint>>("points");
    QTest::addColumn<double>("initialVolume");
    QTest::addColumn<GranBranch>("branch");
    QTest::addColumn<std::optional<VolumeWindow>>("window");
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("uncertainty");

    // An empty optional leaves the choice of the window to GranOf.
    const std::optional<VolumeWindow> byDefault;
    // The optional is spelled out because a column takes exactly its declared type. Before V_E a
    // strong acid makes (V₀ + V)·10^−pH a falling line: 13 × 10^−1,26 = 0,714 at 3 mL and 19 ×
    // 10^−2,24 = 0,109 at 9 mL point to zero near 10,08 mL.
    QTest::newRow("Kohl: before, strong acid, 3–9 mL")
        << KohlSheet() << 10.0 << GranBranch::BeforeStrong
        << std::optional<VolumeWindow>(VolumeWindow{3, 9}) << 10.088 << -1.0;
    // After V_E the line is (V₀ + V)·10^pH, which rises from zero at V_E. It must give the same
    // 10,088 as the points before the jump, with the given window and with the default one.
    QTest::newRow("Kohl: after, 12–25 mL")
        << KohlSheet() << 10.0 << GranBranch::After
        << std::optional<VolumeWindow>(VolumeWindow{12, 25}) << 10.088 << -1.0;
    QTest::newRow("Kohl: after, by default")
        << KohlSheet() << 10.0 << GranBranch::After << byDefault << 10.088 << -1.0;
    // For a weak acid the straight line before V_E is V·10^−pH, without V₀, because the buffer
    // ratio (V_E − V)/V doesn't depend on dilution.
    QTest::newRow("sampled acetic: before, weak acid")
        << SampledAcetic(true) << 20.0 << GranBranch::BeforeWeak << byDefault << 20.119 << 0.035;
}

void TestTitrationEquivalence::gran()
{
    QFETCH(QList<TitrationPoint>, points);
    QFETCH(double, initialVolume);
    QFETCH(GranBranch, branch);
    QFETCH(std::optional<VolumeWindow>, window);
    QFETCH(double, volume);
    QFETCH(double, uncertainty);

    const std::optional<GranReading> gran = GranOf(points, initialVolume, branch, window);
    QVERIFY(gran);
    QVERIFY2(std::fabs(gran->reading.volume - volume) <= 5e-4,
             qPrintable(QString::number(gran->reading.volume, 'f', 6)));
    if (uncertainty >= 0) {
        QVERIFY2(std::fabs(gran->reading.uncertainty - uncertainty) <= 5e-4,
                 qPrintable(QString::number(gran->reading.uncertainty, 'f', 6)));
    }
}

void TestTitrationEquivalence::tangentsSensitivity()
{
    // On recorded data the tangents' slope hardly moves V_E: 20,102 to 20,106 for k 5 to 100.
    const QList<TitrationPoint> points = SampledAcetic(true);
    for (const double ratio : {5.0, 10.0, 20.0, 50.0, 100.0}) {
        const std::optional<TangentsConstruction> tangents = TangentsOf(points, ratio);
        QVERIFY(tangents);
        QVERIFY2(tangents->reading.volume >= 20.102 - 5e-4
                     && tangents->reading.volume <= 20.106 + 5e-4,
                 qPrintable(QStringLiteral("k %1: %2").arg(ratio).arg(tangents->reading.volume)));
        // The points of contact must lie strictly on either side of V_E. Otherwise the
        // construction would have taken both tangents from the same side of the jump.
        QVERIFY(tangents->lowerTouch < tangents->reading.volume
                && tangents->reading.volume < tangents->upperTouch);
    }
}

void TestTitrationEquivalence::twoLinesOnWindows_data()
{
    QTest::addColumn<QList<TitrationPoint>>("points");
    QTest::addColumn<double>("initialVolume");
    QTest::addColumn<VolumeWindow>("before");
    QTest::addColumn<VolumeWindow>("after");
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<double>("uncertainty");

    QTest::newRow("lachimie, 3–15 and 19–25 mL")
        << AmmoniaByConductivity() << 0.0 << VolumeWindow{3, 15} << VolumeWindow{19, 25} << 17.892
        << 5e-4 << 0.032;
    // The model: dilution bends the lines unless corrected, less so with water added.
    QTest::newRow("model, corrected") << ModelConductimetry(0) << 20.0 << VolumeWindow{0, 16}
                                      << VolumeWindow{24, 30} << 20.0000 << 5e-5 << -1.0;
    // V₀ = 0 means no dilution correction. The total volume then grows from 20 to 50 mL during the
    // run, which bends both branches and pulls the crossing down to 17,098. With 200 mL of water
    // it grows only from 220 to 250 mL, and the error shrinks to 0,38 mL.
    QTest::newRow("model, uncorrected") << ModelConductimetry(0) << 0.0 << VolumeWindow{0, 16}
                                        << VolumeWindow{24, 30} << 17.098 << 5e-4 << -1.0;
    QTest::newRow("model, 100 mL of water") << ModelConductimetry(100) << 0.0 << VolumeWindow{0, 16}
                                            << VolumeWindow{24, 30} << 19.325 << 5e-4 << -1.0;
    QTest::newRow("model, 200 mL of water") << ModelConductimetry(200) << 0.0 << VolumeWindow{0, 16}
                                            << VolumeWindow{24, 30} << 19.621 << 5e-4 << -1.0;
    // V₀ counts the water too, 20 + 100 = 120 mL. With the true starting volume the correction is
    // exact again and V_E returns to 20.
    QTest::newRow("model, 100 mL of water, corrected")
        << ModelConductimetry(100) << 120.0 << VolumeWindow{0, 16} << VolumeWindow{24, 30}
        << 20.0000 << 5e-5 << -1.0;
}

void TestTitrationEquivalence::twoLinesOnWindows()
{
    QFETCH(QList<TitrationPoint>, points);
    QFETCH(double, initialVolume);
    QFETCH(VolumeWindow, before);
    QFETCH(VolumeWindow, after);
    QFETCH(double, volume);
    QFETCH(double, tolerance);
    QFETCH(double, uncertainty);

    const std::optional<TwoLinesReading> lines = TwoLinesOn(points, initialVolume, before, after);
    QVERIFY(lines);
    QVERIFY2(std::fabs(lines->reading.volume - volume) <= tolerance,
             qPrintable(QString::number(lines->reading.volume, 'f', 6)));
    if (uncertainty >= 0) {
        QVERIFY2(std::fabs(lines->reading.uncertainty - uncertainty) <= 5e-4,
                 qPrintable(QString::number(lines->reading.uncertainty, 'f', 6)));
    }
}

void TestTitrationEquivalence::lachimieLines()
{
    const QList<TitrationPoint> points = AmmoniaByConductivity();
    const std::optional<TwoLinesReading> chosen =
        TwoLinesOn(points, 0, VolumeWindow{3, 15}, VolumeWindow{19, 25});
    QVERIFY(chosen);
    QVERIFY(std::fabs(chosen->before.b - 1.1926) <= 5e-5);
    QVERIFY(std::fabs(chosen->after.b - 3.5339) <= 5e-5);
    // The split of least residual leaves out 16 and 17 mL: lines on 3–15 and 18–25 mL.
    const std::optional<TwoLinesReading> automatic = TwoLinesOf(points, 0);
    QVERIFY(automatic);
    // usedBefore and usedAfter hold indexes into points, not volumes: 3 mL is index 0 and 15 mL
    // index 12. Checking the ends shows which points the automatic split kept.
    QCOMPARE(points[automatic->usedBefore.first()].volume, 3.0);
    QCOMPARE(points[automatic->usedBefore.last()].volume, 15.0);
    QCOMPARE(points[automatic->usedAfter.first()].volume, 18.0);
    QCOMPARE(points[automatic->usedAfter.last()].volume, 25.0);
}

void TestTitrationEquivalence::denseExactCurve_data()
{
    QTest::addColumn<EquivalenceMethod>("method");

    QTest::newRow("derivative") << EquivalenceMethod::Derivative;
    QTest::newRow("second derivative") << EquivalenceMethod::SecondDerivative;
    QTest::newRow("tangents") << EquivalenceMethod::Tangents;
    QTest::newRow("Gran") << EquivalenceMethod::Gran;
}

void TestTitrationEquivalence::denseExactCurve()
{
    QFETCH(EquivalenceMethod, method);

    // Every method reads the exact curve, every 0,02 mL, within 0,01 mL of V_E = 20,13.
    QList<TitrationPoint> points;
    // The 0,02 mL grid puts 20,13 in the middle of the step from 20,12 to 20,14. The midpoint
    // derivative must therefore find exactly that step: the middle of a neighbouring one is 0,02
    // mL away and fails the 0,01 limit.
    for (const double volume : Steps(0, 28, 0.02)) {
        points << TitrationPoint{volume, TitrationPH(AcidBaseSpecies{{4.76}, 0, true}, 0.10065, 20,
                                                     0, StrongBase, 0.1, volume)};
    }
    const std::optional<EquivalenceReading> reading = EquivalenceOf(points, method, 20);
    QVERIFY(reading);
    QVERIFY2(std::fabs(reading->volume - 20.13) < 0.01,
             qPrintable(QString::number(reading->volume)));
}

void TestTitrationEquivalence::slopePeaksOfAPolyacid()
{
    // H₃PO₄ 0,05 mol/L, 20 mL, by NaOH 0,1: two jumps, at 10 and 20 mL.
    QList<TitrationPoint> points;
    for (const double volume : Steps(0, 30, 0.5)) {
        points << TitrationPoint{volume, TitrationPH(AcidBaseSpecies{{2.15, 7.20, 12.35}, 0, true},
                                                     0.05, 20, 0, StrongBase, 0.1, volume)};
    }
    // The third acidity ends at 30 mL, where the series stops, and is too weak (pKa 12,35) to make
    // a jump, so two peaks are expected from three pKa.
    const QList<int> peaks = SlopePeaks(points);
    // The count comes first because the next lines read peaks[0] and peaks[1].
    QCOMPARE(peaks.size(), 2);
    // A peak is an index into MidpointSlopes, not into points. With 0,5 mL steps the midpoints
    // nearest 10 are 9,75 and 10,25; the next ones, 0,75 mL away, would fail.
    QVERIFY(std::fabs(MidpointSlopes(points)[peaks[0]].volume - 10) < 0.5);
    QVERIFY(std::fabs(MidpointSlopes(points)[peaks[1]].volume - 20) < 0.5);
}

void TestTitrationEquivalence::refusals_data()
{
    QTest::addColumn<QList<TitrationPoint>>("points");
    QTest::addColumn<EquivalenceMethod>("method");
    QTest::addColumn<double>("initialVolume");

    // The steepest step is the first one here and the last one in jumpLast, so one side of the
    // jump has no points to show where it begins or ends.
    const QList<TitrationPoint> jumpFirst = Points({0, 1, 2, 3, 4}, {2, 9, 10, 10.5, 10.8});
    const QList<TitrationPoint> jumpLast = Points({0, 1, 2, 3, 4}, {2, 2.5, 2.8, 3, 10});
    const QList<TitrationPoint> twoPoints = Points({0, 1}, {2, 9});
    // The volume 1 appears twice with different values, which would make a step of zero width and
    // an infinite slope. In the next series the volume goes back from 2 to 1.
    const QList<TitrationPoint> repeated = Points({0, 1, 1, 2, 3}, {2, 3, 9, 10, 11});
    const QList<TitrationPoint> decreasing = Points({0, 2, 1, 3, 4}, {2, 3, 9, 10, 11});
    QList<TitrationPoint> notANumber = KohlSheet();
    notANumber[5].value = qQNaN();
    for (const EquivalenceMethod method :
         {EquivalenceMethod::Derivative, EquivalenceMethod::SecondDerivative,
          EquivalenceMethod::Tangents, EquivalenceMethod::Gran}) {
        // The method's number is added to the row names to tell apart the rows this loop creates
        // for the same data.
        const QByteArray name = QByteArray::number(int(method));
        // V₀ is 10 throughout the loop, so that Gran has a starting volume and must refuse these
        // series for their points, not for a missing V₀.
        QTest::newRow("jump at the first step " + name) << jumpFirst << method << 10.0;
        QTest::newRow("jump at the last step " + name) << jumpLast << method << 10.0;
        QTest::newRow("two points " + name) << twoPoints << method << 10.0;
        QTest::newRow("a repeated volume " + name) << repeated << method << 10.0;
        QTest::newRow("a decreasing volume " + name) << decreasing << method << 10.0;
        QTest::newRow("nan " + name) << notANumber << method << 10.0;
    }
    // A V₀ of 0 is refused for Gran, whereas two lines accept it as uncorrected.
    QTest::newRow("Gran without V₀") << KohlSheet() << EquivalenceMethod::Gran << 0.0;
    // The jump lies between 10 and 11 mL, which leaves at most three points after it for the line.
    QTest::newRow("Gran, too few points after V_E")
        << Points(Steps(0, 13, 1),
                  QList<double>{1, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 2, 2.5, 11, 11.5, 11.7})
        << EquivalenceMethod::Gran << 10.0;
    // σ on one straight line with scatter: no break to read.
    QTest::newRow("two lines, no break") << Points(
        Steps(1, 12, 1), {1.02, 1.99, 3.01, 3.98, 5.03, 6.0, 6.97, 8.02, 9.0, 9.99, 11.01, 12.0})
                                         << EquivalenceMethod::TwoLines << 0.0;
    // These points break cleanly at 4 mL, between 8 − V and 2V − 4, so the refusal can't come from
    // a missing break: seven points are too few for this method.
    QTest::newRow("two lines, seven points")
        << Points(Steps(1, 7, 1), {7, 6, 5, 4, 6, 8, 10}) << EquivalenceMethod::TwoLines << 0.0;
}

void TestTitrationEquivalence::refusals()
{
    QFETCH(QList<TitrationPoint>, points);
    QFETCH(EquivalenceMethod, method);
    QFETCH(double, initialVolume);

    // A refusal is an empty optional, so one check serves the whole table.
    QVERIFY(!EquivalenceOf(points, method, initialVolume));
}

QTEST_APPLESS_MAIN(TestTitrationEquivalence)
#include "test_titrationequivalence.moc"
