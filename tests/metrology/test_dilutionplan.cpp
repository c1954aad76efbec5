/*
 * Checks how dilutions are planned from a set of glassware: which tool draws a volume, which
 * pipette and flask pairs reach a factor, how uncertain each plan is and in what order plans come.
 * A plan is a list of steps, each with a tool, a flask and the volume drawn. Small helpers turn
 * plans and uncertainties into French text, so a whole result is compared as one string. Most
 * expectations sit in data functions whose rows feed the test of the same name, and the
 * percentages follow from the tolerances of the glass, its class and the law chosen.
 */
#include "workedexamples.h"

#include "metrology/dilutionplan.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

// Lets these types serve as columns of test data, which Qt Test stores and fetches through the
// metatype system.
Q_DECLARE_METATYPE(GlassKind)
Q_DECLARE_METATYPE(GlassClass)
Q_DECLARE_METATYPE(Law)

class TestDilutionPlan : public QObject
{
    Q_OBJECT

private slots:
    // A slot whose name ends in _data is not a test: Qt Test calls it first to fill the rows of
    // the slot that has the name without the suffix. Renaming one of the two means renaming the
    // other.
    void usualSet();
    void tableOrderAndKeys();
    void names_data();
    void names();
    void sameVolume_data();
    void sameVolume();
    void onePairs_data();
    void onePairs();
    void twoStepsKeepTheSecondPipetteWithinTheFirstFlask();
    void stepsInEitherOrderAreOnePlan();
    void minimumVolume();
    void graduatedToolPlan();
    void notADilution_data();
    void notADilution();
    void toolFor_data();
    void toolFor();
    void drawnWith_data();
    void drawnWith();
    void factorsOfAPlan();
    void temperature_data();
    void temperature();
    void classAndLaw_data();
    void classAndLaw();
    void nearestFactor_data();
    void nearestFactor();
};

namespace {

// The default conditions of use. They give class A tolerances with rectangular laws, so a change
// of these defaults would shift the percentages expected with it.
const GlassUse ClassA;

// Twelve significant digits hide the noise of a computed double, while a real difference such as
// 8,29 against 8,3 stays visible.
QString French(double x)
{
    return QString::number(x, 'g', 12).replace(u'.', u',');
}

// "25 → 250" for a step, "10 → 100, 10 → 100" for a plan; the tool's kind when not one-mark.
QString PlanText(const DilutionPlan &plan)
{
    QStringList steps;
    for (const DilutionStep &step : plan.steps) {
        // The volume drawn, not the size of the tool: 8.3 mL from a 10 mL graduated pipette reads
        // "8,3 (pipette graduée de 10 mL) → 100".
        QString tool = French(step.drawn);
        if (step.tool.kind != GlassKind::Pipette)
            tool += QStringLiteral(" (%1)").arg(step.tool.name());
        steps << tool + QStringLiteral(" → ") + French(step.flask.millilitres);
    }
    return steps.join(QStringLiteral(", "));
}

// Takes a fraction, not a percentage: 0.00129 becomes "0,129 %". Three decimals set how finely the
// uncertainties below are compared.
QString Percent(double fraction)
{
    return QString::number(fraction * 100, 'f', 3).replace(u'.', u',') + QStringLiteral(" %");
}

// The size is tested first, so an empty plan gives false without reaching its first step.
bool OneMarkOneStep(const DilutionPlan &plan)
{
    return plan.steps.size() == 1 && plan.steps[0].tool.kind == GlassKind::Pipette;
}

} // namespace

void TestDilutionPlan::usualSet()
{
    QStringList keys;
    for (const Glassware &glass : UsualSet())
        keys << glass.key();
    QCOMPARE(keys.join(u' '),
             QStringLiteral("flask-50 flask-100 flask-250 flask-500 flask-1000 pipette-1 "
                            "pipette-2 pipette-5 pipette-10 pipette-20 pipette-25 "
                            "graduated-pipette-1 graduated-pipette-2 graduated-pipette-5 "
                            "graduated-pipette-10 burette-25-0.05 burette-50-0.1"));
    const QList<double> divisions = {0.01, 0.01, 0.05, 0.1};
    // Five flasks and six one-mark pipettes come first, so index 11 is the 1 mL graduated pipette.
    // The keys of graduated pipettes leave out the division, unlike those of the burettes, so it
    // is checked here.
    for (qsizetype i = 0; i < divisions.size(); ++i)
        QCOMPARE(UsualSet()[11 + i].division, divisions[i]);
    QCOMPARE(BalanceResolutions(), (QList<double>{0.1, 0.01, 0.001}));
    // The default resolution must be one of those in the list.
    QVERIFY(BalanceResolutions().contains(UsualBalanceResolution));
}

void TestDilutionPlan::tableOrderAndKeys()
{
    const QList<Glassware> &table = GlasswareTable();
    QSet<QString> keys;
    for (qsizetype i = 0; i < table.size(); ++i) {
        const Glassware &glass = table[i];
        QVERIFY(glass.toleranceA > 0);
        // Class B is the looser class, so its tolerance must be strictly larger for the same
        // glass.
        QVERIFY(glass.toleranceB > glass.toleranceA);
        QCOMPARE(glass.graduated(),
                 glass.kind == GlassKind::GraduatedPipette || glass.kind == GlassKind::Burette);
        // Keys are limited to lower-case letters, digits, hyphen and point, so the French names
        // with their accents and decimal commas cannot serve as keys.
        for (const QChar c : glass.key())
            QVERIFY2(c.isDigit() || (c >= u'a' && c <= u'z') || c == u'-' || c == u'.',
                     qPrintable(glass.key()));
        QVERIFY2(!keys.contains(glass.key()), qPrintable(glass.key()));
        keys << glass.key();
        if (i > 0) {
            const Glassware &before = table[i - 1];
            // Sorted by kind, in the order the enumeration gives them, then by volume, then by
            // division. The comparison is strict at the last level, so two entries alike in all
            // three would fail.
            QVERIFY(before.kind < glass.kind
                    || (before.kind == glass.kind
                        && (before.millilitres < glass.millilitres
                            || (before.millilitres == glass.millilitres
                                && before.division < glass.division))));
        }
    }
    QCOMPARE(TableGlass(GlassKind::Flask, 250).tolerance(GlassClass::A), 0.15);
    QCOMPARE(TableGlass(GlassKind::Flask, 250).tolerance(GlassClass::B), 0.30);
}

// A division of 0 leaves it unspecified: the 50 mL burette is still found and its key still ends
// in 0.1. Names use a decimal comma and keys a point, as "0,5 mL" and "pipette-0.5" show.
void TestDilutionPlan::names_data()
{
    QTest::addColumn<GlassKind>("kind");
    QTest::addColumn<double>("millilitres");
    QTest::addColumn<double>("division");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");

    QTest::newRow("flask") << GlassKind::Flask << 250.0 << 0.0 << "fiole jaugée de 250 mL"
                           << "flask-250";
    QTest::newRow("pipette") << GlassKind::Pipette << 0.5 << 0.0 << "pipette jaugée de 0,5 mL"
                             << "pipette-0.5";
    QTest::newRow("graduated pipette")
        << GlassKind::GraduatedPipette << 10.0 << 0.0 << "pipette graduée de 10 mL"
        << "graduated-pipette-10";
    // The division enters the name only where it is needed to tell two burettes of one volume
    // apart; the key carries it for both burettes tested here.
    QTest::newRow("burette sharing its volume")
        << GlassKind::Burette << 25.0 << 0.05 << "burette de 25 mL, graduée au 0,05 mL"
        << "burette-25-0.05";
    QTest::newRow("burette alone of its volume")
        << GlassKind::Burette << 50.0 << 0.0 << "burette de 50 mL"
        << "burette-50-0.1";
}

void TestDilutionPlan::names()
{
    QFETCH(GlassKind, kind);
    QFETCH(double, millilitres);
    QFETCH(double, division);
    QFETCH(QString, name);
    QFETCH(QString, key);

    const Glassware glass = TableGlass(kind, millilitres, division);
    QCOMPARE(glass.name(), name);
    QCOMPARE(glass.key(), key);
}

void TestDilutionPlan::sameVolume_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("same");

    // The quotient is about 8.2898, some 2.4e-5 away from 8.29 in relative terms, far more than
    // the 1e-9 allowed. A volume rounded for display is therefore not the same volume.
    QTest::newRow("computed") << 0.1 * 1000 / 12.063013698630137 << 8.29 << false;
    QTest::newRow("within 1e-9") << 25.0 << 25.0 * (1 + 5e-10) << true;
    QTest::newRow("beyond 1e-9") << 25.0 << 25.0 * (1 + 5e-9) << false;
    QTest::newRow("a ratio") << 250.0 / 25.0 << 10.0 << true;
    QTest::newRow("product of ratios") << (100.0 / 10.0) * (100.0 / 10.0) << 100.0 << true;
    // A margin proportional to the volumes is zero here, so exact equality has to count as the
    // same.
    QTest::newRow("zeros") << 0.0 << 0.0 << true;
}

void TestDilutionPlan::sameVolume()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, same);

    QCOMPARE(SameVolume(a, b), same);
    // Swapping the arguments must not change the answer, even though the margin is relative.
    QCOMPARE(SameVolume(b, a), same);
}

void TestDilutionPlan::onePairs_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("pairs");

    // The table of the domain notes: ISO class A, rectangular laws, the usual set, best first.
    QTest::newRow("2") << 2.0 << "25 → 50: 0,098 %";
    QTest::newRow("4") << 4.0 << "25 → 100: 0,090 %";
    QTest::newRow("5") << 5.0 << "20 → 100: 0,104 %; 10 → 50: 0,135 %";
    // For 25 → 250 the tolerances are 0.03 mL and 0.15 mL, relative 0.0012 and 0.0006. Their root
    // sum of squares, 0.00134, divided by the square root of 3 for a rectangular law gives 0,077
    // %.
    QTest::newRow("10") << 10.0 << "25 → 250: 0,077 %; 10 → 100: 0,129 %; 5 → 50: 0,187 %";
    QTest::newRow("20") << 20.0 << "25 → 500: 0,075 %; 5 → 100: 0,183 %";
    QTest::newRow("50") << 50.0
                        << "20 → 1000: 0,090 %; 10 → 500: 0,119 %; 5 → 250: 0,177 %; "
                           "2 → 100: 0,294 %; 1 → 50: 0,467 %";
    QTest::newRow("100") << 100.0 << "10 → 1000: 0,118 %; 5 → 500: 0,176 %; 1 → 100: 0,465 %";
    QTest::newRow("computed 10") << 1.0 / 0.1
                                 << "25 → 250: 0,077 %; 10 → 100: 0,129 %; 5 → 50: 0,187 %";
    // The empty text means that no single step with a one-mark pipette reaches the factor. Plans
    // with a graduated tool or with two steps may still come back; the test leaves them out of the
    // text.
    QTest::newRow("3") << 3.0 << "";
    QTest::newRow("6") << 6.0 << "";
    QTest::newRow("7") << 7.0 << "";
    QTest::newRow("15") << 15.0 << "";
    QTest::newRow("30") << 30.0 << "";
}

void TestDilutionPlan::onePairs()
{
    QFETCH(double, factor);
    QFETCH(QString, pairs);

    const QList<DilutionPlan> plans = PlansForFactor(factor, 0, UsualSet(), ClassA);
    QStringList found;
    double previous = 0;
    for (const DilutionPlan &plan : plans) {
        const double u = GlasswareRelativeUncertainty(plan, ClassA);
        // Best first: the uncertainty may not fall from one plan to the next. The small slack
        // keeps rounding between equal plans from failing the test, and plans left out of the text
        // are checked too.
        QVERIFY(u >= previous * (1 - 1e-9));
        previous = u;
        // Rounding to a division may move the factor, but each plan must stay within 5 % of the
        // one asked.
        QVERIFY(std::fabs(plan.factor() / factor - 1) < 0.05);
        if (OneMarkOneStep(plan))
            found << PlanText(plan) + QStringLiteral(": ") + Percent(u);
    }
    QCOMPARE(found.join(QStringLiteral("; ")), pairs);
}

// The second pipette draws from the first flask: it must fit in it.
void TestDilutionPlan::twoStepsKeepTheSecondPipetteWithinTheFirstFlask()
{
    // Factor 10 is available as 5 → 50 and 100 → 1000, and two such steps make 100. Starting with
    // 5 → 50 and then drawing 100 mL would need more than the 50 mL prepared, so three plans
    // remain out of four orders.
    const QList<Glassware> atHand = {
        TableGlass(GlassKind::Flask, 50), TableGlass(GlassKind::Flask, 1000),
        TableGlass(GlassKind::Pipette, 5), TableGlass(GlassKind::Pipette, 100)};
    const QList<DilutionPlan> plans = PlansForFactor(100, 0, atHand, ClassA);
    QStringList found;
    for (const DilutionPlan &plan : plans)
        found << PlanText(plan) + QStringLiteral(": ")
                     + Percent(GlasswareRelativeUncertainty(plan, ClassA));
    QCOMPARE(found.join(QStringLiteral("; ")),
             QStringLiteral("100 → 1000, 100 → 1000: 0,098 %; 100 → 1000, 5 → 50: 0,194 %; "
                            "5 → 50, 5 → 50: 0,360 %"));
    QCOMPARE(plans.last().steps[0].tool, plans.last().steps[1].tool);
    // One pipette used twice repeats the same error, so it is a single factor with exponent 2. Its
    // part of the uncertainty doubles: 5 → 50 twice gives 0,360 %, where two independent steps of
    // 0,187 % would give 0,264 %.
    QCOMPARE(GlasswareFactors(plans.last(), ClassA).first().exponent, 2);
}

void TestDilutionPlan::stepsInEitherOrderAreOnePlan()
{
    // The factor 50 is 10 x 5, from 10 → 100 and 20 → 100. Both orders are possible, since 20 mL
    // fits in the first flask, yet they use the same glass and must be listed once.
    const QList<Glassware> atHand = {TableGlass(GlassKind::Flask, 100),
                                     TableGlass(GlassKind::Pipette, 10),
                                     TableGlass(GlassKind::Pipette, 20)};
    const QList<DilutionPlan> plans = PlansForFactor(50, 0, atHand, ClassA);
    QCOMPARE(plans.size(), 1);
    QCOMPARE(PlanText(plans[0]), QStringLiteral("10 → 100, 20 → 100"));
}

void TestDilutionPlan::minimumVolume()
{
    // No one-mark pair nor two steps of factor 10 end in 500 mL or more: the burette does.
    QCOMPARE(PlansForFactor(10, 500, UsualSet(), ClassA).size(), 1);
    // The volume asked applies to the flask of the last step. With 500 mL, factor 10 needs 50 mL
    // drawn, which is more than the largest one-mark pipette of the usual set holds.
    QCOMPARE(PlanText(PlansForFactor(10, 500, UsualSet(), ClassA).first()),
             QStringLiteral("50 (burette de 50 mL) → 500"));
    // A flask of the asked volume within 1e-9 counts.
    QCOMPARE(PlansForFactor(10, 500 * (1 + 1e-12), UsualSet(), ClassA).size(), 1);
    // The largest flask of the set holds 1000 mL, so nothing can prepare 5000 mL and the list is
    // empty.
    QVERIFY(PlansForFactor(10, 5000, UsualSet(), ClassA).isEmpty());
    // In at least 250 mL: the burette's 0,05 mL over 50 mL beats the 25 mL pipette.
    const QList<DilutionPlan> plans = PlansForFactor(10, 250, UsualSet(), ClassA);
    for (const DilutionPlan &plan : plans)
        QVERIFY(plan.preparedMillilitres() >= 250);
    QCOMPARE(plans.size(), 2);
    QCOMPARE(PlanText(plans[0]), QStringLiteral("50 (burette de 50 mL) → 500"));
    QCOMPARE(PlanText(plans[1]), QStringLiteral("25 → 250"));
}

// A volume no one-mark pipette has: drawn to a division, its factor off by that rounding.
void TestDilutionPlan::graduatedToolPlan()
{
    const QList<Glassware> atHand = {TableGlass(GlassKind::Flask, 100),
                                     TableGlass(GlassKind::GraduatedPipette, 10),
                                     TableGlass(GlassKind::Burette, 25, 0.05)};
    // 100 / 12.063 = 8.2898 mL, read as 8.3 mL on divisions of 0.1 mL. The burette could draw 8.3
    // mL as well, but a single plan is expected, with the graduated pipette.
    const QList<DilutionPlan> plans = PlansForFactor(12.063, 100, atHand, ClassA);
    QCOMPARE(plans.size(), 1);
    QCOMPARE(PlanText(plans[0]), QStringLiteral("8,3 (pipette graduée de 10 mL) → 100"));
    // The factor comes from the volume really drawn: 100 / 8.3 = 12.048, about 0.12 % below the
    // one asked.
    QCOMPARE(plans[0].factor(), 100 / 8.3);
}

void TestDilutionPlan::notADilution_data()
{
    QTest::addColumn<double>("factor");

    QTest::newRow("1") << 1.0;
    QTest::newRow("below 1") << 0.5;
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -10.0;
    QTest::newRow("nan") << std::nan("");
    QTest::newRow("infinite") << HUGE_VAL;
}

void TestDilutionPlan::notADilution()
{
    QFETCH(double, factor);

    // Tried with the whole table rather than the usual set, so the empty result comes from the
    // factor and not from a lack of glass.
    QVERIFY(PlansForFactor(factor, 0, GlasswareTable(), ClassA).isEmpty());
}

void TestDilutionPlan::toolFor_data()
{
    QTest::addColumn<double>("millilitres");
    QTest::addColumn<bool>("wholeTable");
    QTest::addColumn<QString>("tool");

    QTest::newRow("one-mark pipette") << 10.0 << false << "pipette jaugée de 10 mL";
    QTest::newRow("one-mark pipette, computed")
        << 25 * (1 + 1e-12) << false << "pipette jaugée de 25 mL";
    // 8.29 mL matches no one-mark pipette; the 5 mL graduated pipette is too small, so the 10 mL
    // one is taken before any burette.
    QTest::newRow("smallest graduated pipette that holds it")
        << 8.29 << false << "pipette graduée de 10 mL";
    QTest::newRow("one-mark before graduated") << 5.0 << false << "pipette jaugée de 5 mL";
    QTest::newRow("3 mL") << 3.0 << false << "pipette graduée de 5 mL";
    QTest::newRow("1,5 mL") << 1.5 << false << "pipette graduée de 2 mL";
    // On the 10 mL pipette 10.03 would round to 10.0, yet the volume wanted exceeds what the
    // pipette holds. Capacity is judged on the volume asked, not on the rounded one.
    QTest::newRow("just above the largest graduated pipette")
        << 10.03 << false << "burette de 25 mL, graduée au 0,05 mL";
    QTest::newRow("burette") << 30.0 << false << "burette de 50 mL";
    // The finest division is 0.01 mL: 0.005 rounds up to one division and can be drawn, while
    // 0.004 further down rounds to zero and has no tool.
    QTest::newRow("half a division reads one") << 0.005 << false << "pipette graduée de 1 mL";
    QTest::newRow("finer burette of one volume")
        << 22.0 << true << "burette de 25 mL, graduée au 0,05 mL";
    QTest::newRow("too large") << 60.0 << false << "";
    QTest::newRow("below half a division of everything") << 0.004 << false << "";
    QTest::newRow("zero") << 0.0 << false << "";
    QTest::newRow("negative") << -5.0 << false << "";
    QTest::newRow("nan") << std::nan("") << false << "";
}

void TestDilutionPlan::toolFor()
{
    QFETCH(double, millilitres);
    QFETCH(bool, wholeTable);
    QFETCH(QString, tool);

    const std::optional<Glassware> found =
        ToolFor(millilitres, wholeTable ? GlasswareTable() : UsualSet());
    // No tool at all is shown as an empty name, which is what the last rows expect.
    QCOMPARE(found ? found->name() : QString(), tool);
}

void TestDilutionPlan::drawnWith_data()
{
    QTest::addColumn<GlassKind>("kind");
    QTest::addColumn<double>("millilitres");
    QTest::addColumn<double>("division");
    QTest::addColumn<double>("wanted");
    QTest::addColumn<double>("drawn");

    // A one-mark pipette has a single volume, so the volume wanted is ignored: 24.9 still draws
    // 25.
    QTest::newRow("one-mark pipette draws its volume")
        << GlassKind::Pipette << 25.0 << 0.0 << 24.9 << 25.0;
    QTest::newRow("to the division") << GlassKind::GraduatedPipette << 10.0 << 0.1 << 8.29 << 8.3;
    QTest::newRow("below the half") << GlassKind::GraduatedPipette << 10.0 << 0.1 << 8.24 << 8.2;
    QTest::newRow("exact half away from zero")
        << GlassKind::GraduatedPipette << 10.0 << 0.1 << 8.25 << 8.3;
    // Without a small allowance, 82.5 divisions less a rounding error would go down to 8.2. A
    // computed volume meant as 8.25 must give 8.3 like the exact one.
    QTest::newRow("a hair below the half")
        << GlassKind::GraduatedPipette << 10.0 << 0.1 << 8.25 * (1 - 1e-13) << 8.3;
    QTest::newRow("0,01 mL") << GlassKind::GraduatedPipette << 1.0 << 0.01 << 0.333 << 0.33;
    QTest::newRow("burette 0,05 mL") << GlassKind::Burette << 25.0 << 0.05 << 12.03 << 12.05;
    // 7.77 / 0.02 = 388.5 divisions, a half that goes up to 389, hence 7.78.
    QTest::newRow("burette 0,02 mL") << GlassKind::Burette << 10.0 << 0.02 << 7.77 << 7.78;
}

void TestDilutionPlan::drawnWith()
{
    QFETCH(GlassKind, kind);
    QFETCH(double, millilitres);
    QFETCH(double, division);
    QFETCH(double, wanted);
    QFETCH(double, drawn);

    // The double nearest to the decimal volume, exactly: it is written and compared.
    const double result = DrawnWith(TableGlass(kind, millilitres, division), wanted);
    QCOMPARE(result, drawn);
    // QCOMPARE accepts doubles that are nearly equal, so the plain comparison is what demands the
    // exact value. A product such as 3 x 0.1, which is not the double 0.3, would pass the first
    // check and fail this one.
    QVERIFY(result == drawn);
}

void TestDilutionPlan::factorsOfAPlan()
{
    const DilutionStep first{TableGlass(GlassKind::Pipette, 25), TableGlass(GlassKind::Flask, 250),
                             25};
    const DilutionStep second{TableGlass(GlassKind::Pipette, 10), TableGlass(GlassKind::Flask, 100),
                              10};
    const DilutionPlan plan{{first, second}};
    // 250 / 25 = 10, then 100 / 10 = 10, which multiply to 100. The volume prepared is that of the
    // last flask alone, not a sum over the steps.
    QCOMPARE(plan.factor(), 100.0);
    QCOMPARE(plan.preparedMillilitres(), 100.0);
    const QList<Factor> factors = GlasswareFactors(plan, ClassA);
    QStringList names;
    for (const Factor &factor : factors)
        names << factor.name + QStringLiteral(" ^") + QString::number(factor.exponent);
    QCOMPARE(names.join(QStringLiteral("; ")),
             QStringLiteral("pipette jaugée de 25 mL ^1; fiole jaugée de 250 mL ^-1; "
                            "pipette jaugée de 10 mL ^1; fiole jaugée de 100 mL ^-1"));
    QCOMPARE(factors[0].sources[0].name, QStringLiteral("tolérance ±0,03 mL (classe A)"));
    QCOMPARE(factors[0].unit, QStringLiteral("mL"));

    // Two flasks of one size stay two factors.
    const QList<Factor> twice = GlasswareFactors(DilutionPlan{{second, second}}, ClassA);
    // The repeated pipette is merged into one factor, but the flasks are not: the first is still
    // full when the second is filled, so they are two pieces of glass with independent errors.
    QCOMPARE(twice.size(), 3);
    QCOMPARE(twice[1].name, twice[2].name);
    QCOMPARE(twice[1].exponent, -1);
    QCOMPARE(twice[2].exponent, -1);

    // A graduated tool counts the volume it draws.
    const DilutionStep graduated{TableGlass(GlassKind::GraduatedPipette, 10),
                                 TableGlass(GlassKind::Flask, 1000), 8.3};
    // The value is the 8.3 mL drawn and not the 10 mL of the tool, since the relative uncertainty
    // depends on the volume delivered.
    QCOMPARE(GlasswareFactors(DilutionPlan{{graduated}}, ClassA).first().value, 8.3);
    // A plan without steps prepares nothing and must answer 0 instead of reading a last step that
    // does not exist.
    QCOMPARE(DilutionPlan{}.preparedMillilitres(), 0.0);
}

void TestDilutionPlan::temperature_data()
{
    QTest::addColumn<double>("millilitres");
    QTest::addColumn<double>("celsius");
    QTest::addColumn<int>("sources");
    QTest::addColumn<double>("expansion");
    QTest::addColumn<double>("u");

    // The tolerance and the expansion are both half-widths of rectangular laws, so each is divided
    // by the square root of 3. At 25 °C a 100 mL flask gives hypot(0.1, 0.105) = 0.145, then
    // 0.0837 mL.
    const double root3 = std::sqrt(3.0);
    QTest::newRow("100 mL at 20 °C") << 100.0 << 20.0 << 1 << 0.0 << 0.1 / root3;
    QTest::newRow("100 mL at 25 °C")
        << 100.0 << 25.0 << 2 << 0.105 << std::hypot(0.1, 0.105) / root3;
    // As far below 20 °C as the row before is above it, with the same width: the distance from 20
    // °C counts, not its sign.
    QTest::newRow("100 mL at 15 °C")
        << 100.0 << 15.0 << 2 << 0.105 << std::hypot(0.1, 0.105) / root3;
    QTest::newRow("1000 mL at 25 °C")
        << 1000.0 << 25.0 << 2 << 1.05 << std::hypot(0.4, 1.05) / root3;
}

void TestDilutionPlan::temperature()
{
    QFETCH(double, millilitres);
    QFETCH(double, celsius);
    QFETCH(int, sources);
    QFETCH(double, expansion);
    QFETCH(double, u);

    GlassUse use;
    use.celsius = celsius;
    const Factor flask = FlaskFactor(TableGlass(GlassKind::Flask, millilitres), use);
    QCOMPARE(flask.exponent, -1);
    QCOMPARE(flask.value, millilitres);
    QCOMPARE(flask.sources.size(), sources);
    // At 20 °C the expansion source is absent rather than zero, so there is no second source to
    // read.
    if (sources > 1) {
        QCOMPARE(flask.sources[1].width, expansion);
        QCOMPARE(flask.sources[1].law, Law::Rectangular);
        QCOMPARE(flask.sources[1].name, QStringLiteral("dilatation de l'eau à %1 °C").arg(celsius));
    }
    QCOMPARE(flask.standardUncertainty(), u);
    // Pipettes take no expansion term.
    const DilutionPlan plan{
        {DilutionStep{TableGlass(GlassKind::Pipette, 10), TableGlass(GlassKind::Flask, 100), 10}}};
    // Even at the temperatures where the flask has a second source, the pipette keeps its
    // tolerance as the only one.
    QCOMPARE(GlasswareFactors(plan, use).first().sources.size(), 1);
}

void TestDilutionPlan::classAndLaw_data()
{
    QTest::addColumn<GlassClass>("glassClass");
    QTest::addColumn<Law>("law");
    QTest::addColumn<QString>("relative");

    QTest::newRow("class A, rectangular") << GlassClass::A << Law::Rectangular << "0,129 %";
    // For this pair class B doubles both tolerances, so the result doubles from 0,129 % to 0,258
    // %. A triangular law divides by the square root of 6 instead of 3, which brings 0,129 % down
    // to 0,091 %.
    QTest::newRow("class B, rectangular") << GlassClass::B << Law::Rectangular << "0,258 %";
    QTest::newRow("class A, triangular") << GlassClass::A << Law::Triangular << "0,091 %";
}

void TestDilutionPlan::classAndLaw()
{
    QFETCH(GlassClass, glassClass);
    QFETCH(Law, law);
    QFETCH(QString, relative);

    GlassUse use;
    use.glassClass = glassClass;
    use.toleranceLaw = law;
    const DilutionPlan plan{
        {DilutionStep{TableGlass(GlassKind::Pipette, 10), TableGlass(GlassKind::Flask, 100), 10}}};
    QCOMPARE(Percent(GlasswareRelativeUncertainty(plan, use)), relative);
    // Index 1 is the flask, as the pipette of a step comes before it.
    QCOMPARE(GlasswareFactors(plan, use)[1].sources[0].name,
             QStringLiteral("tolérance ±%1 mL (classe %2)")
                 .arg(glassClass == GlassClass::A ? QStringLiteral("0,1") : QStringLiteral("0,2"),
                      glassClass == GlassClass::A ? QStringLiteral("A") : QStringLiteral("B")));
}

void TestDilutionPlan::nearestFactor_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<QString>("plan");

    QTest::newRow("the exact factor, the largest pipette") << 10.0 << 0.0 << "25 → 250";
    // Nearness is a ratio, not a difference: 20 → 50 gives 2.5 and 3 / 2.5 = 1.2, while 25 → 100
    // gives 4 and 4 / 3 = 1.33.
    QTest::newRow("3, nearest by ratio") << 3.0 << 0.0 << "20 → 50";
    QTest::newRow("3, in at least 100 mL") << 3.0 << 100.0 << "25 → 100";
    // Factor 5 is off by 7 / 5 = 1.4 and factor 10 by 10 / 7 = 1.43, so 5 wins. Both 10 → 50 and
    // 20 → 100 give it, and the larger pipette decides.
    QTest::newRow("7, largest pipette of the nearest factor") << 7.0 << 50.0 << "20 → 100";
    // The square root of 20 is 4.47, the same ratio of 1.118 away from 4 and from 5.
    QTest::newRow("equally near: the larger factor") << std::sqrt(20.0) << 0.0 << "20 → 100";
    // When no flask meets the minimum, the minimum is dropped and the answer is the same as
    // without one.
    QTest::newRow("no flask that large: any pair") << 3.0 << 5000.0 << "20 → 50";
    QTest::newRow("far above every pair") << 1e6 << 0.0 << "1 → 1000";
    QTest::newRow("zero") << 0.0 << 0.0 << "";
    QTest::newRow("nan") << std::nan("") << 0.0 << "";
}

void TestDilutionPlan::nearestFactor()
{
    QFETCH(double, factor);
    QFETCH(double, minimum);
    QFETCH(QString, plan);

    const std::optional<DilutionPlan> nearest = NearestFactorPlan(factor, minimum, UsualSet());
    QCOMPARE(nearest ? PlanText(*nearest) : QString(), plan);
    // Without glass, or with a flask but no pipette, there is no pair to propose and the result is
    // empty even for a valid factor.
    QVERIFY(!NearestFactorPlan(10, 0, {}));
    QVERIFY(!NearestFactorPlan(10, 0, {TableGlass(GlassKind::Flask, 100)}));
}

// Runs without an application object, so the tests here must not rely on widgets or on an event
// loop.
QTEST_APPLESS_MAIN(TestDilutionPlan)
#include "test_dilutionplan.moc"
