// The formula typed on one line in the molar mass window: where it stands, what it computes,
// how it fills the row, and that a mistake changes nothing.
#include "guitest.h"
#include "molarmasslines.h"

#include "numbers/numbers.h"
#include "runtime/form.h"
#include "runtime/windowscroller.h"
#include "runtime/zoom.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace TestSupport;

namespace {

// Object names of the controls checked against the rest of the window at each zoom level.
const QStringList NewControls = {"formulaLabel", "formulaEdit", "formulaButton"};

} // namespace

// Drives one program window that all the tests share. init() clicks the reset button before each
// test function and each table row, so a test starts from the reset state and not from what the
// previous one left.
class TestTypedFormula : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void controls();
    void fitsTheRow_data();
    void fitsTheRow();
    void doesNotFitTheRow();
    void enterComputesToo();
    void mistakesChangeNothing_data();
    void mistakesChangeNothing();
    void resetEmptiesTheFormula();
    void standsInFreeSpaceAtEveryZoom();

private:
    QStringList rowTexts() const;
    // An empty memo still counts as one line here, because splitting an empty text gives a list
    // with one empty string.
    QStringList memoLines() const { return m_memo->toPlainText().split(u'\n'); }
    // Types the formula and clicks "calculer"; gives the lines appended to the memo.
    QStringList computeFormula(const QString &typed);

    // Both pointers are looked up once in initTestCase() and belong to the program's window, not
    // to this class.
    QWidget *m_form = nullptr;
    QPlainTextEdit *m_memo = nullptr;
};

void TestTypedFormula::initTestCase()
{
    StartProgram();
    m_form = TopLevel(QStringLiteral("Form1"));
    // A failure here ends initTestCase(), and Qt Test then skips the test functions, so none of
    // them runs with a null window.
    QVERIFY(m_form);
    m_memo = Control<QPlainTextEdit>(m_form, QStringLiteral("Memo1"));
}

void TestTypedFormula::init()
{
    // The separator is set as well as the reset, because the expected totals are written with the
    // point.
    SetDecimalSeparator(u'.');
    Click(m_form, QStringLiteral("Button1"));
}

QStringList TestTypedFormula::rowTexts() const
{
    QStringList texts;
    for (const QString &box : FormulaBoxes)
        texts << TextOf(m_form, box);
    return texts;
}

// The number of lines before the click is the index of the first new one, so mid() returns what
// was appended. This needs a memo that already holds text and a calculation that leaves the
// earlier lines in place. When nothing is appended the list is empty.
QStringList TestTypedFormula::computeFormula(const QString &typed)
{
    const qsizetype before = memoLines().size();
    Type(m_form, QStringLiteral("formulaEdit"), typed);
    Click(m_form, QStringLiteral("formulaButton"));
    return memoLines().mid(before);
}

void TestTypedFormula::controls()
{
    auto *label = Control<QLabel>(m_form, QStringLiteral("formulaLabel"));
    auto *edit = Control<QLineEdit>(m_form, QStringLiteral("formulaEdit"));
    auto *button = Control<QPushButton>(m_form, QStringLiteral("formulaButton"));
    // QVERIFY leaves the function if a pointer is null, so the lines below can use all three.
    QVERIFY(label && edit && button);
    QCOMPARE(label->text(), QStringLiteral("formule :"));
    // The buddy ties the label to the entry, so a label shortcut or a screen reader leads to the
    // right control.
    QCOMPARE(label->buddy(), edit);
    QCOMPARE(edit->placeholderText(), QStringLiteral("CuSO4,5H2O"));
    QVERIFY(edit->toolTip().contains(QStringLiteral("CuSO4,5H2O")));
    QCOMPARE(button->text(), QStringLiteral("calculer"));
    QVERIFY(!button->toolTip().isEmpty());
    QCOMPARE(edit->accessibleName(), QStringLiteral("formule"));
    QCOMPARE(button->accessibleName(), QStringLiteral("calculer la masse molaire de la formule"));
}

void TestTypedFormula::fitsTheRow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("total");

    // A row is five pairs of symbol and count followed by one multiplier. The multiplier applies
    // to the last two pairs, so the 5 water molecules are H 2, O 1 and a final 5.
    QTest::newRow("hydrate") << "CuSO4,5H2O"
                             << QStringList{"Cu", "1", "S", "1", "O", "4", "H", "2", "O", "1", "5"}
                             << "249.6";
    // Unused pairs hold an empty symbol and a count of 0, and the multiplier is 1 when there is no
    // group.
    QTest::newRow("two elements") << "NaCl" << QStringList{"Na", "1", "Cl", "1", "", "0",
                                                           "",   "0", "",   "0", "1"}
                                  << "58.5";
    // The group goes to the last two pairs even when the pairs before them are free, since those
    // two are the ones multiplied.
    QTest::newRow("group in the brackets")
        << "Ca(OH)2" << QStringList{"Ca", "1", "", "0", "", "0", "O", "1", "H", "1", "2"} << "74.1";
    QTest::newRow("group with counts")
        << "Fe2(SO4)3" << QStringList{"Fe", "2", "", "0", "", "0", "S", "1", "O", "4", "3"}
        << "399.9";
    // O stands twice, as 4 and as 1, and the two are not merged: the row follows the order typed.
    QTest::newRow("element twice, no group")
        << "CuSO4H2O" << QStringList{"Cu", "1", "S", "1", "O", "4", "H", "2", "O", "1", "1"}
        << "177.6";
    // With H counted as 1 and Cl as 35.5 the sum is 1000034.5, which six significant digits turn
    // into 1.00003E6.
    QTest::newRow("seven digits") << "H999999Cl" << QStringList{"H", "999999", "Cl", "1", "", "0",
                                                                "",  "0",      "",   "0", "1"}
                                  << "1.00003E6";
}

// A formula that fits the row is shown in it, and "VALIDER" on that row gives the same total.
void TestTypedFormula::fitsTheRow()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, row);
    QFETCH(QString, total);

    // The log is set up before the click so that a message shown during the calculation is caught;
    // an empty list then means there was none.
    MessageLog log;
    const QStringList lines = computeFormula(typed);
    QCOMPARE(log.texts(), QStringList());
    QCOMPARE(rowTexts(), row);
    QCOMPARE(TextOf(m_form, QStringLiteral("Edit9")), total);
    QCOMPARE(lines.first(), QStringLiteral(" formule tapée : ") + typed);
    // The account of each element stands between the first line and the last five, and its length
    // depends on the formula, so the closing lines are taken from the end.
    QCOMPARE(lines.mid(lines.size() - 5), ExpectedClosingLines(total));

    // The result box is emptied first, so the total read below has to come from the second
    // calculation and cannot be left over from the first.
    Type(m_form, QStringLiteral("Edit9"), QString());
    Click(m_form, QStringLiteral("Button2"));
    QCOMPARE(log.texts(), QStringList());
    QCOMPARE(TextOf(m_form, QStringLiteral("Edit9")), total);
    QCOMPARE(memoLines().mid(memoLines().size() - 5), ExpectedClosingLines(total));
}

// A formula the row cannot hold gives its total and account, and leaves the row as it was.
void TestTypedFormula::doesNotFitTheRow()
{
    // The formula has two multiplied parts, (SO4)3 and 18H2O, while the row has a single
    // multiplier.
    const QStringList row = rowTexts();
    MessageLog log;
    const QStringList lines = computeFormula(QStringLiteral("Al2(SO4)3·18H2O"));
    QCOMPARE(log.texts(), QStringList());
    // The account has one line for each element, in the order of first appearance, with its counts
    // added over the whole formula. O comes from both parts: 4 times 3 plus 18 gives 30, so 480 of
    // 666.3, or 72.0 %.
    QCOMPARE(lines,
             QStringList({" formule tapée : Al2(SO4)3·18H2O", Prefix + "Al}X 2=54 soit 8.1 % de M",
                          Prefix + "S}  X 3=96.3 soit 14.5 % de M",
                          Prefix + "O}  X 30=480 soit 72.0 % de M",
                          Prefix + "H}  X 36=36 soit 5.4 % de M"})
                 + ExpectedClosingLines("666.3"));
    QCOMPARE(TextOf(m_form, QStringLiteral("Edit9")), QStringLiteral("666.3"));
    QCOMPARE(rowTexts(), row);
}

// Enter in the entry computes, once, as the button does.
void TestTypedFormula::enterComputesToo()
{
    const qsizetype before = memoLines().size();
    auto *edit = Control<QLineEdit>(m_form, QStringLiteral("formulaEdit"));
    Type(m_form, QStringLiteral("formulaEdit"), QStringLiteral("K4[Fe(CN)6]"));
    MessageLog log;
    // The key goes straight to the entry and the button is not clicked, so the result can come
    // from Enter alone.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(log.texts(), QStringList());
    QCOMPARE(TextOf(m_form, QStringLiteral("Edit9")), QStringLiteral("368.2"));
    const QStringList lines = memoLines().mid(before);
    // One line repeats the formula, four are for K, Fe, C and N, and five close the account. A
    // second calculation from the same key press would add lines and break this count.
    QCOMPARE(lines.size(), 1 + 4 + 5);
    QCOMPARE(lines.first(), QStringLiteral(" formule tapée : K4[Fe(CN)6]"));
}

void TestTypedFormula::mistakesChangeNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("cursor");
    // The message counts characters from 1 and the cursor from 0, so character 5 goes with cursor
    // 4, just before the X.
    QTest::newRow("unknown symbol") << "CuSOXx4"
                                    << "élément inconnu : Xx (caractère 5)" << 4;
    // The position is that of the opening bracket left without a partner, not the end of the text
    // where the lack is noticed.
    QTest::newRow("bracket not closed") << "K4[Fe(CN)6"
                                        << "crochet non fermé (caractère 3)" << 2;
    QTest::newRow("count of zero") << "H0"
                                   << "nombre nul : 0 (caractère 2)" << 1;
    QTest::newRow("charge") << "SO4^2-"
                            << "charge non acceptée : ^ (caractère 4)" << 3;
    QTest::newRow("coefficient alone") << "CuSO4,5"
                                       << "coefficient suivi de rien : 5 (caractère 7)" << 6;
    // Each number is accepted alone, but their product is 10 to the power 10. The position is that
    // of the second factor, which starts at character 10.
    QTest::newRow("too large") << "(H100000)100000"
                               << "produit des nombres trop grand (caractère 10)" << 9;
    // There is no character to point at, so the message gives no position and the cursor is at 0.
    QTest::newRow("empty") << ""
                           << "formule vide : tapez par exemple CuSO4,5H2O" << 0;
}

// A mistake is named in the plain message box, with where it is; the row, the result and the
// account keep what they held, and the cursor waits before the character that is wrong.
void TestTypedFormula::mistakesChangeNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, cursor);

    // A valid formula first puts known contents in the row, the result and the memo, so that a
    // mistake has something it could wrongly erase.
    computeFormula(QStringLiteral("Ca(OH)2"));
    // This edit follows the calculation and precedes the copy of the row, so what has to survive
    // is the last state of the boxes and not simply what the formula put there.
    Type(m_form, QStringLiteral("Edit2"), QStringLiteral("3"));
    const QStringList row = rowTexts();
    const QString memo = m_memo->toPlainText();

    // Created after the valid calculation, so the log holds the message of the mistake and nothing
    // earlier.
    MessageLog log;
    computeFormula(typed);
    QCOMPARE(log.texts(), QStringList{message});
    QCOMPARE(log.messages.constFirst().icon, QMessageBox::NoIcon);
    QCOMPARE(log.messages.constFirst().title, QStringLiteral("Tavorine  1.3"));
    QCOMPARE(rowTexts(), row);
    QCOMPARE(TextOf(m_form, QStringLiteral("Edit9")), QStringLiteral("74.1"));
    // The whole text is compared, so even the line that repeats the typed formula must be missing
    // after a mistake.
    QCOMPARE(m_memo->toPlainText(), memo);
    QCOMPARE(TextOf(m_form, QStringLiteral("formulaEdit")), typed);
    QCOMPARE(Control<QLineEdit>(m_form, QStringLiteral("formulaEdit"))->cursorPosition(), cursor);
}

void TestTypedFormula::resetEmptiesTheFormula()
{
    // Fills the entry through a real calculation, since it would prove nothing to reset an entry
    // that init() has already emptied.
    computeFormula(QStringLiteral("NaCl"));
    Click(m_form, QStringLiteral("Button1"));
    QCOMPARE(TextOf(m_form, QStringLiteral("formulaEdit")), QString());
}

// The label, the entry and the button stand inside the window's drawn surface and cover no
// control of the design, nor each other, at the drawn size and at every zoom level; the label's
// text stays whole.
void TestTypedFormula::standsInFreeSpaceAtEveryZoom()
{
    const QSize designSize = qobject_cast<Form *>(m_form)->designSize();
    const auto *label = Control<QLabel>(m_form, QStringLiteral("formulaLabel"));
    for (const int level : ZoomLevels()) {
        SetZoomPercent(level);
        // Font and width are both read after the zoom is set, as rounding at one level can cut a
        // text that fits at another.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(QStringLiteral("label cut at %1 %").arg(level)));
        // The surface starts at (0, 0) because geometry() is relative to the parent. Zoomed() is
        // called inside the loop so that the size follows the level just set.
        const QRect surface(QPoint(), Zoomed(designSize));
        for (const QString &name : NewControls) {
            const QWidget *added = Control(m_form, name);
            QVERIFY2(surface.contains(added->geometry()),
                     qPrintable(QStringLiteral("%1 outside at %2 %").arg(name).arg(level)));
            // children() gives direct children, so a control nested in another is represented by
            // its container. The other new controls are in this list too, which covers overlaps
            // among the three.
            for (const QObject *object : m_form->children()) {
                // Children that are not widgets give a null pointer here and are passed over, as
                // are separate windows such as dialogs.
                const auto *other = qobject_cast<const QWidget *>(object);
                // The window's own scroll bars, on a screen smaller than the window, are no
                // control of its design.
                if (!other || other == added || other->isWindow() || WindowScroller::IsPart(other))
                    continue;
                // Rectangles that merely touch share no pixel and do not intersect, so neighbours
                // may stand edge to edge.
                QVERIFY2(!added->geometry().intersects(other->geometry()),
                         qPrintable(QStringLiteral("%1 covers %2 at %3 %")
                                        .arg(name, other->objectName())
                                        .arg(level)));
            }
        }
    }
    // The window is shared with the other tests, so the zoom goes back to its normal level at the
    // end.
    ResetZoom();
}

QTEST_MAIN(TestTypedFormula)
#include "test_typedformula.moc"
