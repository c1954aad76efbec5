#include "app/designstyle.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <qdrawutil.h>

namespace {

constexpr int TitleLeft = 8;    // where the title starts, from the group's left edge
constexpr int TitlePadding = 2; // the blank either side of the title, cutting the frame line

// The colour a tab page shows: the style paints it as the page control's frame. The sample is
// small: a frame of 48 px or more is outlined in enough spans that the raster engine hands the
// fill to a pool of threads, started for it and waited for.
QColor PaintedPageColour(const QTabWidget *pages)
{
    QStyleOptionTabWidgetFrame option;
    option.initFrom(pages);
    option.rect = QRect(0, 0, 24, 24);
    option.shape = pages->tabBar()->shape();
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(pages->palette().color(QPalette::Window));
    QPainter painter(&image);
    pages->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, pages);
    painter.end();
    return image.pixelColor(option.rect.center());
}

// The colour that shows beneath a widget: that of the first enclosing widget that paints its
// background, or of the tab page it lies on (pageColour(page control)).
template <typename PageColourOf>
QColor ColourBeneath(const QWidget *widget, const PageColourOf &pageColour)
{
    for (const QWidget *under = widget->parentWidget(); under; under = under->parentWidget()) {
        if (under->autoFillBackground() || under->isWindow())
            return under->palette().color(under->backgroundRole());
        const QWidget *stack = under->parentWidget();
        if (qobject_cast<const QStackedWidget *>(stack))
            if (const auto *pages = qobject_cast<const QTabWidget *>(stack->parentWidget()))
                return pageColour(pages);
    }
    return widget->palette().color(QPalette::Window);
}

bool IsPlainGroup(const QStyleOptionComplex *option)
{
    return !(option->subControls & QStyle::SC_GroupBoxCheckBox);
}

} // namespace

QRect DesignStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                  SubControl part, const QWidget *widget) const
{
    const auto *group = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !group || !IsPlainGroup(option))
        return QProxyStyle::subControlRect(control, option, part, widget);
    const QFontMetrics &metrics = group->fontMetrics;
    const QRect all = group->rect;
    const int lineTop = all.top() + metrics.height() / 2;
    switch (part) {
    case SC_GroupBoxLabel:
        if (group->text.isEmpty())
            return {};
        return {all.left() + TitleLeft, all.top(),
                metrics.horizontalAdvance(group->text) + 2 * TitlePadding, metrics.height()};
    case SC_GroupBoxFrame:
        return all.adjusted(0, lineTop - all.top(), 0, 0);
    case SC_GroupBoxContents:
        return all.adjusted(1, metrics.height(), -1, -1);
    default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

void DesignStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     QPainter *painter, const QWidget *widget) const
{
    const auto *group = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !group || !IsPlainGroup(option)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // An etched line, a shadow line with a light one inside it, that leaves the inside in
    // the colour of what the group sits on. A flat group draws its title only.
    if (!(group->features & QStyleOptionFrame::Flat))
        qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget),
                       group->palette, true, 1, 0);

    const QRect title = subControlRect(control, option, SC_GroupBoxLabel, widget);
    if (title.isEmpty())
        return;
    const QPalette::ColorRole background = widget ? widget->backgroundRole() : QPalette::Window;
    painter->fillRect(title, group->palette.brush(background));
    drawItemText(painter, title, Qt::AlignCenter | Qt::TextShowMnemonic, group->palette,
                 group->state & State_Enabled, group->text, QPalette::WindowText);
}

void DesignStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    auto *group = qobject_cast<QGroupBox *>(widget);
    if (!group || !group->autoFillBackground())
        return;
    const QColor beneath =
        ColourBeneath(group, [this](const QTabWidget *pages) { return pageColour(pages); });
    if (group->palette().color(QPalette::Window) == beneath)
        return;
    QPalette palette = group->palette();
    palette.setColor(QPalette::Window, beneath);
    group->setPalette(palette);
}

QColor DesignStyle::pageColour(const QTabWidget *pages)
{
    // Every group of a page control's pages sits on the same colour: paint it once for each
    // style, palette and shape of the page control.
    const PageLook look{pages->style(), pages->palette().cacheKey(), int(pages->tabBar()->shape())};
    PageColour &known = m_pageColours[pages];
    if (!known.colour.isValid() || known.look != look)
        known = {look, PaintedPageColour(pages)};
    return known.colour;
}
