#include "calculator/helppanel.h"

#include "runtime/zoom.h"

#include <QEvent>
#include <QGroupBox>
#include <QPlainTextEdit>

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
    m_design.box->setGeometry(m_window->rect());
    if (m_design.raiseWhenEnlarged)
        m_design.box->raise();
    m_design.memo->resize(Zoomed(m_design.enlargedMemo));
}

void HelpPanel::restore()
{
    m_enlarged = false;
    PlaceAtDesign(m_design.box, m_design.restoredBox);
    for (QWidget *control : m_design.hiddenWhileEnlarged)
        control->show();
    PlaceAtDesign(m_design.memo, m_design.restoredMemo);
}

bool HelpPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (m_enlarged && watched == m_window && event->type() == QEvent::Resize)
        m_design.box->setGeometry(m_window->rect());
    // The zoom put the box and the memo back at their drawn places: enlarged, they fill again.
    if (m_enlarged && watched == m_window && IsZoomChange(event))
        enlarge();
    return QObject::eventFilter(watched, event);
}
