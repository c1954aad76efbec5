#include "guitest.h"

#include "calculator/reportcommands.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>

using namespace TestSupport;

namespace {

// A window holding two calculators side by side, as a tabbed window holds one per tab.
struct TwoCalculators
{
    QWidget window;
    QWidget *calculators[2] = {new QWidget(&window), new QWidget(&window)};
    QLineEdit *boxes[2] = {new QLineEdit(calculators[0]), new QLineEdit(calculators[1])};
    QStringList helpShown;

    TwoCalculators()
    {
        auto *layout = new QHBoxLayout(&window);
        for (int i = 0; i < 2; ++i) {
            layout->addWidget(calculators[i]);
            const QString title = QStringLiteral("calculateur %1").arg(i + 1);
            new ReportCommands(calculators[i],
                               {[title] {
                                    return LabReport{title, {}, 3, {}, {QStringLiteral("compte")}};
                                },
                                [this, title] { helpShown << title; },
                                {boxes[i]}});
        }
    }
};

} // namespace

class TestReportCommands : public QObject
{
    Q_OBJECT

private slots:
    void keysActOnTheCalculatorHoldingTheFocus_data();
    void keysActOnTheCalculatorHoldingTheFocus();
    void keysFromOutsideEveryCalculator_data();
    void keysFromOutsideEveryCalculator();
};

void TestReportCommands::keysActOnTheCalculatorHoldingTheFocus_data()
{
    QTest::addColumn<int>("focused");
    QTest::newRow("first") << 0;
    QTest::newRow("second") << 1;
}

// Ctrl+Shift+C copies and F1 shows the help of the calculator that holds the focus, never of
// the other one in the same window.
void TestReportCommands::keysActOnTheCalculatorHoldingTheFocus()
{
    QFETCH(int, focused);
    TwoCalculators fixture;
    fixture.window.show();
    fixture.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    QLineEdit *box = fixture.boxes[focused];
    box->setFocus();
    const QString title = QStringLiteral("calculateur %1").arg(focused + 1);

    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             title
                 + QStringLiteral("\n\nNombre de chiffres significatifs : 3\n\n"
                                  "Détail des calculs\ncompte\n"));
    QTest::keyClick(box, Qt::Key_F1);
    QCOMPARE(fixture.helpShown, QStringList{title});
}

void TestReportCommands::keysFromOutsideEveryCalculator_data()
{
    QTest::addColumn<bool>("secondShown");
    QTest::addColumn<QStringList>("helpShown");
    QTest::newRow("one calculator shows, as the current tab")
        << false << QStringList{"calculateur 1"};
    QTest::newRow("two show: neither is meant") << true << QStringList();
}

// With the focus on the window itself, in no calculator, F1 acts on the one calculator that
// shows; it does nothing when two show.
void TestReportCommands::keysFromOutsideEveryCalculator()
{
    QFETCH(bool, secondShown);
    QFETCH(QStringList, helpShown);
    TwoCalculators fixture;
    fixture.calculators[1]->setVisible(secondShown);
    fixture.window.show();
    fixture.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    fixture.window.setFocus();

    QTest::keyClick(&fixture.window, Qt::Key_F1);
    QCOMPARE(fixture.helpShown, helpShown);
}

QTEST_MAIN(TestReportCommands)
#include "test_reportcommands.moc"
