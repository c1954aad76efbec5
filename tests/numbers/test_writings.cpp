// Through the header every calculator includes.
#include "numbers/numbers.h"

#include <QTest>

#include <limits>

class TestWritings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // the two names must change together. nonFiniteValues has no table and runs once.
    void scientificText_data();
    void scientificText();
    void oneDigitScientificText_data();
    void oneDigitScientificText();
    void generalText_data();
    void generalText();
    void nonFiniteValues();
};

void TestWritings::scientificText_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("p");
    QTest::addColumn<QString>("text");

    // Qt Test stops on a row whose value has another type than its column. A bare u'.' is a
    // char16_t, so the separator goes in as a QChar; likewise 250.0 must not be written 250.
    const QChar point = u'.';
    QTest::newRow("rounds up") << point << 123.456 << 4 << "1.235E+02";
    QTest::newRow("zeros fill up") << point << 250.0 << 3 << "2.50E+02";
    // 9.996 to three digits is 10.0, so the mantissa goes back to 1.00 and the exponent from 0 to
    // 1.
    QTest::newRow("carry raises the exponent") << point << 9.996 << 3 << "1.00E+01";
    QTest::newRow("carry adds an exponent digit") << point << 9.95e99 << 2 << "1.0E+100";
    QTest::newRow("18-digit expansion below the half") << point << 0.0049875 << 3 << "4.99E-03";
    // The nearest double to 2.675 is about 2.67499999999999982, so the third digit is not raised.
    QTest::newRow("double below the half") << point << 2.675 << 3 << "2.67E+00";
    // Rounding goes through 18 digits first: the final 2048 becomes 205 there, and that 5 then
    // raises the digit before it, giving 21. Rounding the 19 digits straight to 17 would give 20.
    QTest::newRow("a 5 reached by the 18-digit rounding")
        << point << 1000000000000002048.0 << 17 << "1.0000000000000021E+18";
    // A double holds .125 and .375 exactly at this size, so both rows are true ties at the second
    // decimal: .12 stays and .37 goes up to .38, each ending in an even digit.
    QTest::newRow("18 digits, tie kept even")
        << point << 1000000000000000.125 << 18 << "1.00000000000000012E+15";
    QTest::newRow("18 digits, tie raised to even")
        << point << 1000000000000000.375 << 18 << "1.00000000000000038E+15";
    QTest::newRow("p of 1 writes two digits") << point << 0.05 << 1 << "5.0E-02";
    // The double nearest 0.1 is about 0.10000000000000000555, which shows as a final 6 once 18
    // digits are written.
    QTest::newRow("p of 20 writes 18 digits") << point << 0.1 << 20 << "1.00000000000000006E-01";
    QTest::newRow("zero") << point << 0.0 << 3 << "0.00E+00";
    QTest::newRow("zero, p of 1") << point << 0.0 << 1 << "0.0E+00";
    QTest::newRow("negative zero") << point << -0.0 << 3 << "0.00E+00";
    QTest::newRow("negative") << point << -0.0045 << 2 << "-4.5E-03";
    QTest::newRow("negative with carry") << point << -9.996 << 3 << "-1.00E+01";
    QTest::newRow("three-digit exponent") << point << 1e-150 << 3 << "1.00E-150";
    QTest::newRow("1e300") << point << 1e300 << 3 << "1.00E+300";
    QTest::newRow("1e-300") << point << 1e-300 << 3 << "1.00E-300";
    QTest::newRow("denormal") << point << 5e-324 << 3 << "4.94E-324";
    QTest::newRow("largest double")
        << point << std::numeric_limits<double>::max() << 18 << "1.79769313486231571E+308";
    QTest::newRow("comma") << QChar(u',') << 0.25 << 2 << "2,5E-01";
    QTest::newRow("comma, zero") << QChar(u',') << 0.0 << 2 << "0,0E+00";
}

void TestWritings::scientificText()
{
    QFETCH(QChar, separator);
    QFETCH(double, x);
    QFETCH(int, p);
    QFETCH(QString, text);

    // The separator outlives each call and row, so it is set anew here; the last check shows that
    // ScientificText leaves it as it was.
    SetDecimalSeparator(separator);
    QCOMPARE(ScientificText(x, p), text);
    QCOMPARE(DecimalSeparator(), separator);
}

void TestWritings::oneDigitScientificText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    QTest::newRow("double just below 0.0045") << 0.0045 << "4E-3";
    // A tie goes away from zero here, 2.5 to 3 and -2.5 to -3, unlike the 18-digit ties of
    // ScientificText, which go to the even digit.
    QTest::newRow("exact half rounds up") << 2.5 << "3E+0";
    QTest::newRow("carry raises the exponent") << 9.6 << "1E+1";
    // 9.99e-10 rounds to 10e-10, which is 1E-9; the exponent has no padding zeros, so its text
    // gets shorter.
    QTest::newRow("carry drops an exponent digit") << 9.99e-10 << "1E-9";
    QTest::newRow("0.005") << 0.005 << "5E-3";
    QTest::newRow("0.74") << 0.74 << "7E-1";
    QTest::newRow("0.45 lies above") << 0.45 << "5E-1";
    QTest::newRow("0.15 lies below") << 0.15 << "1E-1";
    QTest::newRow("5000") << 5000.0 << "5E+3";
    QTest::newRow("zero") << 0.0 << "0E+0";
    QTest::newRow("negative") << -2.5 << "-3E+0";
    QTest::newRow("three-digit exponent") << 9.5e-100 << "9E-100";
    QTest::newRow("1e300") << 1e300 << "1E+300";
}

void TestWritings::oneDigitScientificText()
{
    QFETCH(double, x);
    QFETCH(QString, text);

    // No separator is ever written.
    SetDecimalSeparator(u',');
    QCOMPARE(OneDigitScientificText(x), text);
    SetDecimalSeparator(u'.');
    QCOMPARE(OneDigitScientificText(x), text);
}

void TestWritings::generalText_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("p");
    QTest::addColumn<QString>("text");

    const QChar point = u'.';
    // The exponents in these row names fit a mantissa below 1: 1234.5 is 0.12345E4, and 4 is above
    // p, so the text is scientific. In the same way 100 is 0.1E3, above a p of 2, while 0.0001 is
    // 0.1E-3 and stays fixed.
    QTest::newRow("exponent above p") << point << 1234.5 << 2 << "1.2E3";
    QTest::newRow("single digit, exponent above p") << point << 100.0 << 2 << "1E2";
    QTest::newRow("exponent below -3") << point << 1.234e-5 << 3 << "1.23E-5";
    QTest::newRow("exponent -3 stays fixed") << point << 0.0001 << 3 << "0.0001";
    QTest::newRow("fixed with leading zeros") << point << 0.00012345 << 3 << "0.000123";
    QTest::newRow("carry to a whole number") << point << 9.996 << 3 << "10";
    // The form is chosen after rounding: 999.96 becomes 1000, or 0.1E4, and 4 is above 3. In the
    // row before, 10.0 is 0.1E2 and stays fixed, without its zero fraction.
    QTest::newRow("carry past p goes scientific") << point << 999.96 << 3 << "1E3";
    QTest::newRow("fraction") << point << 63.5 << 6 << "63.5";
    QTest::newRow("whole number") << point << 64.0 << 6 << "64";
    QTest::newRow("zeros fill up the whole part") << point << 123456.0 << 18 << "123456";
    QTest::newRow("p of 1 writes two digits") << point << 63.5 << 1 << "64";
    QTest::newRow("p of 20 writes 18 digits") << point << 0.1 << 20 << "0.100000000000000006";
    QTest::newRow("zero") << point << 0.0 << 6 << "0";
    QTest::newRow("negative") << point << -63.5 << 6 << "-63.5";
    QTest::newRow("negative scientific") << point << -1.234e-5 << 3 << "-1.23E-5";
    QTest::newRow("1e300") << point << 1e300 << 3 << "1E300";
    QTest::newRow("1e-300") << point << 1e-300 << 3 << "1E-300";
    QTest::newRow("comma, fixed") << QChar(u',') << 63.5 << 6 << "63,5";
    QTest::newRow("comma, small") << QChar(u',') << 0.0001 << 3 << "0,0001";
    QTest::newRow("comma, scientific") << QChar(u',') << 1234.5 << 2 << "1,2E3";
}

void TestWritings::generalText()
{
    QFETCH(QChar, separator);
    QFETCH(double, x);
    QFETCH(int, p);
    QFETCH(QString, text);

    SetDecimalSeparator(separator);
    QCOMPARE(GeneralText(x, p), text);
}

void TestWritings::nonFiniteValues()
{
    const double infinity = std::numeric_limits<double>::infinity();
    QCOMPARE(ScientificText(infinity, 3), QStringLiteral("INF"));
    QCOMPARE(OneDigitScientificText(-infinity), QStringLiteral("-INF"));
    QCOMPARE(GeneralText(std::numeric_limits<double>::quiet_NaN(), 3), QStringLiteral("NAN"));
}

// No application object is made, so the functions under test have to work without one.
QTEST_APPLESS_MAIN(TestWritings)
#include "test_writings.moc"
