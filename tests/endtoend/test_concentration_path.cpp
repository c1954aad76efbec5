/*
 * Follows the concentration window in two ways: down a chain of nested modal windows and back, and
 * through one computation whose data must survive a reopening. Each callback given to OpenModal
 * runs while its window is open, so a nested call finishes before the outer callback goes on.
 * Names and texts are collected in local lists inside the callbacks and mostly compared once the
 * windows have closed. Each test starts the program itself.
 */
#include "guitest.h"

#include "app/windowregistry.h"
#include "numbers/numbers.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>

using namespace TestSupport;

class TestConcentrationPath : public QObject
{
    Q_OBJECT

private slots:
    void deepestChainOpensAndClosesLevelByLevel_data();
    void deepestChainOpensAndClosesLevelByLevel();
    void pupilComputesAConcentration();
};

// QTest pairs this function with the test by its "_data" suffix, and QFETCH finds the value by the
// column name, so both names must stay in step with the test.
void TestConcentrationPath::deepestChainOpensAndClosesLevelByLevel_data()
{
    QTest::addColumn<bool>("pressEnter");
    QTest::newRow("OK clicked") << false;
    QTest::newRow("Enter pressed") << true;
}

// Main menu, concentrations, quantity, molar mass, About: "OK" (or Enter) and each "Quitter"
// go back one level at a time.
void TestConcentrationPath::deepestChainOpensAndClosesLevelByLevel()
{
    QFETCH(bool, pressEnter);
    StartProgram();
    MessageLog log;
    QWidget *menu = TopLevel(QStringLiteral("Form4"));
    QStringList opened;
    QStringList backTo;
    // Neither Accepted (1) nor Rejected (0), so a callback that never ran cannot pass for a
    // result.
    int aboutResult = -1;

    // "Form4" here means that no modal window is left, not that the menu was identified; the
    // visibility check at the end of the test covers the menu itself.
    auto activeName = [] {
        QWidget *modal = QApplication::activeModalWidget();
        return modal ? modal->objectName() : QStringLiteral("Form4");
    };
    // The name is read straight after the click, still inside the callback of the window being
    // closed, so it tells which window became active at that very step.
    auto quit = [&](QWidget *window, const char *button) {
        Click(window, QLatin1String(button));
        backTo << activeName();
    };

    // "opened" fills on the way down, before each nested call, and "backTo" on the way up, after
    // it. The second list therefore runs from the deepest window to the menu.
    QWidget *concentration = OpenModal(
        [menu] { Click(menu, QStringLiteral("Button2")); },
        [&](QWidget *form9) {
            opened << form9->objectName();
            OpenModal([form9] { Click(form9, QStringLiteral("Button21")); },
                      [&](QWidget *form8) {
                          opened << form8->objectName();
                          OpenModal([form8] { Click(form8, QStringLiteral("Button21")); },
                                    [&](QWidget *form1) {
                                        opened << form1->objectName();
                                        OpenModal(
                                            [form1] { Click(form1, QStringLiteral("Button4")); },
                                            [&](QWidget *about) {
                                                opened << about->objectName();
                                                if (pressEnter) {
                                                    // The key goes to the dialog and not to its button,
                                                    // so this row passes only if Return by itself
                                                    // accepts the window. The name is added by hand
                                                    // because quit() would click.
                                                    QTest::keyClick(about, Qt::Key_Return);
                                                    backTo << activeName();
                                                } else {
                                                    quit(about, "OKButton");
                                                }
                                                aboutResult =
                                                    qobject_cast<QDialog *>(about)->result();
                                            });
                                        quit(form1, "Button3");
                                    });
                          quit(form8, "Button45");
                      });
            quit(form9, "Button45");
        });

    QVERIFY(concentration);
    QCOMPARE(opened, (QStringList{"Form9", "Form8", "Form1", "Form5"}));
    QCOMPARE(backTo, (QStringList{"Form1", "Form8", "Form9", "Form4"}));
    // QCOMPARE wants both sides of one type, hence the conversion of the enum value to int.
    QCOMPARE(aboutResult, int(QDialog::Accepted));
    QVERIFY(menu->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(log.messages.isEmpty());
}

// From the menu: the pupil types n and V, checks the digits, computes, reads the account in
// the help window, and finds everything again when the window is opened once more.
void TestConcentrationPath::pupilComputesAConcentration()
{
    StartProgram();
    SetDecimalSeparator(u'.');
    MessageLog log;
    QWidget *menu = TopLevel(QStringLiteral("Form4"));
    QStringList results;
    QStringList account;
    QString page;

    OpenModal([menu] { Click(menu, QStringLiteral("Button2")); },
              [&](QWidget *window) {
                  Control<QTabWidget>(window, QStringLiteral("PageControl1"))->setCurrentIndex(0);
                  Type(window, QStringLiteral("Edit9"), QStringLiteral("0.050"));
                  Type(window, QStringLiteral("Edit1"), QStringLiteral("0.25"));
                  Click(window, QStringLiteral("Button6"));
                  Click(window, QStringLiteral("Button8"));
                  // 0.050 / 0.25 = 0.20, in scientific then decimal writing; both boxes are read
                  // before the help window opens.
                  results = {TextOf(window, QStringLiteral("Edit24")),
                             TextOf(window, QStringLiteral("Edit26"))};
                  OpenModal([window] { Click(window, QStringLiteral("Button15")); },
                            [&](QWidget *help) {
                                auto *pages =
                                    Control<QTabWidget>(help, QStringLiteral("PageControl1"));
                                // The page on which the help opens is noted before the switch to
                                // page 0; read afterwards, it would only show the test's own
                                // choice.
                                page = pages->currentWidget()->objectName();
                                pages->setCurrentIndex(0);
                                account = Control<QPlainTextEdit>(help, QStringLiteral("aidemol"))
                                              ->toPlainText()
                                              .split(u'\n');
                            });
              });

    // The check found two digits and set the spin box to two.
    QCOMPARE(log.texts(), QStringList{QStringLiteral("le  Nombre de chiffres significatifs "
                                                     "choisi est  INCORRECT. c' est  : 2")});
    QCOMPARE(results, (QStringList{"2.0E-01", "0.20"}));
    QCOMPARE(page, QStringLiteral("TabSheet3"));
    QCOMPARE(account.size(), 16);
    QCOMPARE(account[3], QStringLiteral("n=0.050mol"));
    QCOMPARE(account[12], QStringLiteral("ici , on a : C=0.050mol /0.25L"));

    // Nothing is typed in this second opening, so the values read can only be those the window
    // kept or restored.
    QStringList again;
    int digits = 0;
    QString tab;
    OpenModal([menu] { Click(menu, QStringLiteral("Button2")); },
              [&](QWidget *window) {
                  tab = Control<QTabWidget>(window, QStringLiteral("PageControl1"))
                            ->currentWidget()
                            ->objectName();
                  for (const char *name : {"Edit9", "Edit1", "Edit24", "Edit26"})
                      again << TextOf(window, QLatin1String(name));
                  digits = Control<QSpinBox>(window, QStringLiteral("SpinEdit2"))->value();
              });
    QCOMPARE(tab, QStringLiteral("TabSheet1"));
    QCOMPARE(again, (QStringList{"0.050", "0.25", "2.0E-01", "0.20"}));
    QCOMPARE(digits, 2);
}

QTEST_MAIN(TestConcentrationPath)
#include "test_concentration_path.moc"
