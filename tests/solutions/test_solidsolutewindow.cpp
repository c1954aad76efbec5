/*
 * Drives the window that works out the mass of solid solute for a solution through its own
 * controls, and checks what it shows. Enter() types the volume, concentration, molar mass and
 * digit count; Button25 computes, while Button1 only judges the entries and the digit choice.
 * Results are read back with Texts(), the written account with MemoLines(), and messages from a
 * MessageLog. One window serves the whole run, so order matters: starting values are checked
 * first, and the help view, which does not put its box back where it began, comes near the end.
 */
#include "guitest.h"

#include "app/startup.h"
#include "app/windowregistry.h"
#include "numbers/numbers.h"
#include "solutions/solidsolutewindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace TestSupport;

namespace {

QWidget *Window()
{
    return Windows().solidSolute;
}

// In this window "aide" is the memo and "baide" the box around it. The split keeps blank lines, so
// they count in the line numbers and sizes used by the tests.
QStringList MemoLines()
{
    return Control<QPlainTextEdit>(Window(), QStringLiteral("aide"))->toPlainText().split(u'\n');
}

// The mass in kg, scientific then decimal, followed by the mass in g in the same two forms. The
// numbers in the names do not follow that order.
const QStringList ResultBoxes = {"Edit24", "Edit26", "Edit25", "Edit27"};
// The three entries and the four results in the order of their names, not in that of ResultBoxes.
// The list is used where the seven boxes are expected to be empty, so the order does not matter
// there.
const QStringList AllBoxes = {"Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27"};

QStringList Texts(const QStringList &names)
{
    QStringList texts;
    for (const QString &name : names)
        texts << TextOf(Window(), name);
    return texts;
}

// The parameters follow the window from top to bottom. The window itself reads the concentration
// first, then the volume, then the molar mass, which matters when more than one entry is wrong.
void Enter(const QString &volume, const QString &concentration, const QString &molarMass,
           int digits)
{
    Type(Window(), QStringLiteral("Edit21"), volume);
    Type(Window(), QStringLiteral("Edit22"), concentration);
    Type(Window(), QStringLiteral("Edit23"), molarMass);
    Control<QSpinBox>(Window(), QStringLiteral("SpinEdit3"))->setValue(digits);
}

} // namespace

// Qt Test runs the slots in the order declared. controls() expects "0" in the boxes and the help
// box at its first place, and startHelp() expects the first memo text, so both must come before
// compute() and helpView() change them.
class TestSolidSoluteWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void controls_data();
    void controls();
    void stackingOrder();
    void startHelp();
    void compute_data();
    void compute();
    void fullAccount();
    void resetThenCompute();
    void errorChangesNothing_data();
    void errorChangesNothing();
    void verifyUsesCheckOrder();
    void verifyJudgesTheChoice();
    void helpView();
    void buttonsOpenAndClose();
};

void TestSolidSoluteWindow::initTestCase()
{
    StartProgram();
}

// Runs before each test function and each data row, so "0.10" is a number and "1,5" is malformed
// whatever the system's locale.
void TestSolidSoluteWindow::init()
{
    SetDecimalSeparator(u'.');
}

void TestSolidSoluteWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    // An empty size: a label sized to its caption, only its place is checked.
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");

    // The tag is also the object name that controls() looks up. Tooltips have no column here;
    // those of the spin box and the result boxes are checked in startHelp().
    auto row = [](const char *name, const char *parent, const QString &text, QRect place,
                  int pixels, bool bold) {
        QTest::newRow(name) << name << parent << text << place << pixels << bold;
    };
    row("Button31", "Form2", "préparation d'une nouvelle solution", {32, 22, 545, 35}, 19, true);
    row("Button23", "Form2", "à propos", {624, 24, 89, 25}, 16, true);
    row("Button22", "Form2", "Quitter", {624, 62, 89, 25}, 19, false);
    row("Label22", "Form2", "Volume de solution à préparer", {40, 70, 0, 0}, 19, false);
    row("Edit21", "Form2", "0", {304, 70, 121, 32}, 19, true);
    row("Label23", "Form2", "L", {432, 78, 0, 0}, 19, true);
    row("Label26", "Form2", "concentration de la solution", {64, 110, 0, 0}, 19, false);
    row("Edit22", "Form2", "0", {304, 110, 121, 32}, 19, true);
    row("QLSymbLabel1", "Form2", "$mol.L$>-$>1", {432, 112, 127, 24}, 19, true);
    row("Label15", "Form2", "ou", {508, 113, 0, 0}, 19, true);
    row("Label25", "Form2", "  mol/L", {552, 112, 0, 0}, 19, true);
    row("Label24", "Form2", "masse molaire du soluté solide", {40, 150, 0, 0}, 19, false);
    row("Edit23", "Form2", "0", {304, 150, 121, 32}, 19, true);
    row("QLSymbLabel3", "Form2", "$g.mol$>-$>1", {432, 152, 128, 24}, 19, true);
    row("Label4", "Form2", "ou", {508, 153, 0, 0}, 19, true);
    row("Label41", "Form2", "   g/mol", {544, 150, 0, 0}, 19, true);
    row("GroupBox3", "Form2", "choisir le nombre de chiffres significatifs à  afficher",
        {16, 192, 489, 73}, 19, true);
    row("SpinEdit3", "GroupBox3", "1", {296, 24, 121, 34}, 19, true);
    row("Button1", "GroupBox3", "vérifier ", {24, 32, 201, 25}, 16, true);
    row("Button52", "Form2", "calculatrice WINDOWS ", {528, 192, 217, 25}, 19, false);
    row("Button25", "Form2", " valider les données", {528, 224, 217, 63}, 19, true);
    row("Button21", "Form2", "utiliser le calculateur de masse molaire", {24, 278, 441, 25}, 19,
        true);
    row("GroupBox1", "Form2", "masse de soluté solide nécessaire", {16, 320, 753, 121}, 19, false);
    // Places in the rows of a group box are relative to that box, not to the form.
    row("Label1", "GroupBox1", " en  notation scientifique", {16, 41, 0, 0}, 19, false);
    row("Label5", "GroupBox1", " en  notation décimale", {24, 81, 0, 0}, 19, false);
    row("Edit24", "GroupBox1", "0", {232, 36, 193, 32}, 19, true);
    row("Label2", "GroupBox1", "kg   ou", {440, 40, 0, 0}, 19, false);
    row("Label6", "GroupBox1", "kg   ou", {440, 72, 0, 0}, 19, false);
    row("Edit25", "GroupBox1", "0", {504, 32, 185, 32}, 19, true);
    row("Label3", "GroupBox1", "g", {696, 40, 0, 0}, 19, false);
    row("Label7", "GroupBox1", "g", {696, 80, 0, 0}, 19, false);
    row("Edit26", "GroupBox1", "0", {232, 76, 193, 32}, 19, true);
    row("Edit27", "GroupBox1", "0", {504, 76, 185, 32}, 19, true);
    // This place holds only until helpView() has run, which leaves the box at {8, 484, 737, 89}.
    row("baide", "Form2", "aide", {16, 448, 721, 121}, 19, false);
    row("Button3", "baide", "Afficher l'aide", {128, 24, 217, 25}, 19, true);
    row("Button2", "baide", "Quitter l'aide", {424, 24, 169, 25}, 19, true);
    row("aide", "baide", "", {32, 56, 649, 49}, 19, true);
}

void TestSolidSoluteWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(int, pixels);
    QFETCH(bool, bold);

    auto *control = Control(Window(), name);
    QVERIFY(control);
    // The parent is checked along with the place, since a position means nothing without the
    // widget it is relative to.
    QCOMPARE(control->parentWidget()->objectName(), parent);
    const QString shown = ShownText(control);
    // The memo is left out because its row carries no text; startHelp() looks at its contents.
    if (!qobject_cast<QPlainTextEdit *>(control))
        QCOMPARE(shown, text);
    QCOMPARE(control->pos(), place.topLeft());
    if (!place.size().isEmpty())
        QCOMPARE(control->size(), place.size());
    QCOMPARE(control->font().pixelSize(), pixels);
    QCOMPARE(control->font().bold(), bold);
}

void TestSolidSoluteWindow::stackingOrder()
{
    // Qt keeps a widget's children in stacking order, later ones drawn over earlier ones, so
    // ascending indices in children() mean bottom to top. The labels come first and so lie beneath
    // the controls.
    const QStringList bottomToTop = {
        "Label22", "Label23",      "Label26",  "QLSymbLabel1", "Label15",  "Label25",
        "Label24", "QLSymbLabel3", "Label4",   "Label41",      "Button25", "Button21",
        "Edit23",  "Edit22",       "Edit21",   "Button22",     "Button31", "GroupBox1",
        "baide",   "Button52",     "Button23", "GroupBox3"};
    QList<qsizetype> places;
    for (const QString &name : bottomToTop)
        places << Window()->children().indexOf(Control(Window(), name));
    // Comparing with a sorted copy, and not just asking whether the list is sorted, makes a
    // failure report the first position that is out of order.
    QList<qsizetype> sorted = places;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(places, sorted);
    // A name that is not a direct child of the window gives -1. At the head of the list it would
    // pass the comparison above, so it needs its own check.
    QVERIFY(!places.contains(-1));

    auto *red = Control<QLabel>(Window(), QStringLiteral("Label15"));
    QCOMPARE(red->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

void TestSolidSoluteWindow::startHelp()
{
    // Runs before any compute or reset of this test: the memo still holds its help.
    const QStringList lines = MemoLines();
    // A wrong count ends the test here, before the fixed indices below could run past the end.
    QCOMPARE(lines.size(), 55);
    QCOMPARE(lines.first(), QStringLiteral("remarque préliminaire:"));
    QCOMPARE(lines[1], QString());
    QCOMPARE(
        lines[8],
        QStringLiteral("Vous trouverez ici les détails des calculs effectués par l'ordinateur."));
    QCOMPARE(lines[33], QStringLiteral("V=3.0 L"));
    // Part of the worked example in the help: 0.01 mol/L x 3.0 L = 0.03 mol. The indices start at
    // 0, so this is the 44th line.
    QCOMPARE(lines[43], QStringLiteral("ici:  n= 0.01mol/L x 3.0L =0.03 mol"));
    QCOMPARE(lines[45], QStringLiteral("la quantité de matière nécessaire est 0.03 mol."));
    QCOMPARE(lines[50], QStringLiteral("m =M x n"));
    QCOMPARE(lines.last(), QStringLiteral("  m= 7.488 g"));
    // Read-only stops the user's typing, not the program, which still writes the account and the
    // reset text into this memo.
    QVERIFY(Control<QPlainTextEdit>(Window(), QStringLiteral("aide"))->isReadOnly());

    QCOMPARE(Control(Window(), QStringLiteral("SpinEdit3"))->toolTip(),
             QStringLiteral(" D'après les données, CHOISIR le nombre de CHIFFRES SIGNIFICATIFS"));
    for (const char *name : {"Edit24", "Edit25"})
        QCOMPARE(Control(Window(), name)->toolTip(),
                 QStringLiteral("AFFICHE le résultat en Notation scientifique"));
    for (const char *name : {"Edit26", "Edit27"})
        QCOMPARE(Control(Window(), name)->toolTip(),
                 QStringLiteral("AFFICHE le résultat en Notation  décimale si possible"));
    auto *spin = Control<QSpinBox>(Window(), QStringLiteral("SpinEdit3"));
    // A QSpinBox pulls a value outside its range back to the nearest end, so the counts handed to
    // Enter() have to lie between 1 and 10 to arrive unchanged.
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 10);
}

void TestSolidSoluteWindow::compute_data()
{
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("concentration");
    QTest::addColumn<QString>("molarMass");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("boxes"); // Edit24, Edit26, Edit25, Edit27
    QTest::addColumn<QStringList>("lines"); // account lines 17, 18, 22, 23, 24

    // n = 0.10 x 1.0 = 0.1 mol and m = 58.44 x 0.1 = 5.844 g, or 0.005844 kg. Three digits give
    // 5.84 g and 0.00584 kg, and n is written as 0.100.
    QTest::newRow("three digits")
        << "1.0"
        << "0.10"
        << "58.44" << 3 << QStringList{"5.84E-03", "0.00584", "5.84E+00", "5.84"}
        << QStringList{" Soit n=1.00E-01mol en notation scientifique",
                       "  ou n =0.100mol en notation décimale", "ici on a : m =58.44g/molx0.100mol",
                       "Soit : m = 5.84E+00g  en notation scientifique normalisée",
                       "ou m =5.84 g en notation décimale"};
    // The same 5.844 g rounds to 6 g with one digit, but n is still written with two, as 1.0E-01.
    // One-digit results also have a shorter exponent, 6E-3 against 5.84E-03, and the account sets
    // a blank between "6E+0" and "g".
    QTest::newRow("one digit: two for n, a blank before g")
        << "1.0"
        << "0.10"
        << "58.44" << 1 << QStringList{"6E-3", "0.006", "6E+0", "6"}
        << QStringList{" Soit n=1.0E-01mol en notation scientifique",
                       "  ou n =0.10mol en notation décimale", "ici on a : m =58.44g/molx0.10mol",
                       "Soit : m = 6E+0 g  en notation scientifique normalisée",
                       "ou m =6 g en notation décimale"};
    // m = 100 x 2 = 200 g, or 0.2 kg. With one digit chosen 200 gets no decimal form, so Edit27
    // stays empty and the account line has nothing between "m =" and "g", while 0.2 kg is shown as
    // usual.
    QTest::newRow("mass with no decimal form")
        << "1"
        << "2"
        << "100" << 1 << QStringList{"2E-1", "0.2", "2E+2", ""}
        << QStringList{" Soit n=2.0E+00mol en notation scientifique",
                       "  ou n =2.0mol en notation décimale", "ici on a : m =100g/molx2.0mol",
                       "Soit : m = 2E+2 g  en notation scientifique normalisée",
                       "ou m = g en notation décimale"};
}

void TestSolidSoluteWindow::compute()
{
    QFETCH(QString, volume);
    QFETCH(QString, concentration);
    QFETCH(QString, molarMass);
    QFETCH(int, digits);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, lines);

    MessageLog log;
    Enter(volume, concentration, molarMass, digits);
    Click(Window(), QStringLiteral("Button25"));
    QCOMPARE(log.texts(), QStringList());
    QCOMPARE(Texts(ResultBoxes), boxes);
    const QStringList account = MemoLines();
    QCOMPARE(account.size(), 25);
    QCOMPARE((QStringList{account[16], account[17], account[21], account[22], account[23]}), lines);
    // The entries stay as typed.
    QCOMPARE(Texts({"Edit21", "Edit22", "Edit23"}),
             (QStringList{volume, concentration, molarMass}));
}

void TestSolidSoluteWindow::fullAccount()
{
    MessageLog log;
    // n = 0.100 x 0.250 = 0.025 mol and m = 58.44 x 0.025 = 1.461 g, shown as 1.5 with two digits.
    // The account repeats the entries as typed, 0.250 and 58.44, because the digit choice applies
    // only to computed values.
    Enter(QStringLiteral("0.250"), QStringLiteral("0.100"), QStringLiteral("58.44"), 2);
    Click(Window(), QStringLiteral("Button25"));
    QCOMPARE(Texts(ResultBoxes), (QStringList{"1.5E-03", "0.0015", "1.5E+00", "1.5"}));
    const QString rule(55, u'_');
    // The line after the digit count differs from the other ruled lines: it has 54 underscores and
    // a closing blank where they have 55 underscores. The comparison is exact, so the blank
    // counts.
    const QStringList expected = {
        "voici le détail des calculs effectués par l 'ordinateur",
        rule,
        "vous avez entré le volume de solution  suivant:",
        "V=0.250L",
        rule,
        "vous avez choisi la concentration suivante:",
        " c =0.100mol/L",
        rule,
        "vous avez entré la masse molaire suivante:",
        "M=58.44g/mol",
        rule,
        "vous avez choisi d'afficher  ",
        "2  chiffre[s] significatif[s]",
        QString(54, u'_') + u' ',
        "la quantité de matière est donnée par n = c xV",
        "ici , on a : n=0.100mol/L x0.250L",
        " Soit n=2.5E-02mol en notation scientifique",
        "  ou n =0.025mol en notation décimale",
        rule,
        "la masse de soluté solide nécessaire est donnée par:",
        " m = M x n ",
        "ici on a : m =58.44g/molx0.025mol",
        "Soit : m = 1.5E+00g  en notation scientifique normalisée",
        "ou m =1.5 g en notation décimale",
        "vous pouvez utiliser la calculatrice de windows pour vérifier les calculs",
    };
    QCOMPARE(MemoLines(), expected);
    QVERIFY(log.messages.isEmpty());
}

void TestSolidSoluteWindow::resetThenCompute()
{
    MessageLog log;
    // The 4 is neither the starting value nor the minimum, so finding it after the reset shows
    // that the spin box is left alone while the seven boxes are emptied.
    Enter(QStringLiteral("1.0"), QStringLiteral("0.10"), QStringLiteral("58.44"), 4);
    Click(Window(), QStringLiteral("Button25"));
    Click(Window(), QStringLiteral("Button31"));
    QCOMPARE(Texts(AllBoxes), QStringList(7, QString()));
    const QStringList resetLines = {"Remarque préliminaire",
                                    "le séparateur pour les nombres décimaux",
                                    "est  la virgule. ",
                                    "sa saisie s'obtient ",
                                    "soit par le point du pavé numérique, ",
                                    "soit par la virgule du bloc lettres."};
    QCOMPARE(MemoLines(), resetLines);
    QCOMPARE(Control<QSpinBox>(Window(), QStringLiteral("SpinEdit3"))->value(), 4);
    QVERIFY(log.messages.isEmpty());

    // Computing right after a reset fails on the first empty entry. The boxes and the memo are
    // compared once more below to show that the failed attempt wrote nothing.
    Click(Window(), QStringLiteral("Button25"));
    QCOMPARE(log.messages.size(), 1);
    QCOMPARE(log.messages[0].text, QStringLiteral("'' is not a valid floating point value."));
    QCOMPARE(log.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(log.messages[0].title, QStringLiteral("Tavorine  1.3"));
    QCOMPARE(Texts(AllBoxes), QStringList(7, QString()));
    QCOMPARE(MemoLines(), resetLines);
}

void TestSolidSoluteWindow::errorChangesNothing_data()
{
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("concentration");
    QTest::addColumn<QString>("molarMass");
    QTest::addColumn<QString>("message");

    // The concentration is read first, then the volume, then the molar mass.
    QTest::newRow("concentration read first") << "x"
                                              << "1,5"
                                              << "2"
                                              << "'1,5' is not a valid floating point value.";
    // The molar mass is malformed too; the message names the volume because reading stops at the
    // first entry that fails.
    QTest::newRow("volume before molar mass") << "x"
                                              << "1"
                                              << "y"
                                              << "'x' is not a valid floating point value.";
    QTest::newRow("molar mass") << "1"
                                << "1"
                                << "abc"
                                << "'abc' is not a valid floating point value.";
    // n = 1E200 x 1E200 = 1E400 is beyond the largest double, about 1.8E308, so the overflow
    // arises in the amount of substance, before the molar mass plays a part.
    QTest::newRow("product out of range") << "1E200"
                                          << "1E200"
                                          << "1"
                                          << "Floating point overflow.";
}

void TestSolidSoluteWindow::errorChangesNothing()
{
    QFETCH(QString, volume);
    QFETCH(QString, concentration);
    QFETCH(QString, molarMass);
    QFETCH(QString, message);

    MessageLog log;
    // A good computation comes first, so there are results and an account that the failing one
    // could damage.
    Enter(QStringLiteral("1.0"), QStringLiteral("0.10"), QStringLiteral("58.44"), 3);
    Click(Window(), QStringLiteral("Button25"));
    const QStringList results = Texts(ResultBoxes);
    const QStringList account = MemoLines();

    // The digit count drops from 3 to 1 as well. If the old mass were merely written again,
    // 5.84E-03 would turn into 6E-3 and the comparison would catch it.
    Enter(volume, concentration, molarMass, 1);
    Click(Window(), QStringLiteral("Button25"));
    QCOMPARE(log.texts(), QStringList{message});
    QCOMPARE(Texts(ResultBoxes), results);
    QCOMPARE(MemoLines(), account);
}

void TestSolidSoluteWindow::verifyUsesCheckOrder()
{
    MessageLog log;
    // The account is whatever the earlier tests left in the memo; this test only needs it to stay
    // the same.
    const QStringList account = MemoLines();
    // Concentration, then volume, then molar mass: each entry tells its own fault.
    Enter(QString(), QStringLiteral("abc"), QStringLiteral("-1"), 5);
    const QStringList results = Texts(ResultBoxes);
    Click(Window(), QStringLiteral("Button1"));
    const QStringList texts = log.texts();
    // "abc" in the concentration gives the first message, the empty volume the second and the
    // molar mass of -1 the next two, with a closing message at the end. Had the volume been
    // checked first, the first two would change places.
    QCOMPARE(texts.size(), 5);
    QCOMPARE(log.messages[0].icon, QMessageBox::Information);
    QCOMPARE(texts[1], QStringLiteral("il faut entrer des nombres positifs"));
    QCOMPARE(texts[2], QStringLiteral("nombre négatif ou nul  non autorisé "));
    QCOMPARE(texts[3], QStringLiteral(" recommencez avec des valeurs positives"));
    QVERIFY(texts[4].startsWith(QStringLiteral(" erreur1.")));
    // The check empties the faulty entries, unlike a failed computation, which writes nothing.
    QCOMPARE(Texts({"Edit21", "Edit22", "Edit23"}), QStringList(3, QString()));
    // None of the three entries is a usable number, so the digit count is not judged and the 5
    // stays.
    QCOMPARE(Control<QSpinBox>(Window(), QStringLiteral("SpinEdit3"))->value(), 5);
    // The check never writes a result or the account.
    QCOMPARE(Texts(ResultBoxes), results);
    QCOMPARE(MemoLines(), account);
}

void TestSolidSoluteWindow::verifyJudgesTheChoice()
{
    MessageLog log;
    // 2.0 and 0.050 have two significant digits, since leading zeros do not count, and 250 has
    // three. The smallest count decides, so 2 is right and the 3 set afterwards is wrong.
    Enter(QStringLiteral("2.0"), QStringLiteral("0.050"), QStringLiteral("250"), 2);
    Click(Window(), QStringLiteral("Button1"));
    Control<QSpinBox>(Window(), QStringLiteral("SpinEdit3"))->setValue(3);
    Click(Window(), QStringLiteral("Button1"));
    QCOMPARE(log.texts(),
             (QStringList{QStringLiteral(" le  Nombre de chiffres significatifs choisi est   "
                                         "CORRECT. VALIDEZ les  données."),
                          QStringLiteral("le  Nombre de chiffres significatifs choisi est  "
                                         "INCORRECT. c' est  : 2")}));
    // The wrong choice is corrected in the spin box and not only reported.
    QCOMPARE(Control<QSpinBox>(Window(), QStringLiteral("SpinEdit3"))->value(), 2);
}

void TestSolidSoluteWindow::helpView()
{
    auto *box = Control(Window(), QStringLiteral("baide"));
    auto *memo = Control<QPlainTextEdit>(Window(), QStringLiteral("aide"));
    auto *digits = Control(Window(), QStringLiteral("GroupBox3"));
    auto *calculator = Control(Window(), QStringLiteral("Button52"));
    auto *about = Control(Window(), QStringLiteral("Button23"));
    const QString text = memo->toPlainText();

    // The dialog has to be open, because isVisible() is false and childAt() finds nothing useful
    // for controls of a window that is not shown.
    QWidget *opened =
        OpenModal([] { Windows().solidSolute->exec(); },
                  [&](QWidget *window) {
                      Click(window, QStringLiteral("Button3"));
                      // A second press on an open help view must leave it as it is.
                      Click(window, QStringLiteral("Button3"));
                      QCOMPARE(box->geometry(), window->rect());
                      QCOMPARE(memo->geometry(), QRect(32, 56, 750, 500));
                      // The digit box and the calculator button are hidden outright. The controls
                      // tested with childAt() below are merely covered by the enlarged box.
                      QVERIFY(!digits->isVisible());
                      QVERIFY(!calculator->isVisible());
                      // Everything but "à propos" lies under the help.
                      QCOMPARE(window->childAt(about->geometry().center()), about);
                      for (const char *name : {"Edit21", "Button25", "Button31", "GroupBox1"}) {
                          // childAt() gives the topmost visible widget at the point, so the box or
                          // one of its children there proves that the control lies beneath the
                          // help.
                          QWidget *hit =
                              window->childAt(Control(window, name)->geometry().center());
                          QVERIFY2(hit == box || box->isAncestorOf(hit), name);
                      }

                      Click(window, QStringLiteral("Button2"));
                      // Leaving the help sets the box to this place and not to the {16, 448, 721,
                      // 121} of controls_data(), while the memo does return to its first size.
                      QCOMPARE(box->geometry(), QRect(8, 484, 737, 89));
                      QCOMPARE(memo->geometry(), QRect(32, 56, 649, 49));
                      QVERIFY(digits->isVisible());
                      QVERIFY(calculator->isVisible());
                      // Pressing again gives the same rectangle, so the place is set outright and
                      // does not shift with each press.
                      Click(window, QStringLiteral("Button2"));
                      QCOMPARE(box->geometry(), QRect(8, 484, 737, 89));
                  });
    // A failed check in the lambda leaves only the lambda, so these last checks run in either
    // case.
    QVERIFY(opened);
    QCOMPARE(memo->toPlainText(), text);
}

void TestSolidSoluteWindow::buttonsOpenAndClose()
{
    MessageLog log;
    QWidget *molar = nullptr;
    QWidget *about = nullptr;
    bool closed = false;
    OpenModal([] { Windows().solidSolute->exec(); },
              [&](QWidget *window) {
                  // Both buttons open a modal window, so each click runs under an OpenModal() of
                  // its own, nested in the outer one, which returns the window that came up.
                  molar = OpenModal([window] { Click(window, QStringLiteral("Button21")); });
                  about = OpenModal([window] { Click(window, QStringLiteral("Button23")); });
                  QVERIFY(window->isVisible());
                  Click(window, QStringLiteral("Button22"));
                  // Noted inside the lambda, right after the press of Button22, so that the
                  // closing is that button's doing.
                  closed = !window->isVisible();
              });
    QVERIFY(molar);
    QCOMPARE(molar->objectName(), QStringLiteral("Form1"));
    QVERIFY(about);
    QCOMPARE(about->objectName(), QStringLiteral("Form5"));
    QVERIFY(closed);
    QVERIFY(log.messages.isEmpty());
}

// The moc output follows because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestSolidSoluteWindow)
#include "test_solidsolutewindow.moc"
