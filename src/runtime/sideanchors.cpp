#include "runtime/sideanchors.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>

namespace {

class SideAnchor : public QObject
{
public:
    explicit SideAnchor(QWidget *child)
        : QObject(child)
        , m_child(child)
        , m_wanted(child->geometry())
    {
        child->parentWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_child->parentWidget() && event->type() == QEvent::Resize)
            follow(*static_cast<QResizeEvent *>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    // The place as the size limits let the child take it, as QWidget::setGeometry does.
    QRect limited(QRect place) const
    {
        place.setSize(
            place.size().boundedTo(m_child->maximumSize()).expandedTo(m_child->minimumSize()));
        return place;
    }

    void follow(const QResizeEvent &resize)
    {
        // Placed by the program since the last resize: start again from there.
        if (m_child->geometry() != limited(m_wanted))
            m_wanted = m_child->geometry();
        // A resize held back while the parent was hidden carries no old size to follow.
        if (!resize.oldSize().isValid())
            return;
        // The wanted place keeps growing and shrinking beyond the limits, so that a parent
        // given back its size gives the child back its own.
        m_wanted.setSize(m_wanted.size() + (resize.size() - resize.oldSize()));
        m_child->setGeometry(limited(m_wanted));
    }

    QWidget *m_child;
    QRect m_wanted;
};

} // namespace

void FollowParentSides(QWidget *child)
{
    new SideAnchor(child);
}
