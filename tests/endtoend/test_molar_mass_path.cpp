/*
 * Plays one pupil's session across two nested modal windows, from the main menu to the grams to
 * weigh. The outer lambda runs inside the solid-solute window and opens the molar mass window,
 * whose own lambda computes M for NaCl and goes back. What the windows show is copied into locals
 * while they are open, and most of it is compared once both are closed. The molar mass travels
 * through the test itself, which types the value it read into the other window. A last opening
 * from the menu checks that the molar mass window kept its content.
 */
#include "guitest.h"

#include "app/mainmenu.h"
#include "app/windowregistry.h"
#include "numbers/numbers.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QSpinBox>

using namespace TestSupport;

// Qt Test runs the private slots of this class as tests, so a helper declared among them would be
// run as one too.
class TestMolarMassPath : public QObject
{
    Q_OBJECT

private slots:
    void molarMassFoundThenTypedIntoTheSolidSoluteWindow();
};

// A pupil prepares a sodium chloride solution: from the solid-solute window, the molar mass
// calculator finds M for NaCl; the pupil reads it, goes back and types it in by hand.
void TestMolarMassPath::molarMassFoundThenTypedIntoTheSolidSoluteWindow()
{
    StartProgram();
    SetDecimalSeparator(u'.');
    // Declared before the first window opens and kept to the end, so the final count also covers
    // the second opening of the molar mass window.
    MessageLog log;

    QString molarMass;
    QStringList molarAccount;
    QString backTo;
    QStringList results, account;
    int digits = 0;

    // The first lambda makes the click that opens the window, the second works inside it. A check
    // that fails in the second returns from that lambda alone: the clicks after it are skipped and
    // the test function goes on.
    QWidget *solidSolute = OpenModal(
        [] { Click(TopLevel(QStringLiteral("Form4")), QStringLiteral("Button43")); },
        [&](QWidget *window) {
            Type(window, QStringLiteral("Edit21"), QStringLiteral("0.250"));
            Type(window, QStringLiteral("Edit22"), QStringLiteral("0.100"));

            QWidget *molar =
                OpenModal([window] { Click(window, QStringLiteral("Button21")); },
                          [&](QWidget *form1) {
                              // This click empties the pairs before two of the five are filled,
                              // hence the three "M {}  X 0=0" lines expected in the account.
                              Click(form1, QStringLiteral("Button1"));
                              Type(form1, QStringLiteral("Edit1"), "Na");
                              Type(form1, QStringLiteral("Edit2"), "1");
                              Type(form1, QStringLiteral("Edit3"), "Cl");
                              Type(form1, QStringLiteral("Edit4"), "1");
                              Click(form1, QStringLiteral("Button2"));
                              molarMass = TextOf(form1, QStringLiteral("Edit9"));
                              molarAccount = Control<QPlainTextEdit>(form1, QStringLiteral("Memo1"))
                                                 ->toPlainText()
                                                 .split(u'\n');
                              Click(form1, QStringLiteral("Button3"));
                              // Asked after the click that leaves Form1, so the modal window now
                              // on top should be the solid-solute one. With no modal window left,
                              // the name stays empty and the comparison with "Form2" fails instead
                              // of dereferencing null.
                              QWidget *modal = QApplication::activeModalWidget();
                              backTo = modal ? modal->objectName() : QString();
                          });
            QVERIFY(molar);
            QCOMPARE(molar->objectName(), QStringLiteral("Form1"));

            // Nothing comes back by itself: the molar mass box still holds its "0".
            QCOMPARE(TextOf(window, QStringLiteral("Edit23")), QStringLiteral("0"));
            Type(window, QStringLiteral("Edit23"), molarMass);
            Click(window, QStringLiteral("Button1"));
            Click(window, QStringLiteral("Button25"));
            for (const char *name : {"Edit24", "Edit26", "Edit25", "Edit27"})
                results << TextOf(window, QLatin1String(name));
            account =
                Control<QPlainTextEdit>(window, QStringLiteral("aide"))->toPlainText().split(u'\n');
            digits = Control<QSpinBox>(window, QStringLiteral("SpinEdit3"))->value();
            Click(window, QStringLiteral("Button22"));
        });
    QVERIFY(solidSolute);
    QCOMPARE(solidSolute->objectName(), QStringLiteral("Form2"));
    QCOMPARE(backTo, QStringLiteral("Form2"));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(Windows().mainMenu->isVisible());

    // Na 23.0 + Cl 35.5; the three pairs left empty by the reset find the empty slot.
    QCOMPARE(molarMass, QStringLiteral("58.5"));
    // The whole account is compared, line by line and with its exact spacing: "{Na}X 1" has no
    // space before the X, while "{Cl}  X 1" has two.
    QCOMPARE(
        molarAccount,
        (QStringList{" vous trouverez ici le détail des calculs ", "effectués par l ordinateur",
                     " calcul partiel de  M {Na}X 1=23", " calcul partiel de  M {Cl}  X 1=35.5",
                     " calcul partiel de  M {}  X 0=0", " calcul partiel de  M {}  X 0=0",
                     " calcul partiel de  M {}  X 0=0", QString(45, u'_'),
                     " en additionnant les résultats partiels ", " et en arrondissant au dixième ",
                     "on trouve M =58.5 g/mol", QString(45, u'_')}));

    // The check found three digits everywhere and set the spin box to three; then
    // m = 0.100 mol/L x 0.250 L x 58.5 g/mol = 1.4625 g.
    QCOMPARE(log.texts(), QStringList{QStringLiteral("le  Nombre de chiffres significatifs "
                                                     "choisi est  INCORRECT. c' est  : 3")});
    QCOMPARE(log.messages[0].icon, QMessageBox::NoIcon);
    QCOMPARE(log.messages[0].title, QGuiApplication::applicationDisplayName());
    QCOMPARE(digits, 3);
    // The same mass twice, each time in scientific then decimal form: 1.4625 g is 0.0014625 kg, so
    // three digits give 1.46E-03 and 0.00146, then 1.46E+00 and 1.46.
    QCOMPARE(results, (QStringList{"1.46E-03", "0.00146", "1.46E+00", "1.46"}));
    // Checked before the indexed lines below, which would read past the end of a shorter account.
    QCOMPARE(account.size(), 25);
    QCOMPARE(account[9], QStringLiteral("M=58.5g/mol"));
    // 0.100 mol/L x 0.250 L = 0.0250 mol, written 2.50E-02 with three digits.
    QCOMPARE(account[16], QStringLiteral(" Soit n=2.50E-02mol en notation scientifique"));
    QCOMPARE(account[21], QStringLiteral("ici on a : m =58.5g/molx0.0250mol"));
    QCOMPARE(account[22],
             QStringLiteral("Soit : m = 1.46E+00g  en notation scientifique normalisée"));
    QCOMPARE(account[23], QStringLiteral("ou m =1.46 g en notation décimale"));

    // Opened again from the main menu, the molar mass window still shows the formula and M.
    QString again;
    QVERIFY(OpenModal([] { Click(TopLevel(QStringLiteral("Form4")), QStringLiteral("Button44")); },
                      [&](QWidget *form1) {
                          again = TextOf(form1, QStringLiteral("Edit1"))
                                  + TextOf(form1, QStringLiteral("Edit3")) + u'='
                                  + TextOf(form1, QStringLiteral("Edit9"));
                          Click(form1, QStringLiteral("Button3"));
                      }));
    QCOMPARE(again, QStringLiteral("NaCl=58.5"));
    // Still the one message about the digits: opening the molar mass window again added none.
    QCOMPARE(log.messages.size(), 1);
}

QTEST_MAIN(TestMolarMassPath)
#include "test_molar_mass_path.moc"
