/*
 * Tests the calculation side without any widget: how WriteResult turns a number into its two
 * notations, and how Computation reads entries by key and keeps the results written to it. Both
 * notations depend on the process-wide decimal separator, which writing a result can itself
 * change.
 */
#include "calculator/computation.h"
#include "numbers/numbers.h"
#include "numbers/written.h"
#include "runtime/runtimeerror.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestComputation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writeResult_data();
    void writeResult();
    void aFirstResultUnderTheCommaThenThePoint();
    void entriesAreReadByKeyOnDemand();
    void resultsAreKeptInTheOrderWritten();
};

void TestComputation::init()
{
    SetDecimalSeparator(u'.');
}

void TestComputation::writeResult_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("scientific");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("one digit, no separator") << 0.0049875 << 1 << u"5E-3"_s << u"0.005"_s;
    QTest::newRow("three digits") << 0.0049875 << 3 << u"4.99E-03"_s << u"0.00499"_s;
    // At one digit 5000 has no decimal form, which is told by an empty text.
    QTest::newRow("no decimal form") << 5000.0 << 1 << u"5E+3"_s << QString();
    QTest::newRow("zero") << 0.0 << 2 << u"0.0E+00"_s << u"0.0"_s;
}

void TestComputation::writeResult()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, scientific);
    QFETCH(QString, decimal);
    QCOMPARE(WriteResult(value, digits), (Written{scientific, decimal}));
}

void TestComputation::aFirstResultUnderTheCommaThenThePoint()
{
    // The first scientific text still takes the comma, but the decimal text beside it already has
    // the point. The switch thus happens between the two, and a second call uses the point
    // throughout.
    SetDecimalSeparator(u',');
    QCOMPARE(WriteResult(0.00146, 3), (Written{u"1,46E-03"_s, u"0.00146"_s}));
    QCOMPARE(DecimalSeparator(), u'.');
    QCOMPARE(WriteResult(0.00146, 3).scientific, u"1.46E-03"_s);
}

void TestComputation::entriesAreReadByKeyOnDemand()
{
    enum Entry
    {
        Good,
        Bad,
    };
    // Building the Computation with "abc" raises nothing, and its text can still be read as typed;
    // only asking for its value fails.
    Computation computation({{Good, u"2.5"_s}, {Bad, u"abc"_s}}, 3);
    QCOMPARE(computation.digits(), 3);
    QCOMPARE(computation.typed(Bad), u"abc"_s);
    QCOMPARE(computation.value(Good), 2.5);
    try {
        computation.value(Bad);
        QFAIL("no error raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.message(), u"'abc' is not a valid floating point value"_s);
    }
}

void TestComputation::resultsAreKeptInTheOrderWritten()
{
    enum Result
    {
        First,
        Second,
    };
    Computation computation({}, 1);
    computation.write(Second, 0.26);
    // A result may keep more digits than chosen.
    computation.write(First, 0.26, 2);
    QCOMPARE(computation.written(Second), (Written{u"3E-1"_s, u"0.3"_s}));
    QCOMPARE(computation.written(First), (Written{u"2.6E-01"_s, u"0.26"_s}));
    // The value kept is the one given, not the 0.3 or 0.26 shown.
    QCOMPARE(computation.resultValue(First), 0.26);
    QCOMPARE(computation.results().size(), 2);
    // Second has the higher key but was written first, so it leads the list.
    QCOMPARE(computation.results().front().key, int(Second));
}

QTEST_GUILESS_MAIN(TestComputation)
#include "test_computation.moc"
