/*
 * Checks the conversion of doubles into French text: decimal comma, superscript powers of ten and
 * a dash for what is not a finite number. RoundResult rounds an uncertainty up, rounds the value
 * to the same decimal place and picks a common power of ten; ResultText then assembles symbol,
 * figures and unit. The other functions write single numbers with a count of significant digits,
 * the shortest exact figure, fixed decimals or a percent sign. The tables concentrate on the
 * places where rounding changes the outcome: ties, carries into the next decade, the limits of
 * plain notation, signed zeros and the extremes of double.
 */
#include "metrology/resultwriting.h"

#include <QTest>

#include <limits>

// Qt Test pairs a slot with the slot of the same name plus _data and runs it once for each row, so
// the two names must change together.
class TestResultWriting : public QObject
{
    Q_OBJECT

private slots:
    void roundResult_data();
    void roundResult();
    void unsoundInput_data();
    void unsoundInput();
    void resultText_data();
    void resultText();
    void frenchNumber_data();
    void frenchNumber();
    void percentText_data();
    void percentText();
    void shortFigures_data();
    void shortFigures();
    void powerOfTen_data();
    void powerOfTen();
};

void TestResultWriting::roundResult_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("valueText");
    QTest::addColumn<QString>("uText");
    // valueText and uText are both in units of 10^power, while roundedU is the full uncertainty:
    // "0,1" with power -2 goes with 0.001.
    QTest::addColumn<int>("power");
    QTest::addColumn<double>("roundedU");
    QTest::addColumn<int>("significant");
    QTest::addColumn<bool>("raisedMuch");

    // The uncertainty fixes the last decimal: 0.001 has three decimals, so 0.1 is padded to 0,100
    // and counts three significant digits.
    QTest::newRow("u 0,000989 up to 0,001") << 0.1 << 0.000989 << 1 << "0,100"
                                            << "0,001" << 0 << 0.001 << 3 << false;
    // Uncertainty is rounded up, not to nearest: 0.0123 becomes 0.02, about 1.6 times as much,
    // which sets the flag. With two digits, as in the next row, 0.013 is only about 6 % more and
    // the flag stays false.
    QTest::newRow("u 0,0123 up to 0,02") << 0.5 << 0.0123 << 1 << "0,50"
                                         << "0,02" << 0 << 0.02 << 2 << true;
    QTest::newRow("u 0,0123, two digits: 0,013") << 0.5 << 0.0123 << 2 << "0,500"
                                                 << "0,013" << 0 << 0.013 << 3 << false;
    QTest::newRow("0,1 stays 0,1") << 2.0 << 0.1 << 1 << "2,0"
                                   << "0,1" << 0 << 0.1 << 2 << false;
    QTest::newRow("0,1 stays 0,10 with two digits") << 2.0 << 0.1 << 2 << "2,00"
                                                    << "0,10" << 0 << 0.1 << 3 << false;
    // Rounding up must start from the right digit: the stored double is a hair below 0.3 and still
    // has to end at 0.3.
    QTest::newRow("0,3 stays 0,3 (stored as 0,299…)") << 2.0 << 0.3 << 1 << "2,0"
                                                      << "0,3" << 0 << 0.3 << 2 << false;
    // An excess of 1e-12 counts as floating-point noise and does not push u to 0.2. The row with
    // 0.1000001 shows that an excess of one millionth does.
    QTest::newRow("a hair above 0,1 stays 0,1") << 2.0 << 0.1 * (1 + 1e-12) << 1 << "2,0"
                                                << "0,1" << 0 << 0.1 << 2 << false;
    QTest::newRow("just below 0,1 goes up to 0,1") << 2.0 << 0.09999999999999999 << 1 << "2,0"
                                                   << "0,1" << 0 << 0.1 << 2 << false;
    QTest::newRow("a u well above 0,1 goes up to 0,2") << 2.0 << 0.1000001 << 1 << "2,0"
                                                       << "0,2" << 0 << 0.2 << 2 << true;
    // A rounded value below 0.1 is written with a power of ten: 0.050 ± 0.001 becomes (5,0 ± 0,1)
    // × 10⁻².
    QTest::newRow("9,7e-4 up to 1e-3, one digit") << 0.05 << 9.7e-4 << 1 << "5,0"
                                                  << "0,1" << -2 << 0.001 << 2 << false;
    // Rounding up carries into the next decade. The figure must still have two digits, 0,10 and
    // not 0,100, so the value keeps two decimals.
    QTest::newRow("0,0995 up to 0,10, two digits") << 3.14159 << 0.0995 << 2 << "3,14"
                                                   << "0,10" << 0 << 0.1 << 3 << false;
    // 1.02e-4 goes up to 2e-4, so the value is cut at the fourth decimal: 0.0123, or 1,23 × 10⁻².
    QTest::newRow("1,02e-4 nearly doubles") << 0.0123456 << 1.02e-4 << 1 << "1,23"
                                            << "0,02" << -2 << 2e-4 << 3 << true;
    // 0.099153 rounds to 0.099, still below 0.1, and takes the power -2. The value 0.1 in the next
    // row is the smallest written plainly.
    QTest::newRow("C 0,099153 with u 0,001") << 0.099153 << 0.001 << 1 << "9,9"
                                             << "0,1" << -2 << 0.001 << 2 << false;
    QTest::newRow("C 0,1 with u 0,0029") << 0.1 << 0.0029 << 1 << "0,100"
                                         << "0,003" << 0 << 0.003 << 3 << false;
    QTest::newRow("m 12,6 with u 0,0577") << 12.6 << 0.0577 << 1 << "12,60"
                                          << "0,06" << 0 << 0.06 << 4 << false;
    QTest::newRow("negative") << -12.6 << 0.0577 << 1 << "-12,60"
                              << "0,06" << 0 << 0.06 << 4 << false;
    // 0.125 is held exactly in binary, so this is a true tie and goes away from zero; rounding
    // half to even would give 0,12.
    QTest::newRow("exact half away from zero") << 0.125 << 0.01 << 1 << "0,13"
                                               << "0,01" << 0 << 0.01 << 2 << false;
    QTest::newRow("exact half away from zero, negative") << -0.125 << 0.01 << 1 << "-0,13"
                                                         << "0,01" << 0 << 0.01 << 2 << false;
    // Ties are judged on the stored double, not on the decimal typed in the source: 2.675 is
    // stored slightly below the half and goes down, while 0.0995 in the next row is stored
    // slightly above and goes up.
    QTest::newRow("2,675 is stored below the half") << 2.675 << 0.01 << 1 << "2,67"
                                                    << "0,01" << 0 << 0.01 << 3 << false;
    QTest::newRow("0,0995 is stored above the half") << 0.0995 << 0.001 << 1 << "0,100"
                                                     << "0,001" << 0 << 0.001 << 3 << false;
    // The power is chosen after rounding. 999.96 rounds to 1000.0, which leaves the plain range,
    // so u = 0.1 becomes 0,0001 in units of 10³.
    QTest::newRow("value rounded up to 1000 takes its power") << 999.96 << 0.1 << 1 << "1,0000"
                                                              << "0,0001" << 3 << 0.1 << 5 << false;
    QTest::newRow("just below 1000 stays plain") << 999.96 << 0.02 << 1 << "999,96"
                                                 << "0,02" << 0 << 0.02 << 5 << false;
    // 1234.5 is also an exact tie at the units place that u = 2 sets, hence 1235 and not 1234.
    QTest::newRow("at least 1000") << 1234.5 << 2.0 << 1 << "1,235"
                                   << "0,002" << 3 << 2.0 << 4 << false;
    // The rounding place may lie left of the units: u = 3000 rounds the value to thousands, giving
    // 4,0 ± 0,3 in units of 10⁴.
    QTest::newRow("u above the value's last unit") << 40000.0 << 3000.0 << 1 << "4,0"
                                                   << "0,3" << 4 << 3000.0 << 2 << false;
    // Written plainly, 500 counts three significant digits even though only the hundreds are
    // resolved.
    QTest::newRow("whole number, u in hundreds") << 500.0 << 200.0 << 1 << "500"
                                                 << "200" << 0 << 200.0 << 3 << false;
    // With u larger than the value a single digit is left: 1500 is a tie at the thousands and
    // becomes 2 × 10³.
    QTest::newRow("u larger than the value") << 1500.0 << 3000.0 << 1 << "2"
                                             << "3" << 3 << 3000.0 << 1 << false;
    QTest::newRow("u larger, value rounded up to one unit") << 0.05 << 0.3 << 1 << "0,1"
                                                            << "0,3" << 0 << 0.3 << 1 << false;
    // The zero keeps the decimals of u, so 0,0 stands beside 0,3.
    QTest::newRow("u larger, value rounded to zero") << 0.03 << 0.3 << 1 << "0,0"
                                                     << "0,3" << 0 << 0.3 << 1 << false;
    // A value rounded to zero has no decade of its own, so the power comes from u: 0.003 gives 0 ±
    // 3 in units of 10⁻³.
    QTest::newRow("value rounded to zero takes u's power") << 0.0004 << 0.003 << 1 << "0"
                                                           << "3" << -3 << 0.003 << 1 << false;
    // The sign has to be dropped after rounding, otherwise the text would be "-0".
    QTest::newRow("negative value rounded to zero has no sign") << -0.0004 << 0.01 << 1 << "0"
                                                                << "1" << -2 << 0.01 << 1 << false;
    QTest::newRow("zero") << 0.0 << 0.5 << 1 << "0,0"
                          << "0,5" << 0 << 0.5 << 1 << false;
    QTest::newRow("negative zero") << -0.0 << 0.003 << 1 << "0"
                                   << "3" << -3 << 0.003 << 1 << false;
    QTest::newRow("zero, u in thousands") << 0.0 << 2500.0 << 1 << "0"
                                          << "3" << 3 << 3000.0 << 1 << false;
    // Near the ends of the range of double, scaling by a power of ten can overflow or lose digits;
    // these rows require the same clean figures there.
    QTest::newRow("tiny") << 1e-300 << 1e-301 << 1 << "1,0"
                          << "0,1" << -300 << 1e-301 << 2 << false;
    QTest::newRow("huge") << 1e300 << 1e299 << 1 << "1,0"
                          << "0,1" << 300 << 1e299 << 2 << false;
    // 5e-324 is the smallest positive double, about 4.94e-324, and 1e-323 is twice that, about
    // 9.88e-324. Rounding to the place 10⁻³²⁴ gives 10 and 5, written 1,0 and 0,5 in units of
    // 10⁻³²³.
    QTest::newRow("smallest denormal u") << 1e-323 << 5e-324 << 1 << "1,0"
                                         << "0,5" << -323 << 5e-324 << 2 << false;
    // Zero digits gives the same result as the row with one digit for the same value and u.
    QTest::newRow("digits out of range count as one") << 0.1 << 0.0029 << 0 << "0,100"
                                                      << "0,003" << 0 << 0.003 << 3 << false;
}

void TestResultWriting::roundResult()
{
    QFETCH(double, value);
    QFETCH(double, u);
    QFETCH(int, digits);
    QFETCH(QString, valueText);
    QFETCH(QString, uText);
    QFETCH(int, power);
    QFETCH(double, roundedU);
    QFETCH(int, significant);
    QFETCH(bool, raisedMuch);

    const RoundedResult result = RoundResult(value, u, digits);
    QCOMPARE(result.value, valueText);
    QCOMPARE(result.uncertainty, uText);
    QCOMPARE(result.power, power);
    // The rounded u is the double nearest to its decimal figure, exactly.
    QCOMPARE(result.roundedUncertainty, roundedU);
    // QCOMPARE accepts doubles that differ by a tiny relative amount; only == requires the same
    // number.
    QVERIFY(result.roundedUncertainty == roundedU);
    QCOMPARE(result.significantDigits, significant);
    QCOMPARE(result.uncertaintyRaisedMuch, raisedMuch);
}

// RoundResult needs a finite value and a finite u above zero; each row breaks one of these
// conditions.
void TestResultWriting::unsoundInput_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("u");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("zero u") << 1.0 << 0.0;
    QTest::newRow("negative u") << 1.0 << -0.1;
    QTest::newRow("nan u") << 1.0 << nan;
    QTest::newRow("infinite u") << 1.0 << inf;
    QTest::newRow("nan value") << nan << 0.1;
    QTest::newRow("infinite value") << -inf << 0.1;
}

// Outside the contract nothing is written rather than "nan" or "inf".
void TestResultWriting::unsoundInput()
{
    QFETCH(double, value);
    QFETCH(double, u);

    const RoundedResult result = RoundResult(value, u);
    QVERIFY(result.value.isEmpty());
    QVERIFY(result.uncertainty.isEmpty());
    // ResultText must notice the empty figures and return nothing, rather than a symbol and unit
    // around blanks.
    QCOMPARE(ResultText(QStringLiteral("C"), result, QStringLiteral("mol·L⁻¹")), QString());
}

void TestResultWriting::resultText_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("u");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");

    // The power of ten stands outside the parentheses because it applies to both the value and the
    // uncertainty.
    QTest::newRow("with a power of ten") << "C" << 0.099153 << 0.001 << "mol·L⁻¹"
                                         << QStringLiteral("C = (9,9 ± 0,1) × 10⁻² mol·L⁻¹");
    QTest::newRow("plain") << "C" << 0.1 << 0.0029 << "mol·L⁻¹"
                           << QStringLiteral("C = (0,100 ± 0,003) mol·L⁻¹");
    QTest::newRow("mass") << "m" << 12.6 << 0.0577 << "g" << QStringLiteral("m = (12,60 ± 0,06) g");
    QTest::newRow("positive power")
        << "c" << 1234.5 << 2.0 << "mg/L" << QStringLiteral("c = (1,235 ± 0,002) × 10³ mg/L");
    // An empty unit leaves no trailing space after the parenthesis, and an empty symbol, in the
    // next row, drops the equals sign too.
    QTest::newRow("no unit") << "F" << 10.0 << 0.013 << "" << QStringLiteral("F = (10,00 ± 0,02)");
    QTest::newRow("no symbol") << "" << 12.6 << 0.0577 << "g" << QStringLiteral("(12,60 ± 0,06) g");
}

void TestResultWriting::resultText()
{
    QFETCH(QString, symbol);
    QFETCH(double, value);
    QFETCH(double, u);
    QFETCH(QString, unit);
    QFETCH(QString, text);

    // The digit count is left to its default, which rounds u to one digit: 0.013 is expected as
    // 0,02.
    QCOMPARE(ResultText(symbol, RoundResult(value, u), unit), text);
}

// The count is of significant digits. Numbers are plain from 1e-4 up to but not including 1e6, and
// that test is made on the rounded number.
void TestResultWriting::frenchNumber_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");

    QTest::newRow("0,029") << 0.028878 << 2 << "0,029";
    QTest::newRow("12,06") << 12.063 << 4 << "12,06";
    QTest::newRow("8,3") << 8.29 << 2 << "8,3";
    QTest::newRow("trailing zeros kept") << 0.1 << 3 << "0,100";
    // The carry adds a digit on the left, so one decimal is given up: 10,0 has three digits, 10,00
    // would have four.
    QTest::newRow("carry") << 9.996 << 3 << "10,0";
    // Places beyond the requested digits are filled with zeros rather than switching to a power of
    // ten.
    QTest::newRow("whole number rounded") << 123456.0 << 2 << "120000";
    QTest::newRow("exact half away from zero") << 0.125 << 2 << "0,13";
    QTest::newRow("stored below the half") << 2.675 << 3 << "2,67";
    QTest::newRow("negative") << -2.5 << 2 << "-2,5";
    QTest::newRow("1e-4 is plain") << 0.0001 << 2 << "0,00010";
    // 0.00009999 lies below the limit but rounds to 1.0e-4, so it is written plainly.
    QTest::newRow("rounded up to 1e-4 is plain") << 0.00009999 << 2 << "0,00010";
    QTest::newRow("below 1e-4") << 5.8e-5 << 2 << QStringLiteral("5,8 × 10⁻⁵");
    QTest::newRow("below 1e6") << 999999.0 << 6 << "999999";
    // The opposite crossing: 999999.7 is below 1e6 but rounds up to it at three digits, and so
    // takes the power form.
    QTest::newRow("rounded up to 1e6") << 999999.7 << 3 << QStringLiteral("1,00 × 10⁶");
    QTest::newRow("huge") << 1.7976931348623157e308 << 3 << QStringLiteral("1,80 × 10³⁰⁸");
    // Here the rounding is to nearest, so 4.94e-324 gives 4,9; RoundResult would raise it to 5.
    QTest::newRow("smallest denormal") << 5e-324 << 2 << QStringLiteral("4,9 × 10⁻³²⁴");
    // Zero has no significant digit to count, so the requested three are ignored.
    QTest::newRow("zero") << 0.0 << 3 << "0";
    QTest::newRow("negative zero") << -0.0 << 3 << "0";
    // A count of zero is treated as one digit.
    QTest::newRow("negative, rounded to zero digits") << -0.04 << 0 << "-0,04";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 2 << QStringLiteral("—");
    QTest::newRow("infinite") << -std::numeric_limits<double>::infinity() << 2
                              << QStringLiteral("—");
}

void TestResultWriting::frenchNumber()
{
    QFETCH(double, x);
    QFETCH(int, digits);
    QFETCH(QString, text);

    QCOMPARE(FrenchNumber(x, digits), text);
}

void TestResultWriting::percentText_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");

    QTest::newRow("2,9 %") << 0.028878 << 2 << "2,9 %";
    // The digits are counted on the percentage, not on the fraction: 0.00102 is 0.102 %, which has
    // two digits as 0,10.
    QTest::newRow("0,10 %") << 0.00102 << 2 << "0,10 %";
    QTest::newRow("99,9 %") << 0.999 << 3 << "99,9 %";
    QTest::newRow("0,129 %") << 0.00129 << 3 << "0,129 %";
    QTest::newRow("whole") << 1.0 << 2 << "100 %";
    QTest::newRow("zero") << 0.0 << 2 << "0 %";
    // The limits of plain notation also apply to the percentage: 1e-9 is 1e-7 %, below 1e-4.
    QTest::newRow("tiny") << 1e-9 << 2 << QStringLiteral("1,0 × 10⁻⁷ %");
    // 0,035 is stored as 0,035000000000000003…: the digits shift, the value does not.
    QTest::newRow("shifted on the digits") << 0.035 << 2 << "3,5 %";
    // The dash stands alone, without a percent sign.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 2 << QStringLiteral("—");
}

void TestResultWriting::percentText()
{
    QFETCH(double, fraction);
    QFETCH(int, digits);
    QFETCH(QString, text);

    QCOMPARE(PercentText(fraction, digits), text);
}

// The other writers of the one figure writer: the shortest figure, fixed decimals, and a
// percentage with fixed decimals.
void TestResultWriting::shortFigures_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // The count column is not read for the "shortest" rows; their 0 only fills the table.
    QTest::newRow("shortest tolerance") << "shortest" << 0.15 << 0 << "0,15";
    QTest::newRow("shortest whole") << "shortest" << 250.0 << 0 << "250";
    QTest::newRow("shortest 2000") << "shortest" << 2000.0 << 0 << "2000";
    QTest::newRow("shortest temperature") << "shortest" << 25.5 << 0 << "25,5";
    // The shortest figure is the one that reads back as the same double. The sum is not the double
    // nearest to 0.3, so all its digits must appear.
    QTest::newRow("shortest of a sum") << "shortest" << 0.1 + 0.2 << 0 << "0,30000000000000004";
    QTest::newRow("shortest small") << "shortest" << 1e-5 << 0 << QStringLiteral("1 × 10⁻⁵");
    QTest::newRow("shortest large") << "shortest" << 1.5e7 << 0 << QStringLiteral("1,5 × 10⁷");
    QTest::newRow("shortest negative zero") << "shortest" << -0.0 << 0 << "0";
    QTest::newRow("shortest infinite") << "shortest" << infinity << 0 << QStringLiteral("—");
    QTest::newRow("decimals, exact half away from zero") << "decimals" << 0.125 << 2 << "0,13";
    // 2.5 is an exact tie and goes to 3; rounding half to even would give 2.
    QTest::newRow("decimals, none") << "decimals" << 2.5 << 0 << "3";
    QTest::newRow("decimals, a tick") << "decimals" << 0.0995 << 4 << "0,0995";
    // Fixed decimals keep their zeros, unlike FrenchNumber, which writes a bare 0.
    QTest::newRow("decimals, zero kept") << "decimals" << 0.0 << 2 << "0,00";
    // -0.04 rounds to zero at one decimal and must lose its sign.
    QTest::newRow("decimals, never -0") << "decimals" << -0.04 << 1 << "0,0";
    // Fixed decimals stay plain above 1e6, where FrenchNumber and ShortestFrench change to a power
    // of ten.
    QTest::newRow("decimals, large stays plain") << "decimals" << 123456789.0 << 1 << "123456789,0";
    QTest::newRow("decimals, nan") << "decimals" << nan << 2 << QStringLiteral("—");
    QTest::newRow("percent, a share") << "percent" << 0.765 << 1 << "76,5 %";
    QTest::newRow("percent, a quarter") << "percent" << 0.25 << 0 << "25 %";
    QTest::newRow("percent, all") << "percent" << 1.0 << 1 << "100,0 %";
    QTest::newRow("percent, nothing") << "percent" << 0.0 << 1 << "0,0 %";
}

void TestResultWriting::shortFigures()
{
    QFETCH(QString, writer);
    QFETCH(double, x);
    QFETCH(int, count);
    QFETCH(QString, text);

    // Names other than "shortest" and "decimals" all end in PercentWithDecimals, so a further
    // writer needs its own branch before the last one.
    if (writer == u"shortest")
        QCOMPARE(ShortestFrench(x), text);
    else if (writer == u"decimals")
        QCOMPARE(FrenchDecimals(x, count), text);
    else
        QCOMPARE(PercentWithDecimals(x, count), text);
}

void TestResultWriting::powerOfTen_data()
{
    QTest::addColumn<int>("exponent");
    QTest::addColumn<QString>("text");

    QTest::newRow("-2") << -2 << QStringLiteral("10⁻²");
    QTest::newRow("3") << 3 << QStringLiteral("10³");
    QTest::newRow("0") << 0 << QStringLiteral("10⁰");
    // Covers all ten superscript digits. In Unicode ¹, ² and ³ lie apart from the others, so a
    // fixed offset from the ordinary digits would get some of them wrong.
    QTest::newRow("every digit") << 1234567890 << QStringLiteral("10¹²³⁴⁵⁶⁷⁸⁹⁰");
    QTest::newRow("-324") << -324 << QStringLiteral("10⁻³²⁴");
    // The lowest int has no positive counterpart in int, so negating it to write the digits would
    // overflow.
    QTest::newRow("lowest int") << std::numeric_limits<int>::min()
                                << QStringLiteral("10⁻²¹⁴⁷⁴⁸³⁶⁴⁸");
}

void TestResultWriting::powerOfTen()
{
    QFETCH(int, exponent);
    QFETCH(QString, text);

    QCOMPARE(PowerOfTen(exponent), text);
}

QTEST_APPLESS_MAIN(TestResultWriting)
#include "test_resultwriting.moc"
