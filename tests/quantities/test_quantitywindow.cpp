/*
 * Drives the window that computes amounts of substance on three tabs, for a solid, a liquid and a
 * gas, and compares boxes, memos and messages with expected values. A Tab constant holds the
 * control names of one tab, so one test body can serve several tabs: Enter() fills in the values,
 * Click() presses a button, and Results(), Boxes() and MemoLines() read back. The account of a
 * computation lands in a memo of the separate help window, Form10. The tests share the windows and
 * their state, so helpOpensOnTheSolidPageFirst() must stay first and the later tests enter their
 * own values.
 */
#include "calculatortabs.h"
#include "guitest.h"

#include "app/windowregistry.h"
#include "numbers/numbers.h"
#include "quantities/quantityhelpwindow.h"
#include "quantities/quantitywindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace TestSupport;

// Defined outside the unnamed namespace, so it has external linkage, unlike the Tab constants
// below. Enter(), Memo() and the other tab helpers are given a Tab and no window.
QWidget *Window()
{
    return Windows().quantity;
}

// The memos named in the Tab constants live in this window, not in the one returned by Window().
QWidget *Help()
{
    return Windows().quantityHelp;
}

namespace {

using namespace CalculatorTabs;

// The fields are filled by position, so their order matters: reset button, entry boxes, digits
// spin box, check button, compute button, help button, the two result boxes, and the memo in the
// help window. A swapped pair would still compile, as these are all control names.
const Tab Solid = {"Button4",  {"Edit9", "Edit1"}, "SpinEdit2", "Button6", "Button8",
                   "Button15", "Edit24",           "Edit26",    "aidesol"};
// The one tab with three entries: volume, molar mass and density, in the order in which the data
// rows list their values. errorChangesNothing() recognises this tab by that number.
const Tab Liquid = {"Button3",   {"Edit8", "Edit10", "Edit11"},
                    "SpinEdit1", "Button1",
                    "Button2",   "Button14",
                    "Edit2",     "Edit3",
                    "aideliq"};
// The entries are the gas volume and the molar volume; this tab has no molar mass.
const Tab Gas = {"Button5", {"Edit4", "Edit5"}, "SpinEdit3", "Button7",
                 "Button9", "Button13",         "Edit6",     "Edit7",
                 "aidegaz"};

// Lets the data tables hold plain strings. A name other than solid or liquid gives Gas, so a
// misspelt row would test the gas tab. The reference is to a namespace constant and stays valid
// for the whole run.
const Tab &TabNamed(const QString &name)
{
    return name == u"solid" ? Solid : name == u"liquid" ? Liquid : Gas;
}

} // namespace

// The slots run in the order declared here. helpOpensOnTheSolidPageFirst() depends on that, and so
// does symbolUnits(), which expects the first tab to be current still.
class TestQuantityWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void helpOpensOnTheSolidPageFirst();
    void controls_data();
    void controls();
    void symbolUnits();
    void fullAccounts_data();
    void fullAccounts();
    void examples_data();
    void examples();
    void entriesStandAsTyped();
    void resetLiquid();
    void resets_data();
    void resets();
    void errorChangesNothing_data();
    void errorChangesNothing();
    void tabsAreIndependent();
    void verifyLettersInDensity();
    void typedHelpIsReplaced();
    void buttonsOpenWindows();
};

void TestQuantityWindow::initTestCase()
{
    StartProgram();
}

// Qt Test calls this before each test function and each data row, so entries such as 58.4 are
// read, and results written, with a point whatever the system locale is.
void TestQuantityWindow::init()
{
    SetDecimalSeparator(u'.');
}

// Runs first, while the help window has never been shown.
void TestQuantityWindow::helpOpensOnTheSolidPageFirst()
{
    MessageLog log;
    QString firstPage;
    QString secondPage;
    // The page control belongs to the help window and can be fetched while that window is hidden;
    // the callbacks below use the same pointer.
    auto *pageControl = Control<QTabWidget>(Help(), QStringLiteral("PageControl1"));
    // Asked from the gas tab on purpose: if the help opened on the page of the calling tab, this
    // would show TabSheet3.
    QWidget *opened = OpenModal([] { Click(Window(), Gas.help); },
                                [&](QWidget *help) {
                                    firstPage = pageControl->currentWidget()->objectName();
                                    // Leaves the help on its middle page, neither the first one
                                    // nor that of the tab used next, so the second opening can
                                    // tell a remembered page from a chosen one.
                                    pageControl->setCurrentIndex(1);
                                    Click(help, QStringLiteral("Button45"));
                                });
    QCOMPARE(opened, Help());
    QCOMPARE(firstPage, QStringLiteral("TabSheet1"));
    // It then opens on the page it showed last, whichever tab asks.
    OpenModal([] { Click(Window(), Solid.help); },
              [&](QWidget *) { secondPage = pageControl->currentWidget()->objectName(); });
    QCOMPARE(secondPage, QStringLiteral("TabSheet2"));
    // Back to the first page, as the help window is shared with the tests that follow.
    pageControl->setCurrentIndex(0);
    QVERIFY(log.messages.isEmpty());
}

// One row per control: object name, name of its direct parent, and text. The parent also tells
// controls() what kind of edit it has, because entries sit on a TabSheet and results in a
// GroupBox.
void TestQuantityWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");

    // The control's name doubles as the row name, so a failure names the control. Qt Test stores a
    // const char * as a QString, which is the type of the columns.
    auto row = [](const char *name, const char *parent, const QString &text) {
        QTest::newRow(name) << name << parent << text;
    };
    const QString reset = QStringLiteral("commencer un calcul de quantité de matière");
    const QString molar = QStringLiteral("utiliser le calculateur de masse molaire");
    // The leading space and the double space belong to the caption, like the trailing space of the
    // check buttons below; the comparison is exact.
    const QString digits =
        QStringLiteral(" Choisir le nombre de chiffres significatifs  à afficher");
    const QString quantity = QStringLiteral("quantité de matière : n");

    row("GroupBox1", "Form8", "calculer des quantités de matière");
    row("Button42", "Form8", "à propos");
    row("Button45", "Form8", "Quitter");

    row("Button4", "TabSheet1", reset);
    row("Label4", "TabSheet1", "masse de l'échantillon");
    row("Edit9", "TabSheet1", "0");
    row("Label7", "TabSheet1", "g");
    row("Label6", "TabSheet1", "masse molaire de l' espèce chimique");
    row("Edit1", "TabSheet1", "0");
    // The raw text of the symbol label. Characters after $> are the raised ones: symbolUnits()
    // reads $g.cm$>-$>3 as g.cm-3.
    row("QLSymbLabel1", "TabSheet1", "$g.mol$>-$>1");
    row("Button21", "TabSheet1", molar);
    row("GroupBox2", "TabSheet1", digits);
    row("SpinEdit2", "GroupBox2", "1");
    row("Button6", "GroupBox2", "vérifier ");
    row("Button8", "TabSheet1", "VALIDER");
    row("Button10", "TabSheet1", "calculatrice ");
    row("Button15", "TabSheet1", "aide");
    row("GroupBox5", "TabSheet1", quantity);
    row("Edit24", "GroupBox5", "0");
    row("Label9", "GroupBox5", "mol");
    row("Edit26", "GroupBox5", "0");
    row("Label10", "GroupBox5", "mol");

    row("Button3", "TabSheet2", reset);
    row("Label1", "TabSheet2", "volume de l'échantillon");
    row("Edit8", "TabSheet2", "0");
    row("Label22", "TabSheet2", "L");
    row("Label2", "TabSheet2", "masse molaire de cette espèce chimique");
    row("Edit10", "TabSheet2", "0");
    row("QLSymbLabel3", "TabSheet2", "$g.mol$>-$>1");
    row("Label3", "TabSheet2", "masse volumique de cette espèce chimique");
    row("Edit11", "TabSheet2", "0");
    row("QLSymbLabel4", "TabSheet2", "$g.cm$>-$>3");
    row("Button12", "TabSheet2", molar);
    row("GroupBox4", "TabSheet2", digits);
    row("SpinEdit1", "GroupBox4", "1");
    row("Button1", "GroupBox4", "vérifier ");
    row("Button2", "TabSheet2", "VALIDER");
    row("Button53", "TabSheet2", "calculatrice ");
    row("Button14", "TabSheet2", "aide");
    row("GroupBox6", "TabSheet2", quantity);
    row("Edit2", "GroupBox6", "0");
    row("Label13", "GroupBox6", "mol");
    row("Edit3", "GroupBox6", "0");
    row("Label16", "GroupBox6", "mol");

    // The gas tab has no button for the molar mass calculator, since it divides by a molar volume.
    row("Button5", "TabSheet3", reset);
    row("Label5", "TabSheet3", "volume de gaz");
    row("Edit4", "TabSheet3", "0");
    row("Label17", "TabSheet3", "L");
    row("Label8", "TabSheet3", "volume molaire");
    row("Edit5", "TabSheet3", "0");
    row("QLSymbLabel2", "TabSheet3", "$L.mol$>-$>1");
    row("GroupBox3", "TabSheet3", digits);
    row("SpinEdit3", "GroupBox3", "1");
    row("Button7", "GroupBox3", "vérifier ");
    row("Button9", "TabSheet3", "VALIDER");
    row("Button11", "TabSheet3", "calculatrice ");
    row("Button13", "TabSheet3", "aide");
    row("GroupBox7", "TabSheet3", quantity);
    row("Edit6", "GroupBox7", "0");
    row("Label18", "GroupBox7", "mol");
    row("Edit7", "GroupBox7", "0");
    row("Label21", "GroupBox7", "mol");
}

void TestQuantityWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, text);

    // findChildren() searches the whole tree, so a size of 1 proves both that the control exists
    // and that its name is unique. It also makes first() valid.
    const QList<QWidget *> found = Window()->findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    QWidget *control = found.first();
    QCOMPARE(control->parentWidget()->objectName(), parent);
    const QString shown = ShownText(control);
    QCOMPARE(shown, text);

    // The casts add checks for spin boxes and edits; for other kinds of control they give null and
    // the block is skipped.
    if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        QCOMPARE(spin->minimum(), 1);
        QCOMPARE(spin->maximum(), 10);
        QCOMPARE(
            spin->toolTip(),
            QStringLiteral("d'après les données, CHOISIR le nombre de CHIFFRES SIGNIFICATIFS"));
    }
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        // Entries in plain 19 px, results in bold 19 px with their hints.
        QCOMPARE(edit->font().pixelSize(), 19);
        // Edit24 in GroupBox5 counts as a result and must be bold; Edit9 on TabSheet1 is an entry
        // and must not be.
        const bool result = parent.startsWith(u"GroupBox");
        QCOMPARE(edit->font().bold(), result);
        // Holds for the result boxes too: the user can type over a result.
        QVERIFY(!edit->isReadOnly());
        QVERIFY(!edit->accessibleName().isEmpty());
        if (result)
            QVERIFY(edit->toolTip().startsWith(QStringLiteral("AFFICHE le résultat en Notation")));
    }
}

// Checks the tabs and the window title as well as the four symbol labels.
void TestQuantityWindow::symbolUnits()
{
    auto *pages = Control<QTabWidget>(Window(), QStringLiteral("PageControl1"));
    QCOMPARE(pages->parentWidget()->objectName(), QStringLiteral("GroupBox1"));
    QCOMPARE(pages->count(), 3);
    QCOMPARE(pages->tabText(0), QStringLiteral("espèce chimique à l'état solide"));
    QCOMPARE(pages->tabText(1), QStringLiteral("espèce chimique à l'état liquide"));
    QCOMPARE(pages->tabText(2), QStringLiteral("espèce chimique à l'état gazeux"));
    // Still the first tab, although an earlier test has clicked the help button of the gas tab.
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
    // Two spaces before the last words, where the caption of GroupBox1 has one.
    QCOMPARE(Window()->windowTitle(), QStringLiteral("calculer des quantités  de matière"));

    for (const char *name : {"QLSymbLabel1", "QLSymbLabel2", "QLSymbLabel3", "QLSymbLabel4"}) {
        QWidget *label = Control(Window(), name);
        QCOMPARE(label->font().pixelSize(), 19);
        QVERIFY(label->font().bold());
        // A missing property would give a default-constructed QFont, so the family and size checks
        // also show that the property is there.
        const QFont small = label->property("SmallFont").value<QFont>();
        QCOMPARE(small.family(), QStringLiteral("Small Fonts"));
        QCOMPARE(small.pixelSize(), 8);
        QCOMPARE(label->property("StrongFont").value<QFont>().pixelSize(), 11);
        QCOMPARE(label->property("SymbolFont").value<QFont>().family(), QStringLiteral("Symbol"));
    }
    // The density is in g per cubic centimetre: g.cm with a raised -3.
    QCOMPARE(Control(Window(), QStringLiteral("QLSymbLabel4"))->accessibleName(),
             QStringLiteral("g.cm-3"));
}

// Whole accounts, line by line, one for each tab and each with another number of digits. The rows
// differ in the entries echoed, the relation used and the way the account ends.
void TestQuantityWindow::fullAccounts_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("account");

    // 12 / 58.4 = 0.20548, which three digits turn into 2.05E-01 and 0.205. The account has 16
    // lines and closes with a rule.
    QTest::newRow("solid, three digits")
        << "solid" << QStringList{"12", "58.4"} << 3
        << QStringList{Heading,
                       QString(47, u'_'),
                       "vous avez entré la masse  suivante:",
                       "m=12g",
                       Rule46,
                       "vous avez entré la masse molaire suivante:",
                       "M=58.4g/mol",
                       Rule46,
                       "vous avez choisi d'afficher  ",
                       "3  chiffre[s] significatif[s]",
                       Rule45,
                       "la quantité de matière est donnée par n = m/M",
                       "ici , on a : n=12g /58.4g/mol",
                       " Soit n=2.05E-01mol en notation scientifique",
                       "  ou n =0.205mol en notation décimale",
                       Rule46};
    // The factor 1000 turns litres into cubic centimetres to suit a density in g/cm3: 0.79 x 0.01
    // x 1000 = 7.9 g, and 7.9 / 46.1 = 0.17137. The third entry adds a sentence, a value and a
    // rule, hence 19 lines instead of 16.
    QTest::newRow("liquid, two digits")
        << "liquid" << QStringList{"0.01", "46.1", "0.79"} << 2
        << QStringList{Heading,
                       QString(47, u'_'),
                       "vous avez entré le volume suivant:",
                       "V=0.01L",
                       Rule46,
                       "vous avez entré la masse molaire suivante:",
                       "M=46.1g/mol",
                       Rule46,
                       "vous avez entré la masse volumique suivante:",
                       "a=0.79g/cm3",
                       Rule46,
                       "vous avez choisi d'afficher  ",
                       "2  chiffre[s] significatif[s]",
                       Rule45,
                       "la quantité de matière est donnée par n = a*V*1000/M",
                       "ici , on a : n=0.79x 0.01x 1000 /46.1g/mol",
                       " Soit n=1.7E-01mol en notation scientifique",
                       "  ou n =0.17mol en notation décimale",
                       Rule46};
    // One digit takes another form: the exponent is E-1 rather than E-01, the decimal line starts
    // with Soit instead of ou, and the account ends there, at 15 lines.
    QTest::newRow("gas, one digit: no closing rule")
        << "gas" << QStringList{"2.4", "24"} << 1
        << QStringList{Heading,
                       QString(47, u'_'),
                       "vous avez entré le volume  suivant:",
                       "V=2.4L",
                       Rule46,
                       "vous avez entré le volume  molaire suivant:",
                       "Vm=24L/mol",
                       Rule46,
                       "vous avez choisi d'afficher  ",
                       "1  chiffre[s] significatif[s]",
                       Rule45,
                       "la quantité de matière est donnée par n = V/Vm",
                       "ici , on a : n=2.4L /24L/mol",
                       " Soit n=1E-1mol en notation scientifique",
                       " Soit n=0.1mol en notation décimale"};
}

void TestQuantityWindow::fullAccounts()
{
    QFETCH(QString, tab);
    QFETCH(QStringList, values);
    QFETCH(int, digits);
    QFETCH(QStringList, account);

    // Collects the message boxes raised from here on; an empty log at the end means the
    // computation reported no error.
    MessageLog log;
    const Tab &t = TabNamed(tab);
    Enter(t, values, digits);
    Click(Window(), t.compute);
    QCOMPARE(MemoLines(t), account);
    QVERIFY(log.messages.isEmpty());
    // The help window is not shown by a compute.
    QVERIFY(!Help()->isVisible());
}

// The same entries at three, two and one digits on each tab. The line count is 16, or 19 for the
// liquid, and one less with a single digit because the closing rule is left out.
void TestQuantityWindow::examples_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("substitution");
    QTest::addColumn<QString>("decimalLine");

    QTest::newRow("solid N=3") << "solid" << QStringList{"12", "58.4"} << 3
                               << QStringList{"2.05E-01", "0.205"} << 16
                               << "ici , on a : n=12g /58.4g/mol"
                               << "  ou n =0.205mol en notation décimale";
    // 0.20548 is rounded, not cut: two digits give 0.21.
    QTest::newRow("solid N=2") << "solid" << QStringList{"12", "58.4"} << 2
                               << QStringList{"2.1E-01", "0.21"} << 16
                               << "ici , on a : n=12g /58.4g/mol"
                               << "  ou n =0.21mol en notation décimale";
    QTest::newRow("solid N=1") << "solid" << QStringList{"12", "58.4"} << 1
                               << QStringList{"2E-1", "0.2"} << 15
                               << "ici , on a : n=12g /58.4g/mol"
                               << " Soit n=0.2mol en notation décimale";
    QTest::newRow("liquid N=3") << "liquid" << QStringList{"0.01", "46.1", "0.79"} << 3
                                << QStringList{"1.71E-01", "0.171"} << 19
                                << "ici , on a : n=0.79x 0.01x 1000 /46.1g/mol"
                                << "  ou n =0.171mol en notation décimale";
    QTest::newRow("liquid N=2") << "liquid" << QStringList{"0.01", "46.1", "0.79"} << 2
                                << QStringList{"1.7E-01", "0.17"} << 19
                                << "ici , on a : n=0.79x 0.01x 1000 /46.1g/mol"
                                << "  ou n =0.17mol en notation décimale";
    QTest::newRow("liquid N=1") << "liquid" << QStringList{"0.01", "46.1", "0.79"} << 1
                                << QStringList{"2E-1", "0.2"} << 18
                                << "ici , on a : n=0.79x 0.01x 1000 /46.1g/mol"
                                << " Soit n=0.2mol en notation décimale";
    // 2.4 / 24 = 0.1 is padded with zeros up to the chosen digits: 0.100 for three, 0.10 for two.
    QTest::newRow("gas N=3") << "gas" << QStringList{"2.4", "24"} << 3
                             << QStringList{"1.00E-01", "0.100"} << 16
                             << "ici , on a : n=2.4L /24L/mol"
                             << "  ou n =0.100mol en notation décimale";
    QTest::newRow("gas N=2") << "gas" << QStringList{"2.4", "24"} << 2
                             << QStringList{"1.0E-01", "0.10"} << 16
                             << "ici , on a : n=2.4L /24L/mol"
                             << "  ou n =0.10mol en notation décimale";
    QTest::newRow("gas N=1") << "gas" << QStringList{"2.4", "24"} << 1 << QStringList{"1E-1", "0.1"}
                             << 15 << "ici , on a : n=2.4L /24L/mol"
                             << " Soit n=0.1mol en notation décimale";
    // No decimal form: the box is emptied and the line has nothing before its unit.
    QTest::newRow("no decimal form")
        << "solid" << QStringList{"5000", "1"} << 1 << QStringList{"5E+3", ""} << 15
        << "ici , on a : n=5000g /1g/mol"
        << " Soit n=mol en notation décimale";
}

void TestQuantityWindow::examples()
{
    QFETCH(QString, tab);
    QFETCH(QStringList, values);
    QFETCH(int, digits);
    QFETCH(QStringList, results);
    QFETCH(int, lines);
    QFETCH(QString, substitution);
    QFETCH(QString, decimalLine);

    MessageLog log;
    const Tab &t = TabNamed(tab);
    Enter(t, values, digits);
    Click(Window(), t.compute);
    QVERIFY(log.messages.isEmpty());
    QCOMPARE(Results(t), results);
    const QStringList account = MemoLines(t);
    QCOMPARE(account.size(), lines);
    // The liquid account has three extra lines before the substitution, which moves it from index
    // 12 to 15. Its line counts, 18 and 19, tell it apart from the other two tabs.
    QCOMPARE(account.at(lines == 18 || lines == 19 ? 15 : 12), substitution);
    // With one digit the decimal line is the last; otherwise the closing rule follows it. Solid
    // with three digits gives 16 - 2 = 14, liquid with one digit 18 - 1 = 17. The scientific line
    // stands just before it.
    const int decimalAt = digits == 1 ? lines - 1 : lines - 2;
    QCOMPARE(account.at(decimalAt), decimalLine);
    QCOMPARE(account.at(decimalAt - 1), QStringLiteral(" Soit n=") + results[0]
                                            + QStringLiteral("mol en notation scientifique"));
    // The entries stay as typed.
    QCOMPARE(Boxes(t).mid(0, values.size()), values);
}

// The account repeats the text of the entries, with the leading space and the final zeros, while
// the computation uses their numeric value: 0.5 / 24 = 0.020833, shown as 2.1E-02 and 0.021.
void TestQuantityWindow::entriesStandAsTyped()
{
    MessageLog log;
    Enter(Gas, {QStringLiteral(" 0.50"), QStringLiteral("24.0")}, 2);
    Click(Window(), Gas.compute);
    const QStringList account = MemoLines(Gas);
    QCOMPARE(account[3], QStringLiteral("V= 0.50L"));
    QCOMPARE(account[6], QStringLiteral("Vm=24.0L/mol"));
    QCOMPARE(account[12], QStringLiteral("ici , on a : n= 0.50L /24.0L/mol"));
    QCOMPARE(Results(Gas), (QStringList{"2.1E-02", "0.021"}));
}

// Kept apart from resets() because the liquid tab has another reset text: 14 lines that start with
// the heading, where the other two have a blank first line.
void TestQuantityWindow::resetLiquid()
{
    MessageLog log;
    Enter(Liquid, {QStringLiteral("0.01"), QStringLiteral("46.1"), QStringLiteral("0.79")}, 3);
    Click(Window(), Liquid.compute);
    Click(Window(), Liquid.reset);
    const QStringList lines = MemoLines(Liquid);
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.first(),
             QStringLiteral("aide : calcul d'une quantité de matière à l'état liquide"));
    QCOMPARE(lines[9],
             QStringLiteral("  a : masse volumique de l'échantillon à l'état liquide en g/cm3"));
    QCOMPARE(lines[11], QStringLiteral("on a donc : n= axVx1000/M  "));
    QCOMPARE(lines.last(), QStringLiteral(" Rappel: 1mL=1cm^3"));
    // Five boxes: three entries and two results, all back to 0.
    QCOMPARE(Boxes(Liquid), QStringList(5, QStringLiteral("0")));
    QCOMPARE(Spin(Liquid)->value(), 1);
    QVERIFY(!Help()->isVisible());
    QVERIFY(log.messages.isEmpty());
}

void TestQuantityWindow::resets_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("relation");

    QTest::newRow("solid") << "solid"
                           << "aide : calcul d'une quantité de matière à l'état solide"
                           << "relation     n= m/M";
    QTest::newRow("gas") << "gas"
                         << "aide : calcul d'une quantité de matière à l'état gazeux"
                         << "relation     n= V/vm";
}

// Computes before it resets, so the boxes, the spin box and the memo all hold something that the
// reset has to replace.
void TestQuantityWindow::resets()
{
    QFETCH(QString, tab);
    QFETCH(QString, heading);
    QFETCH(QString, relation);

    MessageLog log;
    const Tab &t = TabNamed(tab);
    // Seven digits, so the return of the spin box to 1 is a visible change.
    Enter(t, {QStringLiteral("3"), QStringLiteral("4")}, 7);
    Click(Window(), t.compute);
    Click(Window(), t.reset);
    // Eleven lines between two empty ones.
    const QStringList lines = MemoLines(t);
    // Settled before the indexing below, which reads up to index 9.
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.first(), QString());
    QCOMPARE(lines[1], heading);
    QCOMPARE(lines[4], relation);
    QCOMPARE(lines[9], QStringLiteral("le résultat   obtenu est en mol"));
    QCOMPARE(lines.last(), QString());
    QCOMPARE(Boxes(t), QStringList(4, QStringLiteral("0")));
    QCOMPARE(Spin(t)->value(), 1);
    QVERIFY(log.messages.isEmpty());
}

// Each row makes the computation fail in its own way and gives the exact message expected.
void TestQuantityWindow::errorChangesNothing_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("message");

    QTest::newRow("solid, molar mass 0")
        << "solid" << QStringList{"12", "0"} << "Floating point division by zero.";
    // Zero over zero is an invalid operation, not a division by zero, and has its own message.
    QTest::newRow("solid, 0 / 0") << "solid" << QStringList{"0", "0"}
                                  << "Invalid floating point operation.";
    QTest::newRow("liquid, molar mass 0")
        << "liquid" << QStringList{"0.01", "0", "0.79"} << "Floating point division by zero.";
    // 1E200 x 1E200 would be 1E400, beyond the largest double of about 1.8E308, so the product
    // overflows before the division by the molar mass.
    QTest::newRow("liquid, mass out of range")
        << "liquid" << QStringList{"1E200", "1", "1E200"} << "Floating point overflow.";
    QTest::newRow("gas, molar volume 0")
        << "gas" << QStringList{"2.4", "0"} << "Floating point division by zero.";
    QTest::newRow("gas, empty entry")
        << "gas" << QStringList{"", "24"} << "'' is not a valid floating point value.";
    // The entries are read in the tab's order: the first bad one is told.
    QTest::newRow("liquid, letters") << "liquid" << QStringList{"0.01", "4x", "y"}
                                     << "'4x' is not a valid floating point value.";
}

// A good computation comes first, so that there are results and an account to lose. The failing
// one must then leave both as they were and raise a single message.
void TestQuantityWindow::errorChangesNothing()
{
    QFETCH(QString, tab);
    QFETCH(QStringList, values);
    QFETCH(QString, message);

    MessageLog log;
    const Tab &t = TabNamed(tab);
    // Chosen by the number of entries: three for the liquid, while the solid and the gas can both
    // compute with 12 and 58.4.
    const QStringList good = t.entries.size() == 3
                                 ? QStringList{"0.01", "46.1", "0.79"}
                                 : QStringList{QStringLiteral("12"), QStringLiteral("58.4")};
    Enter(t, good, 3);
    Click(Window(), t.compute);
    const QStringList results = Results(t);
    const QString account = Memo(t)->toPlainText();

    // Two digits instead of three, so an account or result rewritten by the failing run would
    // differ from the saved one.
    Enter(t, values, 2);
    Click(Window(), t.compute);
    // Has to hold before messages[0] is read below.
    QCOMPARE(log.messages.size(), 1);
    QCOMPARE(log.messages[0].text, message);
    QCOMPARE(log.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(log.messages[0].title, QStringLiteral("Tavorine  1.3"));
    QCOMPARE(Results(t), results);
    QCOMPARE(Memo(t)->toPlainText(), account);
    // The faulty entries also stay, so the user can correct them; the check button behaves
    // differently, as verifyLettersInDensity() shows.
    QCOMPARE(Boxes(t).mid(0, values.size()), values);
}

// Works on the gas tab with check, compute and reset, and compares the solid and liquid tabs with
// what was saved before.
void TestQuantityWindow::tabsAreIndependent()
{
    MessageLog log;
    Enter(Solid, {QStringLiteral("12"), QStringLiteral("58.4")}, 3);
    Click(Window(), Solid.compute);
    const QStringList solidBoxes = Boxes(Solid);
    const QString solidAccount = Memo(Solid)->toPlainText();
    const QString liquidAccount = Memo(Liquid)->toPlainText();

    // Five differs from the digits used on the gas tab, so a mix-up of the spin boxes would show.
    Spin(Solid)->setValue(5);
    Enter(Gas, {QStringLiteral("2.4"), QStringLiteral("24")}, 1);
    // 2.4 and 24 both have two significant digits, so the chosen 1 is reported as wrong and the
    // spin box is set to 2.
    Click(Window(), Gas.check);
    QCOMPARE(log.texts(),
             QStringList{QStringLiteral(
                 "le  Nombre de chiffres significatifs choisi est  INCORRECT. c' est  : 2")});
    QCOMPARE(Spin(Gas)->value(), 2);
    QCOMPARE(Spin(Solid)->value(), 5);

    // The gas tab computes with its own spin box, and writes only its own boxes and memo.
    Click(Window(), Gas.compute);
    // Two digits, the value just corrected by the check; the solid tab's five would give more
    // zeros.
    QCOMPARE(Results(Gas), (QStringList{"1.0E-01", "0.10"}));
    Click(Window(), Gas.reset);
    QCOMPARE(Boxes(Solid), solidBoxes);
    QCOMPARE(Spin(Solid)->value(), 5);
    QCOMPARE(Memo(Solid)->toPlainText(), solidAccount);
    QCOMPARE(Memo(Liquid)->toPlainText(), liquidAccount);
    // Still the one message from the check: compute and reset added none.
    QCOMPARE(log.messages.size(), 1);
}

// Shows what the check button does with an entry that is not a number: two messages, and all three
// entries emptied although just the density was wrong. Results, account and spin box stay.
void TestQuantityWindow::verifyLettersInDensity()
{
    MessageLog log;
    Enter(Liquid, {QStringLiteral("0.01"), QStringLiteral("46.1"), QStringLiteral("0.79")}, 3);
    Click(Window(), Liquid.compute);
    const QStringList results = Results(Liquid);
    const QString account = Memo(Liquid)->toPlainText();

    // Four digits here against three before, so the spin box test below shows that the check left
    // the new choice alone.
    Enter(Liquid, {QStringLiteral("0.01"), QStringLiteral("46.1"), QStringLiteral("abc")}, 4);
    Click(Window(), Liquid.check);
    QCOMPARE(log.messages.size(), 2);
    QCOMPARE(log.messages[0].text, QStringLiteral("erreur  de dépassement de capacité;vous n avez "
                                                  "pas entré un nombre positif;"));
    QCOMPARE(log.messages[0].icon, QMessageBox::Information);
    QVERIFY(log.messages[1].text.startsWith(QStringLiteral(" erreur1.")));
    QCOMPARE(Boxes(Liquid).mid(0, 3), QStringList(3, QString()));
    QCOMPARE(Spin(Liquid)->value(), 4);
    QCOMPARE(Results(Liquid), results);
    QCOMPARE(Memo(Liquid)->toPlainText(), account);
}

// The help memo is both the place where the user can type and the place where accounts go. Reset
// and compute replace its whole text, so typed notes are lost in both cases.
void TestQuantityWindow::typedHelpIsReplaced()
{
    MessageLog log;
    QPlainTextEdit *memo = Memo(Solid);
    auto *pageControl = Control<QTabWidget>(Help(), QStringLiteral("PageControl1"));
    OpenModal([] { Click(Window(), Solid.help); },
              [&](QWidget *) {
                  // The memo must be on the current page to be visible and take the focus; moving
                  // the cursor to the end puts the typed words last, where endsWith() looks for
                  // them.
                  pageControl->setCurrentIndex(0);
                  memo->setFocus();
                  memo->moveCursor(QTextCursor::End);
                  QTest::keyClicks(memo, QStringLiteral(" notes perso"));
              });
    QVERIFY(memo->toPlainText().endsWith(QStringLiteral(" notes perso")));
    Click(Window(), Solid.reset);
    QCOMPARE(MemoLines(Solid).size(), 11);
    QVERIFY(!memo->toPlainText().contains(QStringLiteral("perso")));

    // A draft set directly is enough here; 16 lines starting with the heading prove that compute
    // replaced it instead of adding to it.
    memo->setPlainText(QStringLiteral("brouillon"));
    Enter(Solid, {QStringLiteral("12"), QStringLiteral("58.4")}, 3);
    Click(Window(), Solid.compute);
    QCOMPARE(MemoLines(Solid).size(), 16);
    QCOMPARE(MemoLines(Solid).first(), Heading);
    QVERIFY(log.messages.isEmpty());
}

// Buttons and window names correspond by position: the molar mass buttons of the solid and liquid
// tabs both open Form1, the about button opens Form5 and the liquid tab's help button opens
// Form10.
void TestQuantityWindow::buttonsOpenWindows()
{
    QCOMPARE(WindowsOpenedBy({"Button21", "Button12", "Button42", "Button14"}),
             (QStringList{"Form1", "Form1", "Form5", "Form10"}));
}

// The generated main() runs the slots in declared order. The .moc include supplies the meta-object
// code for the Q_OBJECT class in this .cpp.
QTEST_MAIN(TestQuantityWindow)
#include "test_quantitywindow.moc"
