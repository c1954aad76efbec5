/*
 * Checks a calibration engine against numeric reference cases: line fitting, reading a
 * concentration back with its uncertainty, writing results in French, colour scales, warnings,
 * random resampling and plans for preparing standards. The helpers in the unnamed namespace turn
 * short lists of numbers into inputs, and the tests pass these to the engine and compare the
 * outcome within a relative tolerance. The same data sets serve several tests, so a figure
 * computed in one, such as cadmium's 0,017845, is the reference value in another. The tests share
 * no mutable state and can run in any order.
 */
#include "calibration/assay.h"
#include "calibration/assaywriting.h"
#include "calibration/rangeplan.h"
#include "calibration/resampling.h"
#include "metrology/resultwriting.h"
#include "metrology/typednumber.h"

#include <QTest>

#include <cmath>
#include <functional>

namespace {

using Points = QList<CalibrationPoint>;

// Spreads the readings evenly over the concentrations, in order. Integer division picks the
// concentration: with 5 values of x and 15 of y, readings 0 to 2 get x[0] and reading 8 gets x[8 ·
// 5 / 15] = x[2]. The size of y should be a multiple of that of x, or some concentrations get more
// readings than others.
Points PointsOf(const QList<double> &x, const QList<double> &y)
{
    Points points;
    for (qsizetype i = 0; i < y.size(); ++i)
        points << CalibrationPoint{x[i * x.size() / y.size()], y[i]};
    return points;
}

// QUAM A5: cadmium, five standards read three times each.
Points Cadmium()
{
    return PointsOf({0.1, 0.3, 0.5, 0.7, 0.9},
                    {0.028, 0.029, 0.029, 0.084, 0.083, 0.081, 0.135, 0.131, 0.133, 0.180, 0.181,
                     0.183, 0.215, 0.230, 0.216});
}

Points Massart()
{
    return PointsOf({0, 10, 20, 30, 40, 50}, {4.0, 21.2, 44.6, 61.8, 78.0, 105.2});
}

Points Din32645()
{
    // Ten evenly spaced concentrations, from 0,05 to 0,50, with one reading each.
    QList<double> x;
    for (int i = 1; i <= 10; ++i)
        x << 0.05 * i;
    return PointsOf(x, {3060, 3522, 3707, 4280, 5058, 5510, 5703, 6205, 7156, 7178});
}

// The blank is the point (0, 0). It adds nothing to the sums of a fit through the origin, but it
// counts as a point and so changes s.
Points Permanganate(bool withBlank = true)
{
    Points points =
        PointsOf({0, 2e-5, 4e-5, 8e-5, 10e-5, 20e-5}, {0, 0.057, 0.085, 0.185, 0.210, 0.430});
    if (!withBlank)
        points.removeFirst();
    return points;
}

// The reading at zero concentration is 1000, not 0, which makes this the set to refuse for a line
// through the origin.
Points Density()
{
    return PointsOf({0, 30, 45, 60}, {1000, 1018, 1026, 1036});
}

// The tolerance is a fraction of the expected value, so an expected value of 0 would demand exact
// equality. QFAIL returns from this helper only: the failure is recorded and the calling test goes
// on to its next line. Optionals are therefore checked with QVERIFY in the test itself before they
// are dereferenced.
void Near(double actual, double expected, double relative, const char *what)
{
    if (std::fabs(actual - expected) > std::fabs(expected) * relative)
        QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3")
                             .arg(QString::fromLatin1(what))
                             .arg(actual, 0, 'g', 10)
                             .arg(expected, 0, 'g', 10)));
}

// Fields not set here keep their defaults; tests that need a dilution or common errors add them to
// the result.
AssayInput InputOf(const Points &points, const QList<double> &sample,
                   FitModel model = FitModel::Affine, ReadingKind kind = ReadingKind::Absorbance)
{
    AssayInput input;
    input.points = points;
    input.sampleReadings = sample;
    input.model = model;
    input.kind = kind;
    return input;
}

QList<double> Repeated(double y, int m)
{
    return QList<double>(m, y);
}

// The match is case-sensitive and on any part of the text, so rewording a warning in the engine
// can break a row here.
bool HasWarning(const Assay &assay, const QString &part)
{
    for (const QString &warning : assay.warnings)
        if (warning.contains(part))
            return true;
    return false;
}

// From a 1,00·10⁻³ stock, from 1,0·10⁻⁴ to highest, into 50 mL flasks, with the glassware kept.
PlanRequest RangeOf(double highest, int count, const std::function<bool(const Glassware &)> &keep)
{
    PlanRequest request;
    request.stock = 1e-3;
    request.lowest = 1e-4;
    request.highest = highest;
    request.count = count;
    // The 50 mL flask is set whatever keep answers, so a filter that accepts pipettes only still
    // leaves the plan a flask to fill.
    for (const Glassware &glassware : GlasswareTable()) {
        if (keep(glassware))
            request.atHand << glassware;
        if (glassware.kind == GlassKind::Flask && glassware.millilitres == 50)
            request.flask = glassware;
    }
    return request;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name without the suffix, which then runs once per row.
class CalibrationEngineTest : public QObject
{
    Q_OBJECT

private slots:
    void cadmiumFit();
    void readBack_data();
    void readBack();
    void permanganateThroughOrigin();
    void unitAndOrderDoNotMatter();
    void commonErrorsAndDilution();
    void writings_data();
    void writings();
    void colourScale_data();
    void colourScale();
    void warnings_data();
    void warnings();
    void resamplingMatchesFormula();
    void resamplingIsReproducible();
    void planFromGlassware_data();
    void planFromGlassware();
    void planThatCannotBeMade();
    void successiveDilutionsChainTheirErrors();
};

void CalibrationEngineTest::cadmiumFit()
{
    const std::optional<LineFit> fit = FitLine(Cadmium(), FitModel::Affine);
    QVERIFY(fit);
    Near(fit->b, 0.241000, 1e-6, "b");
    Near(fit->a, 0.008700, 1e-5, "a");
    Near(fit->s, 0.0054856, 1e-4, "s");
    Near(fit->ub, 0.0050077, 1e-4, "u(b)");
    Near(fit->ua, 0.0028767, 1e-4, "u(a)");
    // The covariance of a and b is -x̄·s²/Sxx; divided by u(a)·u(b) it gives their correlation.
    // Here x̄ = 0,5 and Sxx = 1,2, so -1,254e-5 / 1,4406e-5 = -0,870. It is negative because the
    // mean concentration is positive: a steeper line cuts the axis lower.
    Near(-fit->meanX * fit->s * fit->s / fit->sxx / (fit->ua * fit->ub), -0.87039, 1e-4, "corr");
    Near(fit->rSquared, 0.994418, 1e-6, "R²");
    QCOMPARE(fit->n, 15);
}

// The expected values follow x0 = (y0 - a) / b and u = (s/b)·√(1/m + 1/n + (x0 - x̄)²/Sxx), with m
// sample readings and n points. For cadmium, y0 = 0,0714 gives 0,0627 / 0,241 = 0,260166, and u =
// 0,022762·√(1/2 + 1/15 + 0,0479) = 0,017845.
void CalibrationEngineTest::readBack_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<QList<double>>("sample");
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("u");
    QTest::newRow("O1 cadmium, two readings")
        << Cadmium() << QList<double>{0.0712, 0.0716} << 0.260166 << 0.017845;
    QTest::newRow("O2 y0 = 15, m = 1") << Massart() << Repeated(15, 1) << 6.093810 << 1.767278;
    // Five readings instead of one leave x0 unchanged and only shrink the 1/m term, from 1 to 0,2.
    QTest::newRow("O2 y0 = 15, m = 5") << Massart() << Repeated(15, 5) << 6.093810 << 1.140477;
    // This x0 lies as far above the mean concentration, 25, as the one for y0 = 15 lies below it
    // (18,9 each way), hence nearly the same u.
    QTest::newRow("O2 y0 = 90, m = 1") << Massart() << Repeated(90, 1) << 43.939831 << 1.767747;
    QTest::newRow("O2 y0 = 90, m = 5") << Massart() << Repeated(90, 5) << 43.939831 << 1.141204;
    QTest::newRow("O3 DIN 32645") << Din32645() << Repeated(3500, 1) << 0.105479 << 0.022156;
    QTest::newRow("O4 affine") << Permanganate() << Repeated(0.131, 1) << 5.9110e-5 << 4.3910e-6;
    QTest::newRow("O6 density") << Density() << Repeated(1030, 1) << 50.5769 << 1.16323;
}

void CalibrationEngineTest::readBack()
{
    QFETCH(Points, points);
    QFETCH(QList<double>, sample);
    QFETCH(double, x0);
    QFETCH(double, u);
    // One kind serves every row: some readings run into the thousands, where the absorbance limit
    // of 1,5 makes no sense.
    const Assay assay = AssayOf(InputOf(points, sample, FitModel::Affine, ReadingKind::Other));
    QVERIFY(assay.concentration && assay.uncertainty);
    Near(*assay.concentration, x0, 1e-5, "x0");
    Near(*assay.uncertainty, u, 1e-4, "u(x0)");
}

void CalibrationEngineTest::permanganateThroughOrigin()
{
    const Assay assay = AssayOf(InputOf(Permanganate(), {0.131}, FitModel::Proportional));
    QVERIFY(assay.fit && assay.uncertainty);
    // With no intercept, k = Σxy / Σx² = 1,2634e-4 / 5,84e-8 = 2163,36, and s divides by n - 1 = 5
    // because a single parameter is fitted.
    Near(assay.fit->b, 2163.356, 1e-6, "k");
    Near(assay.fit->s, 0.0087245, 1e-4, "s");
    Near(assay.fit->ub, 36.102, 1e-4, "u(k)");
    // For a line through the origin, R² is taken against Σy² rather than the spread about the
    // mean: 1 - 3,806e-4 / 0,273699 = 0,998609.
    Near(assay.fit->rSquared, 0.998609, 1e-6, "R²₀");
    Near(*assay.concentration, 6.0554e-5, 1e-4, "x0");
    Near(*assay.uncertainty, 4.1575e-6, 1e-4, "u");
    // The quotient rule of the terminale gives the same u.
    const double quotient = std::hypot(assay.fit->s / 0.131, assay.fit->ub / assay.fit->b);
    Near(*assay.uncertainty / *assay.concentration, quotient, 1e-9, "quotient rule");
    // The affine fit alongside, whose intercept is not clearly non-zero (1,07 u(a)).
    Near(assay.affineAlongside->b, 2120.918, 1e-6, "affine b");
    Near(assay.affineAlongside->ua, 0.005245, 1e-3, "affine u(a)");
    // The cadmium set, at 3,02 u(a), does raise this warning in warnings_data; the two cases lie
    // on either side of the threshold.
    QVERIFY(!HasWarning(assay, QStringLiteral("ordonnée à l'origine")));

    // Dropping (0, 0) leaves k and the residuals as they were, but s now divides by 4 instead of
    // 5. Both terms of u grow by √(5/4): 4,1575e-6 · 1,118 = 4,6482e-6.
    const Assay withoutBlank =
        AssayOf(InputOf(Permanganate(false), {0.131}, FitModel::Proportional));
    Near(*withoutBlank.uncertainty, 4.6482e-6, 1e-4, "u without the blank");
}

// Concentrations 1000 times larger divide the slope by 1000, so x0 and u both grow by 1000 and the
// relative uncertainty stays at 6,87 %. The reversed order checks that the points need not arrive
// sorted.
void CalibrationEngineTest::unitAndOrderDoNotMatter()
{
    Points points = Permanganate();
    std::reverse(points.begin(), points.end());
    for (CalibrationPoint &point : points)
        point.concentration *= 1000; // mmol/L
    const Assay assay = AssayOf(InputOf(points, {0.131}, FitModel::Proportional));
    Near(*assay.concentration, 0.060554, 1e-4, "x0 in mmol/L");
    Near(*assay.uncertainty, 0.0041575, 1e-4, "u in mmol/L");
}

void CalibrationEngineTest::commonErrorsAndDilution()
{
    // The stock typed "2,0·10⁻⁴": half a unit of its last digit, rectangular.
    AssayInput stock = InputOf(Permanganate(), {0.131}, FitModel::Proportional);
    // The last digit of 2,0e-4 is worth 1e-5, so half is 5e-6 and the relative half-width 0,025.
    // The rectangular law divides it by √3, which gives 0,014434.
    const double half = *HalfUnitOfLastDigit(QStringLiteral("2,0e-4"));
    stock.common << RelativeError{QStringLiteral("solution mère"), Law::Rectangular, half / 2e-4};
    Near(stock.common.first().relativeUncertainty(), 0.014434, 1e-4, "u_r(stock)");
    // The stock's error combines in quadrature with that of the line: √(0,068658² + 0,014434²) =
    // 0,070159.
    const Assay withStock = AssayOf(stock);
    Near(*withStock.uncertainty / *withStock.concentration, 0.070159, 1e-4, "u_r(C)");
    Near(*withStock.uncertainty, 4.2484e-6, 1e-4, "u(C)");
    // One line for the calibration and one for the stock, the calibration first.
    QCOMPARE(withStock.budget.size(), 2);
    QCOMPARE(withStock.budget.first().name, QStringLiteral("droite d'étalonnage"));

    // Cadmium diluted ×10: 10 mL pipette into a 100 mL flask, class A.
    AssayInput diluted = InputOf(Cadmium(), {0.0712, 0.0716});
    // The result is multiplied by the factor, 0,260166 · 10 = 2,60166, and the errors of the
    // glassware join that of the line. They barely count: 0,13 % against 6,86 %.
    diluted.dilutionFactor = 10;
    diluted.dilution << RelativeError{QStringLiteral("fiole"), Law::Rectangular, 0.10 / 100}
                     << RelativeError{QStringLiteral("pipette"), Law::Rectangular, 0.02 / 10, -1};
    // √(0,001² + 0,002²) / √3 = 0,001291. The pipette's volume divides in F = 100 / 10, hence its
    // -1, but the sign disappears once the terms are squared.
    Near(CombinedRelative(diluted.dilution), 0.001291, 1e-3, "u_r(F)");
    const Assay assay = AssayOf(diluted);
    Near(*assay.concentration, 2.60166, 1e-5, "C");
    Near(*assay.uncertainty, 0.178478, 1e-4, "u(C)");
    double shares = 0;
    for (const AssayBudgetLine &line : assay.budget)
        shares += line.share;
    // The shares must add up to 1. Scaling by 1e9 compares them to nine decimals as integers, and
    // 1e9 still fits in an int.
    QCOMPARE(qRound(shares * 1e9), 1000000000);
}

// In these rows the uncertainty is rounded up, not to the nearest: 1,140477 becomes 2 with one
// digit and 1,2 with two. The value is then rounded to the nearest at the same decimal place, so
// 6,093810 becomes 6 or 6,1. With a power of ten, both share the value's exponent: 4,1575e-6
// beside 6,0554e-5 is 0,41575 × 10⁻⁵, written 0,5 or 0,42.
void CalibrationEngineTest::writings_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("u");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("oneDigit");
    QTest::addColumn<QString>("twoDigits");
    const QString mgL = QStringLiteral("mg·L⁻¹");
    const QString molL = QStringLiteral("mol·L⁻¹");
    QTest::newRow("O1") << 0.260166 << 0.017845 << mgL << "C = (0,26 ± 0,02) mg·L⁻¹"
                        << "C = (0,260 ± 0,018) mg·L⁻¹";
    QTest::newRow("O2 15, m = 5") << 6.093810 << 1.140477 << QString() << "C = (6 ± 2)"
                                  << "C = (6,1 ± 1,2)";
    QTest::newRow("O2 90, m = 1") << 43.939831 << 1.767747 << QString() << "C = (44 ± 2)"
                                  << "C = (43,9 ± 1,8)";
    QTest::newRow("O3") << 0.105479 << 0.022156 << QString() << "C = (0,11 ± 0,03)"
                        << "C = (0,105 ± 0,023)";
    QTest::newRow("O4 proportional")
        << 6.0554e-5 << 4.1575e-6 << molL << "C = (6,1 ± 0,5) × 10⁻⁵ mol·L⁻¹"
        << "C = (6,06 ± 0,42) × 10⁻⁵ mol·L⁻¹";
    QTest::newRow("O4 affine") << 5.9110e-5 << 4.3910e-6 << molL << "C = (5,9 ± 0,5) × 10⁻⁵ mol·L⁻¹"
                               << "C = (5,91 ± 0,44) × 10⁻⁵ mol·L⁻¹";
    QTest::newRow("O5 stock") << 6.0554e-5 << 4.2484e-6 << molL << "C = (6,1 ± 0,5) × 10⁻⁵ mol·L⁻¹"
                              << "C = (6,06 ± 0,43) × 10⁻⁵ mol·L⁻¹";
    QTest::newRow("O5 cadmium ×10") << 2.60166 << 0.178478 << mgL << "C = (2,6 ± 0,2) mg·L⁻¹"
                                    << "C = (2,60 ± 0,18) mg·L⁻¹";
    QTest::newRow("O6") << 50.5769 << 1.16323 << QStringLiteral("g·L⁻¹") << "C = (51 ± 2) g·L⁻¹"
                        << "C = (50,6 ± 1,2) g·L⁻¹";
}

void CalibrationEngineTest::writings()
{
    QFETCH(double, value);
    QFETCH(double, u);
    QFETCH(QString, unit);
    QFETCH(QString, oneDigit);
    QFETCH(QString, twoDigits);
    QCOMPARE(ConcentrationText(value, u, unit, 1).trimmed(), oneDigit);
    QCOMPARE(ConcentrationText(value, u, unit, 2).trimmed(), twoDigits);
}

void CalibrationEngineTest::colourScale_data()
{
    // Both are indices into the tubes, counted from 0; an empty one means that no tube lies on
    // that side. Equal indices mean the sample matches that tube.
    QTest::addColumn<std::optional<int>>("lighter");
    QTest::addColumn<std::optional<int>>("darker");
    QTest::addColumn<double>("centre");
    // The standard uncertainty is the interval's half-width over √3. Between 2 and 3 that is 0,5 /
    // √3 = 0,288675. A match with tube 3,0 covers 2,5 to 3,5, half the gap on each side, and gives
    // the same. The first tube has no neighbour below, so its interval is 1 to 1,5: centre 1,25
    // and 0,25 / √3 = 0,144338.
    QTest::addColumn<double>("u");
    // The writing of an interval, or the message without one.
    QTest::addColumn<QString>("message");
    // Tubes at 1, 2, 3, 4 and 5 g/L.
    QTest::newRow("between 2,0 and 3,0") << std::optional<int>(1) << std::optional<int>(2) << 2.5
                                         << 0.288675 << "C = (2,5 ± 0,3) g·L⁻¹";
    QTest::newRow("same tint as 3,0") << std::optional<int>(2) << std::optional<int>(2) << 3.0
                                      << 0.288675 << "C = (3,0 ± 0,3) g·L⁻¹";
    QTest::newRow("same tint as the first") << std::optional<int>(0) << std::optional<int>(0)
                                            << 1.25 << 0.144338 << "C = (1,3 ± 0,2) g·L⁻¹";
    QTest::newRow("darker than the last")
        << std::optional<int>(4) << std::optional<int>() << 0.0 << 0.0 << "diluer l'échantillon";
    QTest::newRow("lighter than the first")
        << std::optional<int>() << std::optional<int>(0) << 0.0 << 0.0 << "pas de valeur";
    QTest::newRow("inverted") << std::optional<int>(3) << std::optional<int>(1) << 0.0 << 0.0
                              << "doit précéder";
}

void CalibrationEngineTest::colourScale()
{
    QFETCH(std::optional<int>, lighter);
    QFETCH(std::optional<int>, darker);
    QFETCH(double, centre);
    QFETCH(double, u);
    QFETCH(QString, message);
    const ColourScaleReading reading = ReadColourScale({1, 2, 3, 4, 5}, lighter, darker);
    // A u of 0 marks the rows that expect no concentration, where the message says why.
    if (u == 0) {
        QVERIFY(!reading.concentration);
        QVERIFY2(reading.message.contains(message), qPrintable(reading.message));
        return;
    }
    Near(*reading.concentration, centre, 1e-12, "centre");
    Near(*reading.uncertainty, u, 1e-5, "u");
    QCOMPARE(
        ConcentrationText(reading.concentration, reading.uncertainty, QStringLiteral("g·L⁻¹"), 1),
        message);
}

// Each row pairs an input with a fragment of a warning and says whether it must appear, and
// whether a concentration and an uncertainty must still be given. Many warnings leave the result
// in place; others withhold the uncertainty alone, or both.
void CalibrationEngineTest::warnings_data()
{
    QTest::addColumn<AssayInput>("input");
    QTest::addColumn<QString>("warning");
    // Empty: the fixture raises no warning of that kind.
    QTest::addColumn<bool>("raised");
    QTest::addColumn<bool>("concentration");
    QTest::addColumn<bool>("uncertainty");

    Points farPoint = Cadmium();
    // Index 8 is the third reading at 0,5, the mean concentration, so the slope stays the same and
    // the intercept rises by 0,0018. The moved point also counts in s, which grows from 0,0055 to
    // 0,0099: 0,0290 / 0,0099 = 2,93.
    farPoint[8].reading = 0.160; // 0,133 → 0,160: 2,93 s
    const Points slope = PointsOf({1, 2, 3, 4, 5}, {0.10, 0.22, 0.25, 0.45, 0.48});
    QTest::newRow("O1: no far point (1,93 s)")
        << InputOf(Cadmium(), {0.0712}) << "éloigné" << false << true << true;
    QTest::newRow("far point flagged, kept")
        << InputOf(farPoint, {0.0712}) << "résidu de 2,93 s" << true << true << true;
    // b = 0,099 and u(b) = 0,0139. With a slope this poorly known the concentration is kept but
    // the uncertainty is withheld.
    QTest::newRow("slope b/u(b) = 7,1")
        << InputOf(slope, {0.3}) << "b/u(b) = 7,1" << true << true << false;
    // The line gives 1,21, above the last standard at 0,9; the next row gives 0,047, below the
    // first at 0,1. Both values are still reported.
    QTest::newRow("extrapolation above")
        << InputOf(Cadmium(), {0.3}) << "diluer l'échantillon" << true << true << true;
    QTest::newRow("extrapolation below")
        << InputOf(Cadmium(), {0.02}) << "diluer moins" << true << true << true;
    QTest::newRow("absorbance above 1,5")
        << InputOf(PointsOf({1, 2, 3}, {0.6, 1.1, 1.62}), {0.8}) << "1,5" << true << true << true;
    // The intercept is 2,92, so a reading of 2 gives (2 - 2,92) / 1,98 = -0,47, which is not
    // reported as a concentration.
    QTest::newRow("O2 y0 = 2: negative")
        << InputOf(Massart(), {2}, FitModel::Affine, ReadingKind::Other) << "négative" << true
        << false << false;
    // An affine fit of two points leaves n - 2 = 0 degrees of freedom, hence no s and no u. The
    // proportional fit in the next row leaves n - 1 = 1, which is enough.
    QTest::newRow("two points, affine") << InputOf(PointsOf({1, 2}, {0.1, 0.2}), {0.15})
                                        << "Trop peu de points" << true << true << false;
    QTest::newRow("two points, proportional")
        << InputOf(PointsOf({1, 2}, {0.1, 0.21}), {0.15}, FitModel::Proportional)
        << "Trop peu de points" << false << true << true;
    QTest::newRow("fewer than five concentrations")
        << InputOf(PointsOf({1, 2, 3}, {0.1, 0.21, 0.29}), {0.15}) << "5 à 9" << true << true
        << true;
    // Equal concentrations make Sxx zero, so no affine slope exists. In the next row Σx² is zero,
    // which does the same to a line through the origin.
    QTest::newRow("equal concentrations") << InputOf(PointsOf({2, 2, 2}, {0.1, 0.2, 0.3}), {0.15})
                                          << "deux concentrations" << true << false << false;
    QTest::newRow("all zero, proportional")
        << InputOf(PointsOf({0, 0}, {0.1, 0.2}), {0.15}, FitModel::Proportional) << "nulles" << true
        << false << false;
    QTest::newRow("intercept, proportional: O1 3,02")
        << InputOf(Cadmium(), {0.0712}, FitModel::Proportional) << "|a|/u(a) = 3,0" << true << true
        << true;
    QTest::newRow("density refused through the origin")
        << InputOf(Density(), {1030}, FitModel::Proportional, ReadingKind::Density)
        << "masse volumique" << true << false << false;
    // Points exactly on the line give s = 0: the concentration stands, but the scatter says
    // nothing about its uncertainty.
    QTest::newRow("no scatter") << InputOf(PointsOf({1, 2, 3}, {0.1, 0.2, 0.3}), {0.15}) << "s = 0"
                                << true << true << false;
    QTest::newRow("zero slope") << InputOf(PointsOf({1, 2, 3}, {0.2, 0.1, 0.2}), {0.15}) << "nulle"
                                << true << false << false;
    // Every reading the same (an instrument unplugged): the fit's slope is rounding.
    QTest::newRow("flat line") << InputOf(
        PointsOf({0.1, 0.2, 0.3, 0.4, 0.5}, Repeated(0.123456789, 5)), {0.123456789})
                               << "La pente est nulle" << true << false << false;
    QTest::newRow("flat line, far from zero")
        << InputOf(PointsOf({1, 2, 3}, Repeated(1234.5678, 3)), {1234.5678}, FitModel::Affine,
                   ReadingKind::Other)
        << "La pente est nulle" << true << false << false;
    // Exercise data on y = 0,05 + 0,1·x: the affine fit has no scatter, and a clear intercept.
    const Points onLine = PointsOf({1, 2, 3, 4, 5}, {0.15, 0.25, 0.35, 0.45, 0.55});
    // The intercept comes from the affine fit made alongside. Its u(a) is zero here, so there is
    // no ratio |a|/u(a) to quote and the text gives a itself. The proportional line does miss
    // these points, so it has scatter and an uncertainty.
    QTest::newRow("intercept without scatter")
        << InputOf(onLine, {0.3}, FitModel::Proportional) << "nulle (a = 0,0500, sans dispersion)"
        << true << true << true;
    QTest::newRow("through the origin exactly: no intercept")
        << InputOf(PointsOf({1, 2, 3, 4, 5}, {0.1, 0.2, 0.3, 0.4, 0.5}), {0.3},
                   FitModel::Proportional)
        << "ordonnée à l'origine" << false << true << false;
    // The squares of such readings, near 1e600, exceed the largest double, about 1,8e308.
    QTest::newRow("readings of 1e300") << InputOf(PointsOf({1, 2, 3}, {1e300, 2e300, 3.1e300}),
                                                  {2e300}, FitModel::Affine, ReadingKind::Other)
                                       << "trop grands" << true << false << false;
}

void CalibrationEngineTest::warnings()
{
    QFETCH(AssayInput, input);
    QFETCH(QString, warning);
    QFETCH(bool, raised);
    QFETCH(bool, concentration);
    QFETCH(bool, uncertainty);
    const Assay assay = AssayOf(input);
    QVERIFY2(HasWarning(assay, warning) == raised, qPrintable(assay.warnings.join(u'\n')));
    QCOMPARE(assay.concentration.has_value(), concentration);
    QCOMPARE(assay.uncertainty.has_value(), uncertainty);
    // No row may let a failed calculation reach the user as text. The search covers any part of a
    // word, so a warning containing "inférieur" would fail here too.
    for (const QString &text : assay.warnings) {
        QVERIFY(!text.contains(QStringLiteral("nan")));
        QVERIFY(!text.contains(QStringLiteral("inf")));
    }
}

void CalibrationEngineTest::resamplingMatchesFormula()
{
    const Assay assay = AssayOf(InputOf(Cadmium(), {0.0712, 0.0716}));
    // The 2 is the number of sample readings behind y0, their mean. The concentrations are filled
    // in just below, one per point and repeats included.
    ResamplingInput input{*assay.fit, {}, assay.reading->y0, 2, 1, {}};
    for (const CalibrationPoint &point : Cadmium())
        input.concentrations << point.concentration;
    const std::optional<SimulationSummary> summary = Resample(input, 100000, 2019);
    QVERIFY(summary);
    // With 100000 draws the standard deviation is itself uncertain by about 0,2 %, well inside the
    // 1 % allowed. The 95 % bounds of a normal law would be 0,26017 ± 1,96 · 0,017845, that is
    // 0,225 and 0,295, near the middle of the ranges checked below.
    QVERIFY(std::fabs(summary->standardDeviation / 0.017845 - 1) < 0.01);
    QVERIFY(std::fabs(summary->mean - 0.26017) < 5e-4);
    QVERIFY(summary->low95 > 0.220 && summary->low95 < 0.229);
    QVERIFY(summary->high95 > 0.290 && summary->high95 < 0.299);
}

void CalibrationEngineTest::resamplingIsReproducible()
{
    const Assay assay = AssayOf(InputOf(Permanganate(), {0.131}, FitModel::Proportional));
    ResamplingInput input{*assay.fit, {}, 0.131, 1, 1, {}};
    for (const CalibrationPoint &point : Permanganate())
        input.concentrations << point.concentration;
    input.factors << RelativeError{QStringLiteral("solution mère"), Law::Rectangular, 0.025};
    // The last argument is the seed: the same one must give the same draws, down to the histogram
    // counts, and another one a different mean.
    const auto first = Resample(input, 5000, 7);
    const auto again = Resample(input, 5000, 7);
    const auto other = Resample(input, 5000, 8);
    QCOMPARE(first->mean, again->mean);
    QCOMPARE(first->histogram.counts, again->histogram.counts);
    QVERIFY(first->mean != other->mean);
    // The stock's error widens the spread: √(0,0687² + 0,0144²) relative.
    Near(first->standardDeviation / first->mean, 0.0702, 0.05, "relative spread");
    // No scatter to draw from.
    input.fit.s = 0;
    QVERIFY(!Resample(input, 100, 1));
}

void CalibrationEngineTest::planFromGlassware_data()
{
    QTest::addColumn<int>("strategy");
    QTest::addColumn<QStringList>("relatives");
    QTest::addColumn<QString>("firstTool");
    // 5 to 25 mL of the stock into 50 mL flasks, class A, tolerances only, as the domain notes
    // give them (to the hundredth of a percent).
    QTest::newRow("burette 25 mL") << int(PlanStrategy::Burette)
                                   << QStringList{"0,35 %", "0,19 %", "0,13 %", "0,11 %", "0,10 %"}
                                   << "burette de 25 mL, graduée au 0,05 mL";
    QTest::newRow("one-mark pipettes")
        << int(PlanStrategy::Pipettes)
        << QStringList{"0,19 %", "0,13 %", "0,12 %", "0,11 %", "0,10 %"}
        << "pipette jaugée de 5 mL";
}

void CalibrationEngineTest::planFromGlassware()
{
    QFETCH(int, strategy);
    QFETCH(QStringList, relatives);
    QFETCH(QString, firstTool);
    PlanRequest request =
        RangeOf(5e-4, 5, [](const Glassware &glassware) { return glassware.usual; });
    // The table carries the strategy as an int, which is turned back into the enumeration here.
    request.strategy = PlanStrategy(strategy);
    const RangePlan plan = PlanRange(request);
    QVERIFY2(plan.problem.isEmpty(), qPrintable(plan.problem));
    QCOMPARE(plan.standards.size(), 5);
    QStringList shown;
    for (const PlannedStandard &standard : plan.standards)
        shown << FrenchDecimals(100 * standard.uncertainty / standard.concentration, 2)
                     + QStringLiteral(" %");
    QCOMPARE(shown, relatives);
    QCOMPARE(plan.standards.first().tool, firstTool);
    // Standards are listed from the least concentrated. The third, at 3e-4, needs 50 · 3e-4 / 1e-3
    // = 15 mL of stock.
    QCOMPARE(plan.standards[2].drawn, 15.0);
    QVERIFY(plan.steps.size() >= 7);
}

void CalibrationEngineTest::planThatCannotBeMade()
{
    // One-mark pipettes only: 5,5 mL is neither one of them nor the sum of two.
    PlanRequest request = RangeOf(4.3e-4, 4, [](const Glassware &glassware) {
        return glassware.kind == GlassKind::Pipette && glassware.usual;
    });
    // 50 · 1,1e-4 / 1e-3 gives the 5,5 mL. The plan then reports a problem and still returns the
    // nearest range, so a non-empty problem does not mean an empty plan.
    request.lowest = 1.1e-4;
    const RangePlan nearest = PlanRange(request);
    QVERIFY(nearest.problem.contains(QStringLiteral("la plus proche")));
    QCOMPARE(nearest.standards.size(), 4);

    // The same request is changed step by step. Here the highest standard, 2e-3, exceeds the stock
    // at 1e-3, and no dilution can reach it.
    request.highest = 2e-3;
    const RangePlan none = PlanRange(request);
    QVERIFY(none.standards.isEmpty());
    QVERIFY(none.problem.contains(QStringLiteral("plus concentrée")));

    // Back below the stock, so that the missing burette is what stops the plan: only pipettes are
    // at hand.
    request.highest = 4e-4;
    request.strategy = PlanStrategy::Burette;
    const RangePlan noBurette = PlanRange(request);
    QVERIFY(noBurette.standards.isEmpty());
    QVERIFY(noBurette.problem.contains(QStringLiteral("cochez")));
}

void CalibrationEngineTest::successiveDilutionsChainTheirErrors()
{
    PlanRequest request =
        RangeOf(5e-4, 5, [](const Glassware &glassware) { return glassware.usual; });
    // 0,5 % of the stock's concentration, an error that all the standards inherit.
    request.stockUncertainty = 0.005e-3;
    request.strategy = PlanStrategy::SuccessiveDilutions;
    const RangePlan plan = PlanRange(request);
    QVERIFY2(plan.problem.isEmpty(), qPrintable(plan.problem));
    QVERIFY(plan.correlated);
    QCOMPARE(plan.standards.size(), 5);
    // Each standard carries the errors of those it was made from: the least concentrated, made
    // last, is the least well known.
    for (qsizetype i = 1; i < plan.standards.size(); ++i)
        QVERIFY(plan.standards[i - 1].uncertainty / plan.standards[i - 1].concentration
                > plan.standards[i].uncertainty / plan.standards[i].concentration);
    // Preparation starts with the most concentrated standard, number 5, drawn from the stock; the
    // next is drawn from it. The list of standards still runs from the least concentrated, the
    // reverse of the order of the steps.
    QVERIFY(plan.steps[1].contains(QStringLiteral("de la solution mère")));
    QVERIFY(plan.steps[2].contains(QStringLiteral("de l'étalon 5")));
    QVERIFY(plan.steps.join(u' ').contains(QStringLiteral("corrélés")));
}

// The tests need no window, so this main creates a QCoreApplication. The .moc file is included
// below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(CalibrationEngineTest)
#include "test_calibrationengine.moc"
