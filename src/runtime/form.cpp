#include "runtime/form.h"

#include "runtime/windowscroller.h"
#include "runtime/zoom.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

Form::Form(const QString &name, const QString &caption, QSize designSize)
    : m_designSize(designSize)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(QGuiApplication::windowIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    QPalette teal = palette();
    teal.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(teal);
    setAutoFillBackground(true);
    QFont base(QStringLiteral("MS Sans Serif"));
    base.setPixelSize(11);
    setFont(base);
    resize(designSize);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    setWindowState(Qt::WindowMaximized);
    m_scroller = new WindowScroller(this, [this] { return neededSize(); });
}

QSize Form::availableClientSize() const
{
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return QWidget::size();
    return shownOn->availableGeometry().size() - (frameGeometry().size() - size());
}

QRect Form::contentRect() const
{
    return m_scroller->contentRect();
}

QSize Form::neededSize()
{
    return m_scroller->controlsExtent();
}

void Form::takeSize(QSize size, Placing placing)
{
    const QSize bounded = size.boundedTo(availableClientSize());
    if (m_fixed)
        setFixedSize(bounded);
    else
        resize(bounded);
    // A hidden window hears of its new size only when shown: its bars follow now.
    if (m_scroller)
        m_scroller->update();
    const QScreen *shownOn = screen();
    if (!shownOn)
        return;
    const QRect free = shownOn->availableGeometry();
    if (placing == Placing::Centred) {
        move(free.center() - rect().center());
        return;
    }
    // Where the user put it, moved back onto the screen as far as it now runs off it.
    const QRect frame = frameGeometry();
    move(pos()
         - QPoint(std::max(0, frame.right() - free.right()),
                  std::max(0, frame.bottom() - free.bottom())));
}

void Form::makeFixedDialog()
{
    m_fixed = true;
    setWindowState(Qt::WindowNoState);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    takeSize(size(), Placing::Centred);
}

void Form::setVisible(bool visible)
{
    if (visible) {
        // Enter in an entry box must not press some button: only a button made the default
        // on purpose answers it.
        for (QPushButton *button : findChildren<QPushButton *>())
            if (!button->isDefault())
                button->setAutoDefault(false);
        if (!m_fixed && !isVisible())
            setWindowState(windowState() | Qt::WindowMaximized);
    }
    QDialog::setVisible(visible);
}

bool Form::event(QEvent *event)
{
    // At a new zoom level, a window that is not maximised takes its drawn size times the level,
    // as far as its screen lets it.
    if (IsZoomChange(event)) {
        if (m_fixed)
            takeSize(Zoomed(m_designSize), Placing::Centred);
        else if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            takeSize(Zoomed(m_designSize), Placing::Kept);
    }
    return QDialog::event(event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Escape closes no window: only "Quitter" and the close box do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Form::focusNextPrevChild(bool next)
{
    // Where the focus cannot move (a window of one control), the control still comes into sight.
    const bool moved = QDialog::focusNextPrevChild(next);
    m_scroller->ensureVisible(focusWidget());
    return moved;
}

void FitZoomToScreen(QWidget *window)
{
    for (QWidget *shown = window ? window->window() : nullptr; shown;
         shown = shown->parentWidget() ? shown->parentWidget()->window() : nullptr) {
        if (const auto *form = qobject_cast<const Form *>(shown)) {
            SetZoomPercent(FittingZoomPercent(form->designSize(), form->availableClientSize()));
            return;
        }
    }
}
