#include "runtime/form.h"

#include "runtime/zoom.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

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
}

QSize Form::availableClientSize() const
{
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return QWidget::size();
    return shownOn->availableGeometry().size() - (frameGeometry().size() - size());
}

void Form::makeFixedDialog()
{
    m_fixed = true;
    setWindowState(Qt::WindowNoState);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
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
    // At a new zoom level, a window that is not maximised takes its drawn size times the level.
    if (IsZoomChange(event)) {
        const QSize zoomed = Zoomed(m_designSize);
        if (m_fixed) {
            setFixedSize(zoomed);
            if (const QScreen *screen = QGuiApplication::primaryScreen())
                move(screen->availableGeometry().center() - rect().center());
        } else if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            resize(zoomed);
        }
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
