#pragma once

#include <QDialog>

class WindowScroller;

// The base of every window: teal, centred, opened maximised, base font "MS Sans Serif" 11 px.
// A window is created once and only ever hidden ("Quitter", the close box), so it keeps
// everything it holds between openings. Every window but the main menu opens with exec().
//
// A window never grows past the free area of its screen: when its content is larger than what
// shows, at a high zoom level or on a small screen, scroll bars of its own bring the rest into
// sight, and so does Tab.
class Form : public QDialog
{
    Q_OBJECT

public:
    // name: the objectName (class name without its leading T); designSize: the client size
    // the window was drawn at, used when it is not maximised.
    Form(const QString &name, const QString &caption, QSize designSize);

    // The client size the window was drawn at.
    QSize designSize() const { return m_designSize; }
    // The largest client size the window can take on its screen: the screen's free area less
    // the window's frame.
    QSize availableClientSize() const;

    // The area the controls are laid out over, in the window's coordinates: what shows, or more
    // when the content reaches farther.
    QRect contentRect() const;

    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Tab and Shift+Tab bring the control they reach into sight.
    bool focusNextPrevChild(bool next) override;
    // The About box is the one fixed-size window.
    void makeFixedDialog();
    // How large the content is at the current level: by default as far as the visible controls
    // reach. A window that lays its controls out over its whole area says instead how small that
    // area may become.
    virtual QSize neededSize();

private:
    enum class Placing
    {
        Centred,
        Kept,
    };
    // Takes size as far as the free area of the screen lets it, centred in that area or kept
    // where it stands (moved back as far as it would run off the screen).
    void takeSize(QSize size, Placing placing);

    QSize m_designSize;
    bool m_fixed = false;
    WindowScroller *m_scroller = nullptr;
};

// Ctrl+9: sets the zoom to the largest level at which the window, or the Form it stands over (a
// message box, a print dialog), fits the free area of its screen. Nothing over no Form.
void FitZoomToScreen(QWidget *window);
