/*
 * Runs typed solution cases through the sheet's computation and compares the figures and French
 * sentences it gives with expected ones. Small builders turn strings into a SolutionCase; Work()
 * then settles the choices, calls SheetOf() and Outcome() with the same arguments and bundles what
 * they return, so a test reads texts, amounts and propagation from one Sheet. The data functions
 * fill tables that the test of the same name replays row by row. Data that no lab can prepare go
 * to CaseProblem(), and extreme data are checked by scanning the texts that Texts() gathers. The
 * tests share no state: each builds its own case, choices and equipment.
 */
#include "metrology/productmodel.h"
#include "metrology/resultwriting.h"
#include "metrology/typednumber.h"
#include "preparation/labequipment.h"
#include "preparation/sheetcontent.h"
#include "preparation/sheetmodel.h"
#include "preparation/sheetwriting.h"
#include "workedexamples.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

// What a preparation sheet works out from a computation, through SheetOf(), the function whose
// content the sheet and its report render, checked against the worked examples of a lycée lab.

namespace {

// As a window reads it: a comma or a point, blanks around; 0 for what is not a number.
TypedDatum Typed(const QString &text)
{
    // The text is kept beside the number because its digits matter: "1.0" and "1.00" read as the
    // same value, but the last digit typed sets the uncertainty and the sheet quotes the text.
    return {text, ReadDecimal(text).value_or(0)};
}

// The arguments are all strings, so two of them swapped would still compile: the order is volume,
// concentration, molar mass, as in the braces below.
SolutionCase Dissolution(const QString &litres, const QString &concentration,
                         const QString &molarMass)
{
    return DissolutionCase{Typed(litres), Typed(concentration), Typed(molarMass)};
}

SolutionCase Dilution(const QString &litres, const QString &daughter, const QString &stock)
{
    return DilutionCase{Typed(litres), Typed(daughter), Typed(stock)};
}

// The titre is a percentage and the density a ratio: "37", "36.5" and "1.19" stand for 0,37 × 1190
// / 36,5 = 12,06 mol/L.
SolutionCase Commercial(const QString &litres, const QString &concentration, const QString &titre,
                        const QString &molarMass, const QString &density)
{
    return CommercialCase{Typed(litres), Typed(concentration), Typed(titre), Typed(molarMass),
                          Typed(density)};
}

// The sheet's content of a case, with its default choices unless others are given.
struct Sheet
{
    SheetChoices choices;
    SheetContent content;
    SheetOutcome outcome;
    // Default-built when the content has no propagation, so a test that reads it for a value first
    // checks content.propagation when an absence is possible.
    Propagation propagation;
};

// Gives a test all it may look at for one case. Without an explicit choice it uses the defaults
// for that same equipment, which is how a test sees the flask or plan proposed first.
Sheet Work(const SolutionCase &solution, const LabEquipment &equipment = UsualEquipment(),
           std::optional<SheetChoices> chosen = std::nullopt)
{
    Sheet sheet;
    // value_or() evaluates its argument even when choices were given, so DefaultChoices() runs on
    // each call.
    sheet.choices = chosen.value_or(DefaultChoices(solution, equipment));
    sheet.content = SheetOf(solution, sheet.choices, equipment);
    // Computed from the same three arguments as the content, to reach figures such as the weighed
    // mass as numbers rather than as text.
    sheet.outcome = Outcome(solution, sheet.choices, equipment);
    sheet.propagation = sheet.content.propagation.value_or(Propagation{});
    return sheet;
}

// Every text the sheet and its report show.
QStringList Texts(const SheetContent &content)
{
    // Nothing ties this list to the fields of SheetContent: a text field added there has to be
    // added here too, or the search for non-finite figures passes over it.
    QStringList texts{content.subject,      content.amount,         content.plan,
                      content.result,       content.roundingRemark, content.relativeUncertainty,
                      content.digitsAdvice, content.comparison,     content.protocolText,
                      content.reportResult};
    texts << content.remarks << content.protocol.material << content.protocol.steps;
    for (const AlternativeLine &line : content.alternatives)
        texts << line.text;
    for (const BudgetBar &bar : content.budget)
        texts << bar.label << bar.figures;
    return texts;
}

// Keeps the order of the budget and writes three significant digits, so a row checks both the size
// of the shares and their order: "94,6 %", "5,16 %", "0,236 %".
QStringList Shares(const Propagation &propagation)
{
    QStringList shares;
    for (const BudgetLine &line : propagation.budget)
        shares << PercentText(line.share, 3);
    return shares;
}

// Looks for a part of a line, not a whole one, and is false for an empty list.
bool AnyContains(const QStringList &lines, const QString &part)
{
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&](const QString &line) { return line.contains(part); });
}

} // namespace

// Lets the type travel through a data table, from addColumn() to QFETCH. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(SolutionCase)
Q_DECLARE_METATYPE(ProductModel)

class TestSheetModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its data by name: the "_data" suffix has to follow the test's name
    // exactly.
    void workedExamples_data();
    void workedExamples();
    void missingFlaskOffersTheNearest();
    void dilutionWithoutItsGlassware();
    void impossibleCasesGiveNoResult_data();
    void impossibleCasesGiveNoResult();
    void typedUncertaintyReplacesTheLastDigit();
    void warmLabAddsTheFlasksExpansion();
    void classBWidensTheTolerances();
    void digitsAdvice_data();
    void digitsAdvice();
    void comparison_data();
    void comparison();
    void concentratedSolutionProtocolPutsWaterFirst();
    void sheetBuildsTheNotesModels_data();
    void sheetBuildsTheNotesModels();
    void purityDividesTheMass_data();
    void purityDividesTheMass();
    void figuresAreFiniteOrSaidWhy_data();
    void figuresAreFiniteOrSaidWhy();
    void quotesTheDataWithTheComma();
};

void TestSheetModel::workedExamples_data()
{
    QTest::addColumn<SolutionCase>("solution");
    QTest::addColumn<QString>("glassware");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QStringList>("shares");
    // The mass needed is 0,10 × 1,0 × 58,44 = 5,844 g. Weighed to the centigram, 5,84 g gives 5,84
    // / 58,44 = 0,09993 mol/L, hence 9,99 × 10⁻² and not the 0,10 asked.
    QTest::newRow("solid") << Dissolution("1.0", "0.10", "58.44") << "fiole jaugée de 1000 mL"
                           << "C = (9,99 ± 0,02) × 10⁻² mol·L⁻¹"
                           << "incertitude relative : u(C)/C = 0,10 %"
                           << QStringList{"94,6 %", "5,16 %", "0,236 %"};
    // F = 1,0 / 0,10 = 10, so 250 / 10 = 25 mL to draw. Half the last digit of the stock's 1,0 is
    // 0,05; divided by √3 it is 0,029, which alone makes the 2,9 % and nearly all the variance.
    QTest::newRow("dilution") << Dilution("0.250", "0.10", "1.0")
                              << "pipette jaugée de 25 mL → fiole jaugée de 250 mL"
                              << "C = (0,100 ± 0,003) mol·L⁻¹"
                              << "incertitude relative : u(C)/C = 2,9 %"
                              << QStringList{"99,9 %", "0,0576 %", "0,0144 %"};
    // The stock is at 12,06 mol/L, so 0,1 mol needs 8,29 mL, drawn as 8,3 mL on the graduated
    // pipette: 12,063 × 8,3 / 1000 = 0,1001 mol/L.
    QTest::newRow("commercial") << Commercial("1", "0.1", "37", "36.5", "1.19")
                                << "8,3 mL à la pipette graduée de 10 mL → fiole jaugée de 1000 mL"
                                << "C = (0,1001 ± 0,0009) mol·L⁻¹"
                                << "incertitude relative : u(C)/C = 0,89 %"
                                << QStringList{"76,5 %", "15,2 %", "7,40 %", "0,786 %", "0,0671 %"};
}

// The examples of the lab's notes, from the typed data to the writing of the result.
void TestSheetModel::workedExamples()
{
    QFETCH(SolutionCase, solution);
    QFETCH(QString, glassware);
    const Sheet sheet = Work(solution);
    // Comes before the comparisons because Work() puts an empty Propagation in place of a missing
    // one; the failure is then reported here, not as a wrong share.
    QVERIFY(sheet.content.propagation);
    // A case worked with a plan names a pipette and a flask in one text; a dissolution has no
    // plan, and its only glassware to compare is the flask.
    if (sheet.choices.plan)
        QCOMPARE(sheet.content.plan, glassware);
    else
        QCOMPARE(sheet.content.flask->name(), glassware);
    QTEST(sheet.content.result, "result");
    QTEST(sheet.content.relativeUncertainty, "relative");
    // The report's result is held to the same column as the sheet's, so the two cannot drift
    // apart.
    QTEST(sheet.content.reportResult, "result");
    QTEST(Shares(sheet.propagation), "shares");
}

// No 300 mL flask: the sheet says so, names the nearest sizes, and works with the nearest one,
// weighing what that flask needs for the concentration asked.
void TestSheetModel::missingFlaskOffersTheNearest()
{
    const Sheet sheet = Work(Dissolution("0.3", "0.10", "58.44"));
    // 250 mL is 50 mL away from the 300 mL asked and 500 mL is 200 mL away.
    QCOMPARE(sheet.choices.flask->millilitres, 250.0);
    QVERIFY(AnyContains(sheet.outcome.remarks,
                        "Aucune fiole jaugée de 300 mL n'est disponible : les plus proches sont "
                        "celles de 250 mL et de 500 mL."));
    // The amount follows the flask chosen, not the volume typed: 0,10 × 0,250 × 58,44 = 1,461 g,
    // where 0,3 L would have asked for 1,753 g. A no-break space holds the number to its unit.
    QCOMPARE(sheet.outcome.amount,
             QStringLiteral("Masse de soluté à peser pour la fiole jaugée de "
                            "250 mL : m = C × V × M / pureté = 1,461\u00a0g."));
    QCOMPARE(*sheet.outcome.weighedMass, 1.46);
    QVERIFY(AnyContains(sheet.outcome.protocol.steps, "Peser 1,46 g de soluté."));
    // The concentration comes from the rounded mass: 1460 / (58,44 × 250) = 0,09993 mol/L. The
    // factor 1000 brings the flask's millilitres to litres.
    QCOMPARE(sheet.propagation.value, 1000 * 1.46 / (58.44 * 250));
}

// F = 3 into 100 mL: no one-mark pair gives it. The sheet takes the best plan that still gives
// the concentration asked, and keeps the nearest factor apart.
void TestSheetModel::dilutionWithoutItsGlassware()
{
    const SolutionCase solution = Dilution("0.100", "0.10", "0.30");
    const DilutionAlternatives others =
        Alternatives(std::get<DilutionCase>(solution), UsualEquipment());
    // Checked before the list's first element is read below, which an empty list does not have.
    QVERIFY(!others.sameConcentration.isEmpty());
    QVERIFY(others.nearestFactor);
    // The factors are compared with a tolerance rather than with ==, and the nearest one must
    // differ from 3, otherwise it would not be an approximation at all.
    QVERIFY(!SameVolume(others.nearestFactor->factor(), 3));
    const Sheet sheet = Work(solution);
    // The default choice is the head of the list of alternatives, so the order in which
    // Alternatives() ranks them decides what the sheet proposes.
    QCOMPARE(*sheet.choices.plan, others.sameConcentration.constFirst());
    // 100 mL / 3 = 33,33 mL is the volume a one-mark pipette would have to deliver.
    QVERIFY(AnyContains(sheet.outcome.remarks, "Aucune pipette jaugée de 33,33 mL"));
    // Drawn with a burette, the volume is rounded to its division: a small bias, said apart.
    QVERIFY(AnyContains(sheet.outcome.remarks, "c'est un écart systématique"));

    // With the glassware at hand, there is nothing else to offer.
    const DilutionAlternatives none =
        Alternatives(std::get<DilutionCase>(Dilution("0.250", "0.10", "1.0")), UsualEquipment());
    QVERIFY(none.sameConcentration.isEmpty());
    QVERIFY(!none.nearestFactor);
}

void TestSheetModel::impossibleCasesGiveNoResult_data()
{
    QTest::addColumn<SolutionCase>("solution");
    QTest::addColumn<QString>("remark");
    // Each row expects a fragment that names the faulty datum, enough to tell which of the values
    // was refused without fixing the whole sentence.
    QTest::newRow("negative volume") << Dissolution("-1", "0.1", "58.44") << "le volume";
    QTest::newRow("zero molar mass") << Dissolution("1", "0.1", "0") << "la masse molaire";
    QTest::newRow("negative daughter")
        << Dilution("0.1", "-0.1", "1") << "la concentration de la solution fille";
    QTest::newRow("titre over 100")
        << Commercial("1", "0.1", "137", "36.5", "1.19") << "dépasse 100 %";
}

// What the solution windows accept but no lab can prepare gives a sentence, never a number.
void TestSheetModel::impossibleCasesGiveNoResult()
{
    QFETCH(SolutionCase, solution);
    QFETCH(QString, remark);
    // Asks CaseProblem() directly: no choice of glassware is made for these cases, so neither
    // DefaultChoices() nor SheetOf() runs on them.
    QVERIFY(CaseProblem(solution).contains(remark));
}

// A u typed for the stock concentration replaces half its last digit, with a normal law.
void TestSheetModel::typedUncertaintyReplacesTheLastDigit()
{
    const SolutionCase solution = Dilution("0.250", "0.10", "1.0");
    // Starts from the defaults so that the plan stays that of the worked example and the typed u
    // is the one difference.
    SheetChoices choices = DefaultChoices(solution, UsualEquipment());
    // The value is a standard uncertainty in mol/L, taken as it is: it is not divided by √3 like
    // half a last digit.
    choices.typedUncertainties.insert(UncertainDatum::StockConcentration, 0.002);
    const Sheet sheet = Work(solution, UsualEquipment(), choices);
    // Reads the stock as the first line of the budget. At 0,2 % it still outweighs the glassware,
    // whose terms together come to less than 0,1 %.
    const BudgetLine &stock = sheet.propagation.budget.constFirst();
    QCOMPARE(stock.source, QStringLiteral("incertitude-type saisie : 0,002 mol/L"));
    QCOMPARE(stock.law, Law::Normal);
    QCOMPARE(stock.uncertainty, 0.002);
    // The relative u falls from 2,9 % to about 0,21 %, or 0,00021 mol/L. Written with one digit it
    // is rounded up, to 0,0003, and the value takes a fourth decimal to match.
    QCOMPARE(sheet.content.result, QStringLiteral("C = (0,1000 ± 0,0003) mol·L⁻¹"));
}

// At 25 °C a 1000 mL flask is off by about 1 mL: an expansion term beside its tolerance.
void TestSheetModel::warmLabAddsTheFlasksExpansion()
{
    LabEquipment warm = UsualEquipment();
    // Changed on a local copy, so the reference sheet below, built on UsualEquipment(), keeps the
    // usual temperature.
    warm.use.celsius = 25;
    const SolutionCase solution = Dissolution("1.0", "0.10", "58.44");
    const Sheet cold = Work(solution);
    const Sheet sheet = Work(solution, warm);
    // One line more and not two: a dissolution measures its volume with a single piece of
    // glassware, the flask.
    QCOMPARE(sheet.propagation.budget.size(), cold.propagation.budget.size() + 1);
    QVERIFY(sheet.propagation.uncertainty > cold.propagation.uncertainty);
    // The expansion widens u but does not correct the concentration, which stays the same.
    QCOMPARE(sheet.propagation.value, cold.propagation.value);
}

void TestSheetModel::classBWidensTheTolerances()
{
    LabEquipment classB = UsualEquipment();
    classB.use.glassClass = GlassClass::B;
    // F = 0,10 / 0,010 = 10 into 100 mL, hence the 10 mL pipette named in the material.
    const SolutionCase solution = Dilution("0.100", "0.010", "0.10");
    const Sheet a = Work(solution);
    const Sheet b = Work(solution, classB);
    // A plain inequality, because the change is slight: the stock's last digit, 0,005 / √3 on
    // 0,10, weighs 2,9 % in both classes and hides most of the glassware's part.
    QVERIFY(b.propagation.relative > a.propagation.relative);
    QVERIFY(
        AnyContains(b.outcome.protocol.material, "pipette jaugée de 10 mL, classe B (±0,04 mL)"));
}

void TestSheetModel::digitsAdvice_data()
{
    QTest::addColumn<SolutionCase>("solution");
    QTest::addColumn<int>("writing");
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("why");
    // The result is written 0,100 ± 0,003, three digits, while the two digits of the daughter's
    // "0,10" set the rule's minimum.
    QTest::newRow("target gives the rule's minimum")
        << Dilution("0.250", "0.10", "1.0") << 3 << 2
        << "Le minimum de la règle vient de la concentration de la solution fille (« 0,10 ») : "
           "c'est une consigne, pas une mesure, et l'incertitude ne la compte pas.";
    // With four digits on the volume and on the daughter, the minimum of two comes from the stock,
    // which is measured and so does count in u.
    QTest::newRow("a measured datum limits")
        << Dilution("0.2500", "0.1000", "1.0") << 3 << 2
        << "La différence vient surtout de cette source : concentration de la solution mère "
           "(1,0 mol/L), 99,9 % de la variance.";
    // F = 2 and u = 2,9 % of 0,50, about 0,0144, rounded up to 0,02: the result keeps two
    // decimals, 0,50, thus two digits, as many as the rule gives.
    QTest::newRow("they agree") << Dilution("0.0500", "0.50", "1.0") << 2 << 2
                                << "La règle et l'incertitude s'accordent.";
}

// The digits of the writing beside those of "vérifier ", and the sentence that tells why.
void TestSheetModel::digitsAdvice()
{
    QFETCH(SolutionCase, solution);
    QFETCH(int, writing);
    QFETCH(int, rule);
    QFETCH(QString, why);
    const QString advice = Work(solution).content.digitsAdvice;
    // The start and the end are checked separately, which leaves the advice free to say more
    // between them.
    QVERIFY2(advice.startsWith(QStringLiteral("Écrit avec son incertitude, le résultat porte %1 "
                                              "chiffres significatifs ; la règle de « vérifier » "
                                              "en donne %2. ")
                                   .arg(writing)
                                   .arg(rule)),
             qPrintable(advice));
    QVERIFY2(advice.endsWith(why), qPrintable(advice));
}

void TestSheetModel::comparison_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("reference");
    QTest::addColumn<QString>("line");
    // An exact zero is written "0", without the decimal that the other rows show.
    QTest::newRow("on the reference") << 0.1 << 0.1
                                      << "z = |C − C réf| / u(C) = 0 : compatible (z < 2) ; le "
                                         "seuil 2 est une convention usuelle, pas une loi.";
    // 0,0019 / 0,001 = 1,9, close enough to the threshold to show that z is judged before any
    // rounding to a whole number.
    QTest::newRow("just below 2") << 0.1019 << 0.1
                                  << "z = |C − C réf| / u(C) = 1,9 : compatible (z < 2) ; le "
                                     "seuil 2 est une convention usuelle, pas une loi.";
    // The value lies below the reference: without the absolute value, z would be −5 and pass for
    // compatible.
    QTest::newRow("significant") << 0.095 << 0.1
                                 << "z = |C − C réf| / u(C) = 5,0 : écart significatif (z ≥ 2) ; "
                                    "le seuil 2 est une convention usuelle, pas une loi.";
}

// z from unrounded values, u = 0,001 mol/L.
void TestSheetModel::comparison()
{
    QFETCH(double, value);
    QFETCH(double, reference);
    // The uncertainty stands between the value and the reference; all three are doubles, so a swap
    // would compile.
    QTEST(ComparisonLine(ZScore(value, 0.001, reference)), "line");
}

// From a concentrated commercial solution: protected, water first, the acid into the water,
// back to room temperature before the mark. A step missing fails, whatever its place.
void TestSheetModel::concentratedSolutionProtocolPutsWaterFirst()
{
    const QStringList steps =
        Work(Commercial("1", "0.1", "37", "36.5", "1.19")).content.protocol.steps;
    QList<qsizetype> order;
    // Listed in the order the steps must follow, since the loop records positions in this order.
    for (const QString part : {"gants et des lunettes", "Verser de l'eau distillée dans la fiole",
                               "l'acide dans l'eau", "température ambiante", "trait de jauge"}) {
        const auto found = std::find_if(steps.cbegin(), steps.cend(),
                                        [&](const QString &step) { return step.contains(part); });
        // Has to come before the position is taken: a missing part would otherwise count as the
        // index just past the last step and could still look well ordered.
        QVERIFY2(found != steps.cend(), qPrintable(part));
        order << found - steps.cbegin();
    }
    // The protection is not just before the acid, it opens the protocol.
    QCOMPARE(order.constFirst(), 0);
    // Finds the first neighbours that do not strictly increase; none means the order holds.
    // Positions 0, 2, 3 pass, while 0, 2, 2 fail, so two of the parts may not share one step.
    QVERIFY2(std::adjacent_find(order.cbegin(), order.cend(), std::greater_equal<>())
                 == order.cend(),
             qPrintable(steps.join(u'\n')));
}

void TestSheetModel::sheetBuildsTheNotesModels_data()
{
    QTest::addColumn<SolutionCase>("solution");
    QTest::addColumn<ProductModel>("notes");
    // The typed strings are those of workedExamples(), so that test's written results and this
    // one's models speak of the same three cases.
    QTest::newRow("solid") << Dissolution("1.0", "0.10", "58.44") << SolidExample();
    QTest::newRow("dilution") << Dilution("0.250", "0.10", "1.0") << DilutionExample();
    QTest::newRow("commercial") << Commercial("1", "0.1", "37", "36.5", "1.19")
                                << CommercialExample();
}

// The sheet's model of a worked example is the one the notes build by hand: the same value and
// the same u, to the last bits.
void TestSheetModel::sheetBuildsTheNotesModels()
{
    QFETCH(SolutionCase, solution);
    QFETCH(ProductModel, notes);
    const Sheet sheet = Work(solution);
    QVERIFY(sheet.content.propagation);
    const Propagation expected = Propagate(notes);
    QCOMPARE(sheet.propagation.value, expected.value);
    // Equal to about one part in 10¹², which leaves room for factors multiplied in another order
    // but not for a different term.
    QVERIFY(qFuzzyCompare(sheet.propagation.uncertainty, expected.uncertainty));
    // A negligible term more or less could slip through the comparison of u; the number of budget
    // lines shows it.
    QCOMPARE(sheet.propagation.budget.size(), expected.budget.size());
}

void TestSheetModel::purityDividesTheMass_data()
{
    QTest::addColumn<SolutionCase>("solution");
    QTest::addColumn<double>("purity");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("weigh");
    QTest::addColumn<double>("concentration");
    // Given unrounded. The written u is rounded up: 2,3075 × 10⁻⁴ becomes 0,03 × 10⁻², where the
    // nearest would be 0,02.
    QTest::addColumn<double>("uncertainty");
    QTest::addColumn<QString>("result");
    // NaOH at 98 %: m = 0,100 × 0,250 × 40,00 / 0,98 = 1,0204 g, 1,02 g weighed;
    // C = 0,98 × 1,02 / (40,00 × 0,250) = 0,09996 mol/L.
    QTest::newRow("NaOH 98 %") << Dissolution("0.250", "0.100", "40.00") << 98.0 << "1,020\u00a0g"
                               << "Peser 1,02 g de soluté." << 0.09996 << 5.6688e-4
                               << "C = (0,1000 ± 0,0006) mol·L⁻¹";
    // CuSO₄·5H₂O at 99 %: m = 0,0500 × 0,100 × 249,68 / 0,99 = 1,2610 g, 1,26 g weighed;
    // C = 0,99 × 1,26 / (249,68 × 0,100) = 0,049960 mol/L.
    QTest::newRow("hydrate 99 %") << Dissolution("0.100", "0.0500", "249.68") << 99.0
                                  << "1,261\u00a0g"
                                  << "Peser 1,26 g de soluté." << 0.0499599 << 2.3075e-4
                                  << "C = (5,00 ± 0,03) × 10⁻² mol·L⁻¹";
}

// A solute below 100 %: the mass to weigh is divided by the purity, and the concentration the
// weighed mass gives is multiplied by it, its u with it.
void TestSheetModel::purityDividesTheMass()
{
    QFETCH(SolutionCase, solution);
    QFETCH(double, purity);
    QFETCH(QString, amount);
    QFETCH(QString, weigh);
    QFETCH(double, concentration);
    QFETCH(double, uncertainty);
    SheetChoices choices = DefaultChoices(solution, UsualEquipment());
    // Typed as a percentage: 98 stands for the factor 0,98 in the formulas.
    choices.purityPercent = purity;
    const Sheet sheet = Work(solution, UsualEquipment(), choices);
    // Checks the end of the sentence, the figure and its full stop, and not the formula before it.
    QVERIFY2(sheet.content.amount.endsWith(QStringLiteral("= ") + amount + u'.'),
             qPrintable(sheet.content.amount));
    // QStringList::contains() wants a whole step equal to the text, unlike AnyContains(), which
    // accepts a part.
    QVERIFY2(sheet.content.protocol.steps.contains(weigh),
             qPrintable(sheet.content.protocol.steps.join(u'\n')));
    // The tolerances follow the digits given in the table. Forgetting the purity once would move
    // the value by 1 or 2 %, far beyond 10⁻⁴.
    QVERIFY2(std::fabs(sheet.propagation.value / concentration - 1) < 1e-4,
             qPrintable(QString::number(sheet.propagation.value, 'g', 10)));
    QVERIFY2(std::fabs(sheet.propagation.uncertainty / uncertainty - 1) < 1e-3,
             qPrintable(QString::number(sheet.propagation.uncertainty, 'g', 10)));
    QTEST(sheet.content.result, "result");
}

void TestSheetModel::figuresAreFiniteOrSaidWhy_data()
{
    QTest::addColumn<SolutionCase>("solution");
    QTest::addColumn<double>("purity");
    QTest::addColumn<double>("flask");
    QTest::addColumn<double>("reference");
    QTest::addColumn<QString>("why");
    // Zero means "leave the default": the test sets a flask or a reference only when the column is
    // above zero.
    const double none = 0;
    // The mass would be 5,844 / 10⁻³²² g, beyond the largest double, about 1,8 × 10³⁰⁸. The next
    // row, at 10⁻²⁹⁰ %, stays finite near 6 × 10²⁹² g and is stopped by the balance instead.
    QTest::newRow("denormal purity")
        << Dissolution("1.0", "0.10", "58.44") << 1e-320 << none << none
        << "La masse à peser ne s'écrit pas avec un nombre fini";
    QTest::newRow("tiny purity, finite mass") << Dissolution("1.0", "0.10", "58.44") << 1e-290
                                              << none << none << "dépasse ce que pèse une balance";
    // What the solid solute window computes a finite mass for: the 5 mL flask overflows.
    QTest::newRow("solid window's data")
        << Dissolution("168046,050e-126", "3E+184", ",700925E210") << 100.0 << none << none
        << "La masse à peser ne s'écrit pas avec un nombre fini";
    // The data are finite one by one, but F = 10³⁰⁰ / 10⁻³⁰⁰ = 10⁶⁰⁰ is not.
    QTest::newRow("dilution factor overflows")
        << Dilution("0.1", "1e-300", "1e300") << 100.0 << none << none
        << "le facteur de dilution ne s'écrit pas avec un nombre fini";
    // 10³⁰⁶ L is a double, 10³⁰⁹ mL is not: the conversion of units is what overflows.
    QTest::newRow("volume overflows in mL") << Dilution("1e306", "0.1", "1") << 100.0 << none
                                            << none << "le volume en mL ne s'écrit pas";
    QTest::newRow("stock volume vanishes")
        << Dilution("1e-300", "1e-10", "1e300") << 100.0 << none << none
        << "ne s'écrit pas avec un nombre fini supérieur à zéro";
    // The values themselves are finite; a stock of 3,6 × 10¹⁵⁹ has a square near 10³¹⁹, so sums
    // over draws of that size can overflow. The text also has a leading blank and no zero before
    // the point.
    QTest::newRow("simulation's sums overflow")
        << Dilution("977979", " .0070e9", "36E157") << 100.0 << 10.0 << none
        << "les sommes des tirages dépassent les nombres que le calcul représente";
    QTest::newRow("denormal molar mass")
        << Commercial("1", "0.1", "37", "1e-320", "1.19") << 100.0 << none << none
        << "la concentration de la solution commerciale ne s'écrit pas";
    // The stock comes to about 3 × 10⁻³⁰¹ mol/L; divided by 10³⁰⁰ it falls below the smallest
    // double and becomes zero.
    QTest::newRow("commercial factor vanishes")
        << Commercial("1", "1e300", "1e-300", "36.5", "1.19") << 100.0 << none << none
        << "ne s'écrit pas avec un nombre fini";
    // The case is the ordinary dilution and its result stands; only z, about 10³⁰⁸ / 0,003, leaves
    // the range.
    QTest::newRow("reference far off") << Dilution("0.250", "0.10", "1.0") << 100.0 << none << 1e308
                                       << "z = |C − C réf| / u(C) ne s'écrit pas";
}

// Whatever the data, the choices and the draws, the sheet writes finite figures only; where
// one would not be, a sentence says why, and no number stands for it.
void TestSheetModel::figuresAreFiniteOrSaidWhy()
{
    QFETCH(SolutionCase, solution);
    QFETCH(double, purity);
    QFETCH(double, flask);
    QFETCH(double, reference);
    QFETCH(QString, why);
    const LabEquipment equipment = UsualEquipment();
    SheetChoices choices = DefaultChoices(solution, equipment);
    choices.purityPercent = purity;
    if (reference > 0)
        choices.reference = reference;
    // Compares with == because 10 is exact in a double. When no flask at hand has this size, the
    // default plan stays.
    if (flask > 0)
        for (const Glassware &glassware : AtHand(equipment, GlassKind::Flask))
            if (glassware.millilitres == flask)
                choices.plan = PlanWithFlask(solution, glassware, equipment);
    const SheetContent content = SheetOf(solution, choices, equipment);
    QStringList texts = Texts(content);
    if (content.simulation) {
        // A fixed seed makes the draws the same on each run, so a failure can be reproduced.
        const std::optional<SimulationSummary> summary =
            Simulate(content.simulation->model, 1000, DefaultSeed);
        QVERIFY(summary);
        const SimulationWriting writing = WriteSimulation(content, *summary);
        texts << writing.summary << writing.flatRemark;
        // Marks are positions on a drawing, not text, so the search below could not see them.
        for (const HistogramMark &mark : writing.marks)
            QVERIFY(std::isfinite(mark.at));
    }
    // The word boundaries limit the search to "inf" or "nan" standing alone, as a number converted
    // to text would leave them, whatever the case.
    const QRegularExpression notFinite(QStringLiteral("\\b(inf|nan)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    for (const QString &text : std::as_const(texts))
        QVERIFY2(!notFinite.match(text).hasMatch(), qPrintable(text));
    // The reason may stand in any field, a remark as well as the amount, hence the search in the
    // joined texts.
    QVERIFY2(texts.join(u'\n').contains(why), qPrintable(texts.join(u'\n')));
    // Without a propagation the report still has a line, which must say that there is no result
    // instead of staying empty.
    if (!content.propagation)
        QVERIFY(content.reportResult.startsWith(u"pas de résultat : "));
}

// The sheet quotes the data with the comma, whatever the program read them with, and no more
// than a short start of a long one.
void TestSheetModel::quotesTheDataWithTheComma()
{
    // The zeros typed at the end survive, "0,250" and "1,0": the subject is built from the text,
    // not from the number.
    QCOMPARE(Work(Dilution("0.250", "0.10", "1.0")).content.subject,
             QStringLiteral("Dilution : 0,250 L de solution fille à 0,10 mol/L, à partir d'une "
                            "solution mère à 1,0 mol/L."));
    QVERIFY(CaseProblem(Dissolution("-0.5", "0.1", "58.44")).contains(u"(« -0,5 »)"));
    const QString longStock = Work(Dilution("0.250", "0.10", "1." + QString(32765, u'0')))
                                  .content.subject.section(QStringLiteral("mère à "), 1);
    // The stock typed with 32767 characters is cut after 21, the "1," and 19 zeros, and the unit
    // still follows.
    QCOMPARE(longStock, QStringLiteral("1,") + QString(19, u'0') + QStringLiteral("… mol/L."));
    // Cut to nine characters and an ellipsis, whereas the twelve characters of the next line are
    // quoted whole: the length that triggers the cut is not the length kept.
    QCOMPARE(Quoted(QString(32767, u'7')), QStringLiteral("« 777777777… »"));
    QCOMPARE(Quoted(QStringLiteral("123456789012")), QStringLiteral("« 123456789012 »"));
}

// Runs without an application object, so what these tests call must not need one; a widget would.
// The .moc is included because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestSheetModel)
#include "test_sheetmodel.moc"
