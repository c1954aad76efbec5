/*
 * Checks how a number in E notation becomes plain decimal text, first from the text alone and then
 * through the two boxes of a calculator result. The decimal form keeps exactly the digits written,
 * and is empty when the exponent reaches the number of digits, because zeros would have to be
 * added that the number does not have. The separator is shared state: ToDecimalNotation and
 * ShowResultPair leave it at the point while DecimalFormOf does not touch it, so each test sets it
 * before the calls.
 */
#include "calculator/resultpair.h"
#include "numbers/decimalnotation.h"
#include "runtime/decimalseparator.h"

#include <QLineEdit>
#include <QTest>

class TestDecimalNotation : public QObject
{
    Q_OBJECT

private slots:
    void toDecimalNotation_data();
    void toDecimalNotation();
    void showResultPair_data();
    void showResultPair();
};

void TestDecimalNotation::toDecimalNotation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decimal");

    // The exponent sets the zeros in front: -3 gives one before the point and two after it, then
    // the digits 450 follow unchanged.
    QTest::newRow("negative exponent") << "4.50E-03"
                                       << "0.00450";
    QTest::newRow("negative exponent, one digit") << "5E-3"
                                                  << "0.005";
    QTest::newRow("trailing zero kept") << "5.0E-02"
                                        << "0.050";
    // An exponent of -324 is still converted, with 323 zeros after the point before the digits 49.
    // The next row, one lower, gives an empty text.
    QTest::newRow("smallest double's exponent")
        << "4.9E-324" << QStringLiteral("0.") + QString(323, u'0') + QStringLiteral("49");
    QTest::newRow("exponent below any double's") << "5E-325"
                                                 << "";
    // Without a lower limit on the exponent, this short text would ask for a string of more than
    // 77 million zeros.
    QTest::newRow("exponent of millions") << "1E-77777703"
                                          << "";
    QTest::newRow("three-digit negative exponent")
        << "1.00E-150" << QStringLiteral("0.") + QString(149, u'0') + QStringLiteral("100");
    // Three digits and exponent 2 use up every digit, so the point disappears instead of ending
    // the text.
    QTest::newRow("whole number") << "1.23E+02"
                                  << "123";
    QTest::newRow("point inside") << "1.234E+02"
                                  << "123.4";
    QTest::newRow("significant trailing zero") << "2.0E+01"
                                               << "20";
    QTest::newRow("zero exponent") << "1.0E+00"
                                   << "1.0";
    QTest::newRow("zero exponent, one digit") << "5E+0"
                                              << "5";
    QTest::newRow("zero") << "0.00E+00"
                          << "0.00";
    QTest::newRow("one-digit zero") << "0E+0"
                                    << "0";
    QTest::newRow("lower-case marker") << "1.5e+01"
                                       << "15";
    // Three digits with exponent 3 would need a fourth digit, 1230, whose last zero is not in the
    // text, so the result is empty.
    QTest::newRow("exponent equal to the count") << "1.23E+03"
                                                 << "";
    QTest::newRow("exponent above the count") << "5E+3"
                                              << "";
    QTest::newRow("one digit, exponent 1") << "1E+1"
                                           << "";
    // A comma is accepted on input, and the output has the point even though the comma is the
    // separator in force during the test.
    QTest::newRow("comma, negative exponent") << "2,5E-01"
                                              << "0.25";
    QTest::newRow("comma, positive exponent") << "2,50E+01"
                                              << "25.0";
    QTest::newRow("negative value, negative exponent") << "-4.50E-03"
                                                       << "-0.00450";
    QTest::newRow("negative value, whole number") << "-1.23E+02"
                                                  << "-123";
    QTest::newRow("negative value, zero after the point") << "-1.05E+01"
                                                          << "-10.5";
    QTest::newRow("negative value, one digit") << "-5E+0"
                                               << "-5";
    // The sign is not a digit: "-5" has two characters but one digit, so exponent 1 already equals
    // the count and the result is empty.
    QTest::newRow("negative value, exponent equal to the count") << "-5E+1"
                                                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    // Text without an E is not passed through as it stands; it gives an empty result.
    QTest::newRow("no exponent marker") << "12.5"
                                        << "";
}

void TestDecimalNotation::toDecimalNotation()
{
    QFETCH(QString, text);
    QFETCH(QString, decimal);

    // The conversion itself leaves the separator alone; the calculators' routine sets the point.
    SetDecimalSeparator(u',');
    // DecimalFormOf has to be checked first, because ToDecimalNotation changes the separator that
    // the next line expects to find untouched.
    QCOMPARE(DecimalFormOf(text), decimal);
    QCOMPARE(DecimalSeparator(), QChar(u','));
    QCOMPARE(ToDecimalNotation(text), decimal);
    QCOMPARE(DecimalSeparator(), QChar(u'.'));
}

void TestDecimalNotation::showResultPair_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("scientific");
    QTest::addColumn<QString>("decimal");

    const QChar point = u'.';
    QTest::newRow("0.0049875, 3") << point << 0.0049875 << 3 << "4.99E-03"
                                  << "0.00499";
    // The decimal text is made from the rounded digits: 123.456 to 4 digits is 1.235E+02, and from
    // there 123.5.
    QTest::newRow("123.456, 4") << point << 123.456 << 4 << "1.235E+02"
                                << "123.5";
    QTest::newRow("250, 3") << point << 250.0 << 3 << "2.50E+02"
                            << "250";
    QTest::newRow("1230, 3") << point << 1230.0 << 3 << "1.23E+03"
                             << "";
    // Rounding 9.996 to 3 digits carries to 1.00E+01. The decimal form follows the new exponent
    // and shows 10.0, still with three digits.
    QTest::newRow("9.996, 3") << point << 9.996 << 3 << "1.00E+01"
                              << "10.0";
    QTest::newRow("0, 3") << point << 0.0 << 3 << "0.00E+00"
                          << "0.00";
    // With one digit the mantissa has no point, and the exponent is not padded to two figures as
    // it is with more digits.
    QTest::newRow("0.005, 1") << point << 0.005 << 1 << "5E-3"
                              << "0.005";
    QTest::newRow("0.74, 1") << point << 0.74 << 1 << "7E-1"
                             << "0.7";
    // 2.5 is an exact half in binary and goes up to 3; rounding to even would give 2.
    QTest::newRow("2.5, 1") << point << 2.5 << 1 << "3E+0"
                            << "3";
    // The carry turns 9.6 into 1E+1, which has one digit and exponent 1, so the decimal box stays
    // empty although 9.6 itself is below ten.
    QTest::newRow("9.6, 1") << point << 9.6 << 1 << "1E+1"
                            << "";
    QTest::newRow("5000, 1") << point << 5000.0 << 1 << "5E+3"
                             << "";
    QTest::newRow("0, 1") << point << 0.0 << 1 << "0E+0"
                          << "0";
    QTest::newRow("1e-150, 3") << point << 1e-150 << 3 << "1.00E-150"
                               << QStringLiteral("0.") + QString(149, u'0') + QStringLiteral("100");
    QTest::newRow("10 digits") << point << 2.0 / 3.0 << 10 << "6.666666667E-01"
                               << "0.6666666667";
    QTest::newRow("negative") << point << -0.0045 << 2 << "-4.5E-03"
                              << "-0.0045";
    // The scientific text is written with the separator found on entry, and the point is set after
    // that, so the first result has a comma in one box and a point in the other.
    QTest::newRow("first result with the comma") << QChar(u',') << 0.25 << 2 << "2,5E-01"
                                                 << "0.25";
}

void TestDecimalNotation::showResultPair()
{
    QFETCH(QChar, separator);
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(QString, scientific);
    QFETCH(QString, decimal);

    // Both boxes start with a text, so a case whose decimal form is empty shows that the box is
    // really cleared and not just left alone.
    QLineEdit scientificBox(QStringLiteral("old"));
    QLineEdit decimalBox(QStringLiteral("old"));
    SetDecimalSeparator(separator);
    ShowResultPair(x, n, &scientificBox, &decimalBox);
    QCOMPARE(scientificBox.text(), scientific);
    QCOMPARE(decimalBox.text(), decimal);
    QCOMPARE(DecimalSeparator(), QChar(u'.'));
}

QTEST_MAIN(TestDecimalNotation)
#include "test_decimalnotation.moc"
