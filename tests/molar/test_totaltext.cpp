/*
 * Checks the text that TotalText gives for a double: one decimal, halves rounded away from zero,
 * at most six significant digits, and an E form from a million up. A table covers these cases with
 * the point as separator, and a second test repeats two of the values with the comma. The
 * separator is a setting shared by the whole process, so init() puts the point back before each
 * test function and each table row.
 */
#include "molar/totaltext.h"
#include "numbers/numbers.h"

#include <QTest>

class TestTotalText : public QObject
{
    Q_OBJECT

private slots:
    void init() { SetDecimalSeparator(u'.'); }

    void writesOneDecimal_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("copper sulphate") << 249.6 << QStringLiteral("249.6");
        QTest::newRow("whole") << 342.0 << QStringLiteral("342.0");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0.0");
        QTest::newRow("below a twentieth") << 0.04 << QStringLiteral("0.0");
        QTest::newRow("a twentieth rounds up") << 0.05 << QStringLiteral("0.1");
        QTest::newRow("carry into the units") << 0.96 << QStringLiteral("1.0");
        QTest::newRow("second decimal rounds") << 96.25 << QStringLiteral("96.3");
        QTest::newRow("negative") << -3.25 << QStringLiteral("-3.3");
        QTest::newRow("negative rounding to zero") << -0.04 << QStringLiteral("0.0");
        // The double lies just below 99999.95.
        QTest::newRow("just below a tie") << 99999.95 << QStringLiteral("99999.9");
        // Six significant digits leave no room for tenths: 635122.6 becomes 635123, and the
        // decimal is still written, as 0.
        QTest::newRow("six digits cap the decimal") << 635122.6 << QStringLiteral("635123.0");
        // The form is chosen after rounding: six digits of 999999.96 carry to 1000000, so the text
        // is the one for a million.
        QTest::newRow("rounding reaches a million") << 999999.96 << QStringLiteral("1E6");
        QTest::newRow("seven digits") << 2000186.1 << QStringLiteral("2.00019E6");
        QTest::newRow("a million exactly") << 1000000.0 << QStringLiteral("1E6");
    }

    void writesOneDecimal()
    {
        QFETCH(double, total);
        QFETCH(QString, text);
        QCOMPARE(TotalText(total), text);
    }

    void writesTheSeparatorInForce()
    {
        SetDecimalSeparator(u',');
        QCOMPARE(TotalText(249.6), QStringLiteral("249,6"));
        QCOMPARE(TotalText(2000186.1), QStringLiteral("2,00019E6"));
    }
};

QTEST_APPLESS_MAIN(TestTotalText)
#include "test_totaltext.moc"
