#include "guitest.h"

#include "app/mainmenu.h"
#include "app/windowregistry.h"
#include "numbers/numbers.h"

#include <QPlainTextEdit>
#include <QSpinBox>

using namespace TestSupport;

namespace {

// What a teacher sees of the window.
struct Seen
{
    QStringList boxes;
    QStringList account;
    int digits = 0;
    bool helpEnlarged = false;
};

Seen Look(QWidget *window)
{
    Seen seen;
    for (const char *name : {"Edit30", "Edit31", "Edit33", "Edit36", "Edit38", "Edit37", "Edit39",
                             "Edit34", "Edit40", "Edit35", "Edit41"})
        seen.boxes << TextOf(window, name);
    seen.account =
        Control<QPlainTextEdit>(window, QStringLiteral("aide3"))->toPlainText().split(u'\n');
    seen.digits = Control<QSpinBox>(window, QStringLiteral("SpinEdit2"))->value();
    seen.helpEnlarged = Control(window, QStringLiteral("aide"))->geometry() == window->rect();
    return seen;
}

// Opens the dilution window from the main menu, as a teacher does, and runs inside in it.
QWidget *OpenDilution(const std::function<void(QWidget *)> &inside)
{
    return OpenModal([] { Click(TopLevel(QStringLiteral("Form4")), QStringLiteral("Button46")); },
                     inside);
}

} // namespace

class TestDilutionPath : public QObject
{
    Q_OBJECT

private slots:
    void teacherPreparesADilution();
};

void TestDilutionPath::teacherPreparesADilution()
{
    StartProgram();
    SetDecimalSeparator(u'.');
    MessageLog log;

    Seen first;
    bool quit = false;
    QWidget *opened = OpenDilution([&](QWidget *window) {
        Type(window, QStringLiteral("Edit30"), QStringLiteral("0.250"));
        Type(window, QStringLiteral("Edit31"), QStringLiteral("0.100"));
        Type(window, QStringLiteral("Edit33"), QStringLiteral("1.00"));
        Click(window, QStringLiteral("Button1"));
        Click(window, QStringLiteral("Button36"));
        Click(window, QStringLiteral("Button71"));
        first = Look(window);
        Click(window, QStringLiteral("Button35"));
        quit = !window->isVisible();
    });
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), QStringLiteral("Form3"));
    QVERIFY(quit);
    QVERIFY(Windows().mainMenu->isVisible());

    // The check found three digits everywhere and set the spin box to three.
    QCOMPARE(log.texts(), QStringList{QStringLiteral("le  Nombre de chiffres significatifs "
                                                     "choisi est  INCORRECT. c' est  : 3")});
    QCOMPARE(first.digits, 3);
    QCOMPARE(first.boxes, (QStringList{"0.250", "0.100", "1.00", "2.50E-02", "0.0250", "2.50E+01",
                                       "25.0", "2.25E-01", "0.225", "2.25E+02", "225"}));
    QCOMPARE(first.account.size(), 34);
    QCOMPARE(first.account[4], QStringLiteral(" V1 =0.250L"));
    QCOMPARE(first.account[13], QStringLiteral("3chiffre[s] significatif[s]"));
    QCOMPARE(first.account[32], QStringLiteral("ou bien V eau =0.225 L en notation décimale"));
    QVERIFY(first.helpEnlarged);

    // Reopened, the window holds everything as it was left, the enlarged help included.
    Seen again;
    QVERIFY(OpenDilution([&](QWidget *window) {
        again = Look(window);
        Click(window, QStringLiteral("Button72"));
    }));
    QCOMPARE(again.boxes, first.boxes);
    QCOMPARE(again.account, first.account);
    QCOMPARE(again.digits, 3);
    QVERIFY(again.helpEnlarged);
    QCOMPARE(log.messages.size(), 1);
}

QTEST_MAIN(TestDilutionPath)
#include "test_dilution_path.moc"
