// The program-wide zoom: its keys, what it scales, and that nothing else changes with it.

#include "guitest.h"

#include "app/mainmenu.h"
#include "app/windowregistry.h"
#include "controls/symbollabel.h"
#include "runtime/form.h"
#include "runtime/messages.h"
#include "runtime/zoom.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

using namespace TestSupport;

namespace {

// What the zoom scales of a control.
struct Looks
{
    // Relative to the parent widget, as geometry() gives it.
    QRect place;
    QSize minimum;
    QSize maximum;
    int fontPixels;

    // Compares all four fields, so a single QCOMPARE covers place, limits and font together.
    bool operator==(const Looks &) const = default;
};

Looks LooksOf(const QWidget *control)
{
    return {control->geometry(), control->minimumSize(), control->maximumSize(),
            control->font().pixelSize()};
}

// Works without the program's own zoom functions, so the expected values stand apart from the code
// under test. Halves go up: 73 at 150 % is 109.5 and gives 110.
int Times(int pixels, int percent)
{
    return qRound(pixels * percent / 100.0);
}

// QWIDGETSIZE_MAX is Qt's mark for "no maximum". It is no length, so it must come through every
// level unchanged.
int LimitTimes(int pixels, int percent)
{
    return pixels == QWIDGETSIZE_MAX ? pixels : Times(pixels, percent);
}

// Position and size are rounded each on its own, so a scaled right edge can lie a pixel off: x 1
// and width 1 at 150 % give 2 + 2 = 4, while 2 times 1.5 is 3.
Looks LooksTimes(const Looks &design, int percent)
{
    const QRect &r = design.place;
    return {QRect(Times(r.x(), percent), Times(r.y(), percent), Times(r.width(), percent),
                  Times(r.height(), percent)),
            QSize(LimitTimes(design.minimum.width(), percent),
                  LimitTimes(design.minimum.height(), percent)),
            QSize(LimitTimes(design.maximum.width(), percent),
                  LimitTimes(design.maximum.height(), percent)),
            Times(design.fontPixels, percent)};
}

// The controls Tab goes through, from the window on, once round.
QStringList TabChain(QWidget *window)
{
    QStringList chain;
    // Qt's focus chain is a ring through all widgets of the window, hidden ones included, so the
    // walk ends when it is back at the window.
    QWidget *control = window->nextInFocusChain();
    // The limit ends the loop even if the ring never leads back to the window.
    while (control != window && chain.size() < 500) {
        // Widgets that take the focus by click alone, or not at all, are passed over. The
        // accessible name is kept beside the object name, so a change in either shows up in the
        // comparison.
        if (control->focusPolicy() & Qt::TabFocus)
            chain << control->objectName() + u'|' + control->accessibleName();
        control = control->nextInFocusChain();
    }
    return chain;
}

// sendEvent returns once the key is handled, so the caller can read the zoom level on its next
// line. The control needs neither the focus nor an active window.
void PressInto(QWidget *control, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(control, &press);
}

// turn is in eighths of a degree, as Qt counts it: 120 is one notch of a common wheel, positive
// away from the user. Ctrl is part of the event itself, so no key has to be held down.
void TurnWheel(QWidget *control, int turn)
{
    const QPointF at = QPointF(control->rect().center());
    QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(control, &wheel);
}

// The order of the names is fixed, so two lists taken at different levels can be compared entry by
// entry.
QStringList DilutionTexts(QWidget *window)
{
    QStringList texts;
    for (const char *name :
         {"Edit36", "Edit38", "Edit37", "Edit39", "Edit34", "Edit40", "Edit35", "Edit41"})
        texts << TextOf(window, QString::fromLatin1(name));
    texts << Control<QPlainTextEdit>(window, QStringLiteral("aide3"))->toPlainText();
    return texts;
}

} // namespace

// All slots work on the same windows, built once in initTestCase. Each starts at 100 %, because
// cleanup resets the level after every slot and every data row; most take their reference values
// there, change the level and compare. The reset covers the zoom alone: a slot that changes a tab,
// an entry or a window state has to put that back itself.
class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void keysStepThroughTheLevels();
    void stepsGoOnFromTheNearest_data();
    void stepsGoOnFromTheNearest();
    void fittingLevel_data();
    void fittingLevel();
    void fitKey();
    void wheelAndKeysInAnOpenWindow();
    void scalesControls_data();
    void scalesControls();
    void mainMenuAndHintsAtTheDrawnPlaces();
    void backAtTheDesignEverywhere();
    void symbolLabelKeepsItsFonts();
    void windowKeepsItsContents();
    void partsTheStyleDrawsGrow();
    void computationGivesTheSameTexts();
    void enlargedHelpFillsAndRestores();
    void hiddenWindowShowsAtTheNewLevel();
    void windowSizes();
    void messageBoxFollows();
};

void TestZoom::initTestCase()
{
    StartProgram();
    // Later slots look windows up by name or go through all top-level widgets, and both find only
    // what is already built.
    Windows().buildEveryWindow();
    QCOMPARE(ZoomPercent(), 100);
}

// Qt Test also calls this after a failed check, so one failure does not pass its zoom level on to
// the next test.
void TestZoom::cleanup()
{
    ResetZoom();
}

void TestZoom::keysStepThroughTheLevels()
{
    QWidget *menu = Windows().mainMenu;
    QWidget *button = Control(menu, QStringLiteral("Button44"));
    QList<int> seen;
    // Six presses reach the top step; the seventh shows that the level stays at 300.
    for (int i = 0; i < 7; ++i) {
        PressInto(button, Qt::Key_Plus, Qt::ControlModifier, QStringLiteral("+"));
        seen << ZoomPercent();
    }
    QCOMPARE(seen, QList<int>({125, 150, 175, 200, 250, 300, 300}));
    PressInto(button, Qt::Key_Minus, Qt::ControlModifier, QStringLiteral("-"));
    QCOMPARE(ZoomPercent(), 250);
    PressInto(button, Qt::Key_0, Qt::ControlModifier, QStringLiteral("0"));
    QCOMPARE(ZoomPercent(), 100);
    // The same at the lower end: from 100 there is no smaller step.
    PressInto(button, Qt::Key_Minus, Qt::ControlModifier, QStringLiteral("-"));
    QCOMPARE(ZoomPercent(), 100);
    // On many keyboards "+" is Shift with the "=" key, so Ctrl+= has to enlarge as well.
    PressInto(button, Qt::Key_Equal, Qt::ControlModifier, QStringLiteral("="));
    QCOMPARE(ZoomPercent(), 125);
    // "+" on the keypad, and on a keyboard where it takes Shift.
    PressInto(button, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, QStringLiteral("+"));
    QCOMPARE(ZoomPercent(), 150);
    PressInto(button, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("+"));
    QCOMPARE(ZoomPercent(), 175);
    // Alt or no Ctrl: no zoom.
    PressInto(button, Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("+"));
    // Both presses must leave the level at the 175 reached above; one check after them covers the
    // two.
    PressInto(button, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
    QCOMPARE(ZoomPercent(), 175);
}

void TestZoom::stepsGoOnFromTheNearest_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("after");
    // The nearest step to 128 is 125, and the key moves one step from there: up to 150, or down to
    // 100 and not to 125.
    QTest::newRow("up from below 125") << 128 << int(Qt::Key_Plus) << 150;
    QTest::newRow("down from below 125") << 128 << int(Qt::Key_Minus) << 100;
    // 140 lies nearer to 150 than to 125, so the steps are 175 and 125.
    QTest::newRow("up from below 150") << 140 << int(Qt::Key_Plus) << 175;
    QTest::newRow("down from below 150") << 140 << int(Qt::Key_Minus) << 125;
    // 225 is 25 away from both 200 and 250. The smaller one wins, so up leads to 250 and down to
    // 175.
    QTest::newRow("up from midway, the smaller step nearest") << 225 << int(Qt::Key_Plus) << 250;
    QTest::newRow("down from midway") << 225 << int(Qt::Key_Minus) << 175;
    // 290 counts as 300, which has no step above it.
    QTest::newRow("up next to the top") << 290 << int(Qt::Key_Plus) << 300;
    QTest::newRow("down next to the bottom") << 105 << int(Qt::Key_Minus) << 100;
    QTest::newRow("Ctrl+0") << 137 << int(Qt::Key_0) << 100;
}

// Any whole percent from 100 to 300 can be the level; the keys go on from the nearest step.
void TestZoom::stepsGoOnFromTheNearest()
{
    QFETCH(int, level);
    QFETCH(int, key);
    QFETCH(int, after);
    SetZoomPercent(level);
    QCOMPARE(ZoomPercent(), level);
    // Values just outside the range are ignored, not pulled to the nearest limit: the level stays
    // as set before, neither 100 nor 300.
    SetZoomPercent(99);
    SetZoomPercent(301);
    QCOMPARE(ZoomPercent(), level);
    // The text is empty, so the key must be recognised by its code alone.
    PressInto(Control(Windows().mainMenu, QStringLiteral("Button44")), Qt::Key(key),
              Qt::ControlModifier, QString());
    QCOMPARE(ZoomPercent(), after);
}

// The result is the largest whole percent at which both sides fit, held between 100 and 300. For
// the first row 1020 / 800 allows 127.5 % and 764 / 600 allows 127.3 %, which leaves 127.
void TestZoom::fittingLevel_data()
{
    QTest::addColumn<QSize>("design");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("fitting");
    // The free area of the screen less a window's frame.
    QTest::newRow("1024 x 768 projector") << QSize(800, 600) << QSize(1020, 764) << 127;
    QTest::newRow("1280 x 800 projector") << QSize(800, 600) << QSize(1276, 796) << 132;
    QTest::newRow("full HD, the height holds it") << QSize(800, 600) << QSize(1916, 1052) << 175;
    // The height alone would allow 2156 / 600, about 359 %, so the upper limit decides.
    QTest::newRow("4K, no more than 300") << QSize(800, 600) << QSize(3836, 2156) << 300;
    QTest::newRow("exactly the drawn size") << QSize(760, 580) << QSize(760, 580) << 100;
    // The width would need 79.6 %, but the zoom never goes below the drawn size.
    QTest::newRow("smaller than the drawing") << QSize(1000, 660) << QSize(796, 796) << 100;
    QTest::newRow("upright screen") << QSize(806, 612) << QSize(764, 1020) << 100;
    // 585 x 1.04 = 608.4, which the zoom rounds to 608.
    QTest::newRow("rounded down into the screen") << QSize(804, 585) << QSize(1366, 608) << 104;
}

void TestZoom::fittingLevel()
{
    QFETCH(QSize, design);
    QFETCH(QSize, available);
    QFETCH(int, fitting);
    // The function only calculates; no window is touched and the level stays at 100.
    QCOMPARE(FittingZoomPercent(design, available), fitting);
}

// Ctrl+9 (or the key of 9 on a French keyboard) in a window: the level at which it fits its
// screen, every control at its place at that level.
void TestZoom::fitKey()
{
    auto *menu = qobject_cast<Form *>(Windows().mainMenu);
    QWidget *button = Control(menu, QStringLiteral("Button47"));
    // The outcome depends on the screen the test runs on, so it is worked out here and not written
    // down as a number.
    const int fitting = FittingZoomPercent(menu->designSize(), menu->availableClientSize());
    // On a screen where the menu fits only at 100 %, the key would change nothing and the checks
    // below would prove nothing.
    QVERIFY(fitting > 100);
    PressInto(button, Qt::Key_9, Qt::ControlModifier, QStringLiteral("9"));
    QCOMPARE(ZoomPercent(), fitting);
    QCOMPARE(button->geometry(), QRect(Times(16, fitting), Times(400, fitting), Times(569, fitting),
                                       Times(73, fitting)));
    ResetZoom();
    // The reset before it matters: without it the level would already be the fitting one, and a
    // key without effect would pass.
    PressInto(button, Qt::Key_Ccedilla, Qt::ControlModifier, QString());
    QCOMPARE(ZoomPercent(), fitting);
}

void TestZoom::wheelAndKeysInAnOpenWindow()
{
    int afterKeys = 0;
    int afterWheel = 0;
    QString typed;
    int memoFont = 0;
    int memoDesignFont = 0;
    // The values are collected while the window is open and compared afterwards, since a failing
    // check inside the function passed here would leave only that function and not the test.
    QWidget *opened =
        OpenModal([] { Click(Windows().mainMenu, QStringLiteral("Button46")); },
                  [&](QWidget *dilution) {
                      auto *memo = Control<QPlainTextEdit>(dilution, QStringLiteral("aide3"));
                      memoDesignFont = memo->font().pixelSize();
                      auto *entry = Control<QLineEdit>(dilution, QStringLiteral("Edit30"));
                      entry->setFocus();
                      entry->clear();
                      // Without Ctrl, plus and minus are ordinary characters and must reach the
                      // entry as text.
                      QTest::keyClicks(entry, QStringLiteral("+1-2"));
                      typed = entry->text();
                      QTest::keyClick(entry, Qt::Key_Plus, Qt::ControlModifier);
                      QTest::keyClick(entry, Qt::Key_Plus, Qt::ControlModifier);
                      afterKeys = ZoomPercent();
                      // Over the memo, Ctrl+wheel zooms the program, not the memo alone.
                      TurnWheel(memo->viewport(), 120);
                      // From 150 the first full notch leads to 175. The two half turns add up to
                      // one notch and give 150, and the last full one gives 125. Were each half a
                      // step of its own, the end would be 100; were halves dropped, it would be
                      // 150.
                      TurnWheel(memo->viewport(), -60);
                      TurnWheel(memo->viewport(), -60);
                      TurnWheel(memo->viewport(), -120);
                      afterWheel = ZoomPercent();
                      memoFont = memo->font().pixelSize();
                      // The window is the same one later slots open, so the typed characters are
                      // not left in it.
                      entry->setText(QStringLiteral("0"));
                  });
    QVERIFY(opened);
    QCOMPARE(typed, QStringLiteral("+1-2"));
    QCOMPARE(afterKeys, 150);
    QCOMPARE(afterWheel, 125);
    QCOMPARE(memoFont, Times(memoDesignFont, 125));
}

void TestZoom::scalesControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("percent");
    const struct
    {
        const char *row;
        const char *window;
        const char *control;
    } controls[] = {
        {"menu group", "Form4", "GroupBox41"},
        {"menu button", "Form4", "Button44"},
        {"dilution entry", "Form3", "Edit30"},
        {"dilution memo and its limits", "Form3", "aide3"},
        {"quantity tab's entry", "Form8", "Edit9"},
        {"molar mass result", "Form1", "Edit9"},
        {"about box label", "Form5", "Label2"},
        {"formula of fixed size", "Form11", "QLSymbLabel18"},
        {"help page memo", "Form10", "aidesol"},
    };
    // Nine controls at three levels make 27 rows. 137 is not one of the key steps and gives many
    // sizes a fraction to round.
    for (const auto &c : controls)
        for (int percent : {137, 150, 300})
            QTest::addRow("%s at %d %%", c.row, percent)
                << QString::fromLatin1(c.window) << QString::fromLatin1(c.control) << percent;
}

void TestZoom::scalesControls()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, percent);
    QWidget *shown = Control(TopLevel(window), control);
    // Taken at 100 %, which cleanup of the row before guarantees.
    const Looks design = LooksOf(shown);
    SetZoomPercent(percent);
    QCOMPARE(LooksOf(shown), LooksTimes(design, percent));
    // Through another level and back: exactly as drawn again.
    SetZoomPercent(125);
    // Equality here needs sizes that return to the drawn values, with no rounding left over from
    // the levels passed through.
    ResetZoom();
    QCOMPARE(LooksOf(shown), design);
}

void TestZoom::mainMenuAndHintsAtTheDrawnPlaces()
{
    QWidget *menu = Windows().mainMenu;
    QWidget *button = Control(menu, QStringLiteral("Button47"));
    SetZoomPercent(150);
    // From (16, 400, 569, 73): 569 times 1.5 is 853.5 and rounds to 854, and 73 gives 109.5 and
    // rounds to 110.
    QCOMPARE(button->geometry(), QRect(24, 600, 854, 110));
    // 19 times 1.5 is 28.5, rounded up; in the same way the window's 11 gives 16.5 and then 17.
    QCOMPARE(button->font().pixelSize(), 29);
    QVERIFY(button->font().bold());
    QCOMPARE(menu->font().pixelSize(), 17);
    QCOMPARE(menu->font().family(), QStringLiteral("MS Sans Serif"));
    // Kept as a copy, since the reset on the next line changes the tool tip font.
    const QFont hint = QToolTip::font();
    ResetZoom();
    // A QFont set in points reports -1 as its pixel size. Which unit the tool tip font uses
    // depends on the platform, so each has its own comparison.
    if (hint.pixelSize() > 0)
        QCOMPARE(hint.pixelSize(), Times(QToolTip::font().pixelSize(), 150));
    else
        QCOMPARE(hint.pointSizeF(), QToolTip::font().pointSizeF() * 1.5);
    QCOMPARE(button->geometry(), QRect(16, 400, 569, 73));
    QCOMPARE(button->font().pixelSize(), 19);
    QCOMPARE(menu->font().pixelSize(), 11);
}

void TestZoom::backAtTheDesignEverywhere()
{
    // Every widget of every window, after a few levels and Ctrl+0, as it was. What Qt lays out
    // inside a memo, a spin box or a drop-down list, when it first needs to, is left out.
    struct Snapshot
    {
        QRect place;
        QSize minimum;
        QSize maximum;
        QFont font;
        bool shown;
        bool operator==(const Snapshot &) const = default;
    };
    // The search begins at the parent, so a memo or spin box is itself compared and only what lies
    // inside it is skipped. It ends at the window.
    const auto insideAControl = [](const QWidget *widget) {
        for (const QWidget *above = widget->parentWidget(); above && !above->isWindow();
             above = above->parentWidget())
            if (qobject_cast<const QAbstractScrollArea *>(above)
                || qobject_cast<const QComboBox *>(above)
                || qobject_cast<const QAbstractSpinBox *>(above))
                return true;
        return false;
    };
    const auto take = [&insideAControl] {
        QHash<QWidget *, Snapshot> all;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            // Tool tips, popups and other helpers are top-level widgets as well; only dialogs are
            // taken.
            if (!qobject_cast<QDialog *>(window))
                continue;
            QList<QWidget *> widgets = window->findChildren<QWidget *>();
            widgets << window;
            // findChildren also goes into child widgets that are windows of their own. Comparing
            // window() keeps those out of this window's share; a dialog among them is met in the
            // outer loop.
            for (QWidget *w : widgets)
                if (w->window() == window && !insideAControl(w))
                    all.insert(w, {w->geometry(), w->minimumSize(), w->maximumSize(), w->font(),
                                   w->isVisibleTo(window)});
        }
        return all;
    };
    const QHash<QWidget *, Snapshot> design = take();
    // Guards against an empty pass: with few or no widgets collected, the comparison below would
    // succeed without having checked much.
    QVERIFY2(design.size() > 500, qPrintable(QString::number(design.size())));
    for (int percent : {175, 300, 125})
        SetZoomPercent(percent);
    // Goes back through the key and not through ResetZoom, so the whole path of Ctrl+0 is covered.
    PressInto(Windows().mainMenu, Qt::Key_0, Qt::ControlModifier, QStringLiteral("0"));
    const QHash<QWidget *, Snapshot> after = take();
    // Goes by the widgets known at the start; those created while zooming are not compared.
    for (auto it = design.cbegin(); it != design.cend(); ++it)
        if (!(after.value(it.key()) == it.value()))
            QFAIL(qPrintable(QStringLiteral("%1 (%2) in %3 changed")
                                 .arg(it.key()->objectName(),
                                      QString::fromLatin1(it.key()->metaObject()->className()),
                                      it.key()->window()->objectName())));
}

void TestZoom::symbolLabelKeepsItsFonts()
{
    // A unit with a raised run: its properties read as drawn at every level, and it is drawn
    // larger.
    SymbolLabel *unit = nullptr;
    // The loop does not stop at a match, so the last label with ">" in its caption is used.
    for (auto *label : TopLevel(QStringLiteral("Form3"))->findChildren<SymbolLabel *>())
        if (label->caption().contains(u'>'))
            unit = label;
    QVERIFY(unit);
    const QFont small = unit->smallFont();
    const QFont strong = unit->strongFont();
    const QFont symbol = unit->symbolFont();
    const QFont main = unit->font();
    const QSize drawnSize = unit->size();
    SetZoomPercent(300);
    QCOMPARE(unit->smallFont(), small);
    QCOMPARE(unit->strongFont(), strong);
    QCOMPARE(unit->symbolFont(), symbol);
    // font() does follow the level, unlike the three fonts above. Those keep the drawn size, and
    // Zoomed() gives the enlarged font for a drawn one.
    QCOMPARE(unit->font().pixelSize(), Times(main.pixelSize(), 300));
    QCOMPARE(unit->size(), QSize(Times(drawnSize.width(), 300), Times(drawnSize.height(), 300)));
    QCOMPARE(Zoomed(small).pixelSize(), Times(small.pixelSize(), 300));
    ResetZoom();
    QCOMPARE(unit->font(), main);
    QCOMPARE(unit->size(), drawnSize);
}

void TestZoom::windowKeepsItsContents()
{
    // The current tab, the Tab chain and what every control is called do not change with the
    // level; scroll bars grow with it.
    QWidget *quantity = TopLevel(QStringLiteral("Form8"));
    auto *pages = Control<QTabWidget>(quantity, QStringLiteral("PageControl1"));
    // A page is chosen explicitly so that the later check has a known index; the last line of the
    // slot goes back to the first page.
    pages->setCurrentIndex(1);
    const QStringList chain = TabChain(quantity);
    auto *memo =
        Control<QPlainTextEdit>(TopLevel(QStringLiteral("Form10")), QStringLiteral("aidesol"));
    const int barWidth = memo->verticalScrollBar()->sizeHint().width();
    SetZoomPercent(200);
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(TabChain(quantity), chain);
    QCOMPARE(memo->verticalScrollBar()->sizeHint().width(), 2 * barWidth);
    // The group with the tabs fills the window's content below the two buttons, which stand at
    // the right; larger than the window, the content scrolls.
    auto *group = Control<QGroupBox>(quantity, QStringLiteral("GroupBox1"));
    QWidget *quit = Control(quantity, QStringLiteral("Button45"));
    const QRect content = qobject_cast<Form *>(quantity)->contentRect();
    QCOMPARE(quit->size(), QSize(178, 50));
    // The margin of 8 is doubled to 16. QRect::right() is left + width - 1 on both sides of the
    // comparison, so the 1 cancels out.
    QCOMPARE(quit->geometry().right(), content.right() - 16);
    // The drawn corner (8, 40) doubled. The width loses a margin of 16 at both sides; the height
    // loses 80 above and 16 below, together 96.
    QCOMPARE(group->geometry(), QRect(16, 80, content.width() - 32, content.height() - 96));
    ResetZoom();
    QCOMPARE(TabChain(quantity), chain);
    QCOMPARE(memo->verticalScrollBar()->sizeHint().width(), barWidth);
    QCOMPARE(quit->size(), QSize(89, 25));
    // The same rule at 100 %: 8 at both sides makes 16, and 40 above with 8 below makes 48.
    QCOMPARE(group->geometry(), QRect(8, 40, quantity->width() - 16, quantity->height() - 48));
    pages->setCurrentIndex(0);
}

void TestZoom::partsTheStyleDrawsGrow()
{
    // The arrows of a spin box and the mark of a radio button grow with the rest.
    auto *spin = Control<QSpinBox>(TopLevel(QStringLiteral("Form3")), QStringLiteral("SpinEdit2"));
    auto *radio = TopLevel(QStringLiteral("Form11"))->findChild<QRadioButton *>();
    QVERIFY(radio);
    // Asks the style where it would put the upper arrow, without painting anything. The option
    // carries the spin box's current size, so it has to be filled anew at every call.
    const auto arrowsWidth = [spin] {
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.frame = true;
        option.subControls = QStyle::SC_All;
        return spin->style()
            ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin)
            .width();
    };
    const auto markWidth = [radio] {
        // No style option is passed, so the widget is all the style has to tell which level
        // applies.
        return radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio);
    };
    const int arrows = arrowsWidth();
    const int mark = markWidth();
    SetZoomPercent(200);
    QCOMPARE(arrowsWidth(), 2 * arrows);
    QCOMPARE(markWidth(), 2 * mark);
    ResetZoom();
    QCOMPARE(arrowsWidth(), arrows);
    QCOMPARE(markWidth(), mark);
}

void TestZoom::computationGivesTheSameTexts()
{
    QWidget *dilution = TopLevel(QStringLiteral("Form3"));
    // One complete run through the menu, with the same entries each time. The messages come first
    // in the result, then the window's texts, so a changed, added or missing message also makes
    // the lists differ.
    const auto compute = [dilution] {
        MessageLog log;
        OpenModal([] { Click(Windows().mainMenu, QStringLiteral("Button46")); },
                  [](QWidget *window) {
                      Type(window, QStringLiteral("Edit31"), QStringLiteral("0.0125"));
                      Type(window, QStringLiteral("Edit30"), QStringLiteral("250"));
                      Type(window, QStringLiteral("Edit33"), QStringLiteral("0.5"));
                      Click(window, QStringLiteral("Button1"));
                      Click(window, QStringLiteral("Button36"));
                  });
        return log.texts() + DilutionTexts(dilution);
    };
    const QStringList atDesign = compute();
    SetZoomPercent(200);
    const QStringList zoomed = compute();
    QCOMPARE(zoomed, atDesign);
    // Two runs that computed nothing would be equal too; a filled result shows that there was
    // something to compare.
    QVERIFY(!TextOf(dilution, QStringLiteral("Edit38")).isEmpty());
}

void TestZoom::enlargedHelpFillsAndRestores()
{
    QWidget *dilution = TopLevel(QStringLiteral("Form3"));
    auto *box = Control<QGroupBox>(dilution, QStringLiteral("aide"));
    QWidget *memo = Control(dilution, QStringLiteral("aide3"));
    // The box's drawn place: on a screen narrower than the window, an earlier test may have left
    // the window scrolled, and enlarging the help scrolls it back to its top left.
    const QRect boxPlace(32, 480, 737, 97);
    const QRect memoPlace = memo->geometry();
    QRect enlargedBox;
    QSize enlargedMemo;
    QRect enlargedAt300;
    QRect restoredBox;
    QRect restoredMemo;
    bool entryHidden = false;
    SetZoomPercent(200);
    OpenModal([] { Click(Windows().mainMenu, QStringLiteral("Button46")); },
              [&](QWidget *window) {
                  Click(window, QStringLiteral("Button71"));
                  enlargedBox = box->geometry();
                  enlargedMemo = memo->size();
                  entryHidden = !Control(window, QStringLiteral("Edit30"))->isVisible();
                  // The level changes while the help is enlarged, so the box has to be laid out
                  // again in that state. Going back to 200 before the restore lets the restored
                  // places be compared with twice the drawn ones.
                  SetZoomPercent(300);
                  enlargedAt300 = box->geometry();
                  SetZoomPercent(200);
                  Click(window, QStringLiteral("Button72"));
                  restoredBox = box->geometry();
                  restoredMemo = memo->geometry();
              });
    // Zoomed past the screen, the box covers the window's whole content, which scrolls, and holds
    // the memo whole.
    for (const QRect &enlarged : {enlargedBox, enlargedAt300}) {
        // Covers both levels: from the top left corner the box must reach at least as far as the
        // window's visible area.
        QCOMPARE(enlarged.topLeft(), QPoint(0, 0));
        QVERIFY(enlarged.contains(dilution->rect()));
    }
    // Uses the box's own coordinates, starting at (0, 0), because the memo's place is relative to
    // the box. The memo's corner is its drawn one doubled.
    QVERIFY(
        QRect(QPoint(), enlargedBox.size()).contains(QRect(memoPlace.topLeft() * 2, enlargedMemo)));
    // 750 by 500 at 100 %, doubled.
    QCOMPARE(enlargedMemo, QSize(1500, 1000));
    QVERIFY(entryHidden);
    QCOMPARE(restoredBox, QRect(boxPlace.topLeft() * 2, boxPlace.size() * 2));
    QCOMPARE(restoredMemo, QRect(memoPlace.topLeft() * 2, memoPlace.size() * 2));
    ResetZoom();
    QCOMPARE(box->geometry(), boxPlace);
    QCOMPARE(memo->geometry(), memoPlace);
}

void TestZoom::hiddenWindowShowsAtTheNewLevel()
{
    QWidget *molarMass = TopLevel(QStringLiteral("Form1"));
    QWidget *result = Control(molarMass, QStringLiteral("Edit9"));
    const Looks design = LooksOf(result);
    // The level has to change while the window is hidden, otherwise the test would only repeat the
    // case of an open one.
    QVERIFY(!molarMass->isVisible());
    SetZoomPercent(250);
    Looks shown{};
    bool maximised = false;
    OpenModal([] { Click(Windows().mainMenu, QStringLiteral("Button44")); },
              [&](QWidget *window) {
                  // Read while the window is open; after the test's reset the sizes would be the
                  // drawn ones again.
                  shown = LooksOf(result);
                  maximised = window->isMaximized();
              });
    QCOMPARE(shown, LooksTimes(design, 250));
    QVERIFY(maximised);
}

void TestZoom::windowSizes()
{
    // The About box keeps a fixed size, its drawn one times the level; a window the user took
    // out of its maximised state takes its drawn size times the level.
    auto *about = qobject_cast<Form *>(TopLevel(QStringLiteral("Form5")));
    auto *conversions = qobject_cast<Form *>(TopLevel(QStringLiteral("Form7")));
    QVERIFY(about && conversions);
    // A maximised window takes its size from the screen, so it is first brought to its normal
    // state and drawn size.
    conversions->setWindowState(Qt::WindowNoState);
    conversions->resize(conversions->designSize());
    // Neither grows past the free area of the screen.
    const QSize drawn = about->size();
    SetZoomPercent(150);
    // boundedTo takes the smaller value for width and height separately. On a large screen a box
    // of 589 by 289 becomes 884 by 434; on a small one the free area decides.
    QCOMPARE(about->size(), QSize(Times(drawn.width(), 150), Times(drawn.height(), 150))
                                .boundedTo(about->availableClientSize()));
    // Equal limits are what keeps the user from resizing the box, so both must move with the
    // level.
    QCOMPARE(about->minimumSize(), about->maximumSize());
    const QSize design = conversions->designSize();
    QCOMPARE(conversions->size(), QSize(Times(design.width(), 150), Times(design.height(), 150))
                                      .boundedTo(conversions->availableClientSize()));
    ResetZoom();
    QCOMPARE(about->size(), drawn);
    QCOMPARE(conversions->size(), design.boundedTo(conversions->availableClientSize()));
    // Puts back the state the window had at the start, since cleanup resets only the zoom.
    conversions->setWindowState(Qt::WindowMaximized);
}

void TestZoom::messageBoxFollows()
{
    const auto shownFont = [] {
        QFont font;
        // ShowMessage returns only when its box is closed. The timer is therefore set beforehand
        // and fires inside the box's own event loop, where it reads the font and accepts the box
        // so that the test can go on.
        QTimer::singleShot(0, [&font] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                font = box->font();
                box->accept();
            }
        });
        ShowMessage(QStringLiteral("message"));
        return font;
    };
    const QFont design = shownFont();
    SetZoomPercent(200);
    const QFont zoomed = shownFont();
    // As with the tool tip, the font may be set in pixels or in points, and only the unit in use
    // can be compared.
    if (design.pixelSize() > 0)
        QCOMPARE(zoomed.pixelSize(), 2 * design.pixelSize());
    else
        QCOMPARE(zoomed.pointSizeF(), 2 * design.pointSizeF());
}

QTEST_MAIN(TestZoom)
#include "test_zoom.moc"
