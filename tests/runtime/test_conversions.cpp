/*
 * Checks the reading of floating point numbers and integers from text, each through a Try function
 * that returns an empty optional on bad input and a counterpart that raises RuntimeError. Tables
 * list accepted texts with their values, and rejected texts; two further tests pin the exact error
 * messages. The decimal separator is state that outlives a call, so each test that reads floats
 * sets it first and does not depend on the order of the tests.
 */
#include "runtime/conversions.h"
#include "runtime/decimalseparator.h"
#include "runtime/runtimeerror.h"

#include <QTest>

#include <cmath>

class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    void readsFloats_data();
    void readsFloats();
    void rejectsFloats_data();
    void rejectsFloats();
    void floatErrorMessage();
    void readsIntegers_data();
    void readsIntegers();
    void rejectsIntegers_data();
    void rejectsIntegers();
    void integerErrorMessage();
};

void TestConversions::readsFloats_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    // Typed as QChar because a row value must have exactly the type of its column; a bare u'.'
    // would be a char16_t.
    const QChar point = u'.';
    const QChar comma = u',';
    QTest::newRow("integer") << point << "250" << 250.0;
    QTest::newRow("decimal point") << point << "0.10" << 0.1;
    QTest::newRow("decimal comma") << comma << "0,10" << 0.1;
    QTest::newRow("blanks around") << point << "  4.5\t " << 4.5;
    QTest::newRow("plus sign") << point << "+3" << 3.0;
    QTest::newRow("minus sign") << point << "-3.5" << -3.5;
    QTest::newRow("exponent") << point << "2.5E-3" << 0.0025;
    QTest::newRow("small exponent letter") << point << "1e+2" << 100.0;
    QTest::newRow("no digit after separator") << point << "5." << 5.0;
    QTest::newRow("no digit before separator") << point << ".5" << 0.5;
    QTest::newRow("largest double") << point << "1.7976931348623157E308" << 1.7976931348623157e308;
    // Too small a number is no error: 1E-400 reads as 0, whereas 1E309 in the rejected table is
    // refused as too large.
    QTest::newRow("underflow reads as zero") << point << "1E-400" << 0.0;
    // This is the smallest positive double; a reader that flushed it to 0 would fail the
    // comparison.
    QTest::newRow("denormal") << point << "4.9E-324" << 4.9e-324;
    // Leading zeros must not count towards the size of the exponent: this is 1E-2, so 0.01.
    QTest::newRow("long exponent") << point << "1E-0000000000000000000002" << 0.01;
}

void TestConversions::readsFloats()
{
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QFETCH(double, value);
    SetDecimalSeparator(separator);
    const std::optional<double> read = TryStrToFloat(text);
    // QVERIFY leaves the test on failure, so the optional is dereferenced below only when it holds
    // a value.
    QVERIFY(read.has_value());
    QCOMPARE(*read, value);
    QCOMPARE(StrToFloat(text), value);
}

void TestConversions::rejectsFloats_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");

    const QChar point = u'.';
    const QChar comma = u',';
    QTest::newRow("empty") << point << "";
    QTest::newRow("blanks only") << point << "   ";
    QTest::newRow("letters") << point << "abc";
    QTest::newRow("sign alone") << point << "-";
    QTest::newRow("separator alone") << point << ".";
    QTest::newRow("comma while point") << point << "2,5";
    // The separator replaces the point instead of being accepted beside it, so each of the two
    // characters is refused while the other is set.
    QTest::newRow("point while comma") << comma << "2.5";
    QTest::newRow("two separators") << point << "1.2.3";
    QTest::newRow("exponent without digits") << point << "1E";
    QTest::newRow("exponent sign without digits") << point << "1E+";
    QTest::newRow("inner blank") << point << "1 000";
    QTest::newRow("trailing letter") << point << "12a";
    QTest::newRow("two signs") << point << "+-1";
    QTest::newRow("overflow") << point << "1E309";
    QTest::newRow("negative overflow") << point << "-2E400";
    // The words for infinity and not-a-number, and the hexadecimal form below, are accepted by
    // some C library readers, but must be refused here.
    QTest::newRow("infinity word") << point << "inf";
    QTest::newRow("nan word") << point << "nan";
    QTest::newRow("hexadecimal") << point << "0x10";
}

void TestConversions::rejectsFloats()
{
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    SetDecimalSeparator(separator);
    QVERIFY(!TryStrToFloat(text).has_value());
    // Both forms must agree: where the Try form returns nothing, this one must raise, and an
    // exception of an unrelated type would fail the test.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, StrToFloat(text));
}

void TestConversions::floatErrorMessage()
{
    // With a comma as separator, the text 2,5 would be a valid number and no error would be
    // raised.
    SetDecimalSeparator(u'.');
    try {
        StrToFloat(QStringLiteral("2,5"));
        QFAIL("no error raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.message(), QStringLiteral("'2,5' is not a valid floating point value"));
    }
}

void TestConversions::readsIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "12" << 12;
    QTest::newRow("leading blank") << " 2" << 2;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("minus") << "-3" << -3;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // The LL suffix gives the literal a 64-bit type before the minus is applied, and the cast
    // brings the value back to the int that the column requires.
    QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
}

void TestConversions::readsIntegers()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(StrToInt(text), value);
}

void TestConversions::rejectsIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    // Blanks are treated unevenly for integers: one in front is accepted, as in the table above,
    // but one behind is an error. The float tables accept both.
    QTest::newRow("trailing blank") << "2 ";
    QTest::newRow("decimal") << "1.5";
    QTest::newRow("letter") << "a";
    QTest::newRow("sign alone") << "-";
    // One past the largest int, as the next row is one below the smallest; the last row does not
    // fit in 64 bits either.
    QTest::newRow("too large") << "2147483648";
    QTest::newRow("too small") << "-2147483649";
    QTest::newRow("far too large") << "99999999999999999999999";
}

void TestConversions::rejectsIntegers()
{
    QFETCH(QString, text);
    QVERIFY(!TryStrToInt(text).has_value());
    QVERIFY_THROWS_EXCEPTION(RuntimeError, StrToInt(text));
}

void TestConversions::integerErrorMessage()
{
    try {
        StrToInt(QStringLiteral("x1"));
        QFAIL("no error raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.message(), QStringLiteral("'x1' is not a valid integer value"));
    }
}

QTEST_APPLESS_MAIN(TestConversions)
#include "test_conversions.moc"
