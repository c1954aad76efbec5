/*
 * Checks the planning and uncertainty arithmetic of a titration against figures worked out by
 * hand. The tests go from the uncertainty on the equivalence volume V_E to the full budget on C_A,
 * then to planning, the volumes to record, the reaction presets and the amount relations. Most
 * tests are pairs: a function ending in _data fills a table, and Qt Test runs its partner once per
 * row. The numerical limits mostly follow the rounding of the expected figures, so a figure and
 * its limit change together.
 */
#include "metrology/typednumber.h"
#include "titration/budget.h"
#include "titration/conductivity.h"
#include "titration/plan.h"
#include "titration/reactions.h"
#include "titration/relations.h"
#include "titration/twolines.h"

#include "workedcase.h"

#include <QTest>

#include <cmath>

namespace {

// Keeps the table's order and only the glassware flagged usual, so the proposals expected below
// depend on those flags: a change to them can alter the pipette or dilution chosen.
QList<Glassware> UsualShelf()
{
    QList<Glassware> shelf;
    for (const Glassware &glass : GlasswareTable()) {
        if (glass.usual)
            shelf << glass;
    }
    return shelf;
}
} // namespace

// Qt Test finds the tests through the private slots and pairs X with X_data by name, so renaming
// one without the other leaves the test without its rows.
class TestTitrationPlan : public QObject
{
    Q_OBJECT

private slots:
    void workedCaseBudget();
    void budgetChoices_data();
    void budgetChoices();
    void plannedUncertainty_data();
    void plannedUncertainty();
    void proposal_data();
    void proposal();
    void volumesToRecord_data();
    void volumesToRecord();
    void presets_data();
    void presets();
    void presetsCarryTheirIons();
    void relations_data();
    void relations();
};

void TestTitrationPlan::workedCaseBudget()
{
    const TitrationBudgetInput input = WorkedCase();
    // Three independent parts add in squares: 0.0173 for the burette tolerance, 0.0204 for two
    // readings and 0.0289 for the drop, so √0.00155 = 0.03937 mL.
    QVERIFY(std::fabs(EquivalenceVolumeUncertainty(input.equivalence) - 0.03937) <= 5e-6);
    const Propagation budget = TitrationBudgetOf(input);
    // C_A = C_B·V_E/V_A = 0.100 × 15.00/20 = 0.075 mol/L. The relative uncertainties of the three
    // factors add in squares: 0.00289, 0.00262 and 0.00087 give 0.003997.
    QVERIFY(std::fabs(budget.value - 0.07500) <= 1e-12);
    QVERIFY(std::fabs(budget.relative - 0.003997) <= 5e-7);
    QVERIFY(std::fabs(budget.uncertainty - 2.997e-4) <= 5e-8);
    // A share is a factor's squared relative uncertainty over the total of the squares, so the
    // three add up to 1: 0.522 + 0.047 + 0.431.
    QVERIFY(std::fabs(ShareOf(budget, QStringLiteral("C_B")) - 0.522) <= 5e-4);
    QVERIFY(std::fabs(ShareOf(budget, QStringLiteral("V_A")) - 0.047) <= 5e-4);
    QVERIFY(std::fabs(ShareOf(budget, QStringLiteral("V_E")) - 0.431) <= 5e-4);
    // The concentration comes first in the budget. Its uncertainty is deduced from the text
    // "0.100": half a unit of the last digit written, hence 0.0005, which is then divided by √3.
    QCOMPARE(budget.budget.first().source, QStringLiteral("écrite « 0.100 » : ±0,0005"));
}

void TestTitrationPlan::budgetChoices_data()
{
    QTest::addColumn<bool>("readings");
    QTest::addColumn<bool>("colour");
    QTest::addColumn<double>("methodU");
    QTest::addColumn<double>("biasU");
    QTest::addColumn<double>("u");

    // A tolerance of ±0.03 mL taken as a rectangular distribution gives u = 0.03/√3 = 0.0173 mL.
    // It stays in each row, the other errors being added to it in squares.
    const double tolerance = 0.03 / std::sqrt(3.0);
    QTest::newRow("tolerance only") << false << false << 0.0 << 0.0 << tolerance;
    QTest::newRow("readings: √2·0,0144")
        << true << false << 0.0 << 0.0 << std::hypot(tolerance, 0.0204124);
    QTest::newRow("a drop: 0,0289")
        << false << true << 0.0 << 0.0 << std::hypot(tolerance, 0.0288675);
    QTest::newRow("a curve method's u instead of the drop")
        << true << false << 0.289 << 0.0
        << std::sqrt(tolerance * tolerance + 0.0204124 * 0.0204124 + 0.289 * 0.289);
    // 0.03937 already combines tolerance, readings and drop, so only the bias is added here:
    // √(0.00155 + 0.0009) = 0.0495 mL.
    QTest::newRow("indicator bias 0,03 mL")
        << true << true << 0.0 << 0.03 << std::sqrt(0.03937 * 0.03937 + 0.03 * 0.03);
}

void TestTitrationPlan::budgetChoices()
{
    QFETCH(bool, readings);
    QFETCH(bool, colour);
    QFETCH(double, methodU);
    QFETCH(double, biasU);
    QFETCH(double, u);

    EquivalenceVolumeErrors errors;
    errors.burette = Find(GlassKind::Burette, 25);
    errors.readings = readings;
    errors.colourEndPoint = colour;
    errors.methodUncertainty = methodU;
    errors.indicatorBiasUncertainty = biasU;
    // The limit of 5e-6 mL absorbs the rounding of the literals in the table, such as 0.0204124
    // and 0.03937.
    QVERIFY2(std::fabs(EquivalenceVolumeUncertainty(errors) - u) <= 5e-6,
             qPrintable(QString::number(EquivalenceVolumeUncertainty(errors))));
}

void TestTitrationPlan::plannedUncertainty_data()
{
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("toleranceOnly");
    QTest::addColumn<double>("withReadingsAndDrop");

    // Relative, in %, for a 25 mL class A burette.
    QTest::newRow("5 mL") << 5.0 << 0.35 << 0.79;
    QTest::newRow("10 mL") << 10.0 << 0.17 << 0.39;
    QTest::newRow("15 mL") << 15.0 << 0.12 << 0.26;
    QTest::newRow("20 mL") << 20.0 << 0.09 << 0.20;
}

void TestTitrationPlan::plannedUncertainty()
{
    QFETCH(double, volume);
    QFETCH(double, toleranceOnly);
    QFETCH(double, withReadingsAndDrop);

    const Glassware burette = Find(GlassKind::Burette, 25);
    // The last argument adds the readings and the drop to the tolerance. The factor 100 turns the
    // ratio into the per cent of the table, and 0.005 is half a unit of its last digit.
    const double alone = 100 * PlannedRelativeUncertainty(volume, burette, GlassUse{}, false);
    const double full = 100 * PlannedRelativeUncertainty(volume, burette, GlassUse{}, true);
    QVERIFY2(std::fabs(alone - toleranceOnly) <= 0.005, qPrintable(QString::number(alone)));
    QVERIFY2(std::fabs(full - withReadingsAndDrop) <= 0.005, qPrintable(QString::number(full)));
}

void TestTitrationPlan::proposal_data()
{
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("titrant");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("pipette");
    QTest::addColumn<double>("dilution");
    QTest::addColumn<double>("volume");

    // Vinegar 5° diluted 10 times: 10 mL gives 8,3 mL, 20 mL gives 16,7.
    QTest::newRow("vinegar ×10") << 0.0833 << 0.10 << 1.0 << 20.0 << 1.0 << 16.66;
    // The usual shelf's pairs dilute 2, 2,5, 4, 5, 10…: 20 mL into 100 mL and a 25 mL sample.
    QTest::newRow("a titrant too concentrated: diluted")
        << 0.01 << 0.10 << 1.0 << 25.0 << 5.0 << 12.5;
    // 5 Fe²⁺ for one MnO₄⁻: V_E = C_A·V_A/(5·C_B).
    QTest::newRow("Fe²⁺ by permanganate 0,02")
        << 0.1 << 0.02 << 5.0 << 20.0 << 1.0 << 20.0 * 0.1 / (5 * 0.02);
}

void TestTitrationPlan::proposal()
{
    QFETCH(double, expected);
    QFETCH(double, titrant);
    QFETCH(double, ratio);
    QFETCH(double, pipette);
    QFETCH(double, dilution);
    QFETCH(double, volume);

    const std::optional<PlanProposal> proposal =
        ProposePlan(PlanInput{ratio, expected, 10, titrant, UsualShelf()});
    // QVERIFY leaves the function when it fails, so the lines below can read the proposal without
    // testing it again.
    QVERIFY(proposal);
    // Pipette and dilution must be the very pair expected, since another pair could also bring V_E
    // into the accepted range. The volume is compared to 0.005 mL.
    QCOMPARE(proposal->titrandVolume, pipette);
    QCOMPARE(proposal->titrantDilution, dilution);
    QVERIFY2(std::fabs(proposal->expectedVolume - volume) <= 5e-3,
             qPrintable(QString::number(proposal->expectedVolume)));
    // The limits come from the planning code, so this check follows them if they move, whereas the
    // rows above hold fixed figures.
    QVERIFY(proposal->expectedVolume >= LeastPlannedVolume
            && proposal->expectedVolume <= MostPlannedVolume);
}

void TestTitrationPlan::volumesToRecord_data()
{
    QTest::addColumn<double>("expected");
    QTest::addColumn<QList<double>>("volumes");

    // Steps of 1 mL, tightened to 0.2 mL from 2 to 4.6 so that they cover 1 mL on each side of
    // 3.5, then back to whole millilitres up to 9, well before the 25 mL of the burette.
    QTest::newRow("V_E 3,5") << 3.5
                             << QList<double>{0,   1,   2,   2.2, 2.4, 2.6, 2.8, 3.0, 3.2, 3.4, 3.6,
                                              3.8, 4.0, 4.2, 4.4, 4.6, 5,   6,   7,   8,   9};
    QTest::newRow("V_E 23: the burette ends it")
        << 23.0 << QList<double>{0,    1,    2,    3,    4,    5,    6,    7,    8,    9,  10, 11,
                                 12,   13,   14,   15,   16,   17,   18,   19,   20,   21, 22, 22.2,
                                 22.4, 22.6, 22.8, 23.0, 23.2, 23.4, 23.6, 23.8, 24.0, 25};
}

void TestTitrationPlan::volumesToRecord()
{
    QFETCH(double, expected);
    QFETCH(QList<double>, volumes);

    // Length and order count as well as the values: a missing, repeated or misplaced volume fails
    // the row.
    QCOMPARE(VolumesToRecord(expected, 25), volumes);
}

void TestTitrationPlan::presets_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("ratio");

    QTest::newRow("MnO₄⁻/Fe²⁺") << QStringLiteral("iron-permanganate") << 5.0;
    QTest::newRow("MnO₄⁻/H₂O₂") << QStringLiteral("peroxide-permanganate") << 2.5;
    QTest::newRow("I₂/S₂O₃²⁻") << QStringLiteral("iodine-thiosulfate") << 0.5;
    QTest::newRow("I₂/ascorbic acid") << QStringLiteral("ascorbic-iodine") << 1.0;
    QTest::newRow("acid–base") << QStringLiteral("acetic-soda") << 1.0;
    QTest::newRow("Ag⁺/Cl⁻") << QStringLiteral("chloride-silver") << 1.0;
    QTest::newRow("EDTA/M²⁺") << QStringLiteral("metal-edta") << 1.0;
    // An unknown key still gives a usable preset, with a ratio of 1, rather than an error.
    QTest::newRow("unknown: autre") << QStringLiteral("nonsense") << 1.0;
}

void TestTitrationPlan::presets()
{
    QFETCH(QString, key);
    QFETCH(double, ratio);

    QCOMPARE(PresetOf(key).ratio(), ratio);
    // Keys are unique.
    int same = 0;
    // The count uses the key of the preset found, not the one asked for. The unknown key therefore
    // passes only if its fallback is itself in the table, once.
    for (const ReactionPreset &preset : ReactionPresets())
        same += preset.key == PresetOf(key).key;
    QCOMPARE(same, 1);
}

void TestTitrationPlan::presetsCarryTheirIons()
{
    // The acid–base presets carry their ions: HCl 0,0100 mol/L by soda, followed by σ.
    const ReactionPreset &preset = PresetOf(QStringLiteral("hydrochloric-soda"));
    QVERIFY(preset.hasCurve());
    QList<TitrationPoint> points;
    // Both solutions are at 0.01 mol/L and the sample is 20 mL, so equivalence falls at 20 mL,
    // with points well before and well after it for the two lines to cross there.
    for (int v = 0; v <= 30; ++v) {
        points << TitrationPoint{double(v), TitrationConductivity(preset.titrandIons, 0.01, 20, 0,
                                                                  preset.titrantIons, 0.01, v)};
    }
    QVERIFY(std::fabs(points.first().value - 4.2596) <= 5e-5);
    const std::optional<TwoLinesReading> lines = TwoLinesOf(points, 20);
    QVERIFY(lines);
    QVERIFY2(std::fabs(lines->reading.volume - 20) < 5e-4,
             qPrintable(QString::number(lines->reading.volume)));
    // 0,86 mol/L of acetic acid (1,01 kg/L): about 5°.
    const double degree =
        VinegarDegree(0.86, PresetOf(QStringLiteral("acetic-soda")).molarMass, 1010);
    // 0.86 mol/L at about 60 g/mol is 51.6 g of acid per litre; over 1010 g of vinegar that makes
    // 5.11 g per 100 g.
    QVERIFY(std::fabs(degree - 5.11) < 0.005);
}

void TestTitrationPlan::relations_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("expected");

    // 5 Fe²⁺ + MnO₄⁻: 12,0 mL of permanganate 0,0200 mol/L, 1,20 mmol of Fe²⁺.
    QTest::newRow("direct, a/b 5") << DirectAmount(5, 1, 0.02, 12) << 1.2;
    // Eau de Javel: ClO⁻ + 2 I⁻ → I₂, then I₂ + 2 S₂O₃²⁻: 12,0 mL of thiosulfate 0,100.
    QTest::newRow("indirect: n(ClO⁻) = n(S₂O₃²⁻)/2")
        << IndirectAmount({1.0, 0.5}, DirectAmount(1, 1, 0.1, 12)) << 0.6;
    // Charpentier-Volhard: 2,00 mmol of Ag⁺ in excess, 0,35 mmol left titrated by SCN⁻.
    QTest::newRow("back titration, 1:1") << BackTitrationAmount(1, 1, 1, 2.0, 0.35) << 1.65;
    // a = 1, b₁ = 2, b₂ = 1: (1/2)·(2,00 − (2/1)·0,50) = 0,50 mmol.
    QTest::newRow("back titration, coefficients shown")
        << BackTitrationAmount(1, 2, 1, 2.0, 0.5) << 0.5;
}

void TestTitrationPlan::relations()
{
    QFETCH(double, amount);
    QFETCH(double, expected);

    QVERIFY2(std::fabs(amount - expected) < 1e-12, qPrintable(QString::number(amount)));
}

// No application object is created, so code tested here must not need one. The moc file is
// included after it because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestTitrationPlan)
#include "test_titrationplan.moc"
