#include "calculator/helppanel.h"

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
    m_design.memo->resize(m_design.enlargedMemo);
}

void HelpPanel::restore()
{
    m_enlarged = false;
    m_design.box->setGeometry(m_design.restoredBox);
    for (QWidget *control : m_design.hiddenWhileEnlarged)
        control->show();
    m_design.memo->setGeometry(m_design.restoredMemo);
}

bool HelpPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (m_enlarged && watched == m_window && event->type() == QEvent::Resize)
        m_design.box->setGeometry(m_window->rect());
    return QObject::eventFilter(watched, event);
}
