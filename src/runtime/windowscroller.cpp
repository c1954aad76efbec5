/*
 * Scrolls a window by moving its direct controls. Events of the window and its controls reach
 * eventFilter, which runs update at once or queues it through updateLater; update measures the
 * content, settles the bars and has scrollTo clamp the offset and move the controls. m_offset has
 * to match how far the controls have been moved, so it changes only together with moveControls.
 * The flags m_updating, m_updatePending and m_moving keep the scroller's own changes from starting
 * further rounds. The window hears of a change through an event sent synchronously, which
 * IsContentChange recognises.
 */
#include "runtime/windowscroller.h"

#include "runtime/zoom.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

namespace {

// Drawn pixels left after the farthest control, and around a control brought into sight.
constexpr int Margin = 8;
// What an arrow of a bar scrolls, in drawn pixels.
constexpr int ArrowStep = 20;

QEvent::Type ContentChangeType()
{
    // Registered once, on first use, so that sender and receiver compare the same number.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// How far to scroll along one side for a stretch from start, length long, to come into a view
// shown long: none when it shows whole, to its start when it cannot show whole and its start is
// out of sight.
int ScrollToShow(int start, int length, int shown)
{
    if (start >= 0 && start + length <= shown)
        return 0;
    if (length > shown)
        return start >= 0 && start < shown ? 0 : start;
    // With 100 shown, a stretch of 30 starting at 90 gives 90 + 30 - 100 = 20, and one starting at
    // -15 gives -15.
    return start < 0 ? start : start + length - shown;
}

} // namespace

WindowScroller::WindowScroller(QWidget *window, NeededSize needed)
    : QObject(window)
    , m_window(window)
    , m_needed(std::move(needed))
    , m_horizontal(new QScrollBar(Qt::Horizontal, window))
    , m_vertical(new QScrollBar(Qt::Vertical, window))
    , m_corner(new QWidget(window))
    , m_visible(window->size())
    , m_content(window->size())
    , m_percent(ZoomPercent())
{
    // IsPart finds the scroller by this name, so the two strings have to stay the same.
    setObjectName(QStringLiteral("windowScroller"));
    m_horizontal->setObjectName(QStringLiteral("horizontalScrollBar"));
    m_vertical->setObjectName(QStringLiteral("verticalScrollBar"));
    m_corner->setObjectName(QStringLiteral("scrollBarCorner"));
    m_corner->setAutoFillBackground(true);
    for (QScrollBar *bar : {m_horizontal, m_vertical}) {
        // The keyboard reaches every control by Tab, which scrolls by itself.
        bar->setFocusPolicy(Qt::NoFocus);
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            scrollTo({m_horizontal->value(), m_vertical->value()});
        });
    }
    for (QWidget *part :
         {static_cast<QWidget *>(m_horizontal), static_cast<QWidget *>(m_vertical), m_corner})
        part->hide();
    placeParts(false, false);
    // Controls added later get the filter on ChildAdded. The bars and the corner never do, or
    // placing them in update would queue the next update.
    for (QObject *child : window->children())
        if (child->isWidgetType() && !isOwnPart(child))
            child->installEventFilter(this);
    window->installEventFilter(this);
}

QScrollBar *WindowScroller::bar(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? m_horizontal : m_vertical;
}

bool WindowScroller::isOwnPart(const QObject *object) const
{
    return object == m_horizontal || object == m_vertical || object == m_corner;
}

QRect WindowScroller::contentRect() const
{
    // Scrolled down by 120, the content starts at y = -120 in the window. The needed size is asked
    // for afresh here, not taken from m_content.
    return {-m_offset, m_needed().expandedTo(m_coveringNeeds).expandedTo(m_visible)};
}

void WindowScroller::setCovering(QWidget *control, QSize needs)
{
    if (!control)
        needs = {};
    if (control == m_covering && needs == m_coveringNeeds)
        return;
    m_covering = control;
    m_coveringNeeds = needs;
    update();
}

QSize WindowScroller::controlsExtent() const
{
    // A layout fits the controls to the window's size by itself.
    if (m_window->layout())
        return {};
    QRect extent;
    for (QObject *child : m_window->children()) {
        // The covering control lies over the whole content, so measuring it would keep the content
        // from shrinking again.
        if (!child->isWidgetType() || child == m_covering || isOwnPart(child))
            continue;
        const auto *control = static_cast<const QWidget *>(child);
        // Adding the offset back makes the result independent of scrolling: a control shown at y =
        // -50 with an offset of 120 counts at 70.
        if (!control->isWindow() && !control->isHidden())
            extent |= control->geometry().translated(m_offset);
    }
    if (extent.isNull())
        return {};
    const int margin = Zoomed(Margin);
    return {extent.right() + 1 + margin, extent.bottom() + 1 + margin};
}

void WindowScroller::update()
{
    if (m_updating)
        return;
    m_updating = true;
    // A queued update that finds this cleared does nothing, since this run has done its work.
    m_updatePending = false;
    const QSize whole = m_window->size();
    const QSize needed = m_needed().expandedTo(m_coveringNeeds);
    const int barWidth = m_vertical->sizeHint().width();
    const int barHeight = m_horizontal->sizeHint().height();
    // Each bar takes room from the other side: a second look settles it.
    bool across = false;
    bool down = false;
    // Say the window is 400 x 300, the content 395 x 350 and a bar 17 wide. The first look finds
    // only the height too large; the second has 400 - 17 = 383 left across, less than 395, so both
    // bars show.
    for (int look = 0; look < 2; ++look) {
        across = needed.width() > whole.width() - (down ? barWidth : 0);
        down = needed.height() > whole.height() - (across ? barHeight : 0);
    }
    const QSize visible = placeParts(across, down);
    const QSize content = needed.expandedTo(visible);
    {
        // A new range can change a bar's value, and the signal would call scrollTo while m_visible
        // and m_content are still the old ones.
        const QSignalBlocker quietAcross(m_horizontal);
        const QSignalBlocker quietDown(m_vertical);
        m_horizontal->setRange(0, content.width() - visible.width());
        m_horizontal->setPageStep(visible.width());
        m_vertical->setRange(0, content.height() - visible.height());
        m_vertical->setPageStep(visible.height());
        for (QScrollBar *bar : {m_horizontal, m_vertical})
            bar->setSingleStep(Zoomed(ArrowStep));
    }

    const bool changed = visible != m_visible || content != m_content;
    m_visible = visible;
    m_content = content;
    const QPoint before = m_offset;
    // Needs the new sizes stored first, as it clamps by them: when the window grows, an offset now
    // too large is pulled back. It sends the content change itself if the offset moves, so the
    // code below sends one only if it did not.
    scrollTo(m_offset);
    if (changed && m_offset == before) {
        QEvent contentChange(ContentChangeType());
        QCoreApplication::sendEvent(m_window, &contentChange);
    }
    m_updating = false;
}

QSize WindowScroller::placeParts(bool across, bool down)
{
    const QSize whole = m_window->size();
    const int barWidth = m_vertical->sizeHint().width();
    const int barHeight = m_horizontal->sizeHint().height();
    const QSize visible(whole.width() - (down ? barWidth : 0),
                        whole.height() - (across ? barHeight : 0));
    // A bar not shown waits just outside the window.
    m_horizontal->setGeometry(0, visible.height(), visible.width(), barHeight);
    m_vertical->setGeometry(visible.width(), 0, barWidth, visible.height());
    m_corner->setGeometry(visible.width(), visible.height(), barWidth, barHeight);
    m_horizontal->setVisible(across);
    m_vertical->setVisible(down);
    m_corner->setVisible(across && down);
    // A control added later stands above its older siblings and would cover the bars.
    for (QWidget *part :
         {static_cast<QWidget *>(m_horizontal), static_cast<QWidget *>(m_vertical), m_corner})
        if (!part->isHidden())
            part->raise();
    return visible;
}

bool WindowScroller::IsPart(const QWidget *widget)
{
    const QWidget *window = widget->parentWidget();
    const auto *scroller = window ? window->findChild<const WindowScroller *>(
                               QStringLiteral("windowScroller"), Qt::FindDirectChildrenOnly)
                                  : nullptr;
    return scroller
           && (widget == scroller->m_horizontal || widget == scroller->m_vertical
               || widget == scroller->m_corner);
}

void WindowScroller::scrollTo(QPoint offset)
{
    // std::clamp needs an upper bound not below the lower one; update ensures it by making the
    // content at least as large as what shows.
    offset = {std::clamp(offset.x(), 0, m_content.width() - m_visible.width()),
              std::clamp(offset.y(), 0, m_content.height() - m_visible.height())};
    {
        // The bars are set even when the offset stays, so that they agree with it after clamping;
        // unblocked, they would call back into this method.
        const QSignalBlocker quietAcross(m_horizontal);
        const QSignalBlocker quietDown(m_vertical);
        m_horizontal->setValue(offset.x());
        m_vertical->setValue(offset.y());
    }
    if (offset == m_offset)
        return;
    // Going from offset 100 to 120 moves the controls by -20. The event goes out only after
    // m_offset is stored, so that its receiver reads the new offset.
    moveControls(m_offset - offset);
    m_offset = offset;
    QEvent contentChange(ContentChangeType());
    QCoreApplication::sendEvent(m_window, &contentChange);
}

void WindowScroller::ensureVisible(const QWidget *control)
{
    if (!control || control == m_window || control->window() != m_window || !control->isVisible())
        return;
    const int margin = Zoomed(Margin);
    const QRect place = QRect(control->mapTo(m_window, QPoint()), control->size())
                            .adjusted(-margin, -margin, margin, margin);
    // With 600 shown at 100 %, a control at y = 590, 30 high, becomes 582 to 628 with its margins
    // and scrolls by 28. scrollTo stops a margin from leading past the content's edge.
    scrollTo(m_offset
             + QPoint(ScrollToShow(place.x(), place.width(), m_visible.width()),
                      ScrollToShow(place.y(), place.height(), m_visible.height())));
}

void WindowScroller::moveControls(QPoint by)
{
    // Keeps the Move events of these controls from queueing an update. Windows owned by this one
    // are left out, as their positions are on the screen.
    m_moving = true;
    for (QObject *child : m_window->children()) {
        if (!child->isWidgetType() || isOwnPart(child))
            continue;
        auto *control = static_cast<QWidget *>(child);
        if (!control->isWindow())
            control->move(control->pos() + by);
    }
    m_moving = false;
}

void WindowScroller::updateLater()
{
    if (m_updatePending)
        return;
    m_updatePending = true;
    // Several changes in one go are measured once, after they are done. With this as the context,
    // the call is dropped if the scroller is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_updatePending)
                update();
        },
        Qt::QueuedConnection);
}

bool WindowScroller::scrollByWheel(QEvent *event)
{
    auto *wheel = static_cast<QWheelEvent *>(event);
    const QPoint turn = wheel->angleDelta();
    // With only the horizontal bar showing, a plain turn of the wheel scrolls sideways.
    const bool sideways = std::abs(turn.x()) > std::abs(turn.y())
                          || wheel->modifiers().testFlag(Qt::ShiftModifier)
                          || m_vertical->isHidden();
    QScrollBar *bar = sideways ? m_horizontal : m_vertical;
    if (bar->isHidden())
        return false;
    // The bar works out the distance, and its valueChanged signal then scrolls the window.
    QCoreApplication::sendEvent(bar, wheel);
    return true;
}

bool WindowScroller::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window) {
        // A direct control of the window moved, changed its size, showed or hid itself; or it
        // was raised over the bars.
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (!m_moving)
                updateLater();
            break;
        case QEvent::ZOrderChange:
            updateLater();
            break;
        default:
            break;
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::Resize:
        update();
        break;
    case QEvent::ChildAdded:
        if (QObject *child = static_cast<QChildEvent *>(event)->child();
            child->isWidgetType() && !isOwnPart(child)) {
            // The child may still be under construction here, so measuring it waits for the queued
            // update.
            child->installEventFilter(this);
            updateLater();
        }
        break;
    case QEvent::ChildRemoved:
        updateLater();
        break;
    case QEvent::Wheel:
        // A turn no control took: the window scrolls.
        return scrollByWheel(event);
    default:
        if (IsZoomChange(event)) {
            // The zoom has put the controls at their places at the new level, less the offset:
            // the same spot of the content stays at the top left.
            const int percent = ZoomPercent();
            // An offset of 120 at 100 % becomes 180 at 150 %, and the controls move by 120 - 180 =
            // -60. scrollTo would clamp by the sizes of the old level, so the offset is set
            // directly and update clamps it afterwards.
            const QPoint scaled(qRound(m_offset.x() * double(percent) / m_percent),
                                qRound(m_offset.y() * double(percent) / m_percent));
            m_percent = percent;
            moveControls(m_offset - scaled);
            m_offset = scaled;
            update();
            // The control being worked in stays in sight.
            ensureVisible(m_window->focusWidget());
        }
        break;
    }
    return false;
}

WindowScroller *ScrollerOf(const QWidget *window)
{
    return window ? window->findChild<WindowScroller *>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

QPoint ScrollOffsetOf(const QWidget *window)
{
    const WindowScroller *scroller = ScrollerOf(window);
    // A zero offset lets callers subtract the result without asking whether there is a scroller.
    return scroller ? scroller->offset() : QPoint();
}

QRect ContentRectOf(const QWidget *window)
{
    const WindowScroller *scroller = ScrollerOf(window);
    // The window must not be null here, as its own rect stands in when it has no scroller.
    return scroller ? scroller->contentRect() : window->rect();
}

bool IsContentChange(const QEvent *event)
{
    return event->type() == ContentChangeType();
}
