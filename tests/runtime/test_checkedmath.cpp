/*
 * Checks the checked arithmetic functions from both sides: operands that must raise a RuntimeError
 * with an exact message, and operands that must give a plain result. Each data function fills a
 * table of closures and expected outcomes, and Qt Test runs the test of the matching name once per
 * row. The closures delay the calculation, so an error is raised inside the test and not while the
 * table is built.
 */
#include "runtime/checkedmath.h"
#include "runtime/runtimeerror.h"

#include <QTest>

#include <functional>

class TestCheckedMath : public QObject
{
    Q_OBJECT

private slots:
    void raises_data();
    void raises();
    void passes_data();
    void passes();
};

using Operation = std::function<double()>;
// Columns are typed through Qt's metatype system, so the std::function is declared to it before
// addColumn and QFETCH use it.
Q_DECLARE_METATYPE(Operation)

void TestCheckedMath::raises_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("message");
    QTest::newRow("division by zero")
        << Operation([] { return CheckedDivide(1, 0); }) << "Floating point division by zero";
    QTest::newRow("negative by zero")
        << Operation([] { return CheckedDivide(-2, 0); }) << "Floating point division by zero";
    QTest::newRow("zero by zero") << Operation([] { return CheckedDivide(0, 0); })
                                  << "Invalid floating point operation";
    QTest::newRow("product overflow")
        << Operation([] { return CheckedMultiply(1e300, 1e10); }) << "Floating point overflow";
    QTest::newRow("quotient overflow")
        << Operation([] { return CheckedDivide(1e300, 1e-10); }) << "Floating point overflow";
    // Both operands are finite, but their sum, 3.4e308, exceeds the largest double, about 1.8e308.
    QTest::newRow("sum overflow") << Operation([] { return CheckedAdd(1.7e308, 1.7e308); })
                                  << "Floating point overflow";
    QTest::newRow("difference overflow")
        << Operation([] { return CheckedSubtract(-1.7e308, 1.7e308); })
        << "Floating point overflow";
}

void TestCheckedMath::raises()
{
    QFETCH(Operation, operation);
    QFETCH(QString, message);
    try {
        operation();
        QFAIL("no error raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.message(), message);
    }
}

void TestCheckedMath::passes_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<double>("result");
    QTest::newRow("product") << Operation([] { return CheckedMultiply(0.1, 2.5); }) << 0.25;
    QTest::newRow("quotient") << Operation([] { return CheckedDivide(0.025, 0.1); }) << 0.025 / 0.1;
    // The exact product, 1e-600, lies below the smallest positive double, so it must become 0
    // without an error.
    QTest::newRow("underflow") << Operation([] { return CheckedMultiply(1e-300, 1e-300); }) << 0.0;
    QTest::newRow("denormal") << Operation([] { return CheckedDivide(1e-310, 2); }) << 5e-311;
    QTest::newRow("difference") << Operation([] { return CheckedSubtract(0.25, 0.025); }) << 0.225;
}

void TestCheckedMath::passes()
{
    QFETCH(Operation, operation);
    QFETCH(double, result);
    // For doubles QCOMPARE allows a tiny relative difference, but an expected 0 is met only by an
    // exact 0.
    QCOMPARE(operation(), result);
}

QTEST_APPLESS_MAIN(TestCheckedMath)
#include "test_checkedmath.moc"
