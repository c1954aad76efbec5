/*
 * Tests a spin box that holds a whole number from 1 to 10, through its setter and through its
 * inner line edit. Both table-driven tests build a fresh box for each row, so no row inherits a
 * value from the one before. The typed path separates two moments: the text still as typed, with
 * the value already bounded, and the text rewritten from that value once it is interpreted.
 */
#include "calculator/digitspinbox.h"

#include <QLineEdit>
#include <QTest>

class TestDigitSpinBox : public QObject
{
    Q_OBJECT

private slots:
    void startsAtOne();
    void setValueStoresTheNearestBound_data();
    void setValueStoresTheNearestBound();
    void typedText_data();
    void typedText();
};

void TestDigitSpinBox::startsAtOne()
{
    DigitSpinBox spin;
    QCOMPARE(spin.value(), 1);
    QCOMPARE(spin.minimum(), 1);
    QCOMPARE(spin.maximum(), 10);
    QCOMPARE(spin.text(), QStringLiteral("1"));
}

void TestDigitSpinBox::setValueStoresTheNearestBound_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("stored");

    QTest::newRow("inside") << 7 << 7;
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -5 << 1;
    QTest::newRow("above") << 12 << 10;
}

void TestDigitSpinBox::setValueStoresTheNearestBound()
{
    QFETCH(int, set);
    QFETCH(int, stored);

    DigitSpinBox spin;
    spin.setValue(set);
    QCOMPARE(spin.value(), stored);
    QCOMPARE(spin.text(), QString::number(stored));
}

void TestDigitSpinBox::typedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");

    QTest::newRow("digit") << "7"
                           << "7" << 7;
    QTest::newRow("above the range") << "15"
                                     << "15" << 10;
    QTest::newRow("zero") << "0"
                          << "0" << 1;
    QTest::newRow("negative") << "-3"
                              << "-3" << 1;
    QTest::newRow("letters") << "deux"
                             << "deux" << 1;
    QTest::newRow("fraction") << "2.5"
                              << "2.5" << 1;
    QTest::newRow("nothing") << ""
                             << "" << 1;
    // Ten of the fourteen characters are kept; 1234567890 is then bounded to 10.
    QTest::newRow("cut at 10 characters") << "12345678901234"
                                          << "1234567890" << 10;
}

void TestDigitSpinBox::typedText()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, value);

    DigitSpinBox spin;
    // Starting from 5 shows that refused text gives 1, rather than leaving the former value in
    // place.
    spin.setValue(5);
    auto *edit = spin.findChild<QLineEdit *>();
    // Emptying the line edit first makes the typed characters the whole text, not an addition to
    // the 5.
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, typed);

    // A handler reads the value while the text is still as typed.
    QCOMPARE(edit->text(), shown);
    QCOMPARE(spin.value(), value);
    // Leaving the box writes the value it holds.
    spin.interpretText();
    QCOMPARE(spin.text(), QString::number(value));
}

QTEST_MAIN(TestDigitSpinBox)
#include "test_digitspinbox.moc"
