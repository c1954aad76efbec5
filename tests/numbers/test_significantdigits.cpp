/*
 * Checks the counting of significant digits against a table of texts and expected counts. Qt Test
 * runs the check once for each row, and both SignificantDigitsOf and CountSignificantDigits must
 * give the row's count. The decimal separator is shared state, so the check sets it to a comma
 * first and looks at it again after each call.
 */
#include "numbers/significantdigits.h"
#include "runtime/decimalseparator.h"

#include <QTest>

class TestSignificantDigits : public QObject
{
    Q_OBJECT

private slots:
    void countSignificantDigits_data();
    void countSignificantDigits();
};

void TestSignificantDigits::countSignificantDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");

    QTest::newRow("fraction, leading zeros do not count") << "0.0050" << 2;
    QTest::newRow("fraction, single digit") << "0.5" << 1;
    QTest::newRow("fraction of zeros") << "0.0" << 1;
    QTest::newRow("fraction counted in full") << "0.123456789012" << 12;
    QTest::newRow("integer, trailing zeros count") << "100" << 3;
    QTest::newRow("integer, leading zeros dropped") << "007" << 1;
    QTest::newRow("integer zero") << "0" << 1;
    QTest::newRow("real at least 1") << "2.50" << 3;
    QTest::newRow("real with a zero fraction") << "3.0" << 2;
    QTest::newRow("point at the end") << "5." << 1;
    // Leading zeros drop out of whole numbers and of values below 1, but not here: 0, 1, 2 and 5
    // make four digits, where 007 gives one.
    QTest::newRow("leading zero counts above 1") << "012.5" << 4;
    QTest::newRow("twelve digits") << "1.23456789012" << 12;
    QTest::newRow("exponent, real mantissa") << "1.5E-3" << 2;
    QTest::newRow("exponent, mantissa below 1") << "0.05E+3" << 1;
    QTest::newRow("exponent, mantissa with trailing zero") << "0.050E+2" << 2;
    QTest::newRow("exponent, integer mantissa") << "5E3" << 1;
    QTest::newRow("lower-case exponent") << "25e-2" << 2;
    QTest::newRow("scientific text") << "2.50E+03" << 3;
    QTest::newRow("exponent without mantissa") << "E5" << 0;
    QTest::newRow("blanks around") << " 7 " << 1;
    QTest::newRow("tab and newline around") << "\t2.50\n" << 3;
    // The comma is the separator in force when this row is first counted, and the text still gives
    // 0.
    QTest::newRow("comma is never a point") << "1,5" << 0;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestSignificantDigits::countSignificantDigits()
{
    QFETCH(QString, text);
    QFETCH(int, count);

    // The count itself leaves the separator alone; the routine "vérifier " uses sets the point.
    SetDecimalSeparator(u',');
    // SignificantDigitsOf has to run first: CountSignificantDigits leaves the point behind, and
    // the check for the comma would then fail.
    QCOMPARE(SignificantDigitsOf(text), count);
    QCOMPARE(DecimalSeparator(), QChar(u','));
    QCOMPARE(CountSignificantDigits(text), count);
    QCOMPARE(DecimalSeparator(), QChar(u'.'));
}

QTEST_MAIN(TestSignificantDigits)
#include "test_significantdigits.moc"
