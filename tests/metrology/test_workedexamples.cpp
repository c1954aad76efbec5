// The worked examples of the domain notes, each to the digits they are given with.
#include "workedexamples.h"

#include "metrology/dilutionplan.h"
#include "metrology/resultwriting.h"

#include <QTest>

#include <cmath>

// Lets a whole model travel through the data table's "model" column.
Q_DECLARE_METATYPE(ProductModel)

class TestWorkedExamples : public QObject
{
    Q_OBJECT

private slots:
    void propagation_data();
    void propagation();
    void quamToItsLastDigit();
    void commercialStockAndTool();
    void glasswareOnly();
    void onePipetteTwice();
};

namespace {

// x written with that many decimals, the comma, as the notes write it.
QString Fixed(double x, int decimals)
{
    // QString::number writes a point whatever the locale, so replacing it is enough to get the
    // comma.
    return QString::number(x, 'f', decimals).replace(u'.', u',');
}

} // namespace

void TestWorkedExamples::propagation_data()
{
    QTest::addColumn<ProductModel>("model");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("shares");

    // Value, relative uncertainty and the budget's leading shares, as printed in the notes.
    QTest::newRow("dilution F = 10")
        << DilutionExample() << "0,100"
        << "2,89 %" << QStringLiteral("concentration de la solution mère 99,9 %");
    // By hand: 5.84/58.44 = 0,09993 mol in one litre. The weighing gives 0.01/√3/5.84 = 0,099 %,
    // nearly all of the 0,102 %.
    QTest::newRow("solid") << SolidExample() << "0,09993"
                           << "0,102 %"
                           << QStringLiteral("masse pesée 94,6 %; fiole jaugée de 1000 mL 5,2 %; "
                                             "masse molaire 0,2 %");
    QTest::newRow("commercial") << CommercialExample() << "0,1001"
                                << "0,89 %"
                                << QStringLiteral("titre 76,5 %; pipette graduée de 10 mL 15,2 %; "
                                                  "densité 7,4 %");
}

void TestWorkedExamples::propagation()
{
    QFETCH(ProductModel, model);
    QFETCH(QString, value);
    QFETCH(QString, relative);
    QFETCH(QString, shares);

    const Propagation propagation = Propagate(model);
    // The expected text sets the precision of the comparison: "0,09993" has 7 characters with the
    // comma at index 1, hence 5 decimals. A new row must therefore write its value with a comma,
    // and its relative uncertainty with a comma and a blank before the percent sign.
    const int valueDecimals = int(value.size() - value.indexOf(u',') - 1);
    QCOMPARE(Fixed(propagation.value, valueDecimals), value);
    const int relativeDecimals = int(relative.indexOf(u' ') - relative.indexOf(u',') - 1);
    QCOMPARE(Fixed(propagation.relative * 100, relativeDecimals) + QStringLiteral(" %"), relative);

    // Only as many budget entries are compared as the row lists, in order, so the budget must come
    // sorted with the largest share first. The commercial row lists 99,1 % and leaves the rest
    // unchecked.
    const QStringList expected = shares.split(QStringLiteral("; "));
    QStringList leading;
    for (qsizetype i = 0; i < expected.size(); ++i)
        leading << propagation.budget[i].factor + u' ' + Fixed(propagation.budget[i].share * 100, 1)
                       + QStringLiteral(" %");
    QCOMPARE(leading, expected);
}

// Eurachem/CITAC QUAM example A1 recomputed: V is one factor with its three sources.
void TestWorkedExamples::quamToItsLastDigit()
{
    const ProductModel model = QuamExample();
    // The three sources add in squares, each width divided according to its law: (0.1/√6)² + 0.02²
    // + (0.084/√3)² = 0.0044187, whose root is 0,066473. A normal law's width is taken as the
    // standard uncertainty itself.
    QCOMPARE(Fixed(model.factors[2].standardUncertainty(), 6), QStringLiteral("0,066473"));
    const Propagation propagation = Propagate(model);
    QCOMPARE(Fixed(propagation.value, 1), QStringLiteral("1002,7"));
    QCOMPARE(Fixed(propagation.uncertainty, 4), QStringLiteral("0,8352"));
    // The uncertainty 0,8352 is written 0,9, rounded up to one digit, and the value keeps the same
    // last decimal; the power of ten is then shared by both.
    QCOMPARE(ResultText(QStringLiteral("c"),
                        RoundResult(propagation.value, propagation.uncertainty),
                        QStringLiteral("mg/L")),
             QStringLiteral("c = (1,0027 ± 0,0009) × 10³ mg/L"));
}

void TestWorkedExamples::commercialStockAndTool()
{
    // 10 · 37 · 1.19 / 36.5 = 12,06 mol/L, so 0,1 mol in one litre takes 100/12.06 = 8,29 mL.
    QCOMPARE(Fixed(Evaluate(CommercialStockExample()), 2), QStringLiteral("12,06"));
    const double wanted = CommercialStockMillilitres();
    QCOMPARE(Fixed(wanted, 2), QStringLiteral("8,29"));

    // No one-mark pipette of 8,29 mL: the 10 mL graduated pipette, ±0,05 mL, draws 8,3 mL.
    const Factor drawn = CommercialExample().factors[3];
    // Index 3 relies on CommercialExample putting the three factors of the stock first and the
    // glassware behind them, the drawn volume leading.
    QCOMPARE(drawn.name, QStringLiteral("pipette graduée de 10 mL"));
    QCOMPARE(drawn.sources.size(), 1);
    QCOMPARE(drawn.sources[0].width, 0.05);
    QVERIFY(drawn.value == 8.3);
    QCOMPARE(Fixed(Evaluate(CommercialExample()), 4), QStringLiteral("0,1001"));
}

void TestWorkedExamples::glasswareOnly()
{
    const DilutionPlan plan{
        {DilutionStep{TableGlass(GlassKind::Pipette, 10), TableGlass(GlassKind::Flask, 100), 10}}};
    QCOMPARE(Fixed(GlasswareRelativeUncertainty(plan, GlassUse{}) * 100, 3),
             QStringLiteral("0,129"));
}

// One pipette serves both steps: one input with exponent 2. Two pipettes of that size: two.
void TestWorkedExamples::onePipetteTwice()
{
    const DilutionPlan plan = OnePipetteTwicePlan();
    QCOMPARE(plan.factor(), 100.0);
    // With exponent 2 the pipette's relative uncertainty counts double, so its square weighs four
    // times in the sum. Two separate pipettes would weigh only twice, which is why the second
    // figure below is smaller.
    QCOMPARE(Fixed(GlasswareRelativeUncertainty(plan, GlassUse{}) * 100, 3),
             QStringLiteral("0,245"));

    QList<Factor> twoPipettes = GlasswareFactors(plan, GlassUse{});
    // One factor for the shared pipette and one for the flask of each step.
    QCOMPARE(twoPipettes.size(), 3);
    QCOMPARE(twoPipettes[0].exponent, 2);
    // The exponent is lowered before the factor is copied, so that both entries carry 1. The value
    // stays the same and only the uncertainty changes.
    twoPipettes[0].exponent = 1;
    twoPipettes << twoPipettes[0];
    QCOMPARE(Fixed(Propagate(ProductModel{1, twoPipettes}).relative * 100, 3),
             QStringLiteral("0,183"));
}

QTEST_APPLESS_MAIN(TestWorkedExamples)
#include "test_workedexamples.moc"
