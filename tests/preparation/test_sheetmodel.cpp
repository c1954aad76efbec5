#include "metrology/productmodel.h"
#include "metrology/resultwriting.h"
#include "preparation/labequipment.h"
#include "preparation/sheetmodel.h"
#include "preparation/sheetwriting.h"

#include <QTest>

// What a preparation sheet works out from a computation, through the same functions the sheet
// calls, checked against the worked examples of a lycée lab.

namespace {

TypedDatum Typed(const QString &text)
{
    return {text, text.toDouble()};
}

SolutionCase Dissolution(const QString &litres, const QString &concentration,
                         const QString &molarMass)
{
    return DissolutionCase{Typed(litres), Typed(concentration), Typed(molarMass)};
}

SolutionCase Dilution(const QString &litres, const QString &daughter, const QString &stock)
{
    return DilutionCase{Typed(litres), Typed(daughter), Typed(stock)};
}

SolutionCase Commercial(const QString &litres, const QString &concentration, const QString &titre,
                        const QString &molarMass, const QString &density)
{
    return CommercialCase{Typed(litres), Typed(concentration), Typed(titre), Typed(molarMass),
                          Typed(density)};
}

// The sheet's writings of a case with its default choices.
struct Sheet
{
    SheetChoices choices;
    SheetOutcome outcome;
    Propagation propagation;
    RoundedResult rounded;
};

Sheet Work(const SolutionCase &solution, const LabEquipment &equipment = UsualEquipment(),
           std::optional<SheetChoices> chosen = std::nullopt)
{
    Sheet sheet;
    sheet.choices = chosen.value_or(DefaultChoices(solution, equipment));
    sheet.outcome = Outcome(solution, sheet.choices, equipment);
    if (sheet.outcome.model) {
        sheet.propagation = Propagate(*sheet.outcome.model);
        sheet.rounded = RoundResult(sheet.propagation.value, sheet.propagation.uncertainty,
                                    equipment.uncertaintyDigits);
    }
    return sheet;
}

QStringList Shares(const Propagation &propagation)
{
    QStringList shares;
    for (const BudgetLine &line : propagation.budget)
        shares << PercentText(line.share, 3);
    return shares;
}

bool AnyContains(const QStringList &lines, const QString &part)
{
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&](const QString &line) { return line.contains(part); });
}

} // namespace

Q_DECLARE_METATYPE(SolutionCase)

class TestSheetModel : public QObject
{
    Q_OBJECT

private slots:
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
};

void TestSheetModel::workedExamples_data()
{
    QTest::addColumn<SolutionCase>("solution");
    QTest::addColumn<QString>("glassware");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QStringList>("shares");
    QTest::newRow("solid") << Dissolution("1.0", "0.10", "58.44") << "fiole jaugée de 1000 mL"
                           << "C = (9,99 ± 0,02) × 10⁻² mol·L⁻¹"
                           << "incertitude relative : u(C)/C = 0,10 %"
                           << QStringList{"94,6 %", "5,16 %", "0,236 %"};
    QTest::newRow("dilution") << Dilution("0.250", "0.10", "1.0")
                              << "pipette jaugée de 25 mL → fiole jaugée de 250 mL"
                              << "C = (0,100 ± 0,003) mol·L⁻¹"
                              << "incertitude relative : u(C)/C = 2,9 %"
                              << QStringList{"99,9 %", "0,0576 %", "0,0144 %"};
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
    QVERIFY(sheet.outcome.model);
    if (sheet.choices.plan)
        QCOMPARE(PlanText(*sheet.choices.plan), glassware);
    else
        QCOMPARE(sheet.choices.flask->name(), glassware);
    QTEST(ResultLine(sheet.rounded), "result");
    QTEST(RelativeUncertaintyLine(sheet.propagation), "relative");
    QTEST(Shares(sheet.propagation), "shares");
}

// No 300 mL flask: the sheet says so, names the nearest sizes, and works with the nearest one,
// weighing what that flask needs for the concentration asked.
void TestSheetModel::missingFlaskOffersTheNearest()
{
    const Sheet sheet = Work(Dissolution("0.3", "0.10", "58.44"));
    QCOMPARE(sheet.choices.flask->millilitres, 250.0);
    QVERIFY(AnyContains(sheet.outcome.remarks,
                        "Aucune fiole jaugée de 300 mL n'est disponible : les plus proches sont "
                        "celles de 250 mL et de 500 mL."));
    QCOMPARE(sheet.outcome.amount,
             QStringLiteral("Masse de soluté à peser pour la fiole jaugée de "
                            "250 mL : m = C × V × M / pureté = 1,461\u00a0g."));
    QCOMPARE(*sheet.outcome.weighedMass, 1.46);
    QVERIFY(AnyContains(sheet.outcome.protocol.steps, "Peser 1,46 g de soluté."));
    QCOMPARE(sheet.propagation.value, 1000 * 1.46 / (58.44 * 250));
}

// F = 3 into 100 mL: no one-mark pair gives it. The sheet takes the best plan that still gives
// the concentration asked, and keeps the nearest factor apart.
void TestSheetModel::dilutionWithoutItsGlassware()
{
    const SolutionCase solution = Dilution("0.100", "0.10", "0.30");
    const DilutionAlternatives others =
        Alternatives(std::get<DilutionCase>(solution), UsualEquipment());
    QVERIFY(!others.sameConcentration.isEmpty());
    QVERIFY(others.nearestFactor);
    QVERIFY(!SameVolume(others.nearestFactor->factor(), 3));
    const Sheet sheet = Work(solution);
    QCOMPARE(*sheet.choices.plan, others.sameConcentration.constFirst());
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
    QVERIFY(CaseProblem(solution).contains(remark));
}

// A u typed for the stock concentration replaces half its last digit, with a normal law.
void TestSheetModel::typedUncertaintyReplacesTheLastDigit()
{
    const SolutionCase solution = Dilution("0.250", "0.10", "1.0");
    SheetChoices choices = DefaultChoices(solution, UsualEquipment());
    choices.typedUncertainties.insert(UncertainDatum::StockConcentration, 0.002);
    const Sheet sheet = Work(solution, UsualEquipment(), choices);
    const BudgetLine &stock = sheet.propagation.budget.constFirst();
    QCOMPARE(stock.source, QStringLiteral("incertitude-type saisie : 0,002 mol/L"));
    QCOMPARE(stock.law, Law::Normal);
    QCOMPARE(stock.uncertainty, 0.002);
    QCOMPARE(ResultLine(sheet.rounded), QStringLiteral("C = (0,1000 ± 0,0003) mol·L⁻¹"));
}

// At 25 °C a 1000 mL flask is off by about 1 mL: an expansion term beside its tolerance.
void TestSheetModel::warmLabAddsTheFlasksExpansion()
{
    LabEquipment warm = UsualEquipment();
    warm.use.celsius = 25;
    const SolutionCase solution = Dissolution("1.0", "0.10", "58.44");
    const Sheet cold = Work(solution);
    const Sheet sheet = Work(solution, warm);
    QCOMPARE(sheet.propagation.budget.size(), cold.propagation.budget.size() + 1);
    QVERIFY(sheet.propagation.uncertainty > cold.propagation.uncertainty);
    QCOMPARE(sheet.propagation.value, cold.propagation.value);
}

void TestSheetModel::classBWidensTheTolerances()
{
    LabEquipment classB = UsualEquipment();
    classB.use.glassClass = GlassClass::B;
    const SolutionCase solution = Dilution("0.100", "0.010", "0.10");
    const Sheet a = Work(solution);
    const Sheet b = Work(solution, classB);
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
    QTest::newRow("target gives the rule's minimum")
        << Dilution("0.250", "0.10", "1.0") << 3 << 2
        << "Le minimum de la règle vient de la concentration de la solution fille (« 0.10 ») : "
           "c'est une consigne, pas une mesure, et l'incertitude ne la compte pas.";
    QTest::newRow("a measured datum limits")
        << Dilution("0.2500", "0.1000", "1.0") << 3 << 2
        << "La différence vient surtout de cette source : concentration de la solution mère "
           "(1,0 mol/L), 99,9 % de la variance.";
    QTest::newRow("they agree") << Dilution("0.0500", "0.50", "1.0") << 2 << 2
                                << "La règle et l'incertitude s'accordent.";
}

// The digits of the writing beside those of "vérifier ", and the sentence that tells why.
void TestSheetModel::digitsAdvice()
{
    QFETCH(SolutionCase, solution);
    const Sheet sheet = Work(solution);
    const DigitsAdvice advice = AdviseDigits(RuleData(solution), sheet.propagation, sheet.rounded);
    QTEST(advice.writing, "writing");
    QTEST(advice.rule, "rule");
    QFETCH(QString, why);
    QVERIFY2(advice.text.endsWith(why), qPrintable(advice.text));
}

void TestSheetModel::comparison_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("reference");
    QTest::addColumn<QString>("line");
    QTest::newRow("on the reference") << 0.1 << 0.1
                                      << "z = |C − C réf| / u(C) = 0 : compatible (z < 2) ; le "
                                         "seuil 2 est une convention usuelle, pas une loi.";
    QTest::newRow("just below 2") << 0.1019 << 0.1
                                  << "z = |C − C réf| / u(C) = 1,9 : compatible (z < 2) ; le "
                                     "seuil 2 est une convention usuelle, pas une loi.";
    QTest::newRow("significant") << 0.095 << 0.1
                                 << "z = |C − C réf| / u(C) = 5,0 : écart significatif (z ≥ 2) ; "
                                    "le seuil 2 est une convention usuelle, pas une loi.";
}

// z from unrounded values, u = 0,001 mol/L.
void TestSheetModel::comparison()
{
    QFETCH(double, value);
    QFETCH(double, reference);
    QTEST(ComparisonLine(ZScore(value, 0.001, reference)), "line");
}

// From a concentrated commercial solution: protected, water first, the acid into the water,
// back to room temperature before the mark.
void TestSheetModel::concentratedSolutionProtocolPutsWaterFirst()
{
    const QStringList steps =
        Work(Commercial("1", "0.1", "37", "36.5", "1.19")).outcome.protocol.steps;
    const auto at = [&](const QString &part) {
        for (qsizetype i = 0; i < steps.size(); ++i)
            if (steps[i].contains(part))
                return i;
        return qsizetype(-1);
    };
    QCOMPARE(at("gants et des lunettes"), 0);
    QVERIFY(at("Verser de l'eau distillée dans la fiole") < at("l'acide dans l'eau"));
    QVERIFY(at("l'acide dans l'eau") < at("température ambiante"));
    QVERIFY(at("température ambiante") < at("trait de jauge"));
}

QTEST_APPLESS_MAIN(TestSheetModel)
#include "test_sheetmodel.moc"
