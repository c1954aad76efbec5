/*
 * Checks ReadDecimal, which turns typed text into an optional double, and HalfUnitOfLastDigit,
 * which derives from the same text the half unit its last written digit stands for. Each is driven
 * by a table: the _data slot fills rows of text and expected optional, and QTest runs the slot of
 * the same name once per row. An empty optional means the text is refused or the result is too
 * large for a double, while results too small for one are expected to be zero.
 */
#include "metrology/typednumber.h"

#include <QTest>

#include <cmath>
#include <optional>

// Registers the optional with Qt's meta-type system, so that it can be a column type in the data
// tables and be fetched back. The macro has to stand at global scope.
Q_DECLARE_METATYPE(std::optional<double>)

class TestTypedNumber : public QObject
{
    Q_OBJECT

private slots:
    void readDecimal_data();
    void readDecimal();
    void halfUnitOfLastDigit_data();
    void halfUnitOfLastDigit();
};

namespace {

const std::optional<double> None;

// The stream operator of a data row takes its type from the argument, and that type must match the
// column's. A bare 1 or 1.19 would arrive as int or double, so each expected number is wrapped
// here.
std::optional<double> Some(double x)
{
    return x;
}

} // namespace

void TestTypedNumber::readDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("expected");

    QTest::newRow("point") << "1.0" << Some(1);
    QTest::newRow("comma") << "1,19" << Some(1.19);
    QTest::newRow("blanks around") << " \t2,5 \n" << Some(2.5);
    QTest::newRow("no-break spaces around") << QStringLiteral("\u00a037\u00a0") << Some(37);
    QTest::newRow("minus") << "-0,5" << Some(-0.5);
    QTest::newRow("plus") << "+4" << Some(4);
    QTest::newRow("exponent") << "1,5E-3" << Some(0.0015);
    QTest::newRow("exponent with plus, small e") << "1.5e+3" << Some(1500);
    QTest::newRow("no whole part") << ",5" << Some(0.5);
    QTest::newRow("no fraction digits") << "5." << Some(5);
    QTest::newRow("negative zero is zero") << "-0" << Some(0);
    // More digits than a double can hold are accepted and rounded; they don't make the text
    // invalid.
    QTest::newRow("many digits") << "0.1000000000000000000000000000001" << Some(0.1);
    QTest::newRow("leading zeros and exponent") << "000.00012e4" << Some(1.2);
    QTest::newRow("denormal") << "1e-310" << Some(1e-310);
    QTest::newRow("below the smallest double") << "1e-400" << Some(0);
    // The exponent itself overflows any built-in integer, yet the digits are all zero, so the
    // value is 0. The next row has a nonzero digit behind its zeros and must be refused instead.
    QTest::newRow("zero with a huge exponent") << "0e99999999999999999999" << Some(0);
    QTest::newRow("zeros before a huge exponent") << "0.001e99999999999999999999" << None;
    QTest::newRow("largest double") << "1.7976931348623157e308" << Some(1.7976931348623157e308);
    QTest::newRow("beyond the largest double") << "1.8e308" << None;
    QTest::newRow("huge exponent") << "1e400" << None;
    QTest::newRow("huge negative exponent") << "-1e-99999999999999999999" << Some(0);
    QTest::newRow("empty") << "" << None;
    QTest::newRow("blanks") << "   " << None;
    QTest::newRow("letters") << "abc" << None;
    QTest::newRow("trailing unit") << "1,5 g" << None;
    QTest::newRow("trailing letter") << "12a" << None;
    QTest::newRow("two separators") << "1,5.3" << None;
    QTest::newRow("two points") << "1.2.3" << None;
    QTest::newRow("blank inside") << "1 000" << None;
    QTest::newRow("separator alone") << "," << None;
    QTest::newRow("sign alone") << "-" << None;
    QTest::newRow("two signs") << "+-1" << None;
    QTest::newRow("exponent without digits") << "1e" << None;
    QTest::newRow("exponent with a sign only") << "1e+" << None;
    QTest::newRow("exponent alone") << "e5" << None;
    QTest::newRow("fractional exponent") << "1e5.5" << None;
    QTest::newRow("nan") << "nan" << None;
    QTest::newRow("inf") << "inf" << None;
    QTest::newRow("-infinity") << "-infinity" << None;
    QTest::newRow("hexadecimal") << "0x10" << None;
    // These are decimal digits to Unicode, so a test such as QChar::isDigit would let them
    // through. Only 0 to 9 count.
    QTest::newRow("other digits") << QStringLiteral("١٢") << None;
    QTest::newRow("full-width digits") << QStringLiteral("１２") << None;
}

void TestTypedNumber::readDecimal()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, expected);

    const std::optional<double> read = ReadDecimal(text);
    QCOMPARE(read.has_value(), expected.has_value());
    if (expected) {
        // For doubles QCOMPARE allows a small relative difference, which shrinks to nothing at 0:
        // an expected 0 must be met exactly.
        QCOMPARE(*read, *expected);
        // Zero and minus zero compare equal, so the sign bit is checked apart: "-0" and
        // "-1e-99999999999999999999" must give plain 0, while "-0,5" keeps its sign.
        QVERIFY(!std::signbit(*read) || *expected < 0);
    }
}

void TestTypedNumber::halfUnitOfLastDigit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<double>>("expected");

    QTest::newRow("1.0") << "1.0" << Some(0.05);
    QTest::newRow("0.100") << "0.100" << Some(0.0005);
    QTest::newRow("37") << "37" << Some(0.5);
    QTest::newRow("1,19") << "1,19" << Some(0.005);
    QTest::newRow("58.44") << "58.44" << Some(0.005);
    // The last digit stands for 0.1 · 10⁻³ = 0.0001, half of which is 0.00005.
    QTest::newRow("1.5E-3") << "1.5E-3" << Some(0.00005);
    QTest::newRow("trailing zeros of a whole number") << "1200" << Some(0.5);
    // The exponent scales the unit: the 2 of "12e2" counts hundreds, so the half unit is 50,
    // whereas "1200" gives 0.5.
    QTest::newRow("exponent of a whole number") << "12e2" << Some(50);
    QTest::newRow("negative") << "-2,5" << Some(0.05);
    QTest::newRow("blanks around") << "  0,25 " << Some(0.005);
    QTest::newRow("no fraction digits") << "5." << Some(0.5);
    QTest::newRow("no whole part") << ".5" << Some(0.05);
    QTest::newRow("zero") << "0" << Some(0.5);
    QTest::newRow("zero with decimals") << "0,00" << Some(0.005);
    QTest::newRow("denormal unit") << "1.0e-320" << Some(5e-322);
    QTest::newRow("below the smallest double") << "1e-400" << Some(0);
    // The value is 0 and would read, but half a unit is 0.5 · 10⁴⁰⁰, beyond any double.
    QTest::newRow("infinite half unit") << "0e400" << None;
    QTest::newRow("huge exponent") << "1e400" << None;
    QTest::newRow("empty") << "" << None;
    QTest::newRow("garbage") << "1,2,3" << None;
    QTest::newRow("nan") << "nan" << None;
}

void TestTypedNumber::halfUnitOfLastDigit()
{
    QFETCH(QString, typed);
    QFETCH(std::optional<double>, expected);

    const std::optional<double> half = HalfUnitOfLastDigit(typed);
    QCOMPARE(half.has_value(), expected.has_value());
    if (expected)
        QCOMPARE(*half, *expected);
}

QTEST_APPLESS_MAIN(TestTypedNumber)
#include "test_typednumber.moc"
