/*
 * Checks the molar mass window from the outside: what it shows at the start, what a computation
 * writes in the memo and the result box, and what bad counts, unknown symbols and typing limits
 * do. One window serves the whole run and keeps its contents between tests, so the first tests
 * read the state left by the start of the program and the computing tests after them begin with a
 * reset. compute() does that reset, types the formula, computes and returns only the appended
 * lines, which are compared with the partial products followed by the closing lines for the total.
 */
#include "guitest.h"
#include "molarmasslines.h"

#include "app/startup.h"
#include "app/windowregistry.h"
#include "molar/molarmasswindow.h"
#include "numbers/numbers.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace TestSupport;

namespace {

// What the memo holds right after a reset; compute() skips as many lines to get at the account.
const QStringList ResetLines = {QStringLiteral(" vous trouverez ici le détail des calculs "),
                                QStringLiteral("effectués par l ordinateur")};

const QStringList DefaultFormula = {"Cu", "1", "S", "1", "O", "4", "H", "2", "O", "1", "5"};

// Only the first pair's line has X right after the brace; the others have two blanks, whatever the
// symbol's length. The multiplier 5 is already in the last two: 2 × 5 = 10 for H, 1 × 5 = 5 for O.
const QStringList DefaultPartials = {Prefix + "Cu}X 1=63.5", Prefix + "S}  X 1=32.1",
                                     Prefix + "O}  X 4=64", Prefix + "H}  X 10=10",
                                     Prefix + "O}  X 5=80"};

} // namespace

// Qt Test runs the slots in the order declared here. startsWithTheDefaultFormula() and
// defaultComputationAppendsItsAccount() must stay ahead of any test that resets: they expect the
// memo's opening line, which a reset replaces.
class TestMolarMassWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void controls_data();
    void controls();
    void startsWithTheDefaultFormula();
    void defaultComputationAppendsItsAccount();
    void computationsAccumulate();
    void resetThenCompute();
    void grouping_data();
    void grouping();
    void countTextShownAsTyped();
    void largeCounts_data();
    void largeCounts();
    void badCountChangesNothing_data();
    void badCountChangesNothing();
    void unknownSymbolsAreReported();
    void groupedCountOverflowFailsOnlyItsPair();
    void writesTheSeparatorInForce();
    void programLinesAreNeverCut();
    void typingIsLimited();
    void aboutAndQuit();

private:
    QStringList memoLines() const { return m_memo->toPlainText().split(u'\n'); }
    void typeFormula(const QStringList &texts);
    // Resets, types the formula and computes; gives the lines the computation appended.
    QStringList compute(const QStringList &formula);

    QWidget *m_form = nullptr;
    QPlainTextEdit *m_memo = nullptr;
};

void TestMolarMassWindow::initTestCase()
{
    StartProgram();
    m_form = TopLevel(QStringLiteral("Form1"));
    QVERIFY(m_form);
    QCOMPARE(static_cast<QWidget *>(Windows().molarMass), m_form);
    m_memo = Control<QPlainTextEdit>(m_form, QStringLiteral("Memo1"));
}

void TestMolarMassWindow::init()
{
    // Set again before each test because writesTheSeparatorInForce() leaves the comma in force.
    SetDecimalSeparator(u'.');
}

// The list must hold a text for each box, eleven in all, even where a box is to be empty.
void TestMolarMassWindow::typeFormula(const QStringList &texts)
{
    for (qsizetype i = 0; i < FormulaBoxes.size(); ++i)
        Type(m_form, FormulaBoxes[i], texts[i]);
}

QStringList TestMolarMassWindow::compute(const QStringList &formula)
{
    Click(m_form, QStringLiteral("Button1"));
    typeFormula(formula);
    Click(m_form, QStringLiteral("Button2"));
    return memoLines().mid(ResetLines.size());
}

void TestMolarMassWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("hint");

    // The place is compared in full only when it is a valid rectangle; a hint left out means that
    // the control must have no tooltip.
    const auto row = [](const char *name, const char *kind, const QString &text, int pixels,
                        bool bold, QRect place, const QString &hint = {}) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << text
                            << pixels << bold << place << hint;
    };
    row("Button1", "button", "commencer un calcul de masse molaire", 19, true, {120, 40, 393, 41});
    row("Edit1", "edit", "Cu", 40, false, {40, 136, 65, 54}, "entrer le premier  élément");
    row("Edit2", "edit", "1", 24, false, {104, 192, 33, 37},
        "entrer le nombre d'entités  de ce premier élément");
    row("Edit3", "edit", "S", 40, false, {136, 136, 64, 54}, "entrer  le second élément");
    row("Edit4", "edit", "1", 24, false, {200, 192, 33, 37},
        "entrer le nombre d'entités  de ce second élément");
    row("Edit5", "edit", "O", 40, false, {232, 136, 65, 54}, "entrer le troisieme élément");
    row("Edit6", "edit", "4", 24, false, {296, 192, 33, 37},
        "entrer le nombre d'entités  de ce troisieme élément ");
    row("Edit7", "edit", "H", 40, false, {368, 136, 65, 54}, "entrer le quatrieme élément");
    row("Edit8", "edit", "2", 24, false, {432, 192, 33, 37},
        "entrer le nombre d'entités de ce quatrieme élément");
    row("Edit10", "edit", "O", 40, false, {472, 136, 65, 54}, "entrer le cinquième élément");
    row("Edit11", "edit", "1", 24, false, {536, 192, 33, 37},
        "entrer le nombre d'entités de ce cinquième élément");
    row("Edit12", "edit", "5", 24, false, {600, 192, 33, 37});
    row("Label4", "label", "(", 96, false, {336, 96, 32, 125});
    row("Label5", "label", ")", 96, false, {568, 96, 32, 125});
    row("Button2", "button", "VALIDER", 16, true, {440, 240, 113, 25},
        "cliquer ici pour calculer la masse molaire ");
    // A default QSize is -1 by -1, which makes the rectangle invalid; controls() then compares the
    // top left corner alone.
    row("Label2", "label", "la masse molaire de cette entité   si elle existe est:", 19, false,
        {QPoint(8, 288), QSize()});
    row("Edit9", "edit", "249.6", 19, false, {432, 288, 121, 32});
    row("Label3", "label", "g/mol", 24, false, {QPoint(568, 288), QSize()});
    row("Button53", "button", "calculatrice WINDOWS", 19, false, {64, 328, 313, 25});
    row("GroupBox1", "group", "détail des calculs ", 11, false, {16, 368, 625, 217});
    row("Memo1", "memo", {}, 16, true, {48, 32, 489, 169});
    row("Button4", "button", "à propos", 16, true, {600, 24, 89, 25});
    row("Button3", "button", "Quitter", 16, true, {600, 72, 89, 25});
}

// Every named control: its kind, caption or text, font, place (labels: their top left only) and
// hint.
void TestMolarMassWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QRect, place);
    QFETCH(QString, hint);

    QWidget *control = Control(m_form, name);
    QVERIFY(control);
    QString shown;
    if (kind == u"button")
        shown = qobject_cast<QPushButton *>(control)->text();
    else if (kind == u"edit")
        shown = qobject_cast<QLineEdit *>(control)->text();
    else if (kind == u"label")
        shown = qobject_cast<QLabel *>(control)->text();
    else if (kind == u"group")
        shown = qobject_cast<QGroupBox *>(control)->title();
    else
        QVERIFY(qobject_cast<QPlainTextEdit *>(control));
    if (kind != u"memo")
        QCOMPARE(shown, text);
    // pixelSize() gives -1 for a font set in points, so this also requires the size to be set in
    // pixels.
    QCOMPARE(control->font().pixelSize(), pixels);
    QCOMPARE(control->font().bold(), bold);
    if (place.isValid())
        QCOMPARE(control->geometry(), place);
    else
        QCOMPARE(control->pos(), place.topLeft());
    QCOMPARE(control->toolTip(), hint);
}

void TestMolarMassWindow::startsWithTheDefaultFormula()
{
    for (qsizetype i = 0; i < FormulaBoxes.size(); ++i)
        QCOMPARE(TextOf(m_form, FormulaBoxes[i]), DefaultFormula[i]);
    // The result box shows a mass before any computation, while the memo holds only its opening
    // line; the empty second entry comes from the line break after it.
    QCOMPARE(TextOf(m_form, QStringLiteral("Edit9")), QStringLiteral("249.6"));
    QCOMPARE(memoLines(),
             QStringList({QStringLiteral("déroulement des calculs de cette masse molaire"), ""}));
    QVERIFY(m_memo->isReadOnly());
    // The brackets' face is missing here: a face of the same width stands in for it.
    const auto *bracket = Control<QLabel>(m_form, QStringLiteral("Label4"));
    QCOMPARE(QFontInfo(bracket->font()).family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(QFontInfo(bracket->font()).pixelSize(), 96);
}

void TestMolarMassWindow::defaultComputationAppendsItsAccount()
{
    MessageLog log;
    Click(m_form, QStringLiteral("Button2"));
    QCOMPARE(log.messages.size(), 0);
    const QStringList expected = QStringList{"déroulement des calculs de cette masse molaire", ""}
                                 + DefaultPartials + ExpectedClosingLines("249.6");
    QCOMPARE(memoLines(), expected);
    QCOMPARE(TextOf(m_form, QStringLiteral("Edit9")), QStringLiteral("249.6"));
}

void TestMolarMassWindow::computationsAccumulate()
{
    const QStringList first = compute(DefaultFormula);
    QCOMPARE(first, DefaultPartials + ExpectedClosingLines("249.6"));
    Type(m_form, QStringLiteral("Edit1"), QStringLiteral("Fe"));
    Click(m_form, QStringLiteral("Button2"));
    QStringList partials = DefaultPartials;
    partials[0] = Prefix + "Fe}X 1=55.8";
    QCOMPARE(memoLines(),
             ResetLines + first + partials + ExpectedClosingLines(QStringLiteral("241.9")));
    QCOMPARE(TextOf(m_form, QStringLiteral("Edit9")), QStringLiteral("241.9"));
}

void TestMolarMassWindow::resetThenCompute()
{
    // Puts a text of its own in the result box, so that the 0 found later must come from the
    // reset.
    Type(m_form, QStringLiteral("Edit9"), QStringLiteral("typed by hand"));
    Click(m_form, QStringLiteral("Button1"));
    QCOMPARE(memoLines(), ResetLines);
    // Symbols sit at the even places 0 to 8 and become empty; place 10 is even too but holds the
    // multiplier, so it becomes 0 like the counts.
    for (qsizetype i = 0; i < FormulaBoxes.size(); ++i)
        QCOMPARE(TextOf(m_form, FormulaBoxes[i]), i % 2 == 0 && i < 10 ? "" : "0");
    QCOMPARE(TextOf(m_form, QStringLiteral("Edit9")), QStringLiteral("0"));

    MessageLog log;
    Click(m_form, QStringLiteral("Button2"));
    QCOMPARE(log.messages.size(), 0);
    // An empty symbol counts as mass 0 and raises no message, unlike an unknown one; the products
    // are written 0 but the total 0.0.
    const QStringList emptyPairs = {Prefix + "}X 0=0", Prefix + "}  X 0=0", Prefix + "}  X 0=0",
                                    Prefix + "}  X 0=0", Prefix + "}  X 0=0"};
    QCOMPARE(memoLines(), ResetLines + emptyPairs + ExpectedClosingLines("0.0"));
    QCOMPARE(TextOf(m_form, QStringLiteral("Edit9")), QStringLiteral("0.0"));
}

void TestMolarMassWindow::grouping_data()
{
    QTest::addColumn<QStringList>("formula");
    QTest::addColumn<QStringList>("groupLines");
    QTest::addColumn<QString>("total");
    // The three pairs outside the group stay fixed and add up to 63.5 + 32.1 + 64 = 159.6, so each
    // total shows what the group gave.
    const auto formula = [](const QString &s4, const QString &n4, const QString &s5,
                            const QString &n5, const QString &g) {
        return QStringList{"Cu", "1", "S", "1", "O", "4", s4, n4, s5, n5, g};
    };
    QTest::newRow("g 3") << formula("H", "2", "O", "1", "3")
                         << QStringList{Prefix + "H}  X 6=6", Prefix + "O}  X 3=48"} << "213.6";
    QTest::newRow("g 3, empty symbols")
        << formula("", "2", "", "1", "3") << QStringList{Prefix + "}  X 6=0", Prefix + "}  X 3=0"}
        << "159.6";
    // Once multiplied, a count is written as a number: the blank of ' 2' and the sign of '+1'
    // disappear. 4 + 32 added to 159.6 gives 195.6.
    QTest::newRow("g 2, product replaces the typed count")
        << formula("H", " 2", "O", "+1", "2")
        << QStringList{Prefix + "H}  X 4=4", Prefix + "O}  X 2=32"} << "195.6";
    // A multiplier of 1 leaves the typed texts alone, so the sign in +1 is still shown; 159.6 + 2
    // + 16 = 177.6.
    QTest::newRow("g 1") << formula("H", "2", "O", "+1", "1")
                         << QStringList{Prefix + "H}  X 2=2", Prefix + "O}  X +1=16"} << "177.6";
    // 0 does not wipe out the group: a multiplier below 2 is ignored, here and for -4 in the next
    // row, so the total is that of multiplier 1.
    QTest::newRow("g 0") << formula("H", " 2", "O", "1", "0")
                         << QStringList{Prefix + "H}  X  2=2", Prefix + "O}  X 1=16"} << "177.6";
    QTest::newRow("g negative") << formula("H", "2", "O", "1", "-4")
                                << QStringList{Prefix + "H}  X 2=2", Prefix + "O}  X 1=16"}
                                << "177.6";
}

void TestMolarMassWindow::grouping()
{
    QFETCH(QStringList, formula);
    QFETCH(QStringList, groupLines);
    QFETCH(QString, total);
    MessageLog log;
    const QStringList lines = compute(formula);
    QCOMPARE(log.messages.size(), 0);
    QCOMPARE(lines, DefaultPartials.mid(0, 3) + groupLines + ExpectedClosingLines(total));
    QCOMPARE(TextOf(m_form, QStringLiteral("Edit9")), total);
}

void TestMolarMassWindow::countTextShownAsTyped()
{
    // Computed value and written text differ: ' 2' counts as 2, giving 127, and '+1' as 1, while
    // the line keeps what was typed. A count of 0 still gives its line. The total is 127 + 32.1 +
    // 0 + 10 + 80 = 249.1.
    QStringList formula = DefaultFormula;
    formula[1] = QStringLiteral(" 2");
    formula[3] = QStringLiteral("+1");
    formula[5] = QStringLiteral("0");
    const QStringList lines = compute(formula);
    QCOMPARE(lines.mid(0, 3),
             QStringList({Prefix + "Cu}X  2=127", Prefix + "S}  X +1=32.1", Prefix + "O}  X 0=0"}));
    QCOMPARE(TextOf(m_form, QStringLiteral("Edit9")), QStringLiteral("249.1"));
}

void TestMolarMassWindow::largeCounts_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("total");
    // Numbers are rounded to six significant digits: 9999 × 63.5 = 634936.5 is written 634937.
    // With the other four products, 186.1 in all, the total 635122.6 becomes 635123.0.
    QTest::newRow("six digits") << "Cu"
                                << "9999" << Prefix + "Cu}X 9999=634937"
                                << "635123.0";
    QTest::newRow("two million") << "H"
                                 << "2000000" << Prefix + "H}X 2000000=2E6"
                                 << "2.00019E6";
    // 2147483647 is the largest signed 32-bit integer, still accepted as a count; at this size the
    // other products no longer show in the six digits.
    QTest::newRow("largest count") << "Lr"
                                   << "2147483647" << Prefix + "Lr}X 2147483647=5.62641E11"
                                   << "5.62641E11";
}

void TestMolarMassWindow::largeCounts()
{
    QFETCH(QString, symbol);
    QFETCH(QString, count);
    QFETCH(QString, line);
    QFETCH(QString, total);
    QStringList formula = DefaultFormula;
    formula[0] = symbol;
    formula[1] = count;
    const QStringList lines = compute(formula);
    QCOMPARE(lines.first(), line);
    QCOMPARE(lines.mid(1), DefaultPartials.mid(1) + ExpectedClosingLines(total));
    QCOMPARE(TextOf(m_form, QStringLiteral("Edit9")), total);
}

void TestMolarMassWindow::badCountChangesNothing_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // Each row spoils one count box. A trailing blank is refused although a leading one is
    // accepted elsewhere, and 2147483648 is one more than the largest accepted count.
    QTest::newRow("letter") << "Edit2"
                            << "a";
    QTest::newRow("empty") << "Edit4"
                           << "";
    QTest::newRow("decimal") << "Edit6"
                             << "1.5";
    QTest::newRow("trailing blank") << "Edit8"
                                    << "2 ";
    QTest::newRow("beyond 32 bits") << "Edit11"
                                    << "2147483648";
    QTest::newRow("multiplier") << "Edit12"
                                << "x";
}

void TestMolarMassWindow::badCountChangesNothing()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    compute(DefaultFormula);
    const QStringList before = memoLines();
    Type(m_form, box, text);
    // A later bad box is not the one reported: the boxes are read in order.
    if (box != QStringLiteral("Edit12"))
        Type(m_form, QStringLiteral("Edit12"), QStringLiteral("later"));

    MessageLog log;
    Click(m_form, QStringLiteral("Button2"));
    QCOMPARE(log.messages.size(), 1);
    QCOMPARE(log.messages[0].text, QStringLiteral("'%1' is not a valid integer value.").arg(text));
    QCOMPARE(log.messages[0].icon, QMessageBox::Critical);
    QCOMPARE(log.messages[0].title, QStringLiteral("Tavorine  1.3"));
    // Even with the last box, the multiplier, at fault, no partial line may appear: the counts
    // have to be read before anything is written.
    QCOMPARE(memoLines(), before);
    QCOMPARE(TextOf(m_form, QStringLiteral("Edit9")), QStringLiteral("249.6"));
}

void TestMolarMassWindow::unknownSymbolsAreReported()
{
    QStringList formula = DefaultFormula;
    // Symbols must match exactly: a leading blank, allowed in a count, makes this one unknown, and
    // so does a small c.
    formula[0] = QStringLiteral(" Cu");
    formula[6] = QStringLiteral("cu");
    formula[8] = QStringLiteral("Xx");
    MessageLog log;
    const QStringList lines = compute(formula);
    QCOMPARE(log.texts(), QStringList({QStringLiteral("élément inconnu :  Cu"),
                                       QStringLiteral("élément inconnu : cu"),
                                       QStringLiteral("élément inconnu : Xx")}));
    for (const ShownMessage &message : log.messages) {
        QCOMPARE(message.icon, QMessageBox::NoIcon);
        QCOMPARE(message.title, QStringLiteral("Tavorine  1.3"));
    }
    // An unknown symbol drops its pair and the rest goes on: S and the first O remain, 32.1 + 64 =
    // 96.1.
    QCOMPARE(lines, DefaultPartials.mid(1, 2) + ExpectedClosingLines("96.1"));
}

void TestMolarMassWindow::groupedCountOverflowFailsOnlyItsPair()
{
    QStringList formula = DefaultFormula;
    // Fits a 32-bit integer when read, but not once multiplied: 5 × 1000000000 = 5000000000 is
    // beyond 2147483647.
    formula[7] = QStringLiteral("1000000000");
    MessageLog log;
    const QStringList lines = compute(formula);
    QCOMPARE(log.messages.size(), 1);
    QCOMPARE(log.messages[0].text, QStringLiteral("attention erreur"));
    QCOMPARE(log.messages[0].icon, QMessageBox::NoIcon);
    QStringList partials = DefaultPartials;
    // Only the H line goes; the second O is still computed, so the total is 249.6 - 10 = 239.6.
    partials.removeAt(3);
    QCOMPARE(lines, partials + ExpectedClosingLines("239.6"));
}

void TestMolarMassWindow::writesTheSeparatorInForce()
{
    SetDecimalSeparator(u',');
    const QStringList lines = compute(DefaultFormula);
    QCOMPARE(lines.first(), Prefix + "Cu}X 1=63,5");
    QCOMPARE(TextOf(m_form, QStringLiteral("Edit9")), QStringLiteral("249,6"));
}

void TestMolarMassWindow::programLinesAreNeverCut()
{
    compute(DefaultFormula);
    // compute() has made the first account; nine more clicks make ten of ten lines each, five
    // products and five closing lines, enough to pass the 1000 characters at which typing stops.
    for (int i = 1; i < 10; ++i)
        Click(m_form, QStringLiteral("Button2"));
    const QStringList lines = memoLines();
    QVERIFY(m_memo->toPlainText().size() > 1000);
    QCOMPARE(lines.size(), ResetLines.size() + 10 * 10);
    QCOMPARE(lines.mid(lines.size() - 10), DefaultPartials + ExpectedClosingLines("249.6"));
}

void TestMolarMassWindow::typingIsLimited()
{
    Click(m_form, QStringLiteral("Button1"));
    // A read-only memo ignores typed text, so the flag is lifted for this test and put back at the
    // end because the window is shared.
    m_memo->setReadOnly(false);
    m_memo->moveCursor(QTextCursor::End);
    // The limit covers the whole text: the reset lines already take up some of the 1000
    // characters, so the last typed ones are refused and the lines in front stay intact.
    QTest::keyClicks(m_memo, QString(1000, u'x'));
    QCOMPARE(m_memo->toPlainText().size(), 1000);
    QVERIFY(m_memo->toPlainText().startsWith(ResetLines.join(u'\n')));
    m_memo->setReadOnly(true);
}

void TestMolarMassWindow::aboutAndQuit()
{
    QWidget *about = nullptr;
    // exec() returns once the window is hidden, so Button3 ends the outer call; the about window
    // is opened and done with first, nested inside it.
    QWidget *opened = OpenModal([] { Windows().molarMass->exec(); },
                                [&](QWidget *window) {
                                    about = OpenModal([&] { Click(window, "Button4"); });
                                    Click(window, QStringLiteral("Button3"));
                                    QVERIFY(!window->isVisible());
                                });
    QCOMPARE(opened, m_form);
    QVERIFY(about);
    QCOMPARE(about->objectName(), QStringLiteral("Form5"));
}

QTEST_MAIN(TestMolarMassWindow)
#include "test_molarmasswindow.moc"
