#include "runtime/zoomkeys.h"

#include "runtime/form.h"
#include "runtime/zoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>

namespace {

// One notch of a mouse wheel.
constexpr int WheelStep = 120;

class ZoomKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A key or a wheel turn reaches the window first and then the control: act once, on the
        // control.
        if (!watched->isWidgetType())
            return false;
        if (event->type() == QEvent::KeyPress)
            return zoomByKey(*static_cast<QKeyEvent *>(event), static_cast<QWidget *>(watched));
        if (event->type() == QEvent::Wheel)
            return zoomByWheel(*static_cast<QWheelEvent *>(event));
        return false;
    }

private:
    static bool zoomByKey(QKeyEvent &key, QWidget *pressedIn)
    {
        // Shift is how "+" is typed on most keyboards; the keypad's keys count too.
        const Qt::KeyboardModifiers others =
            key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (others != Qt::ControlModifier)
            return false;
        switch (key.key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            ZoomIn();
            break;
        case Qt::Key_Minus:
            ZoomOut();
            break;
        case Qt::Key_0:
        case Qt::Key_Agrave: // the key of 0 on a French keyboard, without Shift
            ResetZoom();
            break;
        case Qt::Key_9:
        case Qt::Key_Ccedilla: // the key of 9 on a French keyboard, without Shift
            FitZoomToScreen(pressedIn);
            break;
        default:
            return false;
        }
        key.accept();
        return true;
    }

    bool zoomByWheel(QWheelEvent &wheel)
    {
        if (!wheel.modifiers().testFlag(Qt::ControlModifier))
            return false;
        // A touchpad turns in small steps: one level for every notch's worth, in one direction.
        const int turn = wheel.angleDelta().y();
        if ((turn > 0) != (m_pendingTurn > 0))
            m_pendingTurn = 0;
        m_pendingTurn += turn;
        for (; m_pendingTurn >= WheelStep; m_pendingTurn -= WheelStep)
            ZoomIn();
        for (; m_pendingTurn <= -WheelStep; m_pendingTurn += WheelStep)
            ZoomOut();
        wheel.accept();
        return true;
    }

    int m_pendingTurn = 0;
};

} // namespace

void InstallZoomKeys()
{
    const QString name = QStringLiteral("zoomKeys");
    if (qApp->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *keys = new ZoomKeys(qApp);
    keys->setObjectName(name);
    qApp->installEventFilter(keys);
}
