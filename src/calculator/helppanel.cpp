#include "calculator/helppanel.h"

#include <QEvent>
#include <QGroupBox>
#include <QPlainTextEdit>

HelpPanel::HelpPanel(QWidget *window, const HelpPanelSpec &spec)
    : QObject(window)
    , m_window(window)
    , m_spec(spec)
{
    window->installEventFilter(this);
}

void HelpPanel::enlarge()
{
    m_enlarged = true;
    for (QWidget *control : m_spec.hiddenWhileEnlarged)
        control->hide();
    m_spec.box->setGeometry(m_window->rect());
    if (m_spec.raiseWhenEnlarged)
        m_spec.box->raise();
    m_spec.memo->resize(m_spec.enlargedMemo);
}

void HelpPanel::restore()
{
    m_enlarged = false;
    m_spec.box->setGeometry(m_spec.restoredBox);
    for (QWidget *control : m_spec.hiddenWhileEnlarged)
        control->show();
    m_spec.memo->setGeometry(m_spec.restoredMemo);
}

bool HelpPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (m_enlarged && watched == m_window && event->type() == QEvent::Resize)
        m_spec.box->setGeometry(m_window->rect());
    return QObject::eventFilter(watched, event);
}
