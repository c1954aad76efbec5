#include "calculator/helppanel.h"

#include "runtime/windowscroller.h"
#include "runtime/zoom.h"

#include <QEvent>
#include <QGroupBox>
#include <QPlainTextEdit>

namespace {

// Drawn pixels left after the enlarged memo, in a content that holds it whole.
constexpr int MemoMargin = 8;

} // namespace

HelpPanel::HelpPanel(QWidget *window, const HelpPanelSpec &design)
    : QObject(window)
    , m_window(window)
    , m_design(design)
{
    window->installEventFilter(this);
}

void HelpPanel::enlarge()
{
    m_enlarged = true;
    for (QWidget *control : m_design.hiddenWhileEnlarged)
        control->hide();
    if (m_design.raiseWhenEnlarged)
        m_design.box->raise();
    // The help shows from its start, wherever the window was scrolled to.
    if (WindowScroller *scroller = ScrollerOf(m_window))
        scroller->scrollTo({});
    fill();
}

void HelpPanel::restore()
{
    m_enlarged = false;
    PlaceAtDesign(m_design.box, m_design.restoredBox);
    for (QWidget *control : m_design.hiddenWhileEnlarged)
        control->show();
    PlaceAtDesign(m_design.memo, m_design.restoredMemo);
    // Back in its strip, the box counts as any control does.
    if (WindowScroller *scroller = ScrollerOf(m_window))
        scroller->setCovering(nullptr);
}

void HelpPanel::fill()
{
    QPlainTextEdit *memo = m_design.memo;
    const QSize memoSize = Zoomed(m_design.enlargedMemo);
    // The box covers the window's whole content, which scrolls when it is larger than what
    // shows. As drawn, the box is the window's client area, past which the memo may run by a few
    // pixels in a window narrower than the design; zoomed, the content holds the memo whole.
    if (WindowScroller *scroller = ScrollerOf(m_window)) {
        const QSize memoReach =
            QSize(memo->x(), memo->y()) + memoSize + QSize(Zoomed(MemoMargin), Zoomed(MemoMargin));
        scroller->setCovering(m_design.box, ZoomPercent() == 100 ? QSize() : memoReach);
    }
    m_design.box->setGeometry(ContentRectOf(m_window));
    memo->resize(memoSize);
}

bool HelpPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The zoom puts the box and the memo back at their drawn places: enlarged, they fill again,
    // as they do when the window's size or content changes.
    if (m_enlarged && watched == m_window
        && (event->type() == QEvent::Resize || IsZoomChange(event) || IsContentChange(event)))
        fill();
    return QObject::eventFilter(watched, event);
}
