/*
 * Tests the numeric spin box: how a value is rounded, bounded and written, how the steps stop at
 * the ends, and what typing accepts. Each test builds its own TableSpin, so the only state they
 * share is the program's decimal separator, which init puts back to a point. Values enter through
 * setValue, the steps or key presses, and are checked both as the stored number and as the text
 * shown.
 */
#include "controls/numericspinedit.h"
#include "runtime/decimalseparator.h"

#include <QLineEdit>
#include <QTest>

namespace {

// Set as the material balance's progress table sets it.
struct TableSpin
{
    NumericSpinEdit spin;
    TableSpin()
    {
        spin.setAlignment(Qt::AlignRight);
        // −1 stands for free decimals: as many as the value needs, so 0.5 is shown as "0.5", where
        // 2 decimals would give "0.50".
        spin.setShownDecimals(-1);
        spin.setMaximum(100);
        // The increment is also the grid for rounding once setRoundValues is on: 1.234567 becomes
        // 1.23457. No minimum is set here; the tests expect 0.
        spin.setIncrement(0.00001);
        spin.setRoundValues(true);
        spin.setWrapping(false);
    }
};

} // namespace

class TestNumericSpinEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void freeDecimals_data();
    void freeDecimals();
    void fixedDecimalsAndUnrounded();
    void steps();
    void typing_data();
    void typing();
};

void TestNumericSpinEdit::init()
{
    // The separator belongs to the whole program, and other tests change it to a comma.
    SetDecimalSeparator(u'.');
}

void TestNumericSpinEdit::freeDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << 0.0 << "0";
    QTest::newRow("no trailing zeros") << 0.5 << 0.5 << "0.5";
    QTest::newRow("whole") << 42.0 << 42.0 << "42";
    QTest::newRow("one step") << 0.00001 << 0.00001 << "0.00001";
    QTest::newRow("rounded to the step") << 1.234567 << 1.23457 << "1.23457";
    // Rounding to the nearest 0.00001 takes 99.999999 up to 100, which is still allowed.
    QTest::newRow("rounds up to the maximum") << 99.999999 << 100.0 << "100";
    QTest::newRow("above the maximum") << 150.0 << 100.0 << "100";
    QTest::newRow("below the minimum") << -3.0 << 0.0 << "0";
}

void TestNumericSpinEdit::freeDecimals()
{
    QFETCH(double, value);
    QFETCH(double, stored);
    QFETCH(QString, text);

    TableSpin table;
    table.spin.setValue(value);
    // QCOMPARE allows doubles a tiny relative difference, so a rounded value need not match the
    // literal to its last bit.
    QCOMPARE(table.spin.value(), stored);
    QCOMPARE(table.spin.text(), text);
    QCOMPARE(table.spin.alignment(), Qt::AlignRight);
}

void TestNumericSpinEdit::fixedDecimalsAndUnrounded()
{
    TableSpin table;
    table.spin.setShownDecimals(2);
    table.spin.setValue(0.5);
    QCOMPARE(table.spin.text(), QStringLiteral("0.50"));
    table.spin.setValue(1.238);
    // With fixed decimals the stored value is rounded as well, not just its text.
    QCOMPARE(table.spin.value(), 1.24);

    // Rounding off keeps the value's digits, and shows them with free decimals.
    table.spin.setShownDecimals(-1);
    table.spin.setRoundValues(false);
    table.spin.setValue(1.23456789);
    QCOMPARE(table.spin.value(), 1.23456789);
    QCOMPARE(table.spin.text(), QStringLiteral("1.23456789"));

    // The separator is the program's.
    SetDecimalSeparator(u',');
    // The value is set after the separator has changed, so that its text is written anew with the
    // comma.
    table.spin.setValue(2.5);
    QCOMPARE(table.spin.text(), QStringLiteral("2,5"));
}

void TestNumericSpinEdit::steps()
{
    TableSpin table;
    table.spin.stepUp();
    QCOMPARE(table.spin.value(), 0.00001);
    QCOMPARE(table.spin.text(), QStringLiteral("0.00001"));
    table.spin.stepDown();
    // The second step down starts from 0 and must stay there, not wrap round to 100.
    table.spin.stepDown();
    QCOMPARE(table.spin.value(), 0.0);
    // No wrapping at either end.
    table.spin.setValue(100);
    table.spin.stepUp();
    QCOMPARE(table.spin.value(), 100.0);
    table.spin.setValue(99.99999);
    table.spin.stepUp();
    QCOMPARE(table.spin.text(), QStringLiteral("100"));
}

void TestNumericSpinEdit::typing_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("point") << QChar(u'.') << "12.5" << 12.5 << "12.5";
    QTest::newRow("comma") << QChar(u',') << "12,5" << 12.5 << "12,5";
    // A refused key is simply dropped and the rest is kept: "1.5" leaves "15", not 1.5 and not an
    // error.
    QTest::newRow("other separator refused") << QChar(u',') << "1.5" << 15.0 << "15";
    QTest::newRow("letters refused") << QChar(u'.') << "3a" << 3.0 << "3";
    QTest::newRow("second separator refused") << QChar(u'.') << "1.2.5" << 1.25 << "1.25";
    QTest::newRow("plus sign") << QChar(u'.') << "+7" << 7.0 << "7";
    QTest::newRow("minus refused below a minimum of 0") << QChar(u'.') << "-7" << 7.0 << "7";
    QTest::newRow("blanks around") << QChar(u'.') << " 7 " << 7.0 << "7";
    // 250 can be typed although it is above the maximum; it is brought down to 100 when Return is
    // pressed.
    QTest::newRow("too large takes the maximum") << QChar(u'.') << "250" << 100.0 << "100";
    QTest::newRow("rounded to the step") << QChar(u'.') << "0.1234567" << 0.12346 << "0.12346";
}

void TestNumericSpinEdit::typing()
{
    QFETCH(QChar, separator);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, text);

    SetDecimalSeparator(separator);
    TableSpin table;
    // Selects the "0" already there, so that the first key replaces it.
    table.spin.selectAll();
    QTest::keyClicks(&table.spin, typed);
    // Return commits the text: only then is it bounded, rounded and written afresh.
    QTest::keyClick(&table.spin, Qt::Key_Return);
    QCOMPARE(table.spin.value(), value);
    QCOMPARE(table.spin.text(), text);
}

QTEST_MAIN(TestNumericSpinEdit)
#include "test_numericspinedit.moc"
