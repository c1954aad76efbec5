#include "runtime/zoom.h"

#include "runtime/windowscroller.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHash>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// What a control was drawn with, as far as the zoom scales it.
struct Design
{
    // Placed by the program (rather than by a layout or by the control that holds it).
    bool placed = false;
    QRect place;
    // Size limits other than none.
    bool limited = false;
    QSize minimum;
    QSize maximum;
    // A font of its own (every window has one): its pixel size, or its point size.
    bool ownFont = false;
    bool pixels = true;
    qreal fontSize = 0;
};

struct ZoomState
{
    int percent = 100;
    QHash<const QObject *, Design> designs;
    // The hints' font, as the application started with it.
    std::optional<QFont> hintFont;
};

ZoomState &State()
{
    static ZoomState state;
    return state;
}

int ZoomedLimit(int designPixels)
{
    return designPixels >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : Zoomed(designPixels);
}

// The application's style, with scroll bars, the arrows of spin boxes and the marks of radio
// buttons and check boxes as large as the level makes them; at 100 % it is the style itself.
class ZoomedStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        const int drawn = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return Zoomed(drawn);
        default:
            return drawn;
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_SpinBox || ZoomPercent() == 100)
            return rect;
        // The arrows widen to the left, into the edit field.
        const int arrows =
            QProxyStyle::subControlRect(control, option, SC_SpinBoxUp, widget).width();
        const int wider = Zoomed(arrows) - arrows;
        if (part == SC_SpinBoxUp || part == SC_SpinBoxDown)
            rect.setLeft(rect.left() - wider);
        else if (part == SC_SpinBoxEditField)
            rect.setRight(rect.right() - wider);
        return rect;
    }
};

QStyle *TheZoomedStyle()
{
    const QString name = QStringLiteral("zoomedStyle");
    if (auto *style = qApp->findChild<QStyle *>(name, Qt::FindDirectChildrenOnly))
        return style;
    auto *style = new ZoomedStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setObjectName(name);
    style->setParent(qApp);
    return style;
}

// The controls whose parts the style draws at a size of its own.
bool DrawnByStyle(const QWidget *control)
{
    return control->inherits("QScrollBar") || control->inherits("QAbstractSpinBox")
           || control->inherits("QRadioButton") || control->inherits("QCheckBox");
}

// Whether the program gave the control its place: a control of a window, of a group box, of a
// panel or of a tab's page, none of them laid out.
bool PlacedByProgram(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    if (control->isWindow() || !parent || parent->layout())
        return false;
    if (parent->isWindow())
        return qobject_cast<const QDialog *>(parent);
    const QMetaObject *kind = parent->metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject
           || kind == &QGroupBox::staticMetaObject;
}

// How far the window holding the control has scrolled its direct controls: a control of a
// window shows at its place less that.
QPoint ScrolledBy(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    return parent && parent->isWindow() ? ScrollOffsetOf(parent) : QPoint();
}

Design Record(QWidget *control, bool isWindow)
{
    Design design;
    if (PlacedByProgram(control)) {
        design.placed = true;
        design.place = control->geometry().translated(ScrolledBy(control));
        design.minimum = control->minimumSize();
        design.maximum = control->maximumSize();
        design.limited = design.minimum != QSize(0, 0)
                         || design.maximum != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (isWindow || control->testAttribute(Qt::WA_SetFont)) {
        const QFont font = control->font();
        design.ownFont = true;
        design.pixels = font.pixelSize() > 0;
        design.fontSize = design.pixels ? font.pixelSize() : font.pointSizeF();
    }
    if (DrawnByStyle(control))
        control->setStyle(TheZoomedStyle());
    return design;
}

void Apply(QWidget *control, const Design &design)
{
    if (design.ownFont) {
        QFont font = control->font();
        if (design.pixels) {
            const int pixels = Zoomed(int(design.fontSize));
            if (font.pixelSize() != pixels) {
                font.setPixelSize(pixels);
                control->setFont(font);
            }
        } else {
            const qreal points = design.fontSize * ZoomPercent() / 100.0;
            if (!qFuzzyCompare(font.pointSizeF(), points)) {
                font.setPointSizeF(points);
                control->setFont(font);
            }
        }
    }
    if (design.limited) {
        const QSize minimum(ZoomedLimit(design.minimum.width()),
                            ZoomedLimit(design.minimum.height()));
        const QSize maximum(ZoomedLimit(design.maximum.width()),
                            ZoomedLimit(design.maximum.height()));
        if (control->minimumSize() != minimum || control->maximumSize() != maximum) {
            control->setMinimumSize(0, 0);
            control->setMaximumSize(maximum);
            control->setMinimumSize(minimum);
        }
    }
    // After the font: a control that fits itself to its text does so on a new font, and the
    // drawn place then has the last word.
    if (design.placed) {
        const QRect place = Zoomed(design.place).translated(-ScrolledBy(control));
        if (control->geometry() != place)
            control->setGeometry(place);
    }
    // Scroll bars and the arrows of spin boxes take their new size.
    if (qobject_cast<QAbstractScrollArea *>(control)) {
        QEvent layout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(control, &layout);
    } else if (DrawnByStyle(control)) {
        QEvent styleChange(QEvent::StyleChange);
        QCoreApplication::sendEvent(control, &styleChange);
    }
}

// The control and everything in it, each before what it holds, but not the windows it owns
// (message boxes), which are windows of their own.
template <typename Visit> void WalkControls(QWidget *control, const Visit &visit)
{
    visit(control);
    for (QObject *child : control->children())
        if (child->isWidgetType() && !static_cast<QWidget *>(child)->isWindow())
            WalkControls(static_cast<QWidget *>(child), visit);
}

// The index of the step nearest the level, the smaller one of two as near.
qsizetype NearestStep(int percent)
{
    const QList<int> &levels = ZoomLevels();
    qsizetype nearest = 0;
    for (qsizetype i = 1; i < levels.size(); ++i)
        if (std::abs(levels.at(i) - percent) < std::abs(levels.at(nearest) - percent))
            nearest = i;
    return nearest;
}

QEvent::Type ZoomChangeType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace

const QList<int> &ZoomLevels()
{
    static const QList<int> levels = {100, 125, 150, 175, 200, 250, 300};
    return levels;
}

int ZoomPercent()
{
    return State().percent;
}

void SetZoomPercent(int percent)
{
    ZoomState &state = State();
    if (percent == state.percent || percent < ZoomLevels().constFirst()
        || percent > ZoomLevels().constLast())
        return;
    state.percent = percent;
    if (!state.hintFont)
        state.hintFont = QToolTip::font();
    QToolTip::setFont(Zoomed(*state.hintFont));
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog *>(window))
            ZoomWindow(window);
}

void ZoomIn()
{
    const QList<int> &levels = ZoomLevels();
    SetZoomPercent(levels.at(std::min(NearestStep(ZoomPercent()) + 1, levels.size() - 1)));
}

void ZoomOut()
{
    SetZoomPercent(ZoomLevels().at(std::max<qsizetype>(NearestStep(ZoomPercent()) - 1, 0)));
}

void ResetZoom()
{
    SetZoomPercent(100);
}

int FittingZoomPercent(QSize designSize, QSize available)
{
    const auto fits = [&](int percent) {
        return ZoomedAt(designSize.width(), percent) <= available.width()
               && ZoomedAt(designSize.height(), percent) <= available.height();
    };
    // Rounding makes the zoomed size grow by uneven steps: try each level, from the largest.
    for (int percent = ZoomLevels().constLast(); percent > ZoomLevels().constFirst(); --percent)
        if (fits(percent))
            return percent;
    return ZoomLevels().constFirst();
}

int ZoomedAt(int designPixels, int percent)
{
    return percent == 100 ? designPixels : qRound(designPixels * percent / 100.0);
}

int Zoomed(int designPixels)
{
    return ZoomedAt(designPixels, State().percent);
}

QPoint Zoomed(QPoint design)
{
    return {Zoomed(design.x()), Zoomed(design.y())};
}

QSize Zoomed(QSize design)
{
    return {Zoomed(design.width()), Zoomed(design.height())};
}

QRect Zoomed(const QRect &design)
{
    return {Zoomed(design.topLeft()), Zoomed(design.size())};
}

QFont Zoomed(const QFont &design)
{
    const int percent = State().percent;
    if (percent == 100)
        return design;
    QFont font = design;
    if (design.pixelSize() > 0)
        font.setPixelSize(Zoomed(design.pixelSize()));
    else if (design.pointSizeF() > 0)
        font.setPointSizeF(design.pointSizeF() * percent / 100.0);
    return font;
}

void PlaceAtDesign(QWidget *control, const QRect &designPlace)
{
    ZoomState &state = State();
    if (auto found = state.designs.find(control); found != state.designs.end()) {
        found->placed = true;
        found->place = designPlace;
    }
    control->setGeometry(Zoomed(designPlace).translated(-ScrolledBy(control)));
}

void ZoomWindow(QWidget *window)
{
    ZoomState &state = State();
    if (state.percent == 100 && !state.designs.contains(window))
        return;
    // Everything is recorded before anything changes, so that fonts taken from a window are
    // read as drawn.
    WalkControls(window, [&state, window](QWidget *control) {
        if (state.designs.contains(control))
            return;
        state.designs.insert(control, Record(control, control == window));
        QObject::connect(control, &QObject::destroyed,
                         [](QObject *gone) { State().designs.remove(gone); });
    });
    WalkControls(window, [&state](QWidget *control) { Apply(control, state.designs[control]); });
    QEvent changed(ZoomChangeType());
    QCoreApplication::sendEvent(window, &changed);
}

bool IsZoomChange(const QEvent *event)
{
    return event->type() == ZoomChangeType();
}
