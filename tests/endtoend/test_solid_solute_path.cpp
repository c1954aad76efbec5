/*
 * Prepares a solution in the solid-solute window with a molar mass known beforehand, then opens
 * the window again to check that it still shows the same state. Both visits go through one helper
 * that opens the window from the main menu, and both are read by another that copies the boxes,
 * the account and the digits into plain values. The two copies can therefore be compared after the
 * window has closed.
 */
#include "guitest.h"

#include "app/mainmenu.h"
#include "app/startup.h"
#include "app/windowregistry.h"
#include "numbers/numbers.h"
#include "solutions/solidsolutewindow.h"

#include <QPlainTextEdit>
#include <QSpinBox>

using namespace TestSupport;

namespace {

// What a pupil sees of the window.
struct Seen
{
    QStringList boxes;
    QStringList account;
    int digits = 0;
};

Seen Look(QWidget *window)
{
    Seen seen;
    // The order of the names fixes the positions in the expected list: three inputs, then the mass
    // in kilograms and in grams, each in scientific then decimal form.
    for (const char *name : {"Edit21", "Edit22", "Edit23", "Edit24", "Edit26", "Edit25", "Edit27"})
        seen.boxes << TextOf(window, name);
    seen.account =
        Control<QPlainTextEdit>(window, QStringLiteral("aide"))->toPlainText().split(u'\n');
    seen.digits = Control<QSpinBox>(window, QStringLiteral("SpinEdit3"))->value();
    return seen;
}

// Opens the solid-solute window from the main menu, as a pupil does, and runs inside in it.
QWidget *OpenSolidSolute(const std::function<void(QWidget *)> &inside)
{
    return OpenModal([] { Click(TopLevel(QStringLiteral("Form4")), QStringLiteral("Button43")); },
                     inside);
}

} // namespace

class TestSolidSolutePath : public QObject
{
    Q_OBJECT

private slots:
    // The two visits share one slot because the second depends on what the first typed and
    // computed.
    void pupilPreparesASolution();
};

void TestSolidSolutePath::pupilPreparesASolution()
{
    StartProgram();
    SetDecimalSeparator(u'.');
    MessageLog log;

    Seen first;
    bool quit = false;
    QWidget *opened = OpenSolidSolute([&](QWidget *window) {
        Type(window, QStringLiteral("Edit21"), QStringLiteral("1.00"));
        Type(window, QStringLiteral("Edit22"), QStringLiteral("0.100"));
        Type(window, QStringLiteral("Edit23"), QStringLiteral("58.4"));
        Click(window, QStringLiteral("Button1"));
        Click(window, QStringLiteral("Button25"));
        // Taken after both calculation clicks and before Button22 closes the window, so it holds
        // the finished results.
        first = Look(window);
        Click(window, QStringLiteral("Button22"));
        quit = !window->isVisible();
    });
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), QStringLiteral("Form2"));
    QVERIFY(quit);
    QVERIFY(Windows().mainMenu->isVisible());

    // The check found three digits everywhere and set the spin box to three.
    QCOMPARE(log.texts(), QStringList{QStringLiteral("le  Nombre de chiffres significatifs "
                                                     "choisi est  INCORRECT. c' est  : 3")});
    QCOMPARE(first.digits, 3);
    // 1.00 L x 0.100 mol/L x 58.4 g/mol = 5.84 g, that is 0.00584 kg; the inputs come back as they
    // were typed.
    QCOMPARE(first.boxes,
             (QStringList{"1.00", "0.100", "58.4", "5.84E-03", "0.00584", "5.84E+00", "5.84"}));
    QCOMPARE(first.account.size(), 25);
    QCOMPARE(first.account[3], QStringLiteral("V=1.00L"));
    QCOMPARE(first.account[12], QStringLiteral("3  chiffre[s] significatif[s]"));
    QCOMPARE(first.account[21], QStringLiteral("ici on a : m =58.4g/molx0.100mol"));
    QCOMPARE(first.account[22],
             QStringLiteral("Soit : m = 5.84E+00g  en notation scientifique normalisée"));

    Seen again;
    // Only looks, without typing or clicking a calculation, so equal boxes and account show that
    // the state outlived the closing.
    QVERIFY(OpenSolidSolute([&](QWidget *window) { again = Look(window); }));
    QCOMPARE(again.boxes, first.boxes);
    QCOMPARE(again.account, first.account);
    QCOMPARE(again.digits, 3);
    // The message from the first visit is still the only one: showing the window again does not
    // repeat the check of the digits.
    QCOMPARE(log.messages.size(), 1);
}

QTEST_MAIN(TestSolidSolutePath)
#include "test_solid_solute_path.moc"
