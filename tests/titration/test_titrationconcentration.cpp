/*
 * Checks the concentration worked out from a titration, C_B·V_E/V_A times the ratio and the
 * dilution, and its combined standard uncertainty. A row pairs a TitrationInput with the expected
 * concentration, relative uncertainty and written result. The test compares the unrounded figures
 * first, then rounds and formats them for the text. The worked case reads its tolerances from the
 * glassware table, so a changed entry for those pieces shows up here as a wrong figure.
 */
#include "metrology/glassware.h"
#include "metrology/resultwriting.h"
#include "metrology/typednumber.h"
#include "titration/titration.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(TitrationInput)

namespace {

// Standard uncertainty of a value equally likely anywhere within ±halfWidth: a drop of 0,05 mL
// gives 0,05/√3 = 0,0289 mL.
double Rectangular(double halfWidth)
{
    return halfWidth / std::sqrt(3.0);
}

Glassware Find(GlassKind kind, double millilitres)
{
    for (const Glassware &glass : GlasswareTable()) {
        // Exact equality holds for whole sizes such as 20 and 25, which a double stores exactly. A
        // miss raises no error: it falls through to a value-initialised Glassware.
        if (glass.kind == kind && glass.millilitres == millilitres)
            return glass;
    }
    return {};
}

// The worked case: C_B typed "0.100", a 20 mL class A pipette, V_E 15,00 mL in a 25 mL class A
// burette, with or without its two readings and one drop.
TitrationInput WorkedCase(bool readingsAndDrop)
{
    const Glassware burette = Find(GlassKind::Burette, 25);
    const double tolerance = Rectangular(burette.toleranceA);
    const double reading = Rectangular(burette.division / 2);
    const double drop = Rectangular(0.05);
    TitrationInput input;
    input.titrantConcentration = 0.100;
    // The text is passed, not the number, because its trailing zeros fix the precision: "0.100"
    // gives 0,0005/√3 = 2,89·10⁻⁴ mol/L.
    input.titrantUncertainty = Rectangular(*HalfUnitOfLastDigit(QStringLiteral("0.100")));
    input.titrandVolume = 20.00;
    input.titrandVolumeUncertainty = Rectangular(Find(GlassKind::Pipette, 20).toleranceA);
    input.equivalenceVolume = 15.00;
    // V_E is the difference of two readings, so the reading term enters twice: √(0,01732² + 2 ×
    // 0,01443² + 0,02887²) = 0,0394 mL.
    input.equivalenceVolumeUncertainty =
        readingsAndDrop ? std::sqrt(tolerance * tolerance + 2 * reading * reading + drop * drop)
                        : tolerance;
    return input;
}

} // namespace

class TestTitrationConcentration : public QObject
{
    Q_OBJECT

private slots:
    void concentration_data();
    void concentration();
    void workedCaseVolumeUncertainty();
};

void TestTitrationConcentration::concentration_data()
{
    QTest::addColumn<TitrationInput>("input");
    QTest::addColumn<double>("concentration");
    QTest::addColumn<double>("relative");
    QTest::addColumn<double>("relativeTolerance");
    QTest::addColumn<QString>("written");

    // The expected texts round the uncertainty up to one digit: in the next row 0,0032275 × 0,075
    // = 2,42·10⁻⁴ is written 0,03 × 10⁻².
    QTest::newRow("worked case") << WorkedCase(true) << 0.07500 << 0.003997 << 5e-7
                                 << QStringLiteral("C_A = (7,50 ± 0,03) × 10⁻² mol·L⁻¹");
    // √(1/96000) = 0,322749 %: printed 0,3228 % in the notes, a rounding of 0,32275.
    QTest::newRow("worked case, tolerance only")
        << WorkedCase(false) << 0.07500 << 0.0032275 << 5e-8
        << QStringLiteral("C_A = (7,50 ± 0,03) × 10⁻² mol·L⁻¹");
    // A French Monte-Carlo course page: u = 8,131968·10⁻⁵ mol/L.
    TitrationInput course;
    course.titrantConcentration = 1.00e-2;
    course.titrantUncertainty = 5e-5;
    course.titrandVolume = 10.00;
    course.titrandVolumeUncertainty = 0.0115;
    course.equivalenceVolume = 12.50;
    course.equivalenceVolumeUncertainty = 0.05;
    // The tolerance is half the last digit quoted for u, made relative: 0,5·10⁻¹¹ / 1,25·10⁻² =
    // 4·10⁻¹⁰.
    QTest::newRow("course page") << course << 1.250e-2 << 8.131968e-5 / 1.250e-2 << 4e-10
                                 << QStringLiteral("C_A = (1,250 ± 0,009) × 10⁻² mol·L⁻¹");
    // a/b and the sample's dilution: 5 Fe²⁺ for one MnO₄⁻, the sample diluted 10 times
    // (10 → 100 mL, class A: 0,129 %).
    TitrationInput redox = course;
    redox.ratio = 5;
    redox.dilutionFactor = 10;
    // This field is an absolute uncertainty, so the relative 0,00129 is multiplied by the factor
    // 10; the expected column adds 0,00129 back in quadrature.
    redox.dilutionFactorUncertainty = 10 * 0.00129;
    QTest::newRow("a/b 5, diluted 10 times")
        << redox << 0.625 << std::sqrt(std::pow(8.131968e-5 / 1.250e-2, 2) + 0.00129 * 0.00129)
        << 5e-9 << QStringLiteral("C_A = (0,625 ± 0,005) mol·L⁻¹");
}

void TestTitrationConcentration::concentration()
{
    QFETCH(TitrationInput, input);
    QFETCH(double, concentration);
    QFETCH(double, relative);
    QFETCH(double, relativeTolerance);
    QFETCH(QString, written);

    const TitrationResult result = TitrandConcentrationOf(input);
    QVERIFY(std::fabs(result.concentration - concentration) <= 1e-12 * concentration);
    QVERIFY2(std::fabs(result.uncertainty / result.concentration - relative) <= relativeTolerance,
             qPrintable(QString::number(result.uncertainty / result.concentration, 'g', 8)));
    QCOMPARE(ResultText(QStringLiteral("C_A"),
                        RoundResult(result.concentration, result.uncertainty),
                        QStringLiteral("mol·L⁻¹")),
             written);
}

void TestTitrationConcentration::workedCaseVolumeUncertainty()
{
    // u(V_E) = 0,03937 mL; u(C_A) = 2,997·10⁻⁴ mol/L.
    const TitrationInput input = WorkedCase(true);
    QVERIFY(std::fabs(input.equivalenceVolumeUncertainty - 0.03937) <= 5e-6);
    QVERIFY(std::fabs(TitrandConcentrationOf(input).uncertainty - 2.997e-4) <= 5e-8);
}

QTEST_APPLESS_MAIN(TestTitrationConcentration)
#include "test_titrationconcentration.moc"
