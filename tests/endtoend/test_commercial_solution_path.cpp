/*
 * Takes the commercial-solution window through a refused computation, an accepted one and a
 * reopening, all from the main menu. Look copies the boxes, account, digit count and help geometry
 * into a Seen, so that they can be compared after the window has closed. OpenCommercialSolution
 * runs the given steps while the window is open. The second snapshot is checked against the first,
 * so both openings belong to one test and their order matters.
 */
#include "guitest.h"

#include "app/mainmenu.h"
#include "app/startup.h"
#include "app/windowregistry.h"
#include "numbers/numbers.h"
#include "solutions/commercialsolutionwindow.h"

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
    QRect help;
};

Seen Look(QWidget *window)
{
    Seen seen;
    // The five entries come first, then the results in pairs, scientific writing before decimal:
    // sampled volume in L, in mL, then water in L, in mL. The expected list in the test relies on
    // this order.
    for (const char *name : {"Edit61", "Edit62", "Edit63", "Edit64", "Edit77", "Edit65", "Edit81",
                             "Edit66", "Edit82", "Edit78", "Edit83", "Edit79", "Edit84"})
        seen.boxes << TextOf(window, name);
    seen.account =
        Control<QPlainTextEdit>(window, QStringLiteral("aide6"))->toPlainText().split(u'\n');
    seen.digits = Control<QSpinBox>(window, QStringLiteral("SpinEdit1"))->value();
    seen.help = Control(window, QStringLiteral("aide"))->geometry();
    return seen;
}

// Opens the commercial-solution window from the main menu, as a pupil does.
QWidget *OpenCommercialSolution(const std::function<void(QWidget *)> &inside)
{
    return OpenModal([] { Click(TopLevel(QStringLiteral("Form4")), QStringLiteral("Button47")); },
                     inside);
}

} // namespace

class TestCommercialSolutionPath : public QObject
{
    Q_OBJECT

private slots:
    void pupilDilutesAnAcid();
};

// Hydrochloric acid at 37 %: the pupil mistypes the titre first, starts again, checks the
// digits, computes, reads the account in the enlarged help and comes back to it later.
void TestCommercialSolutionPath::pupilDilutesAnAcid()
{
    StartProgram();
    SetDecimalSeparator(u'.');
    MessageLog log;

    Seen first;
    bool quit = false;
    QWidget *opened = OpenCommercialSolution([&](QWidget *window) {
        const auto enter = [window] {
            Type(window, QStringLiteral("Edit61"), QStringLiteral("1.00"));
            Type(window, QStringLiteral("Edit62"), QStringLiteral("0.100"));
            Type(window, QStringLiteral("Edit63"), QStringLiteral("37.0"));
            Type(window, QStringLiteral("Edit64"), QStringLiteral("1.19"));
            Type(window, QStringLiteral("Edit77"), QStringLiteral("36.5"));
        };
        enter();
        // A titre of 370 % makes the next click on Button66 log the first two messages instead of
        // giving results.
        Type(window, QStringLiteral("Edit63"), QStringLiteral("370"));
        Click(window, QStringLiteral("Button66"));
        enter();
        // The test never sets the spin box itself: the 3 read later comes from this check, which
        // must precede the computation because N shapes the results.
        Click(window, QStringLiteral("Button1"));
        Click(window, QStringLiteral("Button66"));
        Click(window, QStringLiteral("Button71"));
        first = Look(window);
        Click(window, QStringLiteral("Button67"));
        // Read while the callback still runs, so it shows that Button67 itself hid the window.
        quit = !window->isVisible();
    });
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), QStringLiteral("Form6"));
    QVERIFY(quit);
    QVERIFY(Windows().mainMenu->isVisible());

    QCOMPARE(log.texts(),
             (QStringList{QStringLiteral("titre  incorrect"),
                          QStringLiteral("Recommencez avec des valeurs acceptables"),
                          QStringLiteral("le  Nombre de chiffres significatifs choisi est  "
                                         "INCORRECT. c' est  : 3")}));
    QCOMPARE(first.digits, 3);
    // 0.100 x 1.00 x 36.5 = 3.65 g of acid; one litre at 37.0 % and density 1.19 holds 440.3 g,
    // hence 3.65 / 440.3 = 0.00829 L, and 1.00 - 0.00829 = 0.992 L of water.
    QCOMPARE(first.boxes,
             (QStringList{"1.00", "0.100", "37.0", "1.19", "36.5", "8.29E-03", "0.00829",
                          "8.29E+00", "8.29", "9.92E-01", "0.992", "9.92E+02", "992"}));
    QCOMPARE(first.account.size(), 35);
    QCOMPARE(first.account[9], QStringLiteral("t=37.0%"));
    QCOMPARE(first.account[18], QStringLiteral("3chiffre[s] significatif[s]"));
    QCOMPARE(first.account[22], QStringLiteral("V1=8.29E-03L ou V1=8.29E+00mL"));
    QCOMPARE(first.account[29], QStringLiteral(" V eau = 1.00L  - 8.29E-03 L"));
    QCOMPARE(first.account[33], QStringLiteral("V eau =0.992L  ou  V eau =992 mL"));

    // Reopened, the window shows the same data, results, account and enlarged help.
    Seen again;
    QVERIFY(OpenCommercialSolution([&](QWidget *window) {
        again = Look(window);
        // A failed QCOMPARE leaves only this lambda; the comparisons after the reopening still
        // run.
        QCOMPARE(again.help, window->rect());
        Click(window, QStringLiteral("Button72"));
    }));
    QCOMPARE(again.boxes, first.boxes);
    QCOMPARE(again.account, first.account);
    QCOMPARE(again.digits, 3);
    QCOMPARE(log.messages.size(), 3);
}

QTEST_MAIN(TestCommercialSolutionPath)
#include "test_commercial_solution_path.moc"
