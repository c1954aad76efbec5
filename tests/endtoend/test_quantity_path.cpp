/*
 * Follows a pupil from the main menu through the quantity window and the two windows opened from
 * it, molar mass and help. Each is opened from inside the lambda of the window below it, so the
 * nesting of the calls is the nesting of the modal windows. Values are copied out while a window
 * is open and compared once the quantity window is closed. The window is then opened a second time
 * to check that it kept its boxes.
 */
#include "guitest.h"

#include "app/windowregistry.h"
#include "numbers/numbers.h"

#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>

using namespace TestSupport;

class TestQuantityPath : public QObject
{
    Q_OBJECT

private slots:
    void pupilWorksOutAQuantityOfSolid();
};

// Main menu, quantity window, molar mass window, compute there, back, type the molar mass
// found, compute, then read the account in the help window.
void TestQuantityPath::pupilWorksOutAQuantityOfSolid()
{
    StartProgram();
    SetDecimalSeparator(u'.');
    MessageLog log;

    QWidget *menu = TopLevel(QStringLiteral("Form4"));
    QString molarMass;
    QString molarWindow;
    QStringList results;
    QString helpPage;
    QStringList shownAccount;
    bool helpClosed = false;
    bool quantityClosed = false;

    QWidget *quantity = OpenModal(
        [menu] { Click(menu, QStringLiteral("Button1")); },
        [&](QWidget *window) {
            // No formula is typed here: the molar mass window computes from what it holds when the
            // program starts, which gives the 249.6 expected below.
            QWidget *molar = OpenModal([window] { Click(window, QStringLiteral("Button21")); },
                                       [&](QWidget *form) {
                                           Click(form, QStringLiteral("Button2"));
                                           molarMass = TextOf(form, QStringLiteral("Edit9"));
                                           Click(form, QStringLiteral("Button3"));
                                       });
            // A window that did not open gives an empty name, so the comparison with "Form1"
            // reports it without dereferencing null.
            molarWindow = molar ? molar->objectName() : QString();

            Type(window, QStringLiteral("Edit9"), QStringLiteral("12.5"));
            Type(window, QStringLiteral("Edit1"), molarMass);
            // Three digits, as in "12.5". With this setting the calculation is expected to raise
            // no message, which the check of the empty log confirms.
            Control<QSpinBox>(window, QStringLiteral("SpinEdit2"))->setValue(3);
            Click(window, QStringLiteral("Button8"));
            results = {TextOf(window, QStringLiteral("Edit24")),
                       TextOf(window, QStringLiteral("Edit26"))};

            OpenModal([window] { Click(window, QStringLiteral("Button15")); },
                      [&](QWidget *help) {
                          helpPage = Control<QTabWidget>(help, QStringLiteral("PageControl1"))
                                         ->currentWidget()
                                         ->objectName();
                          shownAccount = Control<QPlainTextEdit>(help, QStringLiteral("aidesol"))
                                             ->toPlainText()
                                             .split(u'\n');
                          Click(help, QStringLiteral("Button45"));
                          // Read right after the click, while still inside the help window's
                          // lambda. The next check then makes sure that closing the help left the
                          // quantity window open beneath it.
                          helpClosed = !help->isVisible();
                      });
            QVERIFY(window->isVisible());
            Click(window, QStringLiteral("Button45"));
            quantityClosed = !window->isVisible();
        });

    QVERIFY(quantity);
    QCOMPARE(quantity->objectName(), QStringLiteral("Form8"));
    QCOMPARE(molarWindow, QStringLiteral("Form1"));
    QCOMPARE(molarMass, QStringLiteral("249.6"));
    // n = 12.5 g / 249.6 g/mol = 0.05008 mol, shown with three digits in scientific then decimal
    // form.
    QCOMPARE(results, (QStringList{"5.01E-02", "0.0501"}));
    QCOMPARE(helpPage, QStringLiteral("TabSheet1"));
    QCOMPARE(shownAccount.size(), 16);
    QCOMPARE(shownAccount[3], QStringLiteral("m=12.5g"));
    QCOMPARE(shownAccount[6], QStringLiteral("M=249.6g/mol"));
    QCOMPARE(shownAccount[12], QStringLiteral("ici , on a : n=12.5g /249.6g/mol"));
    QCOMPARE(shownAccount[13], QStringLiteral(" Soit n=5.01E-02mol en notation scientifique"));
    QVERIFY(helpClosed);
    QVERIFY(quantityClosed);
    QVERIFY(menu->isVisible());
    QVERIFY(log.messages.isEmpty());

    // Opened again, the window shows what it held.
    QStringList again;
    // Nothing is typed this time: the two inputs and the two results must come from the earlier
    // visit, although the window was closed in between.
    OpenModal([menu] { Click(menu, QStringLiteral("Button1")); },
              [&](QWidget *window) {
                  again = {TextOf(window, QStringLiteral("Edit9")),
                           TextOf(window, QStringLiteral("Edit1")),
                           TextOf(window, QStringLiteral("Edit24")),
                           TextOf(window, QStringLiteral("Edit26"))};
              });
    QCOMPARE(again, (QStringList{"12.5", "249.6", "5.01E-02", "0.0501"}));
}

QTEST_MAIN(TestQuantityPath)
#include "test_quantity_path.moc"
