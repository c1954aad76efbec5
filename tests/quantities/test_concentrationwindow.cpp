/*
 * Drives the concentration calculator as a user would, typing, choosing digits and clicking, then
 * compares the boxes, the account written in the help window's memos and the messages shown. A Tab
 * lists the control names of one page, and the helpers of CalculatorTabs act on it through
 * Window() and Help(), defined here. One program and its windows serve the whole run, so a test
 * finds the boxes, memos and current pages as the previous ones left them. That is why the test
 * needing an untouched help window is declared first, and why several tests record a state before
 * acting on it.
 */
#include "calculatortabs.h"
#include "guitest.h"

#include "app/windowregistry.h"
#include "numbers/numbers.h"
#include "quantities/concentrationhelpwindow.h"
#include "quantities/concentrationwindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace TestSupport;

// Stays outside the unnamed namespace: the shared helpers declare it at global scope and would not
// link with a local one. It asks the registry on each call and keeps no pointer.
QWidget *Window()
{
    return Windows().concentration;
}

QWidget *Help()
{
    return Windows().concentrationHelp;
}

namespace {

using namespace CalculatorTabs;

// Filled by position: reset, entries, spin box, check, compute, help, scientific result, decimal
// result, memo. Nearly all are strings, so a swap compiles and shows up only as a failing test.
// The entries go dividend first: quantity of matter, then volume.
const Tab Molar = {"Button4",  {"Edit9", "Edit1"}, "SpinEdit2", "Button6", "Button8",
                   "Button15", "Edit24",           "Edit26",    "aidemol"};
const Tab Mass = {"Button3", {"Edit8", "Edit10"}, "SpinEdit1", "Button1",
                  "Button2", "Button14",          "Edit2",     "Edit3",
                  "aidemass"};
// Here the dividend is the mass concentration and the divisor the molar mass.
const Tab MolarFromMass = {"Button5", {"Edit4", "Edit5"}, "SpinEdit3", "Button7",
                           "Button9", "Button13",         "Edit6",     "Edit7",
                           "aidecalc"};

// The tables hold a name because a Tab is not a type they can store. A name that is neither
// "molar" nor "mass" gives the third tab, so a misspelt row would quietly test that one.
const Tab &TabNamed(const QString &name)
{
    return name == u"molar" ? Molar : name == u"mass" ? Mass : MolarFromMass;
}

} // namespace

// Qt Test runs the slots in the order of their declaration, and here that order matters:
// resetFirstTabThenHelp() has to stay ahead of the tests that could show or fill the help window.
class TestConcentrationWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void resetFirstTabThenHelp();
    void controls_data();
    void controls();
    void window();
    void fullAccounts_data();
    void fullAccounts();
    void examples_data();
    void examples();
    void resets_data();
    void resets();
    void secondEntryZero_data();
    void secondEntryZero();
    void verifyWithLetters();
    void tabsAreIndependent();
    void buttonsOpenWindows();
};

void TestConcentrationWindow::initTestCase()
{
    // Called once, ahead of every test, since they all reach their windows through the registry.
    StartProgram();
}

void TestConcentrationWindow::init()
{
    // Called before each test and each data row. The expected texts are written with a point, so
    // the result must not depend on the separator of the machine.
    SetDecimalSeparator(u'.');
}

// Runs first, while the help window has never been shown.
void TestConcentrationWindow::resetFirstTabThenHelp()
{
    MessageLog log;
    // Values, results and digits all differ from their resting state, so the reset has something
    // to undo: 0.05 / 0.25 fills the result boxes, and the spin box leaves 1.
    Enter(Molar, {QStringLiteral("0.05"), QStringLiteral("0.25")}, 4);
    Click(Window(), Molar.compute);
    Click(Window(), Molar.reset);
    // Four boxes: the two entries, then the scientific and the decimal results.
    QCOMPARE(Boxes(Molar), QStringList(4, QStringLiteral("0")));
    QCOMPARE(Spin(Molar)->value(), 1);

    // The help window's page control; the calculator has one of the same name, so the window
    // passed here decides which is read.
    auto *pageControl = Control<QTabWidget>(Help(), QStringLiteral("PageControl1"));
    QString firstPage;
    QStringList shown;
    // The second function runs while the help window is open, the moment when its page and memo
    // can be read. The comparisons wait until it has closed.
    QWidget *opened = OpenModal([] { Click(Window(), Molar.help); },
                                [&](QWidget *) {
                                    // Read before the next line turns the page, otherwise it would
                                    // report the page the test itself chose.
                                    firstPage = pageControl->currentWidget()->objectName();
                                    pageControl->setCurrentIndex(0);
                                    shown = MemoLines(Molar);
                                });
    QCOMPARE(opened, Help());
    QCOMPARE(firstPage, QStringLiteral("TabSheet3"));
    // The first and third lines are runs of blanks on this tab, 30 and 20, where resets() expects
    // empty lines on the others. An exact comparison keeps them apart.
    const QStringList expected = {
        QString(30, u' '),
        "aide : calcul d'une concentration molaire",
        QString(20, u' '),
        "pour calculer la concentration molaire, il faut utiliser la ",
        "relation     C= n/V",
        " avec",
        "  n : quantité de matière en mol",
        " et",
        "  V : volume de la solution ( en L).",
        "le résultat   obtenu est en mol/L",
        "",
    };
    QCOMPARE(shown, expected);

    // It then opens on the page it showed last, whichever tab asks.
    QString secondPage;
    OpenModal([] { Click(Window(), MolarFromMass.help); },
              [&](QWidget *) { secondPage = pageControl->currentWidget()->objectName(); });
    // The third tab asked for help, yet the page shown is the one left at index 0: the button does
    // not choose a page.
    QCOMPARE(secondPage, QStringLiteral("TabSheet1"));
    // Moves the help window off the page this test selected, so that later tests do not inherit
    // it.
    pageControl->setCurrentIndex(2);
    QVERIFY(log.messages.isEmpty());
}

void TestConcentrationWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");

    // The object name serves twice, as the row's tag and as the name to look up, so a failure
    // names the control.
    auto row = [](const char *name, const char *parent, const QString &text) {
        QTest::newRow(name) << name << parent << text;
    };
    // The doubled and leading spaces are part of the text shown and are compared exactly; tidying
    // them here would make rows fail.
    const QString digits =
        QStringLiteral(" Choisir le nombre de chiffres significatifs  à afficher");
    // Expected in the raw form that ShownText() returns for these labels, with its marks, not as
    // it looks on screen.
    const QString molesPerLitre = QStringLiteral("$mol.L$>-$>1");
    const QString gramsPerLitre = QStringLiteral("$g.L$>-$>1");

    row("GroupBox1", "Form9", "calculer des concentrations ");
    row("Button42", "Form9", "à propos");
    row("Button45", "Form9", "Quitter");

    // The rows go page by page, with the boxes and labels of a group under the group's own name as
    // parent.
    row("Button4", "TabSheet1", "commencer un calcul de concentration molaire");
    row("Label4", "TabSheet1", "Quantité de matière (soluté)");
    row("Edit9", "TabSheet1", "0");
    row("Label7", "TabSheet1", "mol");
    row("Label6", "TabSheet1", "Volume de  la solution");
    row("Edit1", "TabSheet1", "0");
    row("Label23", "TabSheet1", "L");
    row("Button21", "TabSheet1", "calculer une quantité de matière");
    row("GroupBox2", "TabSheet1", digits);
    // A spin box is expected to show "1", the same value that a reset brings back.
    row("SpinEdit2", "GroupBox2", "1");
    row("Button6", "GroupBox2", "vérifier ");
    row("Button8", "TabSheet1", "VALIDER");
    row("Button10", "TabSheet1", "calculatrice ");
    row("Button15", "TabSheet1", "aide");
    row("GroupBox5", "TabSheet1", "concentration  molaire: C ");
    row("Edit24", "GroupBox5", "0");
    row("QLSymbLabel5", "GroupBox5", molesPerLitre);
    row("Edit26", "GroupBox5", "0");
    row("QLSymbLabel6", "GroupBox5", molesPerLitre);

    row("Button3", "TabSheet2", "commencer un calcul de concentration massique");
    row("Label2", "TabSheet2", "masse du soluté");
    row("Edit8", "TabSheet2", "0");
    row("Label22", "TabSheet2", "g");
    row("Label1", "TabSheet2", "volume de la solution");
    row("Edit10", "TabSheet2", "0");
    row("Label3", "TabSheet2", "L");
    row("GroupBox4", "TabSheet2", digits);
    row("SpinEdit1", "GroupBox4", "1");
    row("Button1", "GroupBox4", "vérifier ");
    row("Button2", "TabSheet2", "VALIDER");
    row("Button53", "TabSheet2", "calculatrice ");
    row("Button14", "TabSheet2", "aide");
    row("GroupBox6", "TabSheet2", "concentration massique : c ");
    row("Edit2", "GroupBox6", "0");
    row("QLSymbLabel7", "GroupBox6", gramsPerLitre);
    row("Edit3", "GroupBox6", "0");
    row("QLSymbLabel8", "GroupBox6", gramsPerLitre);

    row("Button5", "TabSheet3", "commencer un calcul");
    row("Label5", "TabSheet3", "concentration massique");
    row("Edit4", "TabSheet3", "0");
    row("QLSymbLabel4", "TabSheet3", gramsPerLitre);
    row("Label8", "TabSheet3", "Masse molaire du soluté");
    row("Edit5", "TabSheet3", "0");
    row("QLSymbLabel2", "TabSheet3", "$g.mol$>-$>1");
    row("GroupBox3", "TabSheet3", digits);
    row("SpinEdit3", "GroupBox3", "1");
    row("Button7", "GroupBox3", "vérifier ");
    row("Button9", "TabSheet3", "VALIDER");
    row("Button11", "TabSheet3", "calculatrice ");
    row("Button13", "TabSheet3", "aide");
    row("GroupBox7", "TabSheet3", "concentration molaire : C ");
    row("Edit6", "GroupBox7", "0");
    row("QLSymbLabel1", "GroupBox7", molesPerLitre);
    row("Edit7", "GroupBox7", "0");
    row("QLSymbLabel3", "GroupBox7", molesPerLitre);
}

void TestConcentrationWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, text);

    // The search goes through all descendants, so exactly one match also proves that the name is
    // unique in the window, which the Tab lists rely on.
    const QList<QWidget *> found = Window()->findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    QWidget *control = found.first();
    // Only the direct parent counts: a result box sits in its group box, not on the page that
    // holds the group.
    QCOMPARE(control->parentWidget()->objectName(), parent);
    const QString shown = ShownText(control);
    QCOMPARE(shown, text);

    // Asks by class name, which spares this test the class's own header.
    if (control->inherits("SymbolLabel")) {
        QCOMPARE(control->font().pixelSize(), 19);
        QVERIFY(control->font().bold());
    }
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        QCOMPARE(edit->font().pixelSize(), 19);
        // Tells results from entries by their place: Edit24, inside GroupBox5, is bold, while
        // Edit9, directly on TabSheet1, is not.
        QCOMPARE(edit->font().bold(), parent.startsWith(u"GroupBox"));
    }
}

void TestConcentrationWindow::window()
{
    QCOMPARE(Window()->windowTitle(), QStringLiteral("calculer des concentrations "));
    auto *pages = Control<QTabWidget>(Window(), QStringLiteral("PageControl1"));
    QCOMPARE(pages->parentWidget()->objectName(), QStringLiteral("GroupBox1"));
    QCOMPARE(pages->count(), 3);
    QCOMPARE(pages->tabText(0), QStringLiteral("concentration molaire"));
    QCOMPARE(pages->tabText(1), QStringLiteral("concentration massique"));
    QCOMPARE(
        pages->tabText(2),
        QStringLiteral("calculer une concentration molaire à partir d'une concentration massique"));
    // The calculator is expected on its third page, not the first. A test that turned its pages
    // earlier in the run would have to put this one back.
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet3"));
}

void TestConcentrationWindow::fullAccounts_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("account");

    // 0.05 / 0.25 = 0.2, written with two digits as 2.0E-01 and 0.20. The account has sixteen
    // lines and ends with a rule.
    QTest::newRow("molar, two digits")
        << "molar" << QStringList{"0.05", "0.25"} << 2 << QStringList{"2.0E-01", "0.20"}
        << QStringList{Heading,
                       QString(47, u'_'),
                       "vous avez entré la quantité de matière suivante:",
                       "n=0.05mol",
                       Rule46,
                       "vous avez entré le volume de solution suivant:",
                       "V=0.25L",
                       Rule46,
                       "vous avez choisi d'afficher  ",
                       "2  chiffre[s] significatif[s]",
                       Rule45,
                       "la concentration molaire est donnée par C = n/V",
                       "ici , on a : C=0.05mol /0.25L",
                       " Soit C=2.0E-01mol/L en notation scientifique",
                       "  ou C =0.20mol/L en notation décimale",
                       Rule46};
    // One digit changes more than the figures: the exponent loses its padding, "2E-1", the last
    // line starts with " Soit" instead of "  ou", and the closing rule goes, leaving fifteen
    // lines.
    QTest::newRow("molar, one digit: no closing rule")
        << "molar" << QStringList{"0.05", "0.25"} << 1 << QStringList{"2E-1", "0.2"}
        << QStringList{Heading,
                       QString(47, u'_'),
                       "vous avez entré la quantité de matière suivante:",
                       "n=0.05mol",
                       Rule46,
                       "vous avez entré le volume de solution suivant:",
                       "V=0.25L",
                       Rule46,
                       "vous avez choisi d'afficher  ",
                       "1  chiffre[s] significatif[s]",
                       Rule45,
                       "la concentration molaire est donnée par C = n/V",
                       "ici , on a : C=0.05mol /0.25L",
                       " Soit C=2E-1mol/L en notation scientifique",
                       " Soit C=0.2mol/L en notation décimale"};
    // 5.850 / 0.50 = 11.7. The account repeats the entries with their final zeros, so it is
    // written from the text and not from the numbers read.
    QTest::newRow("mass, three digits, entries as typed")
        << "mass" << QStringList{"5.850", "0.50"} << 3 << QStringList{"1.17E+01", "11.7"}
        << QStringList{Heading,
                       QString(47, u'_'),
                       "vous avez entré la masse  de soluté suivante:",
                       "m=5.850g",
                       Rule46,
                       "vous avez entré le volume de solution  suivant:",
                       "V=0.50L",
                       Rule46,
                       "vous avez choisi d'afficher  ",
                       "3  chiffre[s] significatif[s]",
                       Rule45,
                       "la concentration massique est donnée par c = m/V",
                       "ici , on a : c=5.850g /0.50L",
                       " Soit c=1.17E+01g/L en notation scientifique",
                       "  ou c =11.7g/L en notation décimale",
                       Rule46};
    // 11.7 / 58.5 = 0.2, the same figures as the molar row, so what differs is the wording and the
    // longer first rule.
    QTest::newRow("molar from mass, 48 underscores first")
        << "molarFromMass" << QStringList{"11.7", "58.5"} << 2 << QStringList{"2.0E-01", "0.20"}
        << QStringList{Heading,
                       QString(48, u'_'),
                       "vous avez entré la concentration massique suivante:",
                       "c=11.7g/L",
                       Rule46,
                       "vous avez entré la masse molaire suivante:",
                       "M=58.5g/mol",
                       Rule46,
                       "vous avez choisi d'afficher  ",
                       "2  chiffre[s] significatif[s]",
                       Rule45,
                       "la concentration molaire  est donnée par C = c/M",
                       "ici , on a : C=11.7g/L /58.5g/mol",
                       " Soit C=2.0E-01mol/L en notation scientifique",
                       "  ou C =0.20mol/L en notation décimale",
                       Rule46};
}

void TestConcentrationWindow::fullAccounts()
{
    QFETCH(QString, tab);
    QFETCH(QStringList, values);
    QFETCH(int, digits);
    QFETCH(QStringList, results);
    QFETCH(QStringList, account);

    MessageLog log;
    const Tab &t = TabNamed(tab);
    Enter(t, values, digits);
    Click(Window(), t.compute);
    QCOMPARE(Results(t), results);
    // Compares the whole memo. The two molar rows run one after the other on the same window, so
    // this also shows that an account replaces the previous one and is not added to it.
    QCOMPARE(MemoLines(t), account);
    // The computation must not rewrite what the user typed.
    QCOMPARE(Boxes(t).mid(0, 2), values);
    // The account is written into the help window without showing it; it appears when asked for.
    QVERIFY(!Help()->isVisible());
    QVERIFY(log.messages.isEmpty());
}

void TestConcentrationWindow::examples_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("decimalLine");

    // 5.85 / 0.5 = 11.7, which one digit turns into 1E+1. The decimal form stays empty, and the
    // account's line keeps its words with nothing between "c=" and the unit.
    QTest::newRow("mass, one digit")
        << "mass" << QStringList{"5.85", "0.5"} << 1 << QStringList{"1E+1", ""}
        << " Soit c=g/L en notation décimale";
    QTest::newRow("molar from mass, one digit")
        << "molarFromMass" << QStringList{"11.7", "58.5"} << 1 << QStringList{"2E-1", "0.2"}
        << " Soit C=0.2mol/L en notation décimale";
    // 11.70 / 58.44 = 0.200205, so four digits give 0.2002. The result has a zero inside, which
    // must not be dropped.
    QTest::newRow("molar from mass, four digits")
        << "molarFromMass" << QStringList{"11.70", "58.44"} << 4
        << QStringList{"2.002E-01", "0.2002"} << "  ou C =0.2002mol/L en notation décimale";
}

// The decimal line of other tabs and digit counts, and an empty decimal form.
void TestConcentrationWindow::examples()
{
    QFETCH(QString, tab);
    QFETCH(QStringList, values);
    QFETCH(int, digits);
    QFETCH(QStringList, results);
    QFETCH(QString, decimalLine);

    MessageLog log;
    const Tab &t = TabNamed(tab);
    Enter(t, values, digits);
    Click(Window(), t.compute);
    QCOMPARE(Results(t), results);
    const QStringList account = MemoLines(t);
    // At one digit there is no closing rule. Checking the size first also guards the index used
    // next.
    QCOMPARE(account.size(), digits == 1 ? 15 : 16);
    // The fifteenth line holds the decimal form in both layouts: it is the last one at one digit,
    // the one before the rule otherwise.
    QCOMPARE(account[14], decimalLine);
    QVERIFY(log.messages.isEmpty());
}

void TestConcentrationWindow::resets_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("lines");

    // The molar tab has no row because its reset is checked in resetFirstTabThenHelp().
    QTest::newRow("mass") << "mass"
                          << QStringList{"",
                                         "aide : calcul d'une concentration massique",
                                         "",
                                         "pour calculer la concentration massique, il faut "
                                         "utiliser la ",
                                         "relation     c= m/V",
                                         " avec",
                                         "  m : masse de l'échantillon",
                                         " et",
                                         "  V : volume de la solution ( en L).",
                                         "le résultat   obtenu est en g/L",
                                         ""};
    QTest::newRow("molar from mass")
        << "molarFromMass"
        << QStringList{"",
                       "aide : calcul d'une concentration molaire",
                       "",
                       "pour calculer la concentration molaire , il faut utiliser la ",
                       "relation     C= n/V",
                       " avec",
                       "  n : quantité de matière en mol",
                       " et",
                       "  V : volume de la solution ( en L ).",
                       "le résultat   obtenu est en mol/L",
                       ""};
}

void TestConcentrationWindow::resets()
{
    QFETCH(QString, tab);
    QFETCH(QStringList, lines);

    MessageLog log;
    const Tab &t = TabNamed(tab);
    // 3 / 4 with six digits leaves no box at "0" and the spin box away from 1, so each of the
    // checks below depends on the reset.
    Enter(t, {QStringLiteral("3"), QStringLiteral("4")}, 6);
    Click(Window(), t.compute);
    Click(Window(), t.reset);
    // The reset replaces the account with the tab's help text, in the same memo.
    QCOMPARE(MemoLines(t), lines);
    QCOMPARE(Boxes(t), QStringList(4, QStringLiteral("0")));
    QCOMPARE(Spin(t)->value(), 1);
    QVERIFY(!Help()->isVisible());
    QVERIFY(log.messages.isEmpty());
}

void TestConcentrationWindow::secondEntryZero_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("message");

    // Three tabs and two dividends make six rows; the tab's name goes into the tag to keep them
    // distinct.
    for (const char *tab : {"molar", "mass", "molarFromMass"}) {
        QTest::addRow("%s, a / 0", tab) << tab << "2.5"
                                        << "Floating point division by zero.";
        // 0 / 0 has no value at all, where 2.5 / 0 is infinite: the program reports them with
        // different messages, so both dividends are needed.
        QTest::addRow("%s, 0 / 0", tab) << tab << "0"
                                        << "Invalid floating point operation.";
    }
}

void TestConcentrationWindow::secondEntryZero()
{
    QFETCH(QString, tab);
    QFETCH(QString, first);
    QFETCH(QString, message);

    MessageLog log;
    const Tab &t = TabNamed(tab);
    // A valid computation first, so that the boxes and the memo hold something that the failing
    // one could spoil.
    Enter(t, {QStringLiteral("0.05"), QStringLiteral("0.25")}, 3);
    Click(Window(), t.compute);
    const QStringList results = Results(t);
    const QString account = Memo(t)->toPlainText();

    // The digits change as well, from 3 to 2: an account rewritten in part before the division
    // would show it.
    Enter(t, {first, QStringLiteral("0")}, 2);
    Click(Window(), t.compute);
    // Exactly one message, checked before its fields are read.
    QCOMPARE(log.messages.size(), 1);
    QCOMPARE(log.messages[0].text, message);
    QCOMPARE(log.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(log.messages[0].title, QStringLiteral("Tavorine  1.3"));
    // The failure must come before anything is written: the results and the account are still
    // those of 0.05 / 0.25.
    QCOMPARE(Results(t), results);
    QCOMPARE(Memo(t)->toPlainText(), account);
}

void TestConcentrationWindow::verifyWithLetters()
{
    MessageLog log;
    Enter(MolarFromMass, {QStringLiteral("11.7"), QStringLiteral("5a")}, 4);
    // Read after typing and before the click, so the comparison below isolates what the check
    // does, whatever earlier tests left there.
    const QStringList results = Results(MolarFromMass);
    const QString account = Memo(MolarFromMass)->toPlainText();
    Click(Window(), MolarFromMass.check);
    // One bad entry gives two messages in a fixed order: the information on the entry, then the
    // remark on the digits, which has no icon.
    QCOMPARE(log.messages.size(), 2);
    QCOMPARE(log.messages[0].icon, QMessageBox::Information);
    QCOMPARE(log.messages[0].text, QStringLiteral("erreur  de dépassement de capacité;vous n avez "
                                                  "pas entré un nombre positif;"));
    QVERIFY(log.messages[1].text.startsWith(QStringLiteral(" erreur1.")));
    QCOMPARE(log.messages[1].icon, QMessageBox::NoIcon);
    // Both entries are emptied, the valid 11.7 included, while the number of digits chosen is
    // kept.
    QCOMPARE(Boxes(MolarFromMass).mid(0, 2), QStringList(2, QString()));
    QCOMPARE(Spin(MolarFromMass)->value(), 4);
    QCOMPARE(Results(MolarFromMass), results);
    QCOMPARE(Memo(MolarFromMass)->toPlainText(), account);
}

void TestConcentrationWindow::tabsAreIndependent()
{
    MessageLog log;
    Enter(Molar, {QStringLiteral("0.05"), QStringLiteral("0.25")}, 2);
    Click(Window(), Molar.compute);
    // Recorded before the mass tab is touched; the end of the test compares with these.
    const QStringList molarBoxes = Boxes(Molar);
    const QString molarAccount = Memo(Molar)->toPlainText();
    const QString otherAccount = Memo(MolarFromMass)->toPlainText();

    // The mass tab judges the volume before the mass, with its own spin box.
    Spin(Molar)->setValue(7);
    // Both entries are wrong in different ways, one empty and one in letters, so the messages tell
    // which was judged first.
    Enter(Mass, {QString(), QStringLiteral("abc")}, 3);
    Click(Window(), Mass.check);
    const QStringList texts = log.texts();
    // The log keeps growing through the test: three messages here, and the count at the end
    // includes them.
    QCOMPARE(texts.size(), 3);
    QCOMPARE(log.messages[0].icon, QMessageBox::Information);
    QCOMPARE(texts[1], QStringLiteral("il faut entrer des nombres positifs"));
    QVERIFY(texts[2].startsWith(QStringLiteral(" erreur1.")));

    // Both entries have three digits and the spin box says 3, which the check accepts. The molar
    // tab's spin box stands at 7, so reading the wrong one would not give the same answer.
    Enter(Mass, {QStringLiteral("5.85"), QStringLiteral("0.500")}, 3);
    Click(Window(), Mass.check);
    QCOMPARE(log.texts().last(),
             QStringLiteral(" le  Nombre de chiffres significatifs choisi est   CORRECT. VALIDEZ "
                            "les  données."));
    Click(Window(), Mass.compute);
    // The braces hold a comma, which the macro would take for another argument without the outer
    // parentheses.
    QCOMPARE(Results(Mass), (QStringList{"1.17E+01", "11.7"}));
    // The reset is the action most likely to reach too far, so it comes last before the
    // comparisons.
    Click(Window(), Mass.reset);

    QCOMPARE(Boxes(Molar), molarBoxes);
    // Still the 7 set in the middle of the test, not the 2 of the computation nor the 1 of a
    // reset.
    QCOMPARE(Spin(Molar)->value(), 7);
    QCOMPARE(Memo(Molar)->toPlainText(), molarAccount);
    QCOMPARE(Memo(MolarFromMass)->toPlainText(), otherAccount);
    // The accepted check adds the fourth message; computing and resetting add none.
    QCOMPARE(log.messages.size(), 4);
}

void TestConcentrationWindow::buttonsOpenWindows()
{
    // The names match the buttons by position. The help buttons of the second and third tabs open
    // the same window, Form12. The helper also closes the calculator with "Quitter" and fails if a
    // message appeared.
    QCOMPARE(WindowsOpenedBy({"Button21", "Button42", "Button14", "Button13"}),
             (QStringList{"Form8", "Form5", "Form12", "Form12"}));
}

// Creates the application object that widgets need before the first test runs. The .moc is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestConcentrationWindow)
#include "test_concentrationwindow.moc"
