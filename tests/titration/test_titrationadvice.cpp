/*
 * Checks the advice given around a titration: amounts of species, choice of indicator, burette
 * range, quality of the jump, half-equivalence, conductimetry, agreement of methods, input data
 * and comparison with a reference. Most cases build a theoretical TitrationCurve, sample it or
 * pass it whole to the function under test, and compare the figures or the French warning text.
 * Volumes are in mL and concentrations in mol/L, so their products are in mmol. An absent warning
 * is compared as an empty string or as an optional without value.
 */
#include "titration/indicators.h"
#include "titration/titrationcurve.h"
#include "titration/warnings.h"

#include <QTest>

#include <cmath>

// Makes the type known to Qt's meta-type system, so that addColumn can store whole curves and
// QFETCH can read them back.
Q_DECLARE_METATYPE(TitrationCurve)

namespace {

// An empty pKa list marks a strong species; the last member tells acid from base.
const AcidBaseSpecies StrongAcid{{}, 0, true};
const AcidBaseSpecies StrongBase{{}, 0, false};

// 20,0 mL of an acid by NaOH of the same concentration.
TitrationCurve AcidBySoda(AcidBaseSpecies acid, double concentration)
{
    return TitrationCurve{acid, concentration, 20, 0, StrongBase, concentration};
}

// Each volume is computed from its index, so rounding errors do not add up, and the margin of 1e-9
// keeps the upper end in the list: Steps(19.2, 21, 0.2) gives ten volumes, 21 included. The step
// must be positive or the loop would not end.
QList<double> Steps(double from, double to, double step)
{
    QList<double> volumes;
    for (int i = 0; from + i * step <= to + 1e-9; ++i)
        volumes << from + i * step;
    return volumes;
}

// Gives a reference into the list, so the caller must keep that list alive. A name that is not
// found aborts the whole test program, since there is no element to return.
const IndicatorEndPoint &Named(const QList<IndicatorEndPoint> &points, const char *name)
{
    for (const IndicatorEndPoint &point : points) {
        if (point.indicator.name == QString::fromUtf8(name))
            return point;
    }
    qFatal("no indicator %s", name);
}

} // namespace

// Qt Test calls each private slot as a test, in the order of declaration, and runs the slot of the
// same name ending in _data first to fill its table; the test then runs once per row. Renaming one
// of a pair without the other breaks the link.
class TestTitrationAdvice : public QObject
{
    Q_OBJECT

private slots:
    void speciesAmounts();
    void reactionProgress_data();
    void reactionProgress();
    void indicators_data();
    void indicators();
    void indicatorWarningText();
    void buretteWarning_data();
    void buretteWarning();
    void jumpPoints_data();
    void jumpPoints();
    void halfEquivalence_data();
    void halfEquivalence();
    void weakJump_data();
    void weakJump();
    void conductimetry_data();
    void conductimetry();
    void methodsSpread();
    void dataWarnings();
    void reference_data();
    void reference();
};

void TestTitrationAdvice::speciesAmounts()
{
    // Acetic acid 2 mmol, half neutralised: 1 mmol of the acid, 1 of acetate, 1 of Na⁺.
    const SpeciesAmounts half = SpeciesAmountsAt(AcidBySoda({{4.76}, 0, true}, 0.1), 10);
    // The halves are not exactly 1 because the acid dissociates a little further: at pH 4.76,
    // 1.74e-5 mol/L of H⁺ in 30 mL makes about 0.0005 mmol, moved from the first form to the
    // second. Their sum stays at 2.
    QVERIFY(std::fabs(half.titrandForms[0] - 1) < 0.002);
    QVERIFY(std::fabs(half.titrandForms[1] - 1) < 0.002);
    QCOMPARE(half.titrandForms[0] + half.titrandForms[1], 2.0);
    QCOMPARE(half.titrantCounterIons, 1.0);
    QCOMPARE(half.titrandCounterIons, 0.0);
    // HCl after the equivalence: 2 mmol of Cl⁻, 3 of Na⁺, 1 of HO⁻ in excess.
    const SpeciesAmounts excess = SpeciesAmountsAt(AcidBySoda(StrongAcid, 0.1), 30);
    // Index 1 is the deprotonated form for a strong acid too, although it has no pKa.
    QCOMPARE(excess.titrandForms[1], 2.0);
    QCOMPARE(excess.titrantCounterIons, 3.0);
    // Water's own dissociation adds a trace: with 0.02 mol/L of HO⁻, H⁺ is 5e-13 mol/L, or 2.5e-11
    // mmol in 50 mL, well within the margin.
    QVERIFY(std::fabs(excess.hydroxide - 1) < 1e-9);
}

void TestTitrationAdvice::reactionProgress_data()
{
    QTest::addColumn<double>("added");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("excess");

    // 5 Fe²⁺ + MnO₄⁻: 1 mmol of Fe²⁺ by permanganate 0,02 mol/L, V_E 10 mL.
    QTest::newRow("before: the titrant limits") << 4.0 << 0.6 << 0.0;
    // 10 mL bring 0.2 mmol of titrant, which use up 5 × 0.2 = 1 mmol: nothing is left on either
    // side.
    QTest::newRow("at the equivalence") << 10.0 << 0.0 << 0.0;
    // 15 mL bring 0.3 mmol, of which the reaction uses 0.2, leaving 0.1.
    QTest::newRow("after: the titrated species limits") << 15.0 << 0.0 << 0.1;
}

void TestTitrationAdvice::reactionProgress()
{
    QFETCH(double, added);
    QFETCH(double, left);
    QFETCH(double, excess);

    // The arguments are the two stoichiometric coefficients, the titrated amount in mmol, the
    // titrant's concentration and the volume added. For 4 mL, 0.08 mmol of titrant consume 0.4
    // mmol and leave 0.6.
    const ReactionProgress progress = ProgressAt(5, 1, 1.0, 0.02, added);
    QVERIFY(std::fabs(progress.titrandLeft - left) < 1e-12);
    QVERIFY(std::fabs(progress.titrantExcess - excess) < 1e-12);
}

void TestTitrationAdvice::indicators_data()
{
    QTest::addColumn<TitrationCurve>("curve");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<bool>("suits");
    QTest::addColumn<double>("endPoint");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<bool>("warned");

    const TitrationCurve acetic = AcidBySoda({{4.76}, 0, true}, 0.1);
    const TitrationCurve hydrochloric = AcidBySoda(StrongAcid, 0.1);
    const TitrationCurve diluted = AcidBySoda(StrongAcid, 1e-3);
    QTest::newRow("acetic: phénolphtaléine")
        << acetic << QStringLiteral("phénolphtaléine") << true << 20.040 << 5e-4 << false;
    QTest::newRow("acetic: bleu de bromothymol")
        << acetic << QStringLiteral("bleu de bromothymol") << false << 19.971 << 5e-4 << true;
    QTest::newRow("HCl 0,1: bleu de bromothymol")
        << hydrochloric << QStringLiteral("bleu de bromothymol") << true << 20.0 << 1e-3 << false;
    QTest::newRow("HCl 0,1: phénolphtaléine")
        << hydrochloric << QStringLiteral("phénolphtaléine") << false << 20.040 << 5e-4 << true;
    // At this dilution the same pH distance costs far more titrant: reaching pH 4.4 leaves 4e-5
    // mol/L of H⁺ in about 38.5 mL, some 1.53 mL short of V_E.
    QTest::newRow("HCl 10⁻³: hélianthine, −7,7 %")
        << diluted << QStringLiteral("hélianthine") << false << 18.47 << 5e-3 << true;
    QTest::newRow("HCl 10⁻³: phénolphtaléine")
        << diluted << QStringLiteral("phénolphtaléine") << false << 24.44 << 5e-3 << true;
}

void TestTitrationAdvice::indicators()
{
    QFETCH(TitrationCurve, curve);
    QFETCH(QString, indicator);
    QFETCH(bool, suits);
    QFETCH(double, endPoint);
    QFETCH(double, tolerance);
    QFETCH(bool, warned);

    // Kept in a variable because Named returns a reference into it.
    const QList<IndicatorEndPoint> points = IndicatorsFor(curve, 20);
    const IndicatorEndPoint &point = Named(points, indicator.toUtf8().constData());
    QCOMPARE(point.suits, suits);
    // The end point is optional and is read here without a test, so a row must name an indicator
    // that does turn on its curve.
    QVERIFY2(std::fabs(*point.endPoint - endPoint) <= tolerance,
             qPrintable(QString::number(*point.endPoint)));
    QCOMPARE(IndicatorWarning(point).has_value(), warned);
    // Those that suit come first.
    QVERIFY(points.first().suits);
}

void TestTitrationAdvice::indicatorWarningText()
{
    // HCl 10⁻³ mol/L: hélianthine turns at 18,47 mL for V_E 20 (−7,7 %).
    const IndicatorEndPoint point = EndPointOf(Indicators()[1], AcidBySoda(StrongAcid, 1e-3), 20);
    QCOMPARE(point.indicator.name, QStringLiteral("hélianthine"));
    QCOMPARE(IndicatorWarning(point).value_or(QString()),
             QStringLiteral("hélianthine : zone 3,1–4,4 ne contenant pas le pH à l'équivalence "
                            "(7,00), virage à 18,47 mL, erreur -1,53 mL (-7,7 %)"));
}

void TestTitrationAdvice::buretteWarning_data()
{
    QTest::addColumn<double>("volume");
    QTest::addColumn<QString>("warning");

    // Vinegar ×10 (0,083 mol/L), 10 mL by soda 0,10.
    QTest::newRow("vinegar, 10 mL pipette")
        << 8.3
        << QStringLiteral("volume équivalent trop faible (8,30 mL) : prélever davantage de "
                          "solution titrée ou diluer le titrant");
    // Doubling the pipette doubles the equivalent volume, 20 × 0.083 / 0.10 = 16.6 mL, which
    // brings it into the accepted range.
    QTest::newRow("vinegar, 20 mL pipette") << 16.6 << QString();
    // The upper limit is inclusive: exactly one full burette is still accepted.
    QTest::newRow("25 mL: the whole burette") << 25.0 << QString();
    QTest::newRow("beyond the burette")
        << 26.0
        << QStringLiteral("remplir la burette deux fois (26,00 mL pour une burette de 25 mL) : "
                          "refaire avec un prélèvement plus petit ou un titrant plus concentré");
}

void TestTitrationAdvice::buretteWarning()
{
    QFETCH(double, volume);
    QFETCH(QString, warning);

    // An absent warning becomes an empty string, which is what the rows without warning hold.
    QCOMPARE(BuretteWarning(volume, 25).value_or(QString()), warning);
}

void TestTitrationAdvice::jumpPoints_data()
{
    QTest::addColumn<QList<TitrationPoint>>("points");
    QTest::addColumn<QString>("warning");

    // Kohl's sheet at 1 mL steps: one point in the jump.
    const QList<double> kohl{0.99,  1.08,  1.17,  1.26,  1.36,  1.47,  1.59,  1.74,  1.93,
                             2.24,  3.30,  11.63, 11.93, 12.10, 12.21, 12.29, 12.35, 12.40,
                             12.45, 12.48, 12.51, 12.54, 12.57, 12.59, 12.61, 12.62};
    QList<TitrationPoint> coarse;
    // The index serves as the volume, so the jump lies between 10 mL (pH 3.30) and 11 mL (pH
    // 11.63).
    for (int i = 0; i < kohl.size(); ++i)
        coarse << TitrationPoint{double(i), kohl[i]};
    QTest::newRow("Kohl, 1 mL steps")
        << coarse << QStringLiteral("resserrer les ajouts autour de V_E");
    // The three ranges do not overlap, so no volume appears twice and the points stay in
    // increasing order.
    QTest::newRow("0,2 mL around V_E")
        << AcidBySoda(StrongAcid, 0.1)
               .sampled(Steps(0, 19, 1) + Steps(19.2, 21, 0.2) + Steps(22, 26, 1))
        << QString();
    // The pH leaps from 2.5 to 11 on the last interval, with no point after it to show where the
    // jump ends.
    QTest::newRow("jump at the last step")
        << QList<TitrationPoint>{{0, 2}, {1, 2.2}, {2, 2.5}, {3, 11}}
        << QStringLiteral("le saut n'est pas encadré par les mesures : pas de volume "
                          "équivalent");
}

void TestTitrationAdvice::jumpPoints()
{
    QFETCH(QList<TitrationPoint>, points);
    QFETCH(QString, warning);

    QCOMPARE(JumpPointsWarning(points).value_or(QString()), warning);
}

void TestTitrationAdvice::halfEquivalence_data()
{
    QTest::addColumn<TitrationCurve>("curve");
    QTest::addColumn<double>("equivalenceVolume");
    QTest::addColumn<double>("pKa");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<bool>("valid");

    // The pH at V_E/2 is slightly above the pKa, because free H⁺ makes the base form exceed the
    // acid one: log(1.0005/0.9995) adds about 0.0005. The tolerance is tight enough to tell 4.7605
    // from 4.76.
    QTest::newRow("acetic 0,1: 4,7605")
        << AcidBySoda({{4.76}, 0, true}, 0.1) << 20.0 << 4.7605 << 5e-5 << true;
    // Here the approximation fails. At 5 mL each form should be 0.02 mol/L, but about 0.0045 mol/L
    // of H⁺ is free, so the ratio is near 0.0245/0.0155 and the pH reads 0.2 above pKa₁.
    QTest::newRow("H₃PO₄ 0,05: 2,348 for pKa₁ 2,15")
        << TitrationCurve{{{2.15, 7.20, 12.35}, 0, true}, 0.05, 20, 0, StrongBase, 0.1} << 10.0
        << 2.348 << 5e-4 << false;
}

void TestTitrationAdvice::halfEquivalence()
{
    QFETCH(TitrationCurve, curve);
    QFETCH(double, equivalenceVolume);
    QFETCH(double, pKa);
    QFETCH(double, tolerance);
    QFETCH(bool, valid);

    // Sampling every 1 mL puts a point exactly at V_E/2 in both rows, 10 mL and 5 mL.
    const QList<TitrationPoint> points = curve.sampled(Steps(0, 2 * equivalenceVolume, 1));
    // Besides the points, the function gets the titrated amount in mmol (0.1 × 20 = 2 for acetic
    // acid) and the starting volume.
    const std::optional<HalfEquivalence> half =
        HalfEquivalenceOf(points, equivalenceVolume,
                          curve.titrandConcentration * curve.titrandVolume, curve.initialVolume());
    QVERIFY(half);
    QVERIFY2(std::fabs(half->pKa - pKa) <= tolerance, qPrintable(QString::number(half->pKa)));
    QCOMPARE(half->valid, valid);
    // A warning text must come with an invalid result and only with it.
    QCOMPARE(half->warning.isEmpty(), valid);
}

void TestTitrationAdvice::weakJump_data()
{
    QTest::addColumn<TitrationCurve>("curve");
    QTest::addColumn<double>("inflection");
    QTest::addColumn<bool>("warned");

    // For so weak and dilute an acid the steepest point no longer marks the equivalence: it comes
    // 0.21 mL before the 20 mL given by the amounts.
    QTest::newRow("pKa 9, 0,01 mol/L: inflection at 19,79")
        << AcidBySoda({{9}, 0, true}, 0.01) << 19.79 << true;
    QTest::newRow("acetic 0,1") << AcidBySoda({{4.76}, 0, true}, 0.1) << 20.0 << false;
    QTest::newRow("HCl 0,1") << AcidBySoda(StrongAcid, 0.1) << 20.0 << false;
}

void TestTitrationAdvice::weakJump()
{
    QFETCH(TitrationCurve, curve);
    QFETCH(double, inflection);
    QFETCH(bool, warned);

    // The search is bounded to 10–30 mL, on both sides of the equivalence at 20 mL.
    QVERIFY2(std::fabs(curve.steepestVolume(10, 30) - inflection) <= 5e-3,
             qPrintable(QString::number(curve.steepestVolume(10, 30))));
    QCOMPARE(WeakJumpWarning(curve, 20).has_value(), warned);
}

void TestTitrationAdvice::conductimetry_data()
{
    QTest::addColumn<double>("initialVolume");
    QTest::addColumn<double>("water");
    QTest::addColumn<double>("concentration");
    QTest::addColumn<int>("warnings");

    // An initial volume of 0 stands for unknown. The concentration of 0.01 is itself still
    // accepted, since the limit is inclusive.
    QTest::newRow("V₀ known: corrected") << 20.0 << 0.0 << 0.01 << 0;
    QTest::newRow("V₀ unknown, no water") << 0.0 << 0.0 << 0.01 << 1;
    QTest::newRow("V₀ unknown, 10·V_E of water") << 0.0 << 200.0 << 0.01 << 0;
    QTest::newRow("above 10⁻² mol/L") << 20.0 << 0.0 << 0.1 << 1;
    // 100 mL of water is only five times the V_E of 20 mL, so dilution is insufficient and adds
    // its warning to the one for concentration.
    QTest::newRow("both") << 0.0 << 100.0 << 0.1 << 2;
}

void TestTitrationAdvice::conductimetry()
{
    QFETCH(double, initialVolume);
    QFETCH(double, water);
    QFETCH(double, concentration);
    QFETCH(int, warnings);

    QCOMPARE(ConductimetryWarnings(initialVolume, water, 20, concentration).size(), warnings);
}

void TestTitrationAdvice::methodsSpread()
{
    // 1 mL steps: readings within 2 mL agree.
    const QList<TitrationPoint> points = AcidBySoda(StrongAcid, 0.1).sampled(Steps(0, 26, 1));
    QVERIFY(!MethodsSpreadWarning({{20.5, 0.3}, {20.1, 0.3}, {19.9, 0.3}}, points));
    // The spread is 20.5 − 17.9 = 2.6 mL, beyond the 2 mL allowed. The text gives the lowest
    // reading first, though it comes second in the list.
    QCOMPARE(MethodsSpreadWarning({{20.5, 0.3}, {17.9, 0.3}}, points).value_or(QString()),
             QStringLiteral("les méthodes ne s'accordent pas (de 17,90 mL à 20,50 mL) : "
                            "vérifier les mesures autour de V_E"));
}

void TestTitrationAdvice::dataWarnings()
{
    const QList<TitrationPoint> points{{0, 2}, {1, 2.5}, {1, 2.6}, {0.5, 3}, {2, 15.5}};
    // Lines are numbered from 1 and each point is compared with earlier volumes, so 0.5 after 1 is
    // out of order while the 2 that follows raises only the pH warning. The parentheses keep the
    // commas of the braced list from splitting the macro's arguments.
    QCOMPARE(DataWarnings(points, true),
             (QList<QString>{QStringLiteral("ligne 3 : volume répété"),
                             QStringLiteral("ligne 4 : le volume doit croître"),
                             QStringLiteral("ligne 5 : pH hors de [−1 ; 15]")}));
    // The first two points alone are in order and in range, so nothing is reported.
    QVERIFY(DataWarnings(points.mid(0, 2), true).isEmpty());
    // Conductivities are not pH.
    QVERIFY(DataWarnings({{0, 20}, {1, 21}}, false).isEmpty());
}

void TestTitrationAdvice::reference_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("reference");
    QTest::addColumn<bool>("significant");
    QTest::addColumn<QString>("text");

    // C_A = 0,07500 ± 0,0002997 mol/L.
    QTest::newRow("compatible") << 0.0750 << 0.0753 << false
                                << QStringLiteral("écart relatif 0,40 % ; z = 1,0 : résultat "
                                                  "compatible");
    // The relative difference is taken against the reference: 0.00062937 / 0.07562937 gives 0.83
    // %, whereas dividing by the value would give 0.84 %. It is shown without sign, though the
    // value is below the reference.
    QTest::newRow("z = 2,1: significant")
        << 0.0750 << 0.07500 + 2.1 * 0.0002997 << true
        << QStringLiteral("écart relatif 0,83 % ; z = 2,1 : écart significatif");
}

void TestTitrationAdvice::reference()
{
    QFETCH(double, value);
    QFETCH(double, reference);
    QFETCH(bool, significant);
    QFETCH(QString, text);

    // The second argument is the uncertainty that scales z: 0.0003 / 0.0002997 gives 1.0 in the
    // first row.
    const ReferenceComparison comparison = CompareWithReference(value, 0.0002997, reference);
    QCOMPARE(comparison.significant, significant);
    QCOMPARE(comparison.text, text);
}

// No application object is created, so these tests must not come to need an event loop or widgets.
QTEST_APPLESS_MAIN(TestTitrationAdvice)
#include "test_titrationadvice.moc"
