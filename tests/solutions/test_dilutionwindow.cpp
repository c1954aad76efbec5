/*
 * Drives the window that works out a dilution through its own controls and checks what it shows:
 * layout, computed volumes, written account, refusals, errors, help view and buttons. A test types
 * the entries with Enter(), presses a button, then reads the boxes through Texts(), the memo
 * through MemoLines() and the messages through a MessageLog. The tests share one window, started
 * once in initTestCase(), so text, digit count and help state carry over from one test to the
 * next. Slots that check the starting contents therefore have to run before those that compute or
 * reset.
 */
#include "guitest.h"

#include "app/windowregistry.h"
#include "numbers/numbers.h"
#include "runtime/limitedmemo.h"
#include "solutions/dilutionwindow.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace TestSupport;

namespace {

// The registry is asked at each call, so nothing is read from it before StartProgram() has run.
QWidget *Window()
{
    return Windows().dilution;
}

QPlainTextEdit *Memo()
{
    return Control<QPlainTextEdit>(Window(), QStringLiteral("aide3"));
}

// Splitting keeps empty parts, so blank lines count and a text that ends in a line break yields a
// last empty string; the 27 lines of startHelp() include both. An empty memo would give one empty
// string, not an empty list.
QStringList MemoLines()
{
    return Memo()->toPlainText().split(u'\n');
}

QSpinBox *Digits()
{
    return Control<QSpinBox>(Window(), QStringLiteral("SpinEdit2"));
}

// Daughter concentration, daughter volume, stock concentration: the order of Enter()'s parameters
// and also the order in which the window reads them, so Texts(Entries) can be compared directly
// with the typed values.
const QStringList Entries = {"Edit31", "Edit30", "Edit33"};
// Stock in L and mL, then water in L and mL, each scientific then decimal.
const QStringList ResultBoxes = {"Edit36", "Edit38", "Edit37", "Edit39",
                                 "Edit34", "Edit40", "Edit35", "Edit41"};

// The memo's text after a reset, whether asked for with Button37 or brought about by a refused
// computation.
const QStringList ResetLines = {"Remarque préliminaire", "le séparateur pour les nombres décimaux",
                                "est soit la virgule soit le point", "suivant les ordinateurs."};

// Keeps the order of the names, so a whole group of boxes is compared in one step and a failure
// reports the first index that differs.
QStringList Texts(const QStringList &names)
{
    QStringList texts;
    for (const QString &name : names)
        texts << TextOf(Window(), name);
    return texts;
}

// Sets the three entries and the digit count together, so a test does not depend on what an
// earlier one left there. The values are passed as text, which lets a test enter something that is
// no number, such as "x" or an empty string.
void Enter(const QString &daughterConcentration, const QString &daughterVolume,
           const QString &stockConcentration, int digits)
{
    Type(Window(), QStringLiteral("Edit31"), daughterConcentration);
    Type(Window(), QStringLiteral("Edit30"), daughterVolume);
    Type(Window(), QStringLiteral("Edit33"), stockConcentration);
    Digits()->setValue(digits);
}

// A press of Button36 ends in one of three ways: results and account are written, a refusal clears
// the window, or an error leaves it untouched. compute(), refusals() and errorChangesNothing()
// cover one each.
void Compute()
{
    Click(Window(), QStringLiteral("Button36"));
}

// Where every control of the window stands and whether it shows.
QStringList Layout(QWidget *window)
{
    QStringList places;
    // findChildren() searches the whole tree, so controls inside the group boxes are listed too,
    // with positions relative to their own parent.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // Nameless widgets and Qt's own "qt_" parts, such as those inside a scroll area, are not
        // controls of the form and would only add noise to the comparison.
        if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_"))
            continue;
        const QRect g = control->geometry();
        // isVisibleTo() tells whether a control would show with the window open, so the text
        // records the hiding of the control or of a box around it, not whether the window itself
        // is up.
        places << QStringLiteral("%1 %2,%3 %4x%5 %6")
                      .arg(control->objectName())
                      .arg(g.x())
                      .arg(g.y())
                      .arg(g.width())
                      .arg(g.height())
                      .arg(control->isVisibleTo(window) ? "shown" : "hidden");
    }
    return places;
}

} // namespace

// Qt Test calls these slots in the order declared and runs a slot once per row of the slot with
// the same name ending in _data. startHelp() and controls() look at the text the window starts
// with, so they must stay ahead of compute(), which overwrites the boxes and the memo.
class TestDilutionWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void startHelp();
    void controls_data();
    void controls();
    void resultTitles();
    void stackingOrder();
    void memoSettings();
    void compute_data();
    void compute();
    void refusals_data();
    void refusals();
    void errorChangesNothing_data();
    void errorChangesNothing();
    void resetKeepsDigitsAndHelpView();
    void verifyUsesCheckOrder();
    void helpViewRoundTrip();
    void memoFollowsItsBox();
    void buttonsOpenStartAndClose();
};

void TestDilutionWindow::initTestCase()
{
    StartProgram();
}

// Called before each test function and again before each data row. With the separator fixed,
// "0.250" reads the same on a system of any locale, and "1,5" counts as malformed.
void TestDilutionWindow::init()
{
    SetDecimalSeparator(u'.');
}

void TestDilutionWindow::startHelp()
{
    // Runs before any compute or reset: the memo still holds its help.
    const QStringList lines = MemoLines();
    // Checked first because a failure ends the test here, before the indices below could run past
    // the end of a shorter list.
    QCOMPARE(lines.size(), 27);
    QCOMPARE(lines[0], QStringLiteral("remarque préliminaire:"));
    QCOMPARE(lines[1], QString());
    QCOMPARE(lines[4],
             QStringLiteral("Sa  saisie s'obtient selon les ordinateurs par le point du pavé "));
    QCOMPARE(lines[11], QStringLiteral("V2= C1 x V1 /C2"));
    QCOMPARE(lines[13], QStringLiteral("V eau = V2 - V1"));
    QCOMPARE(lines[15],
             QStringLiteral("C 1désigne la concentration de la solution  mère (en mol/L)"));
    QCOMPARE(lines[19], QStringLiteral("V1est le volume  initial de solution mère  ( en L )."));
    QCOMPARE(lines[25], QStringLiteral("volume initial de la solution mère ( en L)."));
    QCOMPARE(lines[26], QString());
}

void TestDilutionWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    // An empty size: a label sized to its caption, only its place is checked.
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("hint");

    // The row's tag doubles as the control's object name, so a failure report points straight at
    // the control. The hint defaults to an empty string, and controls() then expects the control
    // to have no tooltip.
    auto row = [](const char *name, const char *parent, const QString &text, QRect place,
                  int pixels, bool bold, const QString &hint = {}) {
        QTest::newRow(name) << name << parent << text << place << pixels << bold << hint;
    };
    const QString scientific = "AFFICHE le résultat en ECRITURE SCIENTIFIQUE NORMALISEE";
    const QString decimal = "AFFICHE le résultat en notation DECIMALE si possible";

    row("Form3", "", "Dilution d'une solution aqueuse ", {}, 19, true);
    row("Button37", "Form3", "Faire une nouvelle dilution", {24, 8, 449, 25}, 19, true);
    row("Button31", "Form3", "à propos", {584, 8, 105, 25}, 19, false);
    row("Label34", "Form3", "Volume initial  de  la solution  mère", {72, 14, 0, 0}, 19, false);
    row("Label4", "Form3", "Volume de la solution fille à préparer", {48, 46, 0, 0}, 19, false);
    // The entries and the result boxes start at "0" and the spin box at 1, so these rows hold only
    // until the first computation or reset.
    row("Edit30", "Form3", "0", {384, 48, 121, 32}, 19, true);
    row("Label9", "Form3", "L", {520, 54, 0, 0}, 19, true);
    row("Button35", "Form3", "Quitter", {581, 46, 108, 25}, 19, false);
    row("Label5", "Form3", "Concentration de la solution fille", {72, 86, 0, 0}, 19, false);
    row("Edit31", "Form3", "0", {383, 86, 121, 32}, 19, true);
    row("Label33", "Form3", "mol/L", {516, 86, 0, 0}, 19, true);
    row("Label15", "Form3", "ou", {580, 89, 0, 0}, 19, true);
    row("QLSymbLabel1", "Form3", "$mol.L$>-$>1", {616, 88, 127, 24}, 19, true);
    row("Label32", "Form3", "Concentration de la solution mère", {64, 134, 0, 0}, 19, false);
    row("Edit33", "Form3", "0", {383, 134, 121, 32}, 19, true);
    row("Label7", "Form3", "mol/L", {516, 134, 0, 0}, 19, true);
    row("Label1", "Form3", "ou", {580, 137, 0, 0}, 19, true);
    row("QLSymbLabel2", "Form3", "$mol.L$>-$>1", {616, 136, 127, 24}, 19, true);
    row("Button32", "Form3", "calculatrice   WINDOWS ", {552, 171, 233, 25}, 19, false);
    row("GroupBox4", "Form3", " Choisir le nombre de chiffres significatifs  à afficher",
        {32, 176, 497, 73}, 19, true,
        "d'après les  données  , choisir  le nombre de chiffres significatifs à afficher");
    row("SpinEdit2", "GroupBox4", "1", {352, 24, 113, 34}, 19, true,
        "d'après les données, CHOISIR le nombre de CHIFFRES SIGNIFICATIFS");
    row("Button1", "GroupBox4", "vérifier ", {24, 32, 201, 25}, 16, true);
    row("Button36", "Form3", " valider les données", {552, 206, 225, 43}, 19, true);
    row("GroupBox2", "Form3", "Volume de solution mère à prélever", {31, 256, 738, 113}, 19, false);
    // Left boxes are in litres and right boxes in millilitres, with scientific notation above
    // decimal. The places are relative to the group box, which is why the rows of GroupBox1 repeat
    // the same numbers.
    row("Edit36", "GroupBox2", "0", {216, 24, 185, 32}, 19, true, scientific);
    row("Edit37", "GroupBox2", "0", {488, 24, 193, 32}, 19, true, scientific);
    row("Edit38", "GroupBox2", "0", {216, 64, 185, 32}, 19, true, decimal);
    row("Edit39", "GroupBox2", "0", {488, 64, 193, 32}, 19, true, decimal);
    row("GroupBox1", "Form3", "Volume d'eau distillée à ajouter à la solution mère",
        {31, 368, 738, 113}, 19, false);
    row("Edit34", "GroupBox1", "0", {216, 24, 185, 32}, 19, true, scientific);
    row("Edit35", "GroupBox1", "0", {488, 24, 193, 32}, 19, true, scientific);
    row("Edit40", "GroupBox1", "0", {216, 64, 185, 32}, 19, true, decimal);
    row("Edit41", "GroupBox1", "0", {488, 64, 193, 32}, 19, true, decimal);
    row("aide", "Form3", "aide", {32, 480, 737, 97}, 19, true);
    row("Button71", "aide", "Afficher l'aide", {88, 16, 137, 25}, 19, true);
    row("Button72", "aide", "Quitter l'aide", {296, 16, 193, 25}, 19, true);
    row("aide3", "aide", "", {48, 48, 633, 33}, 19, true);
}

void TestDilutionWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QString, hint);

    // Control() is used to find what lies inside the window, so the form itself is taken directly.
    QWidget *control = name == u"Form3" ? Window() : Control(Window(), name);
    QVERIFY(control);
    // A form without a parent gives a null QString, which compares equal to the empty parent name
    // in its row.
    QCOMPARE(control->parentWidget() ? control->parentWidget()->objectName() : QString(), parent);
    const QString shown = ShownText(control);
    // The memo's row carries no text; its contents are the business of startHelp().
    if (!qobject_cast<QPlainTextEdit *>(control))
        QCOMPARE(shown, text);
    if (!place.isNull()) {
        QCOMPARE(control->pos(), place.topLeft());
        if (!place.size().isEmpty())
            QCOMPARE(control->size(), place.size());
    }
    QCOMPARE(control->font().pixelSize(), pixels);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->toolTip(), hint);
}

void TestDilutionWindow::resultTitles()
{
    // The stock volume and the water volume are laid out alike, so both boxes must carry the same
    // six titles at the same places.
    for (const char *groupName : {"GroupBox2", "GroupBox1"}) {
        QStringList titles;
        for (QLabel *label : Control(Window(), groupName)->findChildren<QLabel *>())
            titles << QStringLiteral("%1 %2,%3 %4")
                          .arg(label->text())
                          .arg(label->x())
                          .arg(label->y())
                          .arg(label->font().bold() ? "bold" : "regular");
        // Sorting makes the comparison independent of the order in which the labels were created.
        // Upper-case letters sort before lower-case ones, hence "L" ahead of "en" and "mL".
        titles.sort();
        QCOMPARE(titles, (QStringList{"L   ou 408,24 regular", "L   ou 408,64 regular",
                                      "en notation décimale  24,65 regular",
                                      "en notation scientifique  16,25 regular", "mL 701,64 bold",
                                      "mL 704,24 bold"}));
    }
    auto *red = Control<QLabel>(Window(), QStringLiteral("Label1"));
    QCOMPARE(red->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

void TestDilutionWindow::stackingOrder()
{
    const QStringList labels = {"Label34", "Label4",  "Label9",       "Label5",
                                "Label33", "Label15", "QLSymbLabel1", "Label32",
                                "Label7",  "Label1",  "QLSymbLabel2"};
    // Listed from bottom to top. Qt keeps a widget's children in stacking order, later ones drawn
    // over earlier ones, so an index in children() stands for a height in the stack.
    const QStringList controls = {"Edit31",   "GroupBox1", "aide",     "Edit33",
                                  "Button35", "Button36",  "Button32", "Button31",
                                  "Button37", "GroupBox4", "Edit30",   "GroupBox2"};
    QList<qsizetype> places;
    for (const QString &name : controls)
        places << Window()->children().indexOf(Control(Window(), name));
    // indexOf() gives -1 for a widget that is not a direct child of the window. At the head of the
    // list a -1 would still pass as sorted, so it is ruled out separately.
    QVERIFY(!places.contains(-1));
    QVERIFY(std::is_sorted(places.begin(), places.end()));
    // places is known to be ascending by now, so lying below its first entry means lying below all
    // the listed controls.
    for (const QString &name : labels)
        QVERIFY2(Window()->children().indexOf(Control(Window(), name)) < places.first(),
                 qPrintable(name));
}

void TestDilutionWindow::memoSettings()
{
    auto *memo = dynamic_cast<LimitedMemo *>(Memo());
    QVERIFY(memo);
    QCOMPARE(memo->frameShape(), QFrame::NoFrame);
    // These two sizes are the limits that memoFollowsItsBox() runs into when it makes the box very
    // small and very large.
    QCOMPARE(memo->minimumSize(), QSize(50, 16));
    QCOMPARE(memo->maximumSize(), QSize(780, 617));
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(!memo->isReadOnly());

    // The user may type up to 5000 characters; what the program writes is never cut.
    const QString text = Memo()->toPlainText();
    // 4998 characters leave room for two of the three keys: "a" and "b" go in, "c" is dropped, and
    // the size stops at 5000.
    memo->setPlainText(QString(4998, u'x'));
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, QStringLiteral("abc"));
    QCOMPARE(memo->toPlainText().size(), 5000);
    // The later tests share this memo, so the text found at the start goes back in.
    memo->setPlainText(text);
}

void TestDilutionWindow::compute_data()
{
    QTest::addColumn<QString>("daughterConcentration");
    QTest::addColumn<QString>("daughterVolume");
    QTest::addColumn<QString>("stockConcentration");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("boxes"); // as ResultBoxes
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QList<int>>("lineNumbers"); // counted from 1
    QTest::addColumn<QStringList>("lines");

    // V2 = 0.10 x 0.250 / 1.0 = 0.025 L, or 25 mL, and the water is 0.250 - 0.025 = 0.225 L. With
    // three digits the box shows 0.0250, while the account's decimal line drops the closing zero
    // and writes 0.025.
    QTest::newRow("three digits") << "0.10"
                                  << "0.250"
                                  << "1.0" << 3
                                  << QStringList{"2.50E-02", "0.0250", "2.50E+01", "25.0",
                                                 "2.25E-01", "0.225",  "2.25E+02", "225"}
                                  << 34 << QList<int>{5, 8, 11, 14, 19, 21, 26, 29, 33}
                                  << QStringList{" V1 =0.250L",
                                                 "C1=0.10mol/L",
                                                 "C2=1.0mol/L",
                                                 "3chiffre[s] significatif[s]",
                                                 "soit V 2 =2.50E-02L",
                                                 " ou V 2 = 2.50E+01mL",
                                                 "ou bien V2=0.025 L en notation décimale",
                                                 "  V eau = V1 - V2  ",
                                                 "ou bien V eau =0.225 L en notation décimale"};
    // The same volumes with one digit: 0.025 L becomes 3E-2 and 0.225 L becomes 2E-1. In
    // millilitres they round to 30 and 200, whole numbers with more digits than were chosen, so
    // their decimal boxes stay empty and the account reads "V eau = mL". One-digit results also
    // have a shorter exponent, 3E-2 against 2.50E-02.
    QTest::newRow("one digit") << "0.10"
                               << "0.250"
                               << "1.0" << 1
                               << QStringList{"3E-2", "0.03", "3E+1", "", "2E-1", "0.2", "2E+2", ""}
                               << 31 << QList<int>{14, 25, 26, 28, 30}
                               << QStringList{"1chiffre[s] significatif[s]", "V eau = V1 - V2 ",
                                              "soit V eau =2E-1L", " ou V eau = 2E+2mL",
                                              "V eau =0.2L  ou  V eau = mL"};
    // A daughter volume of zero is accepted, unlike the daughter concentration of zero in
    // refusals_data(). With three digits zero reads 0.00 in the boxes but plain 0 in the account's
    // decimal line.
    QTest::newRow("no daughter volume: nothing to take, nothing to add")
        << "0.1"
        << "0"
        << "1" << 3 << QStringList{"0.00E+00", "0.00", "0.00E+00", "0.00",
                                   "0.00E+00", "0.00", "0.00E+00", "0.00"}
        << 34 << QList<int>{24, 26, 31}
        << QStringList{"l ordinateur a trouvé : V2=0.00E+00 L",
                       "ou bien V2=0 L en notation décimale",
                       "l ordinateur a trouvé : Veau=0.00E+00 L"};
    // V2 = 2 x 1.5 / 2.000001 = 1.49999925 L, which leaves 0.00000075 L of water. Two digits round
    // V2 to 1.5, the same as the daughter volume, so a result of 7.5E-07 and not zero proves that
    // the water is computed from the unrounded V2.
    QTest::newRow("nearly the stock itself: little water")
        << "2"
        << "1.5"
        << "2.000001" << 2 << QStringList{"1.5E+00", "1.5",        "1.5E+03", "",
                                          "7.5E-07", "0.00000075", "7.5E-04", "0.00075"}
        << 34 << QList<int>{31, 33}
        << QStringList{"l ordinateur a trouvé : Veau=7.5E-07 L",
                       "ou bien V eau =7.5E-7 L en notation décimale"};
}

void TestDilutionWindow::compute()
{
    QFETCH(QString, daughterConcentration);
    QFETCH(QString, daughterVolume);
    QFETCH(QString, stockConcentration);
    QFETCH(int, digits);
    QFETCH(QStringList, boxes);
    QFETCH(int, lineCount);
    QFETCH(QList<int>, lineNumbers);
    QFETCH(QStringList, lines);

    MessageLog log;
    Enter(daughterConcentration, daughterVolume, stockConcentration, digits);
    Compute();
    QCOMPARE(log.texts(), QStringList());
    QCOMPARE(Texts(ResultBoxes), boxes);
    const QStringList account = MemoLines();
    // The count comes before the indexing, so an account that is too short fails here and is not
    // read past its end.
    QCOMPARE(account.size(), lineCount);
    QStringList picked;
    for (int number : lineNumbers)
        picked << account[number - 1];
    QCOMPARE(picked, lines);
    // The entries keep their text as typed, closing zeros included; those zeros count as
    // significant digits when the digit choice is checked.
    QCOMPARE(Texts(Entries),
             (QStringList{daughterConcentration, daughterVolume, stockConcentration}));
}

void TestDilutionWindow::refusals_data()
{
    QTest::addColumn<QString>("daughterConcentration");
    QTest::addColumn<QString>("daughterVolume");
    QTest::addColumn<QString>("stockConcentration");
    QTest::addColumn<QStringList>("messages");

    // The pair of messages for concentrations that do not fit together. A volume that comes out
    // below zero gives the other pair, seen in the last two rows.
    const QStringList concentration = {"Concentration de la solution fille incorrecte",
                                       "Recommencez avec des valeurs acceptables"};
    // "0.5" and "0.50" differ as text but are equal as numbers, and equality is enough for a
    // refusal: the daughter has to be weaker than the stock.
    QTest::newRow("daughter as strong as the stock") << "0.5"
                                                     << "1"
                                                     << "0.50" << concentration;
    QTest::newRow("no daughter concentration") << "0"
                                               << "1"
                                               << "1" << concentration;
    QTest::newRow("daughter stronger than the stock") << "2"
                                                      << "1"
                                                      << "1" << concentration;
    // The concentrations are in order here; it is V2 = 0.1 x -1 / 1 = -0.1 L that gets the row
    // refused.
    QTest::newRow("negative daughter volume")
        << "0.1"
        << "-1"
        << "1"
        << QStringList{"résultat aberrant, erreur dans les données",
                       "recommencer avec des valeurs convenables"};
    // -2 is below -1, so the concentrations pass, and V2 = -2 x 1 / -1 = 2 L is positive. Only the
    // water, 1 - 2 = -1 L, reveals the fault, so both volumes have to be tested.
    QTest::newRow("negative stock below a negative daughter: water below zero")
        << "-2"
        << "1"
        << "-1"
        << QStringList{"résultat aberrant, erreur dans les données",
                       "recommencer avec des valeurs convenables"};
}

void TestDilutionWindow::refusals()
{
    QFETCH(QString, daughterConcentration);
    QFETCH(QString, daughterVolume);
    QFETCH(QString, stockConcentration);
    QFETCH(QStringList, messages);

    MessageLog log;
    // A good computation first fills the boxes and the account, so that the empty boxes found
    // below can only come from the refusal.
    Enter(QStringLiteral("0.10"), QStringLiteral("0.250"), QStringLiteral("1.0"), 3);
    Compute();
    // The 4 differs from the 3 used before, which lets the last check show that a refusal clears
    // the boxes but leaves the spin box alone.
    Enter(daughterConcentration, daughterVolume, stockConcentration, 4);
    Compute();
    QCOMPARE(log.texts(), messages);
    for (const ShownMessage &message : log.messages) {
        QCOMPARE(message.icon, QMessageBox::NoIcon);
        QCOMPARE(message.title, QStringLiteral("Tavorine  1.3"));
    }
    // Three entries and eight result boxes make the 11 empty strings.
    QCOMPARE(Texts(Entries + ResultBoxes), QStringList(11, QString()));
    QCOMPARE(MemoLines(), ResetLines);
    QCOMPARE(Digits()->value(), 4);
}

void TestDilutionWindow::errorChangesNothing_data()
{
    QTest::addColumn<QString>("daughterConcentration");
    QTest::addColumn<QString>("daughterVolume");
    QTest::addColumn<QString>("stockConcentration");
    QTest::addColumn<QString>("message");

    // The daughter concentration is read first, then the daughter volume, then the stock.
    QTest::newRow("daughter concentration read first")
        << "x"
        << "y"
        << "z"
        << "'x' is not a valid floating point value.";
    QTest::newRow("daughter volume before the stock") << "0.1"
                                                      << "y"
                                                      << "z"
                                                      << "'y' is not a valid floating point value.";
    // A daughter concentration of 0 would be refused by itself, yet the message is about the
    // stock's "1,5": the entries are converted to numbers before their values are judged.
    QTest::newRow("every entry read before any refusal")
        << "0"
        << "1"
        << "1,5"
        << "'1,5' is not a valid floating point value.";
    QTest::newRow("empty entry") << "0.1"
                                 << ""
                                 << "1"
                                 << "'' is not a valid floating point value.";
    // -1 is below 0, so the concentrations do not stop the computation and -1 x 1 / 0 is reached.
    QTest::newRow("stock of zero") << "-1"
                                   << "1"
                                   << "0"
                                   << "Floating point division by zero.";
    // Here the division is zero by zero, which has no defined value and gets a message different
    // from the row above.
    QTest::newRow("stock of zero, no volume") << "-1"
                                              << "0"
                                              << "0"
                                              << "Invalid floating point operation.";
    // 1E200 x 1E200 = 1E400 exceeds the largest double, about 1.8E308, before the division by
    // 1E300 could bring it back to 1E100. The row therefore also fixes that the product is formed
    // first.
    QTest::newRow("product out of range") << "1E200"
                                          << "1E200"
                                          << "1E300"
                                          << "Floating point overflow.";
    // V2 = 1 x 1E307 / 2 = 5E306 L still fits a double, but its 5E309 mL does not. The failure
    // comes after a valid result in litres, and even that one must not reach the boxes.
    QTest::newRow("volume out of range in mL") << "1"
                                               << "1E307"
                                               << "2"
                                               << "Floating point overflow.";
}

void TestDilutionWindow::errorChangesNothing()
{
    QFETCH(QString, daughterConcentration);
    QFETCH(QString, daughterVolume);
    QFETCH(QString, stockConcentration);
    QFETCH(QString, message);

    MessageLog log;
    Enter(QStringLiteral("0.10"), QStringLiteral("0.250"), QStringLiteral("1.0"), 3);
    Compute();
    const QStringList results = Texts(ResultBoxes);
    const QStringList account = MemoLines();

    // The digit count drops from 3 to 2 as well, so even a partial rewrite of the boxes or the
    // account would show in the comparison.
    Enter(daughterConcentration, daughterVolume, stockConcentration, 2);
    Compute();
    QCOMPARE(log.texts(), QStringList{message});
    QCOMPARE(log.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(Texts(ResultBoxes), results);
    QCOMPARE(MemoLines(), account);
    // Unlike a refusal, which empties the entries, an error leaves them as typed.
    QCOMPARE(Texts(Entries),
             (QStringList{daughterConcentration, daughterVolume, stockConcentration}));
}

void TestDilutionWindow::resetKeepsDigitsAndHelpView()
{
    MessageLog log;
    Enter(QStringLiteral("0.10"), QStringLiteral("0.250"), QStringLiteral("1.0"), 5);
    Compute();
    // The help is opened before the reset, so the memo size of 750 x 500 found afterwards shows
    // that a reset does not close the help view.
    Click(Window(), QStringLiteral("Button71"));
    Click(Window(), QStringLiteral("Button37"));
    QCOMPARE(Texts(Entries + ResultBoxes), QStringList(11, QString()));
    QCOMPARE(MemoLines(), ResetLines);
    QCOMPARE(Digits()->value(), 5);
    QCOMPARE(Memo()->size(), QSize(750, 500));
    // Leaves the help view again; helpViewRoundTrip() takes the layout it finds as the one to
    // return to.
    Click(Window(), QStringLiteral("Button72"));

    // A reset window computes nothing: the empty entries do not read as numbers.
    Compute();
    QCOMPARE(log.texts(), QStringList{"'' is not a valid floating point value."});
    QCOMPARE(Texts(Entries + ResultBoxes), QStringList(11, QString()));
    QCOMPARE(MemoLines(), ResetLines);
}

void TestDilutionWindow::verifyUsesCheckOrder()
{
    MessageLog log;
    Enter(QStringLiteral("0.10"), QStringLiteral("0.250"), QStringLiteral("1.0"), 3);
    Compute();
    const QStringList results = Texts(ResultBoxes);
    const QStringList account = MemoLines();

    // Daughter concentration, then daughter volume, then stock concentration.
    Enter(QString(), QStringLiteral("abc"), QStringLiteral("-1"), 5);
    Click(Window(), QStringLiteral("Button1"));
    const QStringList texts = log.texts();
    // Three different faults make the order visible: the empty entry gives the first message,
    // "abc" the Information one and -1 the next two, followed by a closing message.
    QCOMPARE(texts.size(), 5);
    QCOMPARE(texts[0], QStringLiteral("il faut entrer des nombres positifs"));
    QCOMPARE(log.messages[1].icon, QMessageBox::Information);
    QCOMPARE(texts[2], QStringLiteral("nombre négatif ou nul  non autorisé "));
    QCOMPARE(texts[3], QStringLiteral(" recommencez avec des valeurs positives"));
    QVERIFY(texts[4].startsWith(QStringLiteral(" erreur1.")));
    // The check empties the faulty entries, whereas a failed computation keeps them.
    QCOMPARE(Texts(Entries), QStringList(3, QString()));
    QCOMPARE(Digits()->value(), 5);
    // The check never writes a result or the account.
    QCOMPARE(Texts(ResultBoxes), results);
    QCOMPARE(MemoLines(), account);

    // It corrects this window's own spin box.
    log.messages.clear();
    Enter(QStringLiteral("0.10"), QStringLiteral("0.250"), QStringLiteral("1.0"), 3);
    Click(Window(), QStringLiteral("Button1"));
    // 0.10 and 1.0 have two significant digits and 0.250 has three. The smallest count decides, so
    // the chosen 3 is reported as wrong and replaced by 2.
    QCOMPARE(log.texts(), QStringList{"le  Nombre de chiffres significatifs choisi est  "
                                      "INCORRECT. c' est  : 2"});
    QCOMPARE(Digits()->value(), 2);
}

void TestDilutionWindow::helpViewRoundTrip()
{
    const QStringList hiddenByHelp = {"Button31",  "Button32",  "Button35", "Button36",
                                      "Button37",  "Edit31",    "Edit30",   "Edit33",
                                      "GroupBox1", "GroupBox4", "GroupBox2"};
    auto *box = Control(Window(), QStringLiteral("aide"));
    const QString text = Memo()->toPlainText();

    // The checks run while the dialog is open, because isVisible() is false for any control whose
    // window is not shown.
    QWidget *opened =
        OpenModal([] { Windows().dilution->exec(); },
                  [&](QWidget *window) {
                      const QStringList atStart = Layout(window);
                      Click(window, QStringLiteral("Button71"));
                      // The second press finds the help already open. If it recorded the enlarged
                      // layout as the one to return to, the comparison with atStart below would
                      // fail.
                      Click(window, QStringLiteral("Button71"));
                      QCOMPARE(box->geometry(), window->rect());
                      QCOMPARE(Memo()->geometry(), QRect(48, 48, 750, 500));
                      for (const QString &name : hiddenByHelp)
                          QVERIFY2(!Control(window, name)->isVisible(), qPrintable(name));
                      // The help covers the labels.
                      for (const char *name : {"Label34", "Label4", "Label9", "QLSymbLabel2"}) {
                          // childAt() returns the topmost visible widget at a point, so finding
                          // the box or something inside it there means that the label is covered.
                          QWidget *hit =
                              window->childAt(Control(window, name)->geometry().center());
                          QVERIFY2(hit == box || box->isAncestorOf(hit), name);
                      }

                      Click(window, QStringLiteral("Button72"));
                      QCOMPARE(Layout(window), atStart);
                      // Leaving a help view that is not open must change nothing.
                      Click(window, QStringLiteral("Button72"));
                      QCOMPARE(Layout(window), atStart);
                  });
    // A failed check in the lambda leaves only the lambda, so the lines from here on still run.
    QVERIFY(opened);
    QCOMPARE(Memo()->toPlainText(), text);
}

void TestDilutionWindow::memoFollowsItsBox()
{
    auto *box = Control(Window(), QStringLiteral("aide"));
    // The window has to be open for this: Qt holds back the resize events of a hidden widget until
    // it is shown.
    OpenModal([] { Windows().dilution->exec(); },
              [&](QWidget *) {
                  // The memo grows by as much as its box. From 737 x 97 to 837 x 147 is 100 more
                  // across and 50 more down, so 633 x 33 becomes 733 x 83.
                  box->setGeometry(32, 380, 837, 147);
                  QCOMPARE(Memo()->geometry(), QRect(48, 48, 733, 83));
                  // Within its limits, and back to its own size with the box's.
                  box->setGeometry(0, 0, 2000, 2000);
                  // Without a limit the memo would reach 1896 x 1936; its maximum size holds it at
                  // 780 x 617.
                  QCOMPARE(Memo()->geometry(), QRect(48, 48, 780, 617));
                  box->setGeometry(32, 480, 700, 60);
                  // The box is now 37 smaller each way than at the start: 633 - 37 = 596, but 33 -
                  // 37 falls below zero, so the minimum height of 16 applies.
                  QCOMPARE(Memo()->geometry(), QRect(48, 48, 596, 16));
                  box->setGeometry(32, 480, 737, 97);
                  // The exact starting size after two clamped ones shows that the size is worked
                  // out from the box and not from the memo's previous size.
                  QCOMPARE(Memo()->geometry(), QRect(48, 48, 633, 33));
              });
}

void TestDilutionWindow::buttonsOpenStartAndClose()
{
    // A stand-in calculator first on PATH writes a line each time it starts.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString started = dir.filePath(QStringLiteral("started"));
    QFile script(dir.filePath(QStringLiteral("gnome-calculator")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho started >> '%1'\n").arg(started).toUtf8());
    script.close();
    // The script can only be started as a program once it has the execute permission.
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toUtf8() + ':' + path);

    MessageLog log;
    QWidget *about = nullptr;
    bool closed = false;
    OpenModal([] { Windows().dilution->exec(); },
              [&](QWidget *window) {
                  // Button31 opens a modal window, so its click runs under a second OpenModal(),
                  // which hands back the window that came up.
                  about = OpenModal([window] { Click(window, QStringLiteral("Button31")); });
                  Click(window, QStringLiteral("Button32"));
                  QVERIFY(window->isVisible());
                  Click(window, QStringLiteral("Button35"));
                  // Noted while still inside the lambda, so that it is the press of Button35 that
                  // accounts for the closed window.
                  closed = !window->isVisible();
              });
    // Restored ahead of the checks, because a failed QVERIFY leaves the function at once and would
    // keep the changed PATH.
    qputenv("PATH", path);
    QVERIFY(about);
    QCOMPARE(about->objectName(), QStringLiteral("Form5"));
    QVERIFY(closed);
    // The program runs as a separate process, so its file is waited for, up to ten seconds. The
    // wait also keeps dir alive, whose destructor deletes the script.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started), 10000);
    QVERIFY(log.messages.isEmpty());
}

// The moc output is included after this line because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TestDilutionWindow)
#include "test_dilutionwindow.moc"
