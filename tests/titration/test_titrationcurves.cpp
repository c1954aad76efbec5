/*
 * Compares the computed titration curves with tabulated ones: pH for a given added volume, the
 * volume for a given pH, and conductivity for a given volume. The pH is checked twice, against
 * figures to three or four decimals with tight tolerances and against rounded textbook figures
 * with looser ones. The inverse function is checked against known volumes and then fed back
 * through TitrationPH, so the two must agree with each other as well as with the table.
 */
#include "titration/acidbase.h"
#include "titration/conductivity.h"
#include "titration/titration.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(AcidBaseSpecies)

namespace {

// The last field tells whether the species is added in its acid form (true) or its base form
// (false). An empty pKa list, as in the two constants below, stands for a strong acid or base.
AcidBaseSpecies WeakAcid(QList<double> pKa)
{
    return AcidBaseSpecies{pKa, 0, true};
}

const AcidBaseSpecies StrongAcid{{}, 0, true};
const AcidBaseSpecies StrongBase{{}, 0, false};
// About 4,7447, not the 4,76 used in other rows. The expected figures have four decimals, so the
// two values can't be exchanged.
const double AceticPKaOfWhitten = -std::log10(1.8e-5);

} // namespace

class TestTitrationCurves : public QObject
{
    Q_OBJECT

private slots:
    void exactPH_data();
    void exactPH();
    void bookPH_data();
    void bookPH();
    void volumeAtPH_data();
    void volumeAtPH();
    void conductivity_data();
    void conductivity();
};

void TestTitrationCurves::exactPH_data()
{
    QTest::addColumn<AcidBaseSpecies>("titrand");
    QTest::addColumn<double>("titrandConcentration");
    QTest::addColumn<double>("titrandVolume");
    QTest::addColumn<AcidBaseSpecies>("titrant");
    QTest::addColumn<double>("titrantConcentration");
    QTest::addColumn<QList<double>>("added");
    QTest::addColumn<QList<double>>("pH");
    QTest::addColumn<double>("tolerance");

    const AcidBaseSpecies whittenAcetic = WeakAcid({AceticPKaOfWhitten});
    QTest::newRow("Whitten 19-6: acetic 100 mL")
        << whittenAcetic << 0.100 << 100.0 << StrongBase << 0.100
        << QList<double>{0, 20, 50, 75, 90, 95, 99, 100, 101, 110, 120}
        << QList<double>{2.8753, 4.1450, 4.7452,  5.2221,  5.6992, 6.0236,
                         6.7405, 8.7219, 10.6969, 11.6778, 11.9586}
        << 5e-5;
    // These volumes lie past the equivalence at 25 mL, where excess soda sets the pH. At 25,1 mL,
    // 0,1 × 0,1 / 50,1 = 2,00·10⁻⁴ mol/L of OH⁻ gives pH 10,300, nearly the same for HCl and
    // acetic acid.
    const QList<double> openStaxVolumes{25.1, 25.5, 26, 28, 30, 35, 40, 45, 50};
    QTest::newRow("OpenStax 14.4: HCl 25 mL")
        << StrongAcid << 0.100 << 25.0 << StrongBase << 0.100
        << (QList<double>{25.0} + openStaxVolumes)
        << QList<double>{7.0000,  10.3002, 10.9957, 11.2924, 11.7528,
                         11.9586, 12.2218, 12.3632, 12.4559, 12.5229}
        << 5e-5;
    QTest::newRow("OpenStax 14.4: acetic 25 mL")
        << whittenAcetic << 0.100 << 25.0 << StrongBase << 0.100
        << (QList<double>{25.0} + openStaxVolumes)
        << QList<double>{8.7219,  10.3005, 10.9957, 11.2924, 11.7528,
                         11.9586, 12.2218, 12.3632, 12.4559, 12.5229}
        << 5e-5;
    QTest::newRow("acetic pKa 4,76")
        << WeakAcid({4.76}) << 0.100 << 20.0 << StrongBase << 0.100
        << QList<double>{0, 5, 10, 15, 19, 19.9, 20, 20.1, 21, 25, 30}
        << QList<double>{2.8829, 4.2844,  4.7605,  5.2374,  6.0389, 7.0588,
                         8.7295, 10.3971, 11.3872, 12.0458, 12.3010}
        << 5e-5;
    QTest::newRow("HCl") << StrongAcid << 0.100 << 20.0 << StrongBase << 0.100
                         << QList<double>{0, 10, 18, 19.8, 20, 20.2, 22, 30}
                         << QList<double>{1.0000, 1.4771,  2.2788,  3.2989,
                                          7.0000, 10.6968, 11.6778, 12.3010}
                         << 5e-5;
    // One acidity takes 0,05 × 20 / 0,1 = 10 mL, so 15 mL is halfway through the second and the pH
    // equals pKa₂ = 7,20. At 5 mL it is 2,348, not 2,15, because the free H₃O⁺ isn't negligible
    // beside the acid.
    QTest::newRow("H₃PO₄: three pKa")
        << WeakAcid({2.15, 7.20, 12.35}) << 0.0500 << 20.0 << StrongBase << 0.100
        << QList<double>{0, 5, 10, 15, 20, 30}
        << QList<double>{1.807, 2.348, 4.717, 7.200, 9.636, 12.105} << 5e-4;
    // Both pKa belong to the acid, but the false flag starts the curve from CO₃²⁻. Equivalences
    // fall at 10 and 20 mL. At 30 mL the excess acid alone gives 0,1 × 10 / 50 = 0,02 mol/L, pH
    // 1,699.
    QTest::newRow("Na₂CO₃ by HCl: a base added as its salt")
        << AcidBaseSpecies{{6.35, 10.33}, 0, false} << 0.0500 << 20.0 << StrongAcid << 0.100
        << QList<double>{0, 5, 10, 15, 20, 30}
        << QList<double>{11.500, 10.321, 8.339, 6.350, 3.977, 1.699} << 5e-4;
    // The 1 is the charge of the acid form. The expected values are the usual approximations,
    // (9,25 + 1)/2 = 5,125 at the start and pH = pKa at half-equivalence, hence the wider
    // tolerance.
    QTest::newRow("NH₄⁺ added as NH₄Cl: a charged acid")
        << AcidBaseSpecies{{9.25}, 1, true} << 0.100 << 20.0 << StrongBase << 0.100
        << QList<double>{0, 10} << QList<double>{5.1250, 9.25} << 5e-3;
}

void TestTitrationCurves::exactPH()
{
    QFETCH(AcidBaseSpecies, titrand);
    QFETCH(double, titrandConcentration);
    QFETCH(double, titrandVolume);
    QFETCH(AcidBaseSpecies, titrant);
    QFETCH(double, titrantConcentration);
    QFETCH(QList<double>, added);
    QFETCH(QList<double>, pH);
    QFETCH(double, tolerance);

    // The loop follows the volumes and indexes the pH list with the same i, so a row must give two
    // lists of equal length.
    for (int i = 0; i < added.size(); ++i) {
        const double computed = TitrationPH(titrand, titrandConcentration, titrandVolume, 0,
                                            titrant, titrantConcentration, added[i]);
        QVERIFY2(std::fabs(computed - pH[i]) <= tolerance,
                 qPrintable(QStringLiteral("V = %1: pH %2, expected %3")
                                .arg(added[i])
                                .arg(computed, 0, 'f', 5)
                                .arg(pH[i])));
    }
}

void TestTitrationCurves::bookPH_data()
{
    QTest::addColumn<double>("titrandVolume");
    QTest::addColumn<AcidBaseSpecies>("titrand");
    QTest::addColumn<QList<double>>("added");
    QTest::addColumn<QList<double>>("pH");

    // The books round to 0,01 and take [H₃O⁺] ≪ C at the start: within 0,01 of the exact
    // curve, 0,02 at V = 0.
    const AcidBaseSpecies acetic = WeakAcid({AceticPKaOfWhitten});
    QTest::newRow("Whitten 19-6") << 100.0 << acetic
                                  << QList<double>{0, 20, 50, 75, 90, 95, 99, 100, 101, 110, 120}
                                  << QList<double>{2.89, 4.14, 4.74,  5.22,  5.70, 6.02,
                                                   6.74, 8.72, 10.70, 11.68, 11.96};
    const QList<double> after{25.1, 25.5, 26, 28, 30, 35, 40, 45, 50};
    const QList<double> afterPH{10.30, 11.00, 11.29, 11.75, 11.96, 12.22, 12.36, 12.46, 12.52};
    QTest::newRow("OpenStax 14.4, HCl")
        << 25.0 << StrongAcid << (QList<double>{25.0} + after) << (QList<double>{7.00} + afterPH);
    QTest::newRow("OpenStax 14.4, acetic")
        << 25.0 << acetic << (QList<double>{25.0} + after) << (QList<double>{8.72} + afterPH);
}

void TestTitrationCurves::bookPH()
{
    QFETCH(double, titrandVolume);
    QFETCH(AcidBaseSpecies, titrand);
    QFETCH(QList<double>, added);
    QFETCH(QList<double>, pH);

    for (int i = 0; i < added.size(); ++i) {
        const double computed =
            TitrationPH(titrand, 0.100, titrandVolume, 0, StrongBase, 0.100, added[i]);
        // At V = 0 the first book gives 2,89 where the exact curve gives 2,875, a gap of 0,015
        // that needs the 0,02. The 1e-9 absorbs binary rounding when a difference falls right on
        // the limit.
        QVERIFY2(std::fabs(computed - pH[i]) <= (added[i] == 0 ? 0.02 : 0.01) + 1e-9,
                 qPrintable(QStringLiteral("V = %1: pH %2").arg(added[i]).arg(computed)));
    }
}

void TestTitrationCurves::volumeAtPH_data()
{
    QTest::addColumn<AcidBaseSpecies>("titrand");
    QTest::addColumn<double>("concentration");
    QTest::addColumn<double>("pH");
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("tolerance");

    // 20,0 mL of acid by NaOH of the same concentration: where an indicator's zone edge lies.
    const AcidBaseSpecies acetic = WeakAcid({4.76});
    QTest::newRow("acetic 0,1, 7,6") << acetic << 0.100 << 7.6 << 19.971 << 5e-4;
    QTest::newRow("acetic 0,1, 8,2") << acetic << 0.100 << 8.2 << 19.993 << 5e-4;
    QTest::newRow("acetic 0,1, 10,0") << acetic << 0.100 << 10.0 << 20.040 << 5e-4;
    QTest::newRow("HCl 0,1, 4,4") << StrongAcid << 0.100 << 4.4 << 19.984 << 5e-4;
    QTest::newRow("HCl 0,1, 10,0") << StrongAcid << 0.100 << 10.0 << 20.040 << 5e-4;
    // Dilute solutions put the zone edge far from 20 mL. With h = 10^−4,4 = 3,98·10⁻⁵, V = 20 × (C
    // − h)/(C + h) gives 18,47 mL here, against 19,984 mL at 0,1 mol/L.
    QTest::newRow("HCl 10⁻³, 4,4") << StrongAcid << 1e-3 << 4.4 << 18.47 << 5e-3;
    QTest::newRow("HCl 10⁻³, 7,6") << StrongAcid << 1e-3 << 7.6 << 20.015 << 5e-4;
    QTest::newRow("HCl 10⁻³, 10,0") << StrongAcid << 1e-3 << 10.0 << 24.44 << 5e-3;
}

void TestTitrationCurves::volumeAtPH()
{
    QFETCH(AcidBaseSpecies, titrand);
    QFETCH(double, concentration);
    QFETCH(double, pH);
    QFETCH(double, volume);
    QFETCH(double, tolerance);

    const std::optional<double> computed =
        TitrantVolumeAtPH(titrand, concentration, 20, 0, StrongBase, concentration, pH);
    // QVERIFY leaves the function on failure, so the optional is dereferenced below only when it
    // holds a volume.
    QVERIFY(computed);
    // The volume alone is a weak check where the curve is steep: acetic acid goes from pH 7,6 to
    // 8,2 within 0,022 mL, so 5e-4 mL is already more than 0,01 in pH. Hence the return trip
    // through the unrounded volume.
    QVERIFY2(std::fabs(*computed - volume) <= tolerance, qPrintable(QString::number(*computed)));
    // And back: the curve passes there.
    QVERIFY(
        std::fabs(TitrationPH(titrand, concentration, 20, 0, StrongBase, concentration, *computed)
                  - pH)
        < 1e-9);
}

void TestTitrationCurves::conductivity_data()
{
    QTest::addColumn<double>("added");
    QTest::addColumn<double>("sigma");

    // HCl 0,0100 mol/L, 20,0 mL, by NaOH 0,0100 mol/L, mS·cm⁻¹.
    QTest::newRow("start") << 0.0 << 4.2596;
    // At equivalence 40 mL hold 0,005 mol/L of NaCl, so Na⁺ and Cl⁻ carry nearly the whole 0,632.
    // By 30 mL the excess OH⁻ has raised σ again.
    QTest::newRow("equivalence") << 20.0 << 0.6320;
    QTest::newRow("excess") << 30.0 << 1.0017;
}

void TestTitrationCurves::conductivity()
{
    QFETCH(double, added);
    QFETCH(double, sigma);

    // Cl⁻ is a form of the acid itself, while Na⁺ is a companion ion, one for each unit of base.
    // H₃O⁺ and OH⁻ aren't given here: TitrationConductivity has to add their share, without which
    // the start could not reach 4,2596.
    const ConductingSpecies hydrochloric{StrongAcid, {0, LambdaOf(QStringLiteral("Cl⁻"))}, 0, 0};
    const ConductingSpecies soda{StrongBase, {0, 0}, 1, LambdaOf(QStringLiteral("Na⁺"))};
    const double computed = TitrationConductivity(hydrochloric, 0.01, 20, 0, soda, 0.01, added);
    QVERIFY2(std::fabs(computed - sigma) <= 5e-5, qPrintable(QString::number(computed, 'f', 6)));
}

QTEST_APPLESS_MAIN(TestTitrationCurves)
#include "test_titrationcurves.moc"
