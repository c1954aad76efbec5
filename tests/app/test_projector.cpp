// The program on a classroom projector of 1024 × 768: Ctrl+9 makes a window fill the screen, and
// at the highest level, where the windows are larger than the screen, every control stays within
// reach, by the scroll bars, by the wheel and by Tab.

#include "guitest.h"

#include "app/windowregistry.h"
#include "runtime/form.h"
#include "runtime/windowscroller.h"
#include "runtime/zoom.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

using namespace TestSupport;

namespace {

const QStringList Calculators = {"Form1", "Form2", "Form3", "Form6", "Form8", "Form9"};
const QStringList Others = {"Form5", "Form7", "Form10", "Form11", "Form12"};

WindowScroller *Scroller(QWidget *window)
{
    WindowScroller *scroller = ScrollerOf(window);
    if (!scroller)
        QTest::qFail("no scroller", __FILE__, __LINE__);
    return scroller;
}

// What shows of the window, in its coordinates.
QRect ShownArea(QWidget *window)
{
    return {QPoint(), Scroller(window)->visibleSize()};
}

QRect PlaceInWindow(const QWidget *control)
{
    return {control->mapTo(control->window(), QPoint()), control->size()};
}

// The control shows whole, or from its top left corner when it is larger than what shows.
bool Shows(const QWidget *control)
{
    const QRect shown = ShownArea(control->window());
    const QRect place = PlaceInWindow(control);
    if (place.width() <= shown.width() && place.height() <= shown.height())
        return shown.contains(place);
    return shown.contains(place.topLeft());
}

// The window's direct controls that show, its scroll bars left out.
QList<QWidget *> ShownControls(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow() && !control->isHidden() && !qobject_cast<QScrollBar *>(control)
            && control->objectName() != u"scrollBarCorner")
            controls << control;
    return controls;
}

// Every named control of every window: its place, and the name of its parent. The parts Qt
// builds inside its own widgets are left out.
QStringList Layout()
{
    QStringList layout;
    for (const QStringList &names : {Calculators, Others}) {
        for (const QString &name : names) {
            for (QWidget *widget : TopLevel(name)->findChildren<QWidget *>()) {
                if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_")
                    || widget->parentWidget()->objectName().startsWith(u"qt_"))
                    continue;
                const QRect r = widget->geometry();
                layout << QStringLiteral("%1/%2 in %3 at %4,%5 %6x%7")
                              .arg(name, widget->objectName(), widget->parentWidget()->objectName())
                              .arg(r.x())
                              .arg(r.y())
                              .arg(r.width())
                              .arg(r.height());
            }
        }
    }
    layout.sort();
    return layout;
}

void Open(const QString &name, const std::function<void(QWidget *)> &inside)
{
    QWidget *window = TopLevel(name);
    QVERIFY(OpenModal([window] { static_cast<QDialog *>(window)->exec(); }, inside));
}

void Press(QWidget *control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(control, key, modifiers);
}

} // namespace

class TestProjector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void fitKeyFillsTheScreen_data();
    void fitKeyFillsTheScreen();
    void everyControlWithinReach_data();
    void everyControlWithinReach();
    void wheelScrolls();
    void controlWorkedInStaysInSight();
    void drawnPlacesAt100();

private:
    QStringList m_drawnLayout;
};

void TestProjector::initTestCase()
{
    StartProgram();
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1024, 768));
    // Each window once opened, maximised on this screen.
    for (const QStringList &names : {Calculators, Others})
        for (const QString &name : names)
            Open(name, {});
    m_drawnLayout = Layout();
    QVERIFY(m_drawnLayout.size() > 400);
}

void TestProjector::cleanup()
{
    ResetZoom();
}

void TestProjector::fitKeyFillsTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("fitting");
    // The largest level at which the drawn size fits 1020 × 764, the screen less the frame.
    QTest::newRow("quantities, 800 × 600") << "Form8" << int(Qt::Key_9) << 127;
    QTest::newRow("solid solute, 806 × 612, French keyboard")
        << "Form2" << int(Qt::Key_Ccedilla) << 124;
    QTest::newRow("molar mass, 720 × 620") << "Form1" << int(Qt::Key_9) << 123;
    QTest::newRow("material balance, 1000 × 660") << "Form11" << int(Qt::Key_9) << 102;
}

// Ctrl+9 takes the largest level at which the window fills the screen without a scroll bar;
// Ctrl++ then goes on from the nearest step.
void TestProjector::fitKeyFillsTheScreen()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(int, fitting);

    int fitted = 0;
    int afterStep = 0;
    bool barShown = true;
    QStringList cut;
    Open(window, [&](QWidget *shown) {
        const auto *form = qobject_cast<Form *>(shown);
        QCOMPARE(form->availableClientSize(), QSize(1020, 764));
        QWidget *control = shown->focusWidget() ? shown->focusWidget() : shown;
        Press(control, Qt::Key(key), Qt::ControlModifier);
        fitted = ZoomPercent();
        QCOMPARE(fitted, FittingZoomPercent(form->designSize(), form->availableClientSize()));
        barShown = Scroller(shown)->bar(Qt::Horizontal)->isVisible()
                   || Scroller(shown)->bar(Qt::Vertical)->isVisible();
        for (QWidget *each : ShownControls(shown))
            if (!shown->rect().contains(each->geometry()))
                cut << each->objectName();
        Press(control, Qt::Key_Plus, Qt::ControlModifier);
        afterStep = ZoomPercent();
    });
    QCOMPARE(fitted, fitting);
    QVERIFY(!barShown);
    QCOMPARE(cut, QStringList());
    QCOMPARE(afterStep, fitting < 113 ? 125 : 150);
}

void TestProjector::everyControlWithinReach_data()
{
    QTest::addColumn<QString>("window");
    for (const QStringList &names : {Calculators, Others})
        for (const QString &name : names)
            if (name != u"Form7") // its placeholder tabs hold nothing to reach
                QTest::newRow(qPrintable(name)) << name;
}

// At 300 %, larger than the screen: no control lies beyond the reach of the scroll bars; going
// round the window with Tab, each control reached shows; the controls keep their parents.
void TestProjector::everyControlWithinReach()
{
    QFETCH(QString, window);
    SetZoomPercent(300);
    Open(window, [&](QWidget *shown) {
        WindowScroller *scroller = Scroller(shown);
        QScrollBar *across = scroller->bar(Qt::Horizontal);
        QScrollBar *down = scroller->bar(Qt::Vertical);
        QVERIFY(across->isVisible() && down->isVisible());

        // Nothing lies beyond either end of the bars.
        QStringList beyond;
        for (QWidget *control : ShownControls(shown))
            if (control->x() < 0 || control->y() < 0)
                beyond << control->objectName();
        across->setValue(across->maximum());
        down->setValue(down->maximum());
        const QRect end = ShownArea(shown);
        for (QWidget *control : ShownControls(shown))
            if (control->geometry().right() > end.right()
                || control->geometry().bottom() > end.bottom())
                beyond << control->objectName();
        QCOMPARE(beyond, QStringList());
        across->setValue(0);
        down->setValue(0);

        if (!shown->focusWidget())
            Press(shown, Qt::Key_Tab);
        QWidget *first = shown->focusWidget();
        QVERIFY(first);
        QStringList reached;
        for (int i = 0; i < 200; ++i) {
            Press(shown->focusWidget(), Qt::Key_Tab);
            QWidget *focus = shown->focusWidget();
            QVERIFY2(Shows(focus), qPrintable(focus->objectName()));
            reached << focus->objectName();
            if (focus == first)
                break;
        }
        QCOMPARE(shown->focusWidget(), first);
        // Back from the first control: the last one of the chain.
        Press(first, Qt::Key_Backtab);
        QVERIFY2(Shows(shown->focusWidget()), qPrintable(reached.value(reached.size() - 2)));
    });
    const auto parents = [&window] {
        QStringList parents;
        for (QWidget *widget : TopLevel(window)->findChildren<QWidget *>())
            if (!widget->objectName().isEmpty())
                parents << widget->objectName() + u'/' + widget->parentWidget()->objectName();
        parents.sort();
        return parents;
    };
    const QStringList zoomed = parents();
    ResetZoom();
    QCOMPARE(zoomed, parents());
}

void TestProjector::wheelScrolls()
{
    SetZoomPercent(300);
    QPoint afterTurn;
    QPoint afterShiftTurn;
    Open(QStringLiteral("Form6"), [&](QWidget *shown) {
        QWidget *label = Control(shown, QStringLiteral("Label72"));
        // A turn over a label, which takes none: it goes on to the window.
        const auto turn = [label, shown](Qt::KeyboardModifiers modifiers) {
            const QPointF at = QPointF(label->mapTo(shown, label->rect().center()));
            QWheelEvent wheel(at, shown->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(shown, &wheel);
        };
        turn(Qt::NoModifier);
        afterTurn = Scroller(shown)->offset();
        turn(Qt::ShiftModifier);
        afterShiftTurn = Scroller(shown)->offset();
        Scroller(shown)->scrollTo({});
    });
    QCOMPARE(afterTurn.x(), 0);
    QVERIFY(afterTurn.y() > 0);
    QVERIFY(afterShiftTurn.x() > 0);
    QCOMPARE(afterShiftTurn.y(), afterTurn.y());
}

// Zooming while typing at the bottom of a window: the box typed in stays in sight.
void TestProjector::controlWorkedInStaysInSight()
{
    bool inSight = false;
    bool entryInSight = false;
    Open(QStringLiteral("Form2"), [&](QWidget *shown) {
        QWidget *entry = Control(shown, QStringLiteral("Edit23"));
        entry->setFocus(Qt::MouseFocusReason);
        Press(entry, Qt::Key_Plus, Qt::ControlModifier);
        Press(entry, Qt::Key_Plus, Qt::ControlModifier);
        Press(entry, Qt::Key_Plus, Qt::ControlModifier);
        Press(entry, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(ZoomPercent(), 200);
        entryInSight = Shows(entry);
        QWidget *last = Control(shown, QStringLiteral("Edit27"));
        last->setFocus(Qt::MouseFocusReason);
        Press(last, Qt::Key_Plus, Qt::ControlModifier);
        Press(last, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(ZoomPercent(), 300);
        inSight = Shows(last);
    });
    QVERIFY(entryInSight);
    QVERIFY(inSight);
}

// Back at 100 %, where every window fits this screen: every control at its drawn place, with no
// scroll bar.
void TestProjector::drawnPlacesAt100()
{
    QCOMPARE(Layout(), m_drawnLayout);
    for (const QStringList &names : {Calculators, Others})
        for (const QString &name : names) {
            WindowScroller *scroller = Scroller(TopLevel(name));
            QCOMPARE(scroller->offset(), QPoint());
            QVERIFY2(scroller->bar(Qt::Horizontal)->isHidden(), qPrintable(name));
            QVERIFY2(scroller->bar(Qt::Vertical)->isHidden(), qPrintable(name));
        }
}

QTEST_MAIN(TestProjector)
#include "test_projector.moc"
