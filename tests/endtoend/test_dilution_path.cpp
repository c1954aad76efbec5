#include "guitest.h"

#include "app/mainmenu.h"
#include "app/windowregistry.h"
#include "numbers/numbers.h"

#include <QAbstractButton>
#include <QApplication>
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

// Clicks a button the teacher can see: a button hidden by the enlarged help cannot be pressed.
void Press(QWidget *window, const char *buttonName)
{
    auto *button = Control<QAbstractButton>(window, QLatin1String(buttonName));
    QVERIFY2(button && button->isVisible(), buttonName);
    button->click();
}

const QStringList AllBoxesEmpty(11, QString());

} // namespace

class TestDilutionPath : public QObject
{
    Q_OBJECT

private slots:
    void teacherPreparesADilution();
};

// From the main menu: a first try with a stock solution weaker than the daughter solution is
// refused; the teacher types the data again, sets N, checks it, computes, quits, and finds
// everything again on each reopening, the enlarged help included.
void TestDilutionPath::teacherPreparesADilution()
{
    StartProgram();
    SetDecimalSeparator(u'.');
    MessageLog log;
    const QString title = QGuiApplication::applicationDisplayName();

    Seen refused;
    Seen first;
    bool quit = false;
    QWidget *opened = OpenDilution([&](QWidget *window) {
        Type(window, QStringLiteral("Edit30"), QStringLiteral("0.250"));
        Type(window, QStringLiteral("Edit31"), QStringLiteral("0.100"));
        Type(window, QStringLiteral("Edit33"), QStringLiteral("0.0100"));
        Press(window, "Button36");
        refused = Look(window);

        Type(window, QStringLiteral("Edit30"), QStringLiteral("0.250"));
        Type(window, QStringLiteral("Edit31"), QStringLiteral("0.100"));
        Type(window, QStringLiteral("Edit33"), QStringLiteral("1.00"));
        auto *spin = Control<QSpinBox>(window, QStringLiteral("SpinEdit2"));
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("3"));
        Press(window, "Button1");
        Press(window, "Button36");
        first = Look(window);
        Press(window, "Button35");
        quit = !window->isVisible();
    });
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), QStringLiteral("Form3"));
    QVERIFY(quit);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(Windows().mainMenu->isVisible());

    // The refused daughter concentration: two messages with the window cleared between them.
    QCOMPARE(refused.boxes, AllBoxesEmpty);
    QCOMPARE(refused.account,
             (QStringList{"Remarque préliminaire", "le séparateur pour les nombres décimaux",
                          "est soit la virgule soit le point", "suivant les ordinateurs."}));
    QCOMPARE(log.texts(), (QStringList{"Concentration de la solution fille incorrecte",
                                       "Recommencez avec des valeurs acceptables",
                                       " le  Nombre de chiffres significatifs choisi est   "
                                       "CORRECT. VALIDEZ les  données."}));
    for (const ShownMessage &message : log.messages) {
        QCOMPARE(message.icon, QMessageBox::NoIcon);
        QCOMPARE(message.title, title);
    }

    // Vs = 0.100 x 0.250 / 1.00 = 0.0250 L; water 0.225 L.
    QCOMPARE(first.digits, 3);
    QCOMPARE(first.boxes, (QStringList{"0.250", "0.100", "1.00", "2.50E-02", "0.0250", "2.50E+01",
                                       "25.0", "2.25E-01", "0.225", "2.25E+02", "225"}));
    QCOMPARE(first.account.size(), 34);
    QCOMPARE(first.account[4], QStringLiteral(" V1 =0.250L"));
    QCOMPARE(first.account[7], QStringLiteral("C1=0.100mol/L"));
    QCOMPARE(first.account[10], QStringLiteral("C2=1.00mol/L"));
    QCOMPARE(first.account[13], QStringLiteral("3chiffre[s] significatif[s]"));
    QCOMPARE(first.account[18], QStringLiteral("soit V 2 =2.50E-02L"));
    QCOMPARE(first.account[32], QStringLiteral("ou bien V eau =0.225 L en notation décimale"));
    QVERIFY(!first.helpEnlarged);

    // Reopened, the window holds everything as it was left; the teacher enlarges the help to
    // read the account and closes the window with its close box.
    Seen again;
    QVERIFY(OpenDilution([&](QWidget *window) {
        again = Look(window);
        Press(window, "Button71");
        window->close();
    }));
    QCOMPARE(again.boxes, first.boxes);
    QCOMPARE(again.account, first.account);
    QCOMPARE(again.digits, 3);

    // Once more: the help is still enlarged; "Quitter l'aide" brings "Quitter" back.
    Seen third;
    bool quitAgain = false;
    QVERIFY(OpenDilution([&](QWidget *window) {
        third = Look(window);
        Press(window, "Button72");
        Press(window, "Button35");
        quitAgain = !window->isVisible();
    }));
    QVERIFY(third.helpEnlarged);
    QCOMPARE(third.boxes, first.boxes);
    QCOMPARE(third.account, first.account);
    QVERIFY(quitAgain);
    QCOMPARE(log.messages.size(), 3);
}

QTEST_MAIN(TestDilutionPath)
#include "test_dilution_path.moc"
