/*
 * Exercises the calculator's widget helpers one at a time, without a whole calculator around them:
 * lines written to a memo, a pair of result boxes, a group that checks a number of significant
 * digits, and a help box that can fill its window. Each test builds its own widgets, calls the
 * helper, then reads the state back through Qt's own getters. The decimal separator is shared by
 * the whole process, so it is set again before each test.
 */
#include "guitest.h"

#include "calculator/accountmemo.h"
#include "calculator/digitgroup.h"
#include "calculator/helppanel.h"
#include "calculator/resultpair.h"
#include "numbers/numbers.h"
#include "runtime/runtimeerror.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace TestSupport;

class TestCalculatorPieces : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void linesKeepLeadingAndTrailingEmptyLines();
    void resultPairStartsAtZeroWithHints();
    void resultPairShowsBothNotations();
    void digitGroupChecksItsEntries();
    void helpPanelFillsAndRestores();
};

void TestCalculatorPieces::init()
{
    // Qt Test calls init before each test function. The expected texts below, such as "0.00499",
    // hold only under the point.
    SetDecimalSeparator(u'.');
}

void TestCalculatorPieces::linesKeepLeadingAndTrailingEmptyLines()
{
    QPlainTextEdit memo;
    memo.setPlainText(QStringLiteral("old"));
    // Joined by line feeds these lines are "\naide\n". Splitting the memo's text gives the same
    // three back only if both empty ends survive and "old" has been replaced, not added to.
    const QStringList lines = {QString(), QStringLiteral("aide"), QString()};
    WriteLines(&memo, lines);
    QCOMPARE(memo.toPlainText().split(u'\n'), lines);
    QCOMPARE(memo.document()->blockCount(), 3);
    QCOMPARE(Underscores(3), QStringLiteral("___"));
}

void TestCalculatorPieces::resultPairStartsAtZeroWithHints()
{
    QWidget parent;
    const ResultPair pair = NewResultPair(
        &parent, {"EditS", {1, 2, 30, 40}, "EditD", {5, 6, 70, 80}, WritingHints()}, {19, true});
    // Finding the same pointers by name under the parent shows both that the names were set and
    // that the boxes were built inside that parent.
    QCOMPARE(parent.findChild<QLineEdit *>(QStringLiteral("EditS")), pair.scientific);
    QCOMPARE(parent.findChild<QLineEdit *>(QStringLiteral("EditD")), pair.decimal);
    QCOMPARE(pair.scientific->text(), QStringLiteral("0"));
    QCOMPARE(pair.decimal->text(), QStringLiteral("0"));
    QCOMPARE(pair.scientific->geometry(), QRect(1, 2, 30, 40));
    QCOMPARE(pair.decimal->geometry(), QRect(5, 6, 70, 80));
    QCOMPARE(pair.scientific->toolTip(),
             QStringLiteral("AFFICHE le résultat en ECRITURE SCIENTIFIQUE NORMALISEE"));
    QCOMPARE(pair.decimal->toolTip(),
             QStringLiteral("AFFICHE le résultat en notation DECIMALE si possible"));
    // The {19, true} passed above is the pixel size and the bold flag.
    QVERIFY(pair.decimal->font().bold());
    QCOMPARE(pair.decimal->font().pixelSize(), 19);
}

void TestCalculatorPieces::resultPairShowsBothNotations()
{
    QWidget parent;
    const ResultPair pair = NewResultPair(&parent, {"S", {}, "D", {}, NotationHints()}, FontSpec());
    // At three digits 0.0049875 rounds to 4.99E-03, and the decimal box shows the same three
    // digits as 0.00499.
    ShowResultPair(0.0049875, 3, pair.scientific, pair.decimal);
    QCOMPARE(pair.scientific->text(), QStringLiteral("4.99E-03"));
    QCOMPARE(pair.decimal->text(), QStringLiteral("0.00499"));
    // No decimal form: the decimal box is emptied, not left as it was.
    ShowResultPair(5000, 1, pair.scientific, pair.decimal);
    QCOMPARE(pair.scientific->text(), QStringLiteral("5E+3"));
    QCOMPARE(pair.decimal->text(), QString());
}

void TestCalculatorPieces::digitGroupChecksItsEntries()
{
    QWidget window;
    // These boxes live on the stack but have window as parent. They must be declared after it, so
    // that they are destroyed first and leave its child list; otherwise window would delete them
    // itself.
    QLineEdit first(QStringLiteral("0.050"), &window), second(QStringLiteral("250"), &window);
    const DigitGroup group = NewDigitGroup(&window,
                                           {
                                               .groupName = "GroupBox9",
                                               .caption = QStringLiteral("choisir"),
                                               .groupPlace = {1, 2, 300, 70},
                                               .groupFont = {},
                                               .groupHint = QStringLiteral("group hint"),
                                               .spinName = "SpinEdit9",
                                               .spinPlace = {200, 20, 100, 30},
                                               .spinHint = QStringLiteral("spin hint"),
                                               .buttonName = "Button9",
                                               .buttonPlace = {10, 20, 150, 25},
                                               .buttonFont = {16, true},
                                           },
                                           {&second, &first});
    QCOMPARE(group.check->text(), QStringLiteral("vérifier "));
    QCOMPARE(group.check->parentWidget(), group.group);
    QCOMPARE(group.digits->parentWidget(), group.group);
    QCOMPARE(group.digits->objectName(), QStringLiteral("SpinEdit9"));
    QCOMPARE(group.digits->toolTip(), QStringLiteral("spin hint"));
    QCOMPARE(group.group->toolTip(), QStringLiteral("group hint"));
    // The spin box starts at 1 before anyone chooses.
    QCOMPARE(ChosenDigits(group), 1);

    MessageLog log;
    // 0.050 has two significant digits, as its leading zeros do not count, and the entry with the
    // fewest decides. Choosing 3 is therefore told as incorrect, with 2 as the answer.
    group.digits->setValue(3);
    VerifyDigits(group);
    QCOMPARE(log.texts(),
             QStringList{QStringLiteral("le  Nombre de chiffres significatifs choisi est  "
                                        "INCORRECT. c' est  : 2")});
    // The check also corrects the spin box, from 3 to 2.
    QCOMPARE(ChosenDigits(group), 2);
}

void TestCalculatorPieces::helpPanelFillsAndRestores()
{
    QWidget window;
    window.resize(900, 700);
    auto *box = new QGroupBox(&window);
    // This place differs on purpose from restoredBox below, so the test can tell that restore uses
    // the described place and not the one the box had before.
    box->setGeometry(16, 448, 721, 121);
    auto *memo = new QPlainTextEdit(box);
    memo->setGeometry(32, 56, 649, 49);
    memo->setPlainText(QStringLiteral("texte"));
    auto *hidden = new QPushButton(&window);
    auto *above = new QPushButton(&window);
    HelpPanel panel(&window, {.box = box,
                              .memo = memo,
                              .restoredBox = {8, 484, 737, 89},
                              .restoredMemo = {32, 56, 649, 49},
                              .hiddenWhileEnlarged = {hidden},
                              .raiseWhenEnlarged = true});
    // Qt delays the resize event of a hidden widget until it is shown, so the window has to be
    // visible for the box to follow it.
    window.show();

    panel.enlarge();
    // A second call while enlarged must change nothing.
    panel.enlarge();
    QVERIFY(panel.isEnlarged());
    QCOMPARE(box->geometry(), window.rect());
    QCOMPARE(memo->geometry(), QRect(32, 56, 750, 500));
    QVERIFY(hidden->isHidden());
    // Qt keeps child widgets in stacking order, the topmost last. The button named above was
    // created after the box, so the box comes last only if it was raised.
    QCOMPARE(window.children().indexOf(box), window.children().size() - 1);
    QVERIFY(!above->isHidden());
    window.resize(1000, 800);
    // The resize may reach the box a little later, so the comparison is retried until it holds or
    // times out.
    QTRY_COMPARE(box->geometry(), QRect(0, 0, 1000, 800));

    panel.restore();
    QVERIFY(!panel.isEnlarged());
    QCOMPARE(box->geometry(), QRect(8, 484, 737, 89));
    QCOMPARE(memo->geometry(), QRect(32, 56, 649, 49));
    QVERIFY(!hidden->isHidden());
    // Restored, it no longer follows the window.
    window.resize(950, 750);
    // Pending resize events are handled first; without this the box could seem to stay put only
    // because nothing had arrived yet.
    QCoreApplication::processEvents();
    QCOMPARE(box->geometry(), QRect(8, 484, 737, 89));
    QCOMPARE(memo->toPlainText(), QStringLiteral("texte"));
}

QTEST_MAIN(TestCalculatorPieces)
#include "test_calculator_pieces.moc"
