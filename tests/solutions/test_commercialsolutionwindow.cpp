/*
 * Drives the commercial solution window through its own widgets: values are typed into the
 * entries, buttons are clicked, and the boxes, the memo and the messages are read back as text.
 * One window, reached through the registry, serves the whole run, so what one test leaves in it is
 * what the next one finds. The tests of the starting state therefore come first, and the later
 * ones type all five entries or set the memo themselves before checking. Most tables hold the
 * texts to type and the exact texts to expect, spaces and underscores included.
 */
#include "guitest.h"

#include "app/startup.h"
#include "app/windowregistry.h"
#include "controls/symbollabel.h"
#include "numbers/numbers.h"
#include "runtime/limitedmemo.h"
#include "solutions/commercialsolutionwindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace TestSupport;

namespace {

// Read from the registry at each call rather than kept in a constant, so nothing here touches the
// window before initTestCase() has run StartProgram().
QWidget *Window()
{
    return Windows().commercialSolution;
}

QPlainTextEdit *Memo()
{
    return Control<QPlainTextEdit>(Window(), QStringLiteral("aide6"));
}

// The memo's text cut at each line break, with blank lines kept as empty strings. An empty memo
// gives a list of one empty string, not an empty list, which matters when counting lines.
QStringList MemoLines()
{
    return Memo()->toPlainText().split(u'\n');
}

QSpinBox *Spin()
{
    return Control<QSpinBox>(Window(), QStringLiteral("SpinEdit1"));
}

// V, C, t, d, M: the entries in the order the check judges them.
const QStringList Entries = {"Edit61", "Edit62", "Edit63", "Edit64", "Edit77"};
// V1 in L and mL, then the water in L and mL, each scientific then decimal.
const QStringList ResultBoxes = {"Edit65", "Edit81", "Edit66", "Edit82",
                                 "Edit78", "Edit83", "Edit79", "Edit84"};

// Gives one text per name, in the order of the names, so a whole set of boxes can be compared with
// a list in a single check. Entries + ResultBoxes gives 13 texts, the five entries first.
QStringList Texts(const QStringList &names)
{
    QStringList texts;
    for (const QString &name : names)
        texts << TextOf(Window(), name);
    return texts;
}

// Types V, C, t, d and M, and chooses the number of digits.
void Enter(const QStringList &values, int digits)
{
    // The values are matched to the entries by position, so the list must hold at least five, in
    // the order V, C, t, d, M. That is not the order on screen, where M (Edit77) comes before d
    // (Edit64).
    for (qsizetype i = 0; i < Entries.size(); ++i)
        Type(Window(), Entries[i], values[i]);
    // QSpinBox limits the value to its range, 1 to 10 here as hints() checks. A number outside it
    // would be changed silently, and the later comparisons with the digits asked for would fail.
    Spin()->setValue(digits);
}

// A control by its name, or an unnamed label by its text.
QString Describe(QWidget *control)
{
    // Used for failure messages. Labels without an object name would otherwise show up as an empty
    // string, so their caption in quotes stands in for the name.
    if (auto *label = qobject_cast<QLabel *>(control); label && control->objectName().isEmpty())
        return u'"' + label->text() + u'"';
    return control->objectName();
}

// With these values V1 = 1 x 0.1 x 100 x 36.5 / (37 x 1.19 x 1000) = 365 / 44030 = 0.0082898 L,
// which leaves 0.9917102 L of water. The results in compute_data() are these two volumes rounded.
const QStringList Example = {"1", "0.1", "37", "1.19", "36.5"};

// The 13 lines the memo holds after a reset, and also after the range tests refuse the data. They
// are compared character by character, so the leading and trailing spaces and the lengths of the
// underscore rules count.
QStringList ResetLines()
{
    return {QString(37, u'_'),
            "le volume de la solution à prélever",
            "s obtient par la relation:",
            "V1= V * C * 100*M/(t * d *1000 g/L)",
            QString(49, u'_'),
            "V1 est le volume de la solution à prélever en L",
            "V est le volume de solution à préparer",
            "C est la concentration de la solution à préparer ",
            " en mol/L.",
            " M est la masse molaire en g/mol",
            "t est le titre de la solution commerciale en %",
            "d est la densité à 20 °C de la solution commerciale",
            QString(48, u'_')};
}

// The account of the example, the same but for the digits chosen and the results.
QStringList ExampleAccount(const QString &digitsLine, const QStringList &results)
{
    // The rules differ in length from one section to the next: 55, 63, 57 with a trailing space,
    // then 57 and 58 without. Each one is part of the comparison, so they can't be merged into a
    // single constant.
    const QString dataRule(55, u'_');
    const QString solutionRule(63, u'_');
    const QString digitsRule = QString(57, u'_') + u' ';
    return {
        "voici le détail des calculs effectués par l ordinateur",
        dataRule,
        "vous avez entré le volume suivant",
        "V=1L",
        dataRule,
        "vous avez entré la concentration  suivante:",
        " C =0.1mol/L",
        dataRule,
        "vous avez entré le titre de la solution commerciale suivant",
        "t=37%",
        solutionRule,
        "vous avez entré la densité de la solution commerciale suivante",
        " d=1.19",
        solutionRule,
        "vous avez entré la masse molaire suivante",
        "M=36.5g/mol",
        digitsRule,
        "vous avez choisi d'afficher les résultats avec",
        digitsLine,
        digitsRule,
        "l ordinateur a trouvé comme volume de solution à prélever",
        "en notation scientifique normalisée",
        "V1=" + results[0] + "L ou V1=" + results[2] + "mL",
        " ou en notation décimale [si possible ]",
        "V1=" + results[1] + "L ou V1=" + results[3] + "mL",
        QString(57, u'_'),
        "le volume d eau distillée nécessaire s obtient par:",
        "V eau = V - V1 ",
        "ici en notation scientifique normalisée ",
        " V eau = 1L  - " + results[0] + " L",
        "soit V eau =" + results[4] + "L",
        " ou V eau = " + results[6] + "mL",
        "en notation décimale [si possible]",
        "V eau =" + results[5] + "L  ou  V eau =" + results[7] + " mL",
        QString(58, u'_'),
    };
}

} // namespace

// Qt Test runs these slots in the order of their declaration, and here the order matters. The
// slots up to startHelp() expect the texts and places the window starts with; compute() is the
// first to write results, and helpPanel() leaves the help panel at another height. A new test that
// changes the window belongs after startHelp().
class TestCommercialSolutionWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void controls_data();
    void controls();
    void controlsDoNotOverlap();
    void tabFollowsTheRows();
    void hints();
    void symbolLabelFonts();
    void startHelp();
    void compute_data();
    void compute();
    void rangeTests_data();
    void rangeTests();
    void errorChangesNothing_data();
    void errorChangesNothing();
    void resetKeepsDigits();
    void verifyUsesCheckOrder();
    void verifyCountsTheTitre();
    void helpPanel();
    void memoEnterKey();
    void buttonsOpenAndClose();
};

void TestCommercialSolutionWindow::initTestCase()
{
    StartProgram();
}

void TestCommercialSolutionWindow::init()
{
    // Runs before each test and each data row. The entries typed and the texts expected are
    // written with a point, and the row that types "1,19" counts on the comma being refused.
    SetDecimalSeparator(u'.');
}

// The texts are those of the window before anything is typed or computed: "0" in the entries and
// results, "1" in the spin box. The table holds only while no earlier test has written to them.
void TestCommercialSolutionWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");

    // The object name serves as the row's tag as well as its first column, so a failing row names
    // its control in the report.
    auto row = [](const char *name, const char *parent, const QString &text, int pixels,
                  bool bold) { QTest::newRow(name) << name << parent << text << pixels << bold; };
    row("Label72", "Form6", "Volume de solution à préparer", 19, false);
    row("Edit61", "Form6", "0", 13, true);
    row("Label67", "Form6", "L", 19, true);
    row("Label76", "Form6", "concentration de la solution", 19, false);
    row("Edit62", "Form6", "0", 13, true);
    row("Label68", "Form6", "mol/L", 19, true);
    row("Label15", "Form6", "ou", 19, true);
    row("QLSymbLabel1", "Form6", "$mol.L$>-$>1", 19, true);
    row("Label71", "Form6", "  titre de la solution commerciale", 19, false);
    row("Edit63", "Form6", "0", 13, true);
    row("Label69", "Form6", "%", 19, true);
    row("Label78", "Form6", "masse molaire ", 19, false);
    row("Edit77", "Form6", "0", 13, true);
    row("Label79", "Form6", "g/moL", 19, true);
    row("Label16", "Form6", "ou", 19, true);
    row("QLSymbLabel3", "Form6", "$g.mol$>-$>1", 19, true);
    row("Label74", "Form6", "densité de la  solution commerciale à 20°C   ", 19, false);
    row("Edit64", "Form6", "0", 13, true);
    row("GroupBox1", "Form6", "Volume de solution commerciale à prélever", 19, true);
    row("Label2", "GroupBox1", "en notation scientifique ", 19, false);
    row("Label7", "GroupBox1", "en notation décimale", 19, false);
    row("GroupBox3", "Form6", "Volume d'eau distillée nécessaire", 19, true);
    row("Label10", "GroupBox3", "en notation scientifique ", 19, false);
    row("Label11", "GroupBox3", "en notation décimale", 19, false);
    // The eight result boxes look alike and differ in their group: those of V1 sit in GroupBox1,
    // those of the water in GroupBox3.
    for (const char *name : {"Edit65", "Edit66", "Edit81", "Edit82"})
        row(name, "GroupBox1", "0", 16, true);
    for (const char *name : {"Edit78", "Edit79", "Edit83", "Edit84"})
        row(name, "GroupBox3", "0", 16, true);
    row("GroupBox4", "Form6", " Choisir le nombre de chiffres significatifs  à afficher", 19, true);
    row("SpinEdit1", "GroupBox4", "1", 19, true);
    row("Button1", "GroupBox4", "vérifier ", 16, true);
    row("Button61", "Form6", "préparation d'une nouvelle solution  aqueuse", 19, true);
    row("Button66", "Form6", " valider les données", 19, true);
    row("Button62", "Form6", " calculatrice  WINDOWS", 19, false);
    row("Button63", "Form6", "à propos", 16, true);
    row("Button67", "Form6", "Quitter", 19, false);
    row("aide", "Form6", "Aide", 19, true);
    row("Button71", "aide", "Afficher l'aide", 19, true);
    row("Button72", "aide", "Quitter l'aide", 19, true);
    // The empty text is not compared: controls() passes over the text of a plain text edit, and
    // startHelp() checks what the memo holds.
    row("aide6", "aide", "", 19, false);
}

void TestCommercialSolutionWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);

    auto *control = Control(Window(), name);
    // QVERIFY leaves the function when it fails, so a name that is not found ends the row here
    // instead of reaching the null pointer in the lines below.
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    const QString shown = ShownText(control);
    if (!qobject_cast<QPlainTextEdit *>(control))
        QCOMPARE(shown, text);
    // QFont gives -1 as pixel size when the font was set in points, so this also checks that the
    // size was set in pixels.
    QCOMPARE(control->font().pixelSize(), pixels);
    QCOMPARE(control->font().bold(), bold);
    // Every entry and result box says what it holds.
    if (qobject_cast<QLineEdit *>(control))
        QVERIFY(!control->accessibleName().isEmpty());
    // Nothing the window shows is cut by its neighbour on the right or below it.
    const QRect place = control->geometry();
    // Tests the control against its parent's area alone. Running into a sibling is the business of
    // controlsDoNotOverlap().
    QVERIFY2(control->parentWidget()->rect().contains(place), qPrintable(name));
}

void TestCommercialSolutionWindow::controlsDoNotOverlap()
{
    // Within the window and within each group, no control runs into another.
    QList<QWidget *> parents = {Window()};
    // findChildren() searches at any depth, so a group inside another group would get its own pass
    // too.
    for (QGroupBox *group : Window()->findChildren<QGroupBox *>())
        parents << group;
    for (QWidget *parent : parents) {
        // Geometry is relative to the parent, so rectangles can be compared between siblings only.
        // Taking direct children also keeps a group box from being compared with the controls it
        // contains.
        const QList<QWidget *> controls =
            parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Starting j after i takes each pair once and leaves out a control against itself: with
        // four controls, six pairs.
        for (qsizetype i = 0; i < controls.size(); ++i)
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QString pair = Describe(controls[i]) + QStringLiteral(" and ")
                                     + Describe(controls[j]) + QStringLiteral(" in ")
                                     + parent->objectName();
                // QRect::intersects() needs at least one shared pixel, so two controls that merely
                // touch along an edge pass.
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(pair));
            }
    }
}

void TestCommercialSolutionWindow::tabFollowsTheRows()
{
    // M (Edit77) precedes d (Edit64) here, as on the screen, while the check and the Entries list
    // take d first. The two orders are separate, and changing one does not call for changing the
    // other.
    const QStringList visualOrder = {
        "Button61", "Button63",  "Button67", "Edit61",   "Edit62",   "Edit63",   "Edit77", "Edit64",
        "Button1",  "SpinEdit1", "Button62", "Button66", "Edit65",   "Edit66",   "Edit81", "Edit82",
        "Edit78",   "Edit79",    "Edit83",   "Edit84",   "Button71", "Button72", "aide6"};
    // Each control is compared with its successor, so 23 names make 22 steps. The way back from
    // the memo to the first button is not checked.
    for (qsizetype i = 0; i + 1 < visualOrder.size(); ++i) {
        QWidget *current = Control(Window(), visualOrder[i]);
        QWidget *next = current->nextInFocusChain();
        // Labels take no focus, and a spin box's own line edit follows it in the chain.
        while (next && (next->focusPolicy() == Qt::NoFocus || current->isAncestorOf(next)))
            next = next->nextInFocusChain();
        // A focusable control missing from the list would turn up as next and fail the step. The
        // message names the control the Tab key leaves, not the one it should reach.
        QVERIFY2(next == Control(Window(), visualOrder[i + 1]), qPrintable(visualOrder[i]));
    }
}

void TestCommercialSolutionWindow::hints()
{
    const QString scientific =
        QStringLiteral("AFFICHE le résultat en ECRITURE SCIENTIFIQUE NORMALISEE");
    for (const char *name : {"Edit65", "Edit66", "Edit78", "Edit79"})
        QCOMPARE(Control(Window(), name)->toolTip(), scientific);
    for (const char *name : {"Edit81", "Edit83", "Edit84"})
        QCOMPARE(Control(Window(), name)->toolTip(),
                 QStringLiteral("AFFICHE le résultat en notation DECIMALE si possible"));
    // Checked apart from the three other decimal boxes because its hint differs by one letter, the
    // capital N of "Notation".
    QCOMPARE(Control(Window(), QStringLiteral("Edit82"))->toolTip(),
             QStringLiteral("AFFICHE le résultat en Notation DECIMALE si possible"));
    QCOMPARE(Spin()->toolTip(),
             QStringLiteral("d'après les données, CHOISIR le nombre de CHIFFRES SIGNIFICATIFS"));
    // These bounds are what Enter() relies on: the rows of compute_data() with one digit and with
    // ten sit exactly on them.
    QCOMPARE(Spin()->minimum(), 1);
    QCOMPARE(Spin()->maximum(), 10);

    auto *red = Control<QLabel>(Window(), QStringLiteral("Label16"));
    QCOMPARE(red->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    auto *digitGroup = Control(Window(), QStringLiteral("GroupBox4"));
    // The palette colour alone is not enough: a plain child widget paints its own background only
    // when this flag is set. Both halves are needed for the group to show its colour.
    QVERIFY(digitGroup->autoFillBackground());
    QCOMPARE(digitGroup->palette().color(QPalette::Window), QColor(0, 128, 128));
}

void TestCommercialSolutionWindow::symbolLabelFonts()
{
    for (const char *name : {"QLSymbLabel1", "QLSymbLabel3"}) {
        auto *label = Control<SymbolLabel>(Window(), name);
        // QFont::family() returns the family that was asked for, not the one the system found in
        // its place, so these checks don't depend on the fonts installed.
        QCOMPARE(label->smallFont().family(), QStringLiteral("Small Fonts"));
        QCOMPARE(label->smallFont().pixelSize(), 8);
        QCOMPARE(label->strongFont().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(label->strongFont().pixelSize(), 11);
        QCOMPARE(label->strongFontColor(), QColor(Qt::red));
        QCOMPARE(label->symbolFont().family(), QStringLiteral("Symbol"));
        QCOMPARE(label->symbolFont().pixelSize(), 11);
    }
}

void TestCommercialSolutionWindow::startHelp()
{
    // Runs before any compute or reset of this test: the memo still holds its help.
    const QStringList lines = MemoLines();
    QCOMPARE(lines.size(), 42);
    QCOMPARE(lines.first(),
             QStringLiteral(
                 "pour  préparer un  volume V   d'une  solution  de  concentration C à partir"));
    QCOMPARE(lines[5], QString());
    // For the example, C1 = 0.37 x 1.19 x 1000 / 36.5 = 12.06 mol/L, and V1 = 0.1 x 1 / 12.06 =
    // 0.00829 L, the same as the direct formula gives. The last line of the help is that formula
    // with 100/1000 reduced to 1/10.
    QCOMPARE(lines[12], QStringLiteral("    C1=(t/100) x d x (1000 g/L)/M."));
    QCOMPARE(lines[18], QStringLiteral(" "));
    QCOMPARE(lines[33], QStringLiteral("  C x V = C1  xV1"));
    QCOMPARE(lines[39], QStringLiteral("on trouve :  V1= C xV x100 X M /(  t x d x 1000 g/L)"));
    QCOMPARE(lines.last(), QStringLiteral("ou    V1= C x V XM/(txd x10 g/L)"));

    // An editable memo, one line of it in view, that only the user's typing is limited in.
    auto *memo = dynamic_cast<LimitedMemo *>(Memo());
    // The cast gives null for any other kind of text edit, and the test stops here before
    // maxLength() is called on it.
    QVERIFY(memo);
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(memo->maxLength(), 5000);
    QCOMPARE(memo->frameShape(), QFrame::NoFrame);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->minimumSize(), QSize(50, 16));
    // The enlarged memo of helpPanel() is 750 by 500, so it uses this maximum height in full. A
    // lower limit would cut the panel's memo short.
    QCOMPARE(memo->maximumSize(), QSize(780, 500));
    QCOMPARE(memo->geometry(), QRect(16, 48, 689, 24));
    QCOMPARE(Control(Window(), QStringLiteral("aide"))->geometry(), QRect(8, 480, 737, 89));
}

void TestCommercialSolutionWindow::compute_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("boxes"); // as ResultBoxes
    QTest::addColumn<QString>("digitsLine");

    // Rounding is to significant digits, not decimals: 0.0082898 becomes 0.00829, 0.99171 becomes
    // 0.992 and 991.71 becomes 992, each with three digits.
    QTest::newRow("three digits") << 3 << QStringList{"8.29E-03", "0.00829", "8.29E+00", "8.29",
                                                      "9.92E-01", "0.992",   "9.92E+02", "992"}
                                  << "3chiffre[s] significatif[s]";
    // The water in mL has no decimal form with one digit: its box stays empty.
    QTest::newRow("one digit") << 1
                               << QStringList{"8E-3", "0.008", "8E+0", "8", "1E+0", "1", "1E+3", ""}
                               << "1chiffre[s] significatif[s]";
    // Leading zeros don't count as digits, so 0.008289802407 carries ten of them after its zeros.
    // The decimal forms of V1 and of the water in L still add up to 1 L.
    QTest::newRow("ten digits") << 10 << QStringList{"8.289802407E-03", "0.008289802407",
                                                     "8.289802407E+00", "8.289802407",
                                                     "9.917101976E-01", "0.9917101976",
                                                     "9.917101976E+02", "991.7101976"}
                                << "10chiffre[s] significatif[s]";
}

// Each row types the same data and changes the digits alone, so any difference between rows comes
// from the formatting.
void TestCommercialSolutionWindow::compute()
{
    QFETCH(int, digits);
    QFETCH(QStringList, boxes);
    QFETCH(QString, digitsLine);

    MessageLog log;
    Enter(Example, digits);
    Click(Window(), QStringLiteral("Button66"));
    // A computation that succeeds shows no message at all.
    QCOMPARE(log.texts(), QStringList());
    QCOMPARE(Texts(ResultBoxes), boxes);
    // The expected account is built from the very texts expected in the boxes, so the memo must
    // repeat them as they are. With one digit the empty box leaves "V eau =1L  ou  V eau = mL".
    QCOMPARE(MemoLines(), ExampleAccount(digitsLine, boxes));
    // The entries and the choice stay as they were.
    QCOMPARE(Texts(Entries), Example);
    QCOMPARE(Spin()->value(), digits);
}

void TestCommercialSolutionWindow::rangeTests_data()
{
    QTest::addColumn<QStringList>("entries"); // V, C, t, d, M
    QTest::addColumn<QStringList>("messages");
    // When the data pass: the water volume in L, scientific, to 4 digits.
    QTest::addColumn<QString>("water");

    // Follows the titre and density messages as a second message. The message for V1 above V
    // stands alone.
    const QString again = QStringLiteral("Recommencez avec des valeurs acceptables");
    const QString titre = QStringLiteral("titre  incorrect");
    const QString density = QStringLiteral("densite  incorrecte");
    const QString aberrant = QStringLiteral(" résultat aberrant,erreur dans vos données");
    // The limit of 100 is itself accepted, as a later row shows. A titre of 0 is not refused here
    // either: it gets as far as the division, see errorChangesNothing_data().
    QTest::newRow("titre of 120") << QStringList{"1", "0.1", "120", "1.19", "36.5"}
                                  << QStringList{titre, again} << QString();
    QTest::newRow("negative titre")
        << QStringList{"1", "0.1", "-1", "1.19", "36.5"} << QStringList{titre, again} << QString();
    // The density is read after the titre test.
    QTest::newRow("titre out of range, density not a number")
        << QStringList{"1", "0.1", "120", "abc", "36.5"} << QStringList{titre, again} << QString();
    QTest::newRow("density of 25")
        << QStringList{"1", "0.1", "37", "25", "36.5"} << QStringList{density, again} << QString();
    QTest::newRow("negative density") << QStringList{"1", "0.1", "37", "-0.5", "36.5"}
                                      << QStringList{density, again} << QString();
    // V1 = 0.1 x 10 x 100 x 100 / (10 x 1 x 1000) = 1 L, more than the 0.1 L to prepare. The titre
    // and the density are within their limits, so this is found only once V1 is known.
    QTest::newRow("V1 above V") << QStringList{"0.1", "10", "10", "1", "100"}
                                << QStringList{aberrant} << QString();
    // Both values sit on their upper limit and pass. V1 = 365 / (100 x 20 x 1000) = 0.0001825 L,
    // so the water is 0.9998175 L, or 9.998E-01 to four digits.
    QTest::newRow("titre of 100 and density of 20")
        << QStringList{"1", "0.1", "100", "20", "36.5"} << QStringList() << "9.998E-01";
    // V1 is exactly V: no water to add, which is no fault.
    QTest::newRow("no water") << QStringList{"0.1", "10", "10", "1", "10"} << QStringList()
                              << "0.000E+00";
}

void TestCommercialSolutionWindow::rangeTests()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, messages);
    QFETCH(QString, water);

    MessageLog log;
    // A good computation first fills the boxes and the memo, so that a refusal has something to
    // clear. Without it, results left over from before would not be told apart from a proper
    // reset.
    Enter(Example, 3);
    Click(Window(), QStringLiteral("Button66"));
    Enter(entries, 4);
    Click(Window(), QStringLiteral("Button66"));
    // The log covers both clicks. The first is silent, so the messages listed must all come from
    // the second.
    QCOMPARE(log.texts(), messages);
    // The digits go from 3 to 4 between the two clicks and must stay at 4 whether the data pass or
    // are refused.
    QCOMPARE(Spin()->value(), 4);
    if (messages.isEmpty()) {
        QCOMPARE(TextOf(Window(), QStringLiteral("Edit78")), water);
        // 35 is the length of ExampleAccount(), so the memo was written afresh as one account and
        // not added to the previous one.
        QCOMPARE(MemoLines().size(), 35);
        QCOMPARE(Texts(Entries), entries);
        return;
    }
    // Refused: every entry and result box emptied, the memo holds the reset's lines.
    QCOMPARE(Texts(Entries + ResultBoxes), QStringList(13, QString()));
    QCOMPARE(MemoLines(), ResetLines());
}

void TestCommercialSolutionWindow::errorChangesNothing_data()
{
    QTest::addColumn<QStringList>("entries"); // V, C, t, d, M
    QTest::addColumn<QString>("message");

    // A titre of 0 passes the range test, then makes the divisor t x d x 1000 zero under a
    // numerator of 365. The next row does the same through the density.
    QTest::newRow("titre of 0") << QStringList{"1", "0.1", "0", "1.19", "36.5"}
                                << "Floating point division by zero.";
    QTest::newRow("density of 0") << QStringList{"1", "0.1", "37", "0", "36.5"}
                                  << "Floating point division by zero.";
    // V and t are both 0, so the division is 0/0, which has its own message, unlike a non-zero
    // number over 0.
    QTest::newRow("nothing over nothing")
        << QStringList{"0", "0.1", "0", "1.19", "36.5"} << "Invalid floating point operation.";
    // 1E300 x 1E300 is 1E600, far beyond the 1.8E308 or so that a double can hold.
    QTest::newRow("product out of range")
        << QStringList{"1E300", "1E300", "37", "1.19", "36.5"} << "Floating point overflow.";
    // V, then M, then C, then t, then d.
    QTest::newRow("molar mass before concentration")
        << QStringList{"1", "c", "37", "1.19", "m"} << "'m' is not a valid floating point value.";
    QTest::newRow("concentration before titre")
        << QStringList{"1", "c", "t", "1.19", "36.5"} << "'c' is not a valid floating point value.";
    // An empty entry is an error here, not a zero, and the quotes in the message enclose nothing.
    QTest::newRow("empty volume") << QStringList{"", "0.1", "37", "1.19", "36.5"}
                                  << "'' is not a valid floating point value.";
    QTest::newRow("density") << QStringList{"1", "0.1", "37", "1,19", "36.5"}
                             << "'1,19' is not a valid floating point value.";
}

// Unlike a refusal by the range tests, which empties everything, an error in reading or
// calculating leaves the earlier results, the account and the faulty entries in place. The code
// under test must therefore finish all reading and arithmetic before it writes anything.
void TestCommercialSolutionWindow::errorChangesNothing()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, message);

    MessageLog log;
    Enter(Example, 3);
    Click(Window(), QStringLiteral("Button66"));
    const QStringList results = Texts(ResultBoxes);
    const QStringList account = MemoLines();

    // The digits change from 3 to 2, so results rewritten even from the old data would look
    // different and be caught below.
    Enter(entries, 2);
    Click(Window(), QStringLiteral("Button66"));
    QCOMPARE(log.texts(), QStringList{message});
    // Reading messages[0] relies on the comparison above, which ends the test unless there is
    // exactly one message.
    QCOMPARE(log.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(log.messages[0].title, QStringLiteral("Tavorine  1.3"));
    QCOMPARE(Texts(ResultBoxes), results);
    QCOMPARE(MemoLines(), account);
    QCOMPARE(Texts(Entries), entries);
}

// A reset empties the five entries and the eight results and puts the reset text in the memo, but
// leaves the number of digits alone and shows no message.
void TestCommercialSolutionWindow::resetKeepsDigits()
{
    MessageLog log;
    Enter(Example, 5);
    Click(Window(), QStringLiteral("Button66"));
    Click(Window(), QStringLiteral("Button61"));
    QCOMPARE(Texts(Entries + ResultBoxes), QStringList(13, QString()));
    QCOMPARE(MemoLines(), ResetLines());
    QCOMPARE(Spin()->value(), 5);
    QVERIFY(log.messages.isEmpty());
}

void TestCommercialSolutionWindow::verifyUsesCheckOrder()
{
    MessageLog log;
    Enter(Example, 3);
    Click(Window(), QStringLiteral("Button66"));
    const QStringList results = Texts(ResultBoxes);
    const QStringList account = MemoLines();

    // V, C, t, d, M in turn: each fault tells its own message, so their order shows.
    Enter({"", "abc", "0", "", "x"}, 6);
    // The empty V gives one message, "abc" one, the titre of 0 two, the empty d one and "x" one.
    // That makes six, and the seventh closes the check. Button66 reads M right after V, whereas
    // this check takes M last.
    Click(Window(), QStringLiteral("Button1"));
    const QString empty = QStringLiteral("il faut entrer des nombres positifs");
    const QString notNumber = QStringLiteral(
        "erreur  de dépassement de capacité;vous n avez pas entré un nombre positif;");
    const QStringList texts = log.texts();
    // Ends the test on a wrong count, so that the positions read below exist.
    QCOMPARE(texts.size(), 7);
    QCOMPARE(
        texts.mid(0, 6),
        (QStringList{empty, notNumber, QStringLiteral("nombre négatif ou nul  non autorisé "),
                     QStringLiteral(" recommencez avec des valeurs positives"), empty, notNumber}));
    QVERIFY(texts[6].startsWith(QStringLiteral(" erreur1.")));
    QCOMPARE(log.messages[1].icon, QMessageBox::Information);
    // The check empties each entry it finds at fault, and here all five are. The digits stay at 6.
    QCOMPARE(Texts(Entries), QStringList(5, QString()));
    QCOMPARE(Spin()->value(), 6);
    // The check never writes a result or the account.
    QCOMPARE(Texts(ResultBoxes), results);
    QCOMPARE(MemoLines(), account);
}

void TestCommercialSolutionWindow::verifyCountsTheTitre()
{
    MessageLog log;
    // The entries have 3, 3, 2, 3 and 3 significant digits, the trailing zeros of 1.00 and 0.100
    // included. The smallest count is the 2 of the titre, so the choice of 3 is wrong.
    Enter({"1.00", "0.100", "37", "1.19", "36.5"}, 3);
    Click(Window(), QStringLiteral("Button1"));
    QCOMPARE(Spin()->value(), 2);
    // The first click has put 2 in the spin box itself, so a second click with nothing else
    // changed finds the choice correct.
    Click(Window(), QStringLiteral("Button1"));
    QCOMPARE(log.texts(),
             (QStringList{QStringLiteral("le  Nombre de chiffres significatifs choisi est  "
                                         "INCORRECT. c' est  : 2"),
                          QStringLiteral(" le  Nombre de chiffres significatifs choisi est   "
                                         "CORRECT. VALIDEZ les  données.")}));
}

void TestCommercialSolutionWindow::helpPanel()
{
    auto *box = Control(Window(), QStringLiteral("aide"));
    auto *memo = Memo();
    const QString text = memo->toPlainText();

    // exec() blocks, so the checks are handed over as a callback that works on the window while it
    // is open.
    QWidget *opened =
        OpenModal([] { Windows().commercialSolution->exec(); },
                  [&](QWidget *window) {
                      // Each button is clicked twice to show that opening an open panel, or
                      // closing a closed one, changes nothing more. Sizes worked out from the
                      // current ones would drift at the second click.
                      for (int twice = 0; twice < 2; ++twice) {
                          Click(window, QStringLiteral("Button71"));
                          QCOMPARE(box->geometry(), window->rect());
                          QCOMPARE(memo->geometry(), QRect(16, 48, 750, 500));
                          // The enlarged panel stands in front of every other control.
                          for (const char *name : {"Edit61", "Button66", "Button63", "GroupBox4"}) {
                              // childAt() takes coordinates of the window, and the four controls
                              // are direct children of it, so the centre of their geometry can be
                              // used without conversion.
                              QWidget *hit =
                                  window->childAt(Control(window, name)->geometry().center());
                              // The hit may be the panel itself or something inside it, such as
                              // the memo. If nothing is hit the pointer is null and the check
                              // fails as well.
                              QVERIFY2(hit == box || box->isAncestorOf(hit), name);
                          }
                          // And hides them: "à propos", beside the memo, does not show through.
                          const QPoint about =
                              Control(window, QStringLiteral("Button63"))->geometry().center();
                          // The hit test above tells what is in front, not what is painted. A
                          // panel without a filled background would pass it and still let the
                          // button show, so the colour of the pixel is read too.
                          QCOMPARE(window->grab().toImage().pixelColor(about), QColor(0, 128, 128));
                      }
                      for (int twice = 0; twice < 2; ++twice) {
                          Click(window, QStringLiteral("Button72"));
                          // Closing puts the panel at a top of 484, while startHelp() finds it at
                          // 480 before its first use. The memo returns to its starting place
                          // exactly.
                          QCOMPARE(box->geometry(), QRect(8, 484, 737, 89));
                          QCOMPARE(memo->geometry(), QRect(16, 48, 689, 24));
                      }
                  });
    // A failed check inside the callback leaves only the callback, so the test still gets here.
    QVERIFY(opened);
    QCOMPARE(memo->toPlainText(), text);
}

void TestCommercialSolutionWindow::memoEnterKey()
{
    auto *memo = Memo();
    memo->setPlainText(QStringLiteral("ab"));
    // setPlainText() leaves the cursor at the start, so it is moved behind "ab" for the typed keys
    // to act at the end of the text.
    memo->moveCursor(QTextCursor::End);
    // Key_Return is the main key and Key_Enter the one of the numeric pad. Both are tried because
    // they reach the memo as different keys.
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Enter);
    QCOMPARE(memo->toPlainText(), QStringLiteral("ab"));
    // With Ctrl held the key does insert a line break, and the "c" typed next lands on the new
    // line.
    QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(memo, QStringLiteral("c"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("ab\nc"));
}

void TestCommercialSolutionWindow::buttonsOpenAndClose()
{
    MessageLog log;
    // These starting values make the test fail if the callback is not run: no window was seen and
    // nothing was closed.
    QWidget *about = nullptr;
    bool closed = false;
    OpenModal([] { Windows().commercialSolution->exec(); },
              [&](QWidget *window) {
                  // A second modal window is opened and closed from within the first, which must
                  // still be visible afterwards. The pointer is used again after both have closed,
                  // so closing must not delete that window.
                  about = OpenModal([window] { Click(window, QStringLiteral("Button63")); });
                  QVERIFY(window->isVisible());
                  Click(window, QStringLiteral("Button67"));
                  closed = !window->isVisible();
              });
    QVERIFY(about);
    QCOMPARE(about->objectName(), QStringLiteral("Form5"));
    QVERIFY(closed);
    QVERIFY(log.messages.isEmpty());
}

QTEST_MAIN(TestCommercialSolutionWindow)
#include "test_commercialsolutionwindow.moc"
