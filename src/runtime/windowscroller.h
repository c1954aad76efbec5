#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>

class QEvent;
class QScrollBar;
class QWidget;

// Scroll bars for a window whose content is larger than what shows of it, at a high zoom level
// or on a small screen. The window's controls keep their parent: its direct controls are moved by
// the scroll offset, and the two bars stand on top of them at the right and bottom edges. While
// everything shows there are no bars, no offset, and nothing is moved.
//
// The content is measured in the window's content coordinates, where a control shows at its
// place minus offset(). Code that places a direct control of the window gives it its content
// place minus offset(); the zoom does so.
class WindowScroller : public QObject
{
    Q_OBJECT

public:
    // How large the content is.
    using NeededSize = std::function<QSize()>;

    WindowScroller(QWidget *window, NeededSize needed);

    QPoint offset() const { return m_offset; }
    // What shows of the window: its client area less the bars it shows.
    QSize visibleSize() const { return m_visible; }
    // The area the window's controls are laid out over, in the window's coordinates: at least
    // what shows, and as far as the content reaches.
    QRect contentRect() const;
    QScrollBar *bar(Qt::Orientation orientation) const;
    // Whether the widget is one of a window's bars or the square between them: the window's own,
    // not one of its design's controls.
    static bool IsPart(const QWidget *widget);

    // Shows the content from offset on, kept within the content.
    void scrollTo(QPoint offset);
    // Scrolls as little as brings the control (anywhere in the window) whole into sight, or as
    // much of it as shows from its top left corner when it is larger than what shows.
    void ensureVisible(const QWidget *control);
    // Brings the bars and the offset up to date with the window's size and its content.
    void update();

    // A direct control its owner lays over the whole content (an enlarged help box), which needs
    // at least `needs` of room, from the content's top left corner: it counts in how large the
    // content is by that alone. nullptr: none.
    void setCovering(QWidget *control, QSize needs = {});

    // How far the window's visible direct controls reach, in content coordinates, with a margin
    // after the farthest: the content of a window whose controls stand where they were drawn.
    // None for a window laid out by a layout, which fits its controls to its size itself.
    QSize controlsExtent() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isOwnPart(const QObject *object) const;
    // Shows the bars asked for at the window's edges; gives what then shows of the window.
    QSize placeParts(bool across, bool down);
    void updateLater();
    bool scrollByWheel(QEvent *event);
    void moveControls(QPoint by);

    QWidget *m_window;
    NeededSize m_needed;
    QScrollBar *m_horizontal;
    QScrollBar *m_vertical;
    // The square between the two bars, hiding what scrolls beneath it.
    QWidget *m_corner;
    QPointer<QWidget> m_covering;
    QSize m_coveringNeeds;
    QPoint m_offset;
    QSize m_visible;
    QSize m_content;
    // The level the offset was measured at: a new level scales it.
    int m_percent;
    bool m_updating = false;
    bool m_updatePending = false;
    bool m_moving = false;
};

// The window's scroller, or nullptr.
WindowScroller *ScrollerOf(const QWidget *window);
// Where a window's scroller has scrolled its direct controls to; none for a window without one.
QPoint ScrollOffsetOf(const QWidget *window);
// The area a window's controls are laid out over: its scroller's content rect, or the window's
// own rect.
QRect ContentRectOf(const QWidget *window);

// Sent to a window once what shows of it, how far its content reaches or where it is scrolled to
// has changed: a window that lays its controls out over its content lays them out again.
bool IsContentChange(const QEvent *event);
