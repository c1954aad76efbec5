/*
 * Drives the program's windows with synthetic key presses to check that they can be worked without
 * a mouse. The windows are built once at the start and shared by the tests, so a test that turns a
 * page turns it back. One test reads the focus chain of a window and compares it with a table of
 * expected names, pressing no key. The tests that press keys hand OpenModal one function to open a
 * window and another to act on it; what the second finds is stored in locals and checked once
 * OpenModal has returned.
 */
#include "guitest.h"

#include "app/windowregistry.h"
#include "controls/symbollabel.h"
#include "runtime/navigation.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

// Registers the type with Qt's meta-object system so that the data tables below can carry its
// values to QFETCH. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(WindowName)

using namespace TestSupport;

namespace {

// The name a control goes by in the tables below: its own, or for a page control's row of tabs,
// "<page control>.tabs".
QString NameOf(const QWidget *control)
{
    // The row of tabs is a child of its page control, so the parent's name tells which one it is:
    // the row inside PageControl1 comes out as "PageControl1.tabs". A tab bar without a parent
    // widget must not be passed in.
    if (qobject_cast<const QTabBar *>(control))
        return control->parentWidget()->objectName() + QStringLiteral(".tabs");
    return control->objectName();
}

// Whether Tab stops on this control of the window as the window stands now. The arrows that
// scroll a row of tabs too long for its page control are left out: they are there for the mouse,
// and the keyboard turns the pages with the arrow keys and Ctrl+Tab.
bool TakesTab(QWidget *control, QWidget *window)
{
    // isVisibleTo asks whether the control would show if the window did, so a window that is still
    // hidden can be examined, while controls on a page that is not current drop out. A control
    // with a focus proxy hands its focus on to another one, as the line edit inside a spin box
    // does, and would otherwise be counted beside it.
    return window->isAncestorOf(control) && control->isVisibleTo(window) && control->isEnabled()
           && (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy()
           && !qobject_cast<QTabBar *>(control->parentWidget());
}

// The controls Tab goes through, in order, starting from the window.
QList<QWidget *> TabChain(QWidget *window)
{
    // Reads the chain without pressing a key, so neither the focus nor the window is changed.
    QList<QWidget *> chain;
    // Qt's focus chain is a ring: it passes through controls that take no Tab as well and comes
    // back to the window, which ends the loop. The window itself is not part of the result.
    for (QWidget *control = window->nextInFocusChain(); control != window;
         control = control->nextInFocusChain())
        if (TakesTab(control, window))
            chain << control;
    return chain;
}

// A box whose content the user reads or types.
bool HoldsSomething(const QWidget *control)
{
    // Read-only boxes count too, since the test goes by the type alone. Buttons, radio buttons and
    // rows of tabs fall outside, so they are not asked for a separate name.
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control)
           || qobject_cast<const QAbstractSpinBox *>(control)
           || qobject_cast<const QComboBox *>(control);
}

// The link runs from the label to the control, so the control cannot be asked for it: the labels
// of the window are searched for one that points here.
bool HasBuddyLabel(const QWidget *control)
{
    // The search covers the whole window, as a label need not share its parent with the box it
    // names. A label with blank text does not count, for it would give nothing to read out.
    for (const QLabel *label : control->window()->findChildren<QLabel *>())
        if (label->buddy() == control && !label->text().trimmed().isEmpty())
            return true;
    return false;
}

// The page control that holds this tab sheet.
QTabWidget *PagesOf(QWidget *sheet)
{
    // A tab sheet is not a direct child of its QTabWidget, which keeps its pages in an inner
    // stacked widget. The walk goes up until it meets the page control, and gives null when there
    // is none above.
    for (QWidget *up = sheet->parentWidget(); up; up = up->parentWidget())
        if (auto *pages = qobject_cast<QTabWidget *>(up))
            return pages;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test: it fills the table for the slot of the same name, which then runs once for each
// row.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabFollowsTheEye_data();
    void tabFollowsTheEye();
    void symbolLabelsAreReadAloud();
    void quitPressedWithTheKeyboard_data();
    void quitPressedWithTheKeyboard();
    void ctrlTabTurnsThePages_data();
    void ctrlTabTurnsThePages();
    void computedWithoutTheMouse();
};

// Qt Test calls this once, before the first table is filled. The windows must exist from here on
// because tabFollowsTheEye looks them up by name and does not open them itself.
void TestKeyboard::initTestCase()
{
    StartProgram();
    Windows().buildEveryWindow();
}

void TestKeyboard::tabFollowsTheEye_data()
{
    // The object name of the window, as TopLevel looks it up.
    QTest::addColumn<QString>("window");
    // The tab sheet shown, or none.
    QTest::addColumn<QString>("sheet");
    // The names, in Tab order, in the form NameOf gives them. The comparison is exact: a control
    // added, removed, renamed, disabled or moved in the chain needs its row changed as well.
    QTest::addColumn<QStringList>("expected");

    // A row with an empty sheet leaves the pages alone and lists the stops of the whole window.
    QTest::newRow("Form1") << "Form1"
                           << ""
                           << QStringList{"Button1",  "Button4", "Button3",     "Edit1",
                                          "Edit2",    "Edit3",   "Edit4",       "Edit5",
                                          "Edit6",    "Edit7",   "Edit8",       "Edit10",
                                          "Edit11",   "Edit12",  "Button2",     "Edit9",
                                          "Button53", "Memo1",   "formulaEdit", "formulaButton"};
    QTest::newRow("Form2") << "Form2"
                           << "" << QStringList{"Button31", "Button23", "Button22",     "Edit21",
                                                "Edit22",   "Edit23",   "Button1",      "SpinEdit3",
                                                "Button52", "Button25", "Button21",     "Edit24",
                                                "Edit25",   "Edit26",   "Edit27",       "Button3",
                                                "Button2",  "aide",     "prepareButton"};
    QTest::newRow("Form3") << "Form3"
                           << "" << QStringList{"Button37", "Button31",     "Edit30",   "Button35",
                                                "Edit31",   "Edit33",       "Button1",  "SpinEdit2",
                                                "Button32", "Button36",     "Edit36",   "Edit37",
                                                "Edit38",   "Edit39",       "Edit34",   "Edit35",
                                                "Edit40",   "Edit41",       "Button71", "Button72",
                                                "aide3",    "prepareButton"};
    QTest::newRow("Form4") << "Form4"
                           << "" << QStringList{"Button44",      "Button1",  "Button2",
                                                "Button43",      "Button46", "Button47",
                                                "Button42",      "Button45", "calibrationButton",
                                                "practiceButton"};
    QTest::newRow("Form5") << "Form5"
                           << "" << QStringList{"OKButton"};
    QTest::newRow("Form6") << "Form6"
                           << ""
                           << QStringList{"Button61", "Button63",  "Button67", "Edit61",
                                          "Edit62",   "Edit63",    "Edit77",   "Edit64",
                                          "Button1",  "SpinEdit1", "Button62", "Button66",
                                          "Edit65",   "Edit66",    "Edit81",   "Edit82",
                                          "Edit78",   "Edit79",    "Edit83",   "Edit84",
                                          "Button71", "Button72",  "aide6",    "prepareButton"};
    // No control of this sheet takes Tab, so the row of tabs is the one stop in the whole window.
    QTest::newRow("Form7 TabSheet7") << "Form7"
                                     << "TabSheet7" << QStringList{"PageControl1.tabs"};
    // With a sheet given, the list still covers the whole window: the buttons outside the page
    // control come first, then the row of tabs, then the controls of the sheet shown. That is why
    // the rows of one window begin alike.
    QTest::newRow("Form8 TabSheet1")
        << "Form8"
        << "TabSheet1" << QStringList{"Button42",  "Button45", "PageControl1.tabs",
                                      "Button4",   "Button10", "Edit9",
                                      "Edit1",     "Button21", "Button6",
                                      "SpinEdit2", "Button8",  "Button15",
                                      "Edit24",    "Edit26"};
    QTest::newRow("Form8 TabSheet2")
        << "Form8"
        << "TabSheet2" << QStringList{"Button42", "Button45",  "PageControl1.tabs",
                                      "Button3",  "Button53",  "Edit8",
                                      "Edit10",   "Edit11",    "Button12",
                                      "Button1",  "SpinEdit1", "Button2",
                                      "Button14", "Edit2",     "Edit3"};
    QTest::newRow("Form8 TabSheet3")
        << "Form8"
        << "TabSheet3"
        << QStringList{"Button42", "Button45", "PageControl1.tabs", "Button5", "Button11", "Edit4",
                       "Edit5",    "Button7",  "SpinEdit3",         "Button9", "Button13", "Edit6",
                       "Edit7"};
    QTest::newRow("Form9 TabSheet1")
        << "Form9"
        << "TabSheet1" << QStringList{"Button42",  "Button45", "PageControl1.tabs",
                                      "Button4",   "Button10", "Edit9",
                                      "Edit1",     "Button21", "Button6",
                                      "SpinEdit2", "Button8",  "Button15",
                                      "Edit24",    "Edit26"};
    // Close to the Form8 row for the sheet of the same name, but without Edit11 and Button12. The
    // two windows have lists of their own, so a change to one does not carry over to the other.
    QTest::newRow("Form9 TabSheet2")
        << "Form9"
        << "TabSheet2"
        << QStringList{"Button42", "Button45", "PageControl1.tabs", "Button3", "Button53", "Edit8",
                       "Edit10",   "Button1",  "SpinEdit1",         "Button2", "Button14", "Edit2",
                       "Edit3"};
    QTest::newRow("Form9 TabSheet3")
        << "Form9"
        << "TabSheet3"
        << QStringList{"Button42", "Button45", "PageControl1.tabs", "Button5", "Button11", "Edit4",
                       "Edit5",    "Button7",  "SpinEdit3",         "Button9", "Button13", "Edit6",
                       "Edit7"};
    QTest::newRow("Form10 TabSheet1")
        << "Form10"
        << "TabSheet1" << QStringList{"Button42", "Button45", "PageControl1.tabs", "aidesol"};
    QTest::newRow("Form10 TabSheet2")
        << "Form10"
        << "TabSheet2" << QStringList{"Button42", "Button45", "PageControl1.tabs", "aideliq"};
    QTest::newRow("Form10 TabSheet3")
        << "Form10"
        << "TabSheet3" << QStringList{"Button42", "Button45", "PageControl1.tabs", "aidegaz"};
    // Radio buttons are listed one by one: TabChain looks at the focus policy of each control in
    // the chain and does not follow what a key press would do inside a group.
    QTest::newRow("Form11 TabSheet3")
        << "Form11"
        << "TabSheet3" << QStringList{"Button7",      "PageControl1.tabs",
                                      "Edit1",        "Edit2",
                                      "Edit3",        "Edit4",
                                      "Edit5",        "Edit6",
                                      "Edit7",        "RadioButton1",
                                      "RadioButton2", "RadioButton3",
                                      "Button1",      "Edit47",
                                      "Edit8",        "Edit9",
                                      "Edit10",       "Edit11",
                                      "Edit12",       "Edit46",
                                      "RadioButton4", "RadioButton5",
                                      "RadioButton6", "Button2",
                                      "Edit13",       "ComboBox1",
                                      "Button3",      "Edit14",
                                      "ComboBox2",    "Button4",
                                      "Edit15"};
    QTest::newRow("Form11 TabSheet4")
        << "Form11"
        << "TabSheet4" << QStringList{"Button7",       "PageControl1.tabs",
                                      "Edit16",        "Edit17",
                                      "Edit18",        "Edit19",
                                      "Edit20",        "Edit21",
                                      "Edit40",        "RadioButton7",
                                      "RadioButton8",  "RadioButton9",
                                      "Edit22",        "Edit23",
                                      "Edit24",        "Edit25",
                                      "Edit26",        "Edit27",
                                      "Edit28",        "RadioButton10",
                                      "RadioButton11", "RadioButton12",
                                      "Edit29",        "Edit30",
                                      "Edit31",        "Edit32",
                                      "Edit33",        "Edit34",
                                      "Edit35",        "RadioButton13",
                                      "RadioButton14", "RadioButton15",
                                      "Button8",       "Edit36",
                                      "Edit37",        "Edit38",
                                      "Edit39",        "Edit41",
                                      "Edit42",        "Edit43",
                                      "RadioButton16", "RadioButton17",
                                      "RadioButton18", "Button9",
                                      "Edit44",        "ComboBox3",
                                      "Edit45",        "ComboBox4"};
    QTest::newRow("Form11 TabSheet5")
        << "Form11"
        << "TabSheet5"
        << QStringList{"Button7", "PageControl1.tabs", "Edit48",    "Edit49",    "Edit50",
                       "Edit51",  "SpinEdit1",         "SpinEdit2", "SpinEdit3", "SpinEdit4",
                       "Button5"};
    QTest::newRow("Form11 TabSheet8")
        << "Form11"
        << "TabSheet8" << QStringList{"Button7",      "PageControl1.tabs",
                                      "SpinEdit5",    "SpinEdit6",
                                      "SpinEdit7",    "SpinEdit8",
                                      "PBSuperSpin1", "Edit65",
                                      "Edit66",       "Edit67",
                                      "Edit52",       "Edit53",
                                      "Edit54",       "Edit55",
                                      "Edit56",       "Edit57",
                                      "Edit58",       "Edit59",
                                      "Edit60",       "Edit61",
                                      "Edit62",       "Edit63",
                                      "Button10",     "Button11",
                                      "Button12",     "Button14",
                                      "Button13"};
    // Nothing on this sheet takes Tab, so the list ends at the row of tabs.
    QTest::newRow("Form11 TabSheet6") << "Form11"
                                      << "TabSheet6" << QStringList{"Button7", "PageControl1.tabs"};
    QTest::newRow("Form12 TabSheet1")
        << "Form12"
        << "TabSheet1" << QStringList{"Button42", "Button45", "PageControl1.tabs", "aidemol"};
    QTest::newRow("Form12 TabSheet2")
        << "Form12"
        << "TabSheet2" << QStringList{"Button42", "Button45", "PageControl1.tabs", "aidemass"};
    QTest::newRow("Form12 TabSheet3")
        << "Form12"
        << "TabSheet3" << QStringList{"Button42", "Button45", "PageControl1.tabs", "aidecalc"};
}

// Tab goes through the controls the user sees in the order they are read, top to bottom and
// left to right, each row of tabs in its place; every box it stops on says what it holds.
void TestKeyboard::tabFollowsTheEye()
{
    QFETCH(QString, window);
    QFETCH(QString, sheet);
    QFETCH(QStringList, expected);
    // The window is not shown for this test. TakesTab judges visibility relative to the window, so
    // a hidden one gives the same list.
    QWidget *form = TopLevel(window);
    QVERIFY(form);
    // Stays null for a row without a sheet, which later tells that there is no page to turn back.
    QTabWidget *pages = nullptr;
    int shownBefore = -1;
    if (!sheet.isEmpty()) {
        QWidget *page = Control(form, sheet);
        QVERIFY(page);
        pages = PagesOf(page);
        QVERIFY(pages);
        // Noted before the page is turned, so that the window can be handed on to later tests with
        // the page it had.
        shownBefore = pages->currentIndex();
        // Making the sheet current shows its controls and hides those of the other sheets. The
        // chain has to be read after this, or it would list the page that happened to be open.
        pages->setCurrentWidget(page);
    }

    const QList<QWidget *> chain = TabChain(form);
    QStringList visited;
    for (const QWidget *control : chain)
        visited << NameOf(control);
    // An accessible name or a label with the control as its buddy is enough; one of the two must
    // have text that is not blank. The message names the first box that has neither.
    for (const QWidget *control : chain)
        if (HoldsSomething(control))
            QVERIFY2(!control->accessibleName().trimmed().isEmpty() || HasBuddyLabel(control),
                     qPrintable(control->objectName() + QStringLiteral(" says nothing")));
    // Turned back before the comparison, because a failing QCOMPARE leaves the function at once.
    if (pages)
        pages->setCurrentIndex(shownBefore);
    QCOMPARE(visited, expected);
}

// A symbol label is read aloud as its text, without the marks of its raised and lowered runs.
void TestKeyboard::symbolLabelsAreReadAloud()
{
    // Counts the labels really checked, so that the test cannot pass by finding none.
    int labels = 0;
    // topLevelWidgets includes hidden windows, so the ones built in initTestCase are covered
    // without being opened.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (const SymbolLabel *label : window->findChildren<SymbolLabel *>()) {
            // A label without a caption has nothing to say, so its empty accessible name is no
            // failure.
            if (label->caption().isEmpty())
                continue;
            ++labels;
            const QString spoken = label->accessibleName();
            // A '$' in the spoken text would be a mark of the caption that was read out along with
            // it.
            QVERIFY2(!spoken.isEmpty() && !spoken.contains(u'$'),
                     qPrintable(window->objectName() + u' ' + label->objectName() + u' ' + spoken));
        }
    }
    QVERIFY(labels > 0);
    // One label is checked to the letter, since the loop above would accept a wrong text as long
    // as it is not empty and holds no '$'.
    QCOMPARE(Control(TopLevel(QStringLiteral("Form2")), QStringLiteral("QLSymbLabel1"))
                 ->accessibleName(),
             QStringLiteral("mol.L-1"));
}

void TestKeyboard::quitPressedWithTheKeyboard_data()
{
    // The table pairs a window with the object name of its closing button. Names such as Button45
    // recur from window to window, so the name is looked up inside the window that was opened.
    QTest::addColumn<WindowName>("opened");
    QTest::addColumn<QString>("quit");
    QTest::newRow("molar mass") << WindowName::MolarMass << "Button3";
    QTest::newRow("solid solute") << WindowName::SolidSolute << "Button22";
    QTest::newRow("dilution") << WindowName::Dilution << "Button35";
    QTest::newRow("commercial solution") << WindowName::CommercialSolution << "Button67";
    QTest::newRow("quantity") << WindowName::Quantity << "Button45";
    QTest::newRow("concentration") << WindowName::Concentration << "Button45";
    QTest::newRow("quantity help") << WindowName::QuantityHelp << "Button45";
    QTest::newRow("concentration help") << WindowName::ConcentrationHelp << "Button45";
    QTest::newRow("about") << WindowName::About << "OKButton";
}

// From the last control of a window, Tab goes round to its closing button and Space presses it:
// no box on the way keeps the Tab key for itself.
void TestKeyboard::quitPressedWithTheKeyboard()
{
    QFETCH(WindowName, opened);
    QFETCH(QString, quit);
    MessageLog log;
    // Both start as false and are checked after OpenModal returns. A QVERIFY that fails inside the
    // function passed to it leaves that function only, and the checks below then fail too.
    bool reached = false;
    bool closed = false;
    QWidget *window = OpenModal([opened] { OpenWindow(opened); },
                                [&](QWidget *form) {
                                    auto *button = Control<QPushButton>(form, quit);
                                    const QList<QWidget *> chain = TabChain(form);
                                    // Leaves reached false, so a missing button or a window
                                    // without Tab stops ends in a failure and not in a silent
                                    // pass.
                                    if (!button || chain.isEmpty())
                                        return;
                                    // Qt reports no focus widget while none of the program's
                                    // windows is active, so the key presses have to wait for this.
                                    QVERIFY(QTest::qWaitForWindowActive(form));
                                    // Tab starts from the last control, often a memo, and goes
                                    // round.
                                    chain.last()->setFocus(Qt::TabFocusReason);
                                    // The limit ends the loop when a box swallows Tab and the
                                    // focus stops moving. With the order of the Form2 row, the
                                    // focus starts on prepareButton and passes Button31 and
                                    // Button23, so the third press brings it to Button22 and the
                                    // fourth pass sees it there. If the button is itself the last
                                    // stop, no press is needed.
                                    for (int presses = 0; presses < 200 && !reached; ++presses) {
                                        // Read again on each pass, as the press before has moved
                                        // the focus. With no focus widget at all, the key goes to
                                        // the window.
                                        QWidget *focus = QApplication::focusWidget();
                                        reached = focus == button;
                                        if (!reached)
                                            QTest::keyClick(focus ? focus : form, Qt::Key_Tab);
                                    }
                                    // keyClick sends the press and the release, and a push button
                                    // acts on the release. Space is held back when the button was
                                    // not reached, so closed then stays false unless the window
                                    // went away by itself.
                                    if (reached)
                                        QTest::keyClick(button, Qt::Key_Space);
                                    closed = !form->isVisible();
                                });
    QVERIFY(window);
    // Two separate checks, so a failure tells whether Tab did not arrive or Space did not close
    // the window.
    QVERIFY(reached);
    QVERIFY(closed);
    QVERIFY(log.messages.isEmpty());
}

void TestKeyboard::ctrlTabTurnsThePages_data()
{
    // The windows listed here are expected to hold a page control named PageControl1 with more
    // than one page.
    QTest::addColumn<WindowName>("opened");
    QTest::newRow("quantity") << WindowName::Quantity;
    QTest::newRow("concentration") << WindowName::Concentration;
    QTest::newRow("quantity help") << WindowName::QuantityHelp;
    QTest::newRow("concentration help") << WindowName::ConcentrationHelp;
    QTest::newRow("conversions") << WindowName::Conversions;
    QTest::newRow("material balance") << WindowName::MaterialBalance;
}

// Ctrl+Tab shows the next tab and Ctrl+Shift+Tab the one before, from a control of the page.
void TestKeyboard::ctrlTabTurnsThePages()
{
    QFETCH(WindowName, opened);
    // The starting values cannot pass the checks at the end: if the function below returns early,
    // either count is still 0 or afterNext is still -1.
    int shown = -1;
    int afterNext = -1;
    int afterPrevious = -1;
    int count = 0;
    OpenModal([opened] { OpenWindow(opened); },
              [&](QWidget *form) {
                  auto *pages = Control<QTabWidget>(form, QStringLiteral("PageControl1"));
                  if (!pages)
                      return;
                  count = pages->count();
                  shown = pages->currentIndex();
                  // The key press must come from inside the page control, because QTabWidget
                  // handles Ctrl+Tab when it comes up to it from a child. Buttons that stand
                  // beside the page control are therefore left out.
                  QList<QWidget *> onPage;
                  for (QWidget *control : TabChain(form))
                      if (pages->currentWidget()->isAncestorOf(control)
                          || control == pages->tabBar())
                          onPage << control;
                  if (onPage.isEmpty())
                      return;
                  // The last stop is a control of the page if there is one. On a page without Tab
                  // stops it is the row of tabs itself.
                  onPage.last()->setFocus(Qt::TabFocusReason);
                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
                  afterNext = pages->currentIndex();
                  // The focus widget is asked for again, since turning the page has hidden the
                  // control that had the focus before.
                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                                  Qt::ControlModifier | Qt::ShiftModifier);
                  afterPrevious = pages->currentIndex();
                  // The window is shared with the other tests, so it gets its page back even if
                  // the keys did not do their work.
                  pages->setCurrentIndex(shown);
              });
    // With a single page, the next one would be the same one and the comparisons below would prove
    // nothing.
    QVERIFY(count > 1);
    // The pages go round: with three pages and index 2 shown, the next is (2 + 1) % 3 = 0, and
    // Ctrl+Shift+Tab must lead from there back to 2.
    QCOMPARE(afterNext, (shown + 1) % count);
    QCOMPARE(afterPrevious, shown);
}

// A whole computation with the keyboard alone: Tab to each entry and type, Tab to the number
// of digits and type it, Tab to " valider les données" and press Space.
void TestKeyboard::computedWithoutTheMouse()
{
    MessageLog log;
    // Filled while the window is open and compared once it is done with. It stays empty, and so
    // fails, if the result was not produced.
    QString grams;
    OpenModal([] { OpenWindow(WindowName::SolidSolute); },
              [&](QWidget *form) {
                  // Returns true at once if the focus is already on the named control, and false
                  // after 100 presses, so a control that cannot be reached does not hang the test.
                  const auto tabTo = [form](const QString &name) {
                      for (int presses = 0; presses < 100; ++presses) {
                          QWidget *focus = QApplication::focusWidget();
                          if (focus && focus->objectName() == name)
                              return true;
                          QTest::keyClick(focus ? focus : form, Qt::Key_Tab);
                      }
                      return false;
                  };
                  // An entry that cannot be reached is skipped without a failure here; the missing
                  // value shows in the result compared at the end.
                  const auto typeInto = [&](const QString &name, const QString &text) {
                      if (!tabTo(name))
                          return;
                      QWidget *box = QApplication::focusWidget();
                      // Selects the old content so that the typed text replaces it. Without this
                      // the digits would be added to whatever the box already held.
                      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                      QTest::keyClicks(box, text);
                  };
                  // The entries are filled in the order in which Tab meets them in the Form2 row,
                  // so the focus moves forward from one to the next and then on to the button.
                  typeInto(QStringLiteral("Edit21"), QStringLiteral("0.5"));
                  typeInto(QStringLiteral("Edit22"), QStringLiteral("0.2"));
                  typeInto(QStringLiteral("Edit23"), QStringLiteral("58.5"));
                  typeInto(QStringLiteral("SpinEdit3"), QStringLiteral("3"));
                  if (tabTo(QStringLiteral("Button25")))
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                  // Read here, while the window is at hand. 0.5 x 0.2 x 58.5 = 5.85, which three
                  // digits in scientific notation write as 5.85E+00.
                  grams = TextOf(form, QStringLiteral("Edit25"));
              });
    // Checked before the number, so that a message raised on the way is reported first.
    QCOMPARE(log.texts(), QStringList());
    // 0.5 L x 0.2 mol/L x 58.5 g/mol, to three digits.
    QCOMPARE(grams, QStringLiteral("5.85E+00"));
}

// Supplies main with a QApplication. The class is declared in a .cpp file, so the moc output has
// to be included after it.
QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
