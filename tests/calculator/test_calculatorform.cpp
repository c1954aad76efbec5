/*
 * Runs CalculatorForm from end to end on a small invented description. Fake lists the widgets, the
 * reset values, the formula and the account; FakeWindow builds the form from it in a dialog. On
 * compute the typed texts go to Divide, what it writes goes to the result boxes, and the lines
 * made by Account go to the memo. The tests type, compute or click, then compare those boxes and
 * the memo, for good entries as well as for errors, refusals and resets.
 */
#include "guitest.h"

#include "calculator/calculatorform.h"
#include "numbers/numbers.h"
#include "runtime/checkedmath.h"
#include "runtime/runtimeerror.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// A calculator of two entries, q = b / a, that refuses a = 13 and fails on a = 0.
enum Entry
{
    // The enumerators are the keys that tie a described row to its box in the form and to its text
    // in a Computation.
    A,
    B,
};

enum Result
{
    Q,
};

// Computes q from the typed texts. It signals trouble by throwing, and writes its result last, so
// a throw leaves nothing written.
void Divide(Computation &c)
{
    // b is read first: its error is the one told when both texts are wrong.
    const double b = c.value(B);
    // A value of 13 reads well as a number but is turned down by a Refusal. The form handles that
    // itself, by telling both texts and resetting, whereas a RuntimeError passes through compute
    // to its caller.
    const double a = c.value(A);
    if (a == 13)
        throw Refusal{u"refusé"_s, u"recommencez"_s};
    // CheckedDivide raises a RuntimeError when a is 0, where a plain floating point division would
    // give an infinity or a NaN.
    c.write(Q, CheckedDivide(b, a));
}

// Builds the memo's lines: both entries as typed, the number of digits, then the two notations of
// q. It must run after the formula, since it reads what Divide wrote. For a = 3, b = 5 and three
// digits the lines are a=3, b=5, 3, 1.67E+00 and 1.67.
QStringList Account(const Computation &c)
{
    return {u"a="_s + c.typed(A), u"b="_s + c.typed(B), QString::number(c.digits()),
            c.written(Q).scientific, c.written(Q).decimal};
}

// Describes one entry: its label, its box and the unit to the right. checkRank sets its turn when
// the entries are checked, and rank sets how high its box is stacked; neither depends on the order
// of description.
EntryRow Row(Entry key, const char *labelName, const char *boxName, int top, int checkRank,
             int rank)
{
    return {
        .key = key,
        .label = {labelName, u"entrée"_s, {10, top}},
        .boxName = boxName,
        .boxPlace = {100, top, 80, 24},
        .boxLayer = {rank},
        .units = {LabelPiece{"", u"L"_s, {190, top}}},
        .checkRank = checkRank,
    };
}

// Describes the whole calculator. A comes before B but has the higher ranks, 2 and 2 against 1 and
// 1, so the tests can tell check order and stacking apart from the order of description, which Tab
// follows.
CalculatorSpec Fake(bool withHelp)
{
    CalculatorSpec design{
        .pieces =
            {
                ButtonPiece{Action::Reset, "Reset", u"nouveau"_s, {10, 0, 80, 24}},
                Row(A, "LabelA", "EditA", 30, 2, 2),
                Row(B, "LabelB", "EditB", 60, 1, 1),
                DigitPiece{{
                    .groupName = "Digits",
                    .caption = u"N"_s,
                    .groupPlace = {10, 90, 300, 60},
                    .groupFont = {},
                    .groupHint = {},
                    .spinName = "Spin",
                    .spinPlace = {200, 20, 60, 24},
                    .spinHint = {},
                    .buttonName = "Check",
                    .buttonPlace = {10, 20, 100, 24},
                    .buttonFont = {},
                }},
                ButtonPiece{Action::Compute, "Compute", u"valider"_s, {320, 90, 80, 24}},
                ResultGroupPiece{
                    .name = "Results",
                    .caption = u"q"_s,
                    .place = {10, 160, 300, 80},
                    .results = {{Q,
                                 {"EditQS",
                                  {10, 20, 120, 24},
                                  "EditQD",
                                  {10, 50, 120, 24},
                                  NotationHints()},
                                 u"quotient"_s}},
                },
            },
        .resetText = u"0"_s,
        .resetDigits = true,
        .resetLines = {QString(), u"aide"_s},
        .formula = Divide,
        .account = Account,
    };
    // The help strip is what brings a memo. Without it form->memo() is null until one is lent.
    if (withHelp) {
        design.pieces << HelpStripPiece{
            .name = "Help",
            .caption = u"aide"_s,
            .place = {10, 250, 300, 80},
            .layer = {3, false},
            .show = {"Show", u"Afficher l'aide"_s, {10, 20, 100, 24}},
            .hide = {"Hide", u"Quitter l'aide"_s, {150, 20, 100, 24}},
            .newMemo =
                [](QWidget *box) {
                    // The memo is created by a callback because its parent, the help box, does not
                    // exist yet when the description is written.
                    return NewMemo(box, "Memo", {10, 50, 280, 24});
                },
            .startLines = {u"bienvenue"_s},
            .restoredBox = {10, 250, 300, 80},
            .restoredMemo = {10, 50, 280, 24},
        };
    }
    return design;
}

// A window holding the fake calculator.
struct FakeWindow
{
    explicit FakeWindow(bool withHelp = true)
        : form(new CalculatorForm(&window, &window, Fake(withHelp)))
    {}

    // The name must be that of an existing line edit, as the result of findChild is used without a
    // test.
    QString text(const char *name) const
    {
        return window.findChild<QLineEdit *>(QString::fromLatin1(name))->text();
    }
    void type(const QString &a, const QString &b)
    {
        form->entry(A)->setText(a);
        form->entry(B)->setText(b);
    }
    // The texts of the result boxes, then the memo's.
    QStringList shown() const
    {
        // With no memo the third text is empty, so the list keeps its three places.
        return {text("EditQS"), text("EditQD"),
                form->memo() ? form->memo()->toPlainText() : QString()};
    }
    void setDigits(int n) { window.findChild<QSpinBox *>(u"Spin"_s)->setValue(n); }

    // Members are built in the order declared, so window must stay before form, whose constructor
    // receives its address.
    QDialog window;
    CalculatorForm *form;
};

} // namespace

class TestCalculatorForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void buildsTheDescribedPieces();
    void computeWritesResultsThenAccount_data();
    void computeWritesResultsThenAccount();
    void anErrorChangesNothing_data();
    void anErrorChangesNothing();
    void aRefusalTellsResetsAndAsksAgain();
    void checkFollowsTheCheckOrder();
    void resetClearsEverything();
    void aLentMemoTakesTheAccount();
    void piecesAreStackedByLayer();
};

void TestCalculatorForm::init()
{
    // The separator is shared by the process, and the expected texts use the point.
    SetDecimalSeparator(u'.');
}

void TestCalculatorForm::buildsTheDescribedPieces()
{
    FakeWindow fake;
    QLineEdit *a = fake.form->entry(A);
    QCOMPARE(a->objectName(), u"EditA"_s);
    QCOMPARE(a->text(), u"0"_s);
    // The accessible name joins the label's text and the unit: "entrée", then "en L".
    QCOMPARE(a->accessibleName(), u"entrée, en L"_s);
    QCOMPARE(fake.window.findChild<QLabel *>(u"LabelA"_s)->buddy(), a);
    QCOMPARE(fake.form->result(Q).scientific->objectName(), u"EditQS"_s);
    QCOMPARE(fake.form->result(Q).decimal->accessibleName(), u"quotient, notation décimale"_s);
    QCOMPARE(fake.form->result(Q).scientific->parentWidget()->objectName(), u"Results"_s);
    QCOMPARE(fake.form->memo()->toPlainText(), u"bienvenue"_s);
    // Tab goes through the pieces in the order they are described.
    QWidget *control = fake.window.findChild<QPushButton *>(u"Reset"_s);
    QStringList chain;
    // Nine steps, one for each name in the expected chain.
    for (int i = 0; i < 9; ++i) {
        chain << control->objectName();
        control = control->nextInFocusChain();
        // Skips what Tab does not stop at or what has no name, and the line edit Qt puts inside a
        // spin box, which would otherwise appear as a control of its own.
        while (control->focusPolicy() == Qt::NoFocus || control->objectName().isEmpty()
               || control->objectName() == u"qt_spinbox_lineedit"_s)
            control = control->nextInFocusChain();
    }
    // In the digit group the button comes before the spin box, although the description names the
    // spin box first.
    QCOMPARE(chain, QStringList({u"Reset"_s, u"EditA"_s, u"EditB"_s, u"Check"_s, u"Spin"_s,
                                 u"Compute"_s, u"EditQS"_s, u"EditQD"_s, u"Show"_s}));
}

void TestCalculatorForm::computeWritesResultsThenAccount_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("shown");
    // 5 / 3 = 1.666... is rounded to 1.67 at three digits and to 2 at one. With a single digit the
    // mantissa has no separator and the exponent has one figure, E+0 instead of E+00.
    QTest::newRow("three digits") << 3
                                  << QStringList({u"1.67E+00"_s, u"1.67"_s,
                                                  u"a=3\nb=5\n3\n1.67E+00\n1.67"_s});
    QTest::newRow("one digit, no separator")
        << 1 << QStringList({u"2E+0"_s, u"2"_s, u"a=3\nb=5\n1\n2E+0\n2"_s});
}

void TestCalculatorForm::computeWritesResultsThenAccount()
{
    QFETCH(int, digits);
    QFETCH(QStringList, shown);
    FakeWindow fake;
    fake.type(u"3"_s, u"5"_s);
    fake.setDigits(digits);
    fake.form->compute();
    QCOMPARE(fake.shown(), shown);
}

void TestCalculatorForm::anErrorChangesNothing_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("message");
    // The formula reads b first.
    QTest::newRow("both wrong, b told")
        << u"x"_s << u"y"_s << u"'y' is not a valid floating point value"_s;
    QTest::newRow("a wrong") << u"x"_s << u"1"_s << u"'x' is not a valid floating point value"_s;
    // Both texts are valid numbers here, so the error comes from the division and not from reading
    // the entries.
    QTest::newRow("division by zero") << u"0"_s << u"1"_s << u"Floating point division by zero"_s;
}

void TestCalculatorForm::anErrorChangesNothing()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, message);
    FakeWindow fake;
    fake.type(u"4"_s, u"2"_s);
    fake.form->compute();
    // A good calculation, 2 / 4, has filled the boxes and the memo first. Comparing with the
    // starting state could not show that old results survive an error.
    const QStringList before = fake.shown();
    fake.type(a, b);
    try {
        // The error must reach the caller; if compute returned normally, QFAIL would end the test
        // here.
        fake.form->compute();
        QFAIL("no error raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.message(), message);
    }
    QCOMPARE(fake.shown(), before);
    // The wrong text stays in its box, where the user can correct it.
    QCOMPARE(fake.text("EditA"), a);
}

void TestCalculatorForm::aRefusalTellsResetsAndAsksAgain()
{
    FakeWindow fake;
    fake.type(u"4"_s, u"2"_s);
    fake.form->compute();
    fake.type(u"13"_s, u"2"_s);
    {
        // The log covers only the refused calculation. Both texts of the Refusal are told, in the
        // order Divide gave them, and no exception leaves compute.
        MessageLog log;
        fake.form->compute();
        QCOMPARE(log.texts(), QStringList({u"refusé"_s, u"recommencez"_s}));
    }
    // The reset replaces the earlier results of 2 / 4 by "0" and the memo by resetLines, whose
    // first line is empty, hence the leading line feed.
    QCOMPARE(fake.shown(), QStringList({u"0"_s, u"0"_s, u"\naide"_s}));
    QCOMPARE(fake.text("EditA"), u"0"_s);
}

void TestCalculatorForm::checkFollowsTheCheckOrder()
{
    FakeWindow fake;
    // b comes first in the check order: its message is told first.
    fake.type(u"-1"_s, QString());
    MessageLog log;
    Click(&fake.window, u"Check"_s);
    // The first message is for the empty b, the next two for the -1 in a. Only these three are
    // compared, as others may follow about the number of digits.
    QCOMPARE(log.texts().mid(0, 3), QStringList({u"il faut entrer des nombres positifs"_s,
                                                 u"nombre négatif ou nul  non autorisé "_s,
                                                 u" recommencez avec des valeurs positives"_s}));
}

void TestCalculatorForm::resetClearsEverything()
{
    FakeWindow fake;
    fake.type(u"4"_s, u"2"_s);
    // A value other than the starting 1, so that the return to 1 at the end proves resetDigits was
    // applied.
    fake.setDigits(4);
    fake.form->compute();
    Click(&fake.window, u"Reset"_s);
    QCOMPARE(fake.shown(), QStringList({u"0"_s, u"0"_s, u"\naide"_s}));
    QCOMPARE(fake.text("EditA"), u"0"_s);
    QCOMPARE(fake.text("EditB"), u"0"_s);
    QCOMPARE(fake.window.findChild<QSpinBox *>(u"Spin"_s)->value(), 1);
}

void TestCalculatorForm::aLentMemoTakesTheAccount()
{
    FakeWindow fake(false);
    QVERIFY(!fake.form->memo());
    fake.type(u"4"_s, u"2"_s);
    // Without a memo the results are shown all the same.
    fake.form->compute();
    QCOMPARE(fake.text("EditQS"), u"5E-1"_s);

    // This memo has no parent and belongs to the test. It is destroyed before the form, which is
    // not asked to compute or reset after that.
    QPlainTextEdit lent;
    fake.form->lendMemo(&lent);
    fake.form->compute();
    QCOMPARE(lent.toPlainText(), u"a=4\nb=2\n1\n5E-1\n0.5"_s);
    fake.form->reset();
    // Reset writes to a lent memo just as it does to the form's own.
    QCOMPARE(lent.toPlainText(), u"\naide"_s);
}

void TestCalculatorForm::piecesAreStackedByLayer()
{
    FakeWindow fake;
    QList<QString> bottomToTop;
    // Qt lists child widgets from the bottom of the stack to the top. Children without a name,
    // such as the unit labels, are left out.
    for (const QObject *child : fake.window.children()) {
        if (child->isWidgetType() && !child->objectName().isEmpty())
            bottomToTop << child->objectName();
    }
    // Rank 0 first, in the order described, then the boxes by rank and the help box above.
    QCOMPARE(bottomToTop,
             QStringList({u"Reset"_s, u"LabelA"_s, u"LabelB"_s, u"Digits"_s, u"Compute"_s,
                          u"Results"_s, u"EditB"_s, u"EditA"_s, u"Help"_s}));
}

QTEST_MAIN(TestCalculatorForm)
#include "test_calculatorform.moc"
