/*
 * Provides the common frame of a calculator window: two buttons above a group box that holds the
 * page control. A derived constructor adds its tabs with addCalculator() and then picks the
 * opening one with showFirst(). Resizing, zooming and content changes lead to placeControls(),
 * which sets the whole layout again from the content rectangle. neededSize() adds up the same
 * margins from the pages outwards, so a change in one must be made in the other.
 */
#include "quantities/tabbedcalculatorwindow.h"

#include "runtime/standardbuttons.h"
#include "runtime/wholepages.h"
#include "runtime/widgetfactory.h"
#include "runtime/windowscroller.h"
#include "runtime/zoom.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

using namespace Fonts;

namespace {

constexpr QSize DesignSize{800, 600};
constexpr int Margin = 8;
constexpr QSize ButtonSize{89, 25};
constexpr int ButtonGap = 15;
constexpr int GroupTop = 40;
// The page control's place inside the group, below its caption.
constexpr int PagesTop = 28;

} // namespace

TabbedCalculatorWindow::TabbedCalculatorWindow(const QString &name, const QString &caption,
                                               const QString &groupCaption)
    : Form(name, caption, DesignSize)
{
    aboutButton = NewAboutButton(this, "Button42", {{0, Margin}, ButtonSize}, Plain19);
    quitButton = NewQuitButton(this, this, "Button45", {{0, Margin}, ButtonSize}, Plain19);
    group = NewGroupBox(this, "GroupBox1", groupCaption, {}, Bold19);
    pageControl = new QTabWidget(group);
    pageControl->setObjectName(QStringLiteral("PageControl1"));
    // The tabs' captions are plain, whatever the group's caption is.
    QFont tabFont = pageControl->font();
    // The control's own font is copied and only weight and size are changed. Setting it explicitly
    // keeps the group's bold font from being inherited.
    tabFont.setBold(false);
    tabFont.setPixelSize(16);
    pageControl->setFont(tabFont);
    placeControls();
}

TabCalculator *TabbedCalculatorWindow::addCalculator(const TabCalculatorSpec &design)
{
    auto *calculator = new TabCalculator(pageControl, design);
    // The page control has just gained a tab, so the layout is set again.
    placeControls();
    return calculator;
}

void TabbedCalculatorWindow::showFirst(const TabCalculator *calculator)
{
    // The sheet must already be a page of this control, so the calculator has to come from this
    // window's addCalculator().
    pageControl->setCurrentWidget(calculator->sheet());
}

void TabbedCalculatorWindow::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    placeControls();
}

bool TabbedCalculatorWindow::event(QEvent *event)
{
    // Form goes first, so the placement below uses the state it leaves.
    const bool handled = Form::event(event);
    if (IsZoomChange(event) || IsContentChange(event))
        placeControls();
    return handled;
}

QSize TabbedCalculatorWindow::neededSize()
{
    if (!pageControl)
        return {};
    const int margin = Zoomed(Margin);
    const QSize group =
        WholePagesSize(pageControl, margin) + QSize(2 * margin, Zoomed(PagesTop) + margin);
    // The pages gain two frames, the group's and the window's. Before zoom that adds 16 + 16 = 32
    // to the width and 36 + 48 = 84 to the height.
    const QSize window = group + QSize(2 * margin, Zoomed(GroupTop) + margin);
    // Two outer margins, two buttons and the gap: 2 x (8 + 89) + 15 = 209 before zoom.
    const int buttons = 2 * (margin + Zoomed(ButtonSize.width())) + Zoomed(ButtonGap);
    return {std::max(window.width(), buttons), window.height()};
}

void TabbedCalculatorWindow::placeControls()
{
    // The page control is the last of the four widgets to be created, so when it exists the
    // buttons and the group do too.
    if (!pageControl)
        return;
    // Margins and buttons at the zoom level; the group fills what the content leaves.
    const QRect content = contentRect();
    const int margin = Zoomed(Margin);
    const QSize button = Zoomed(ButtonSize);
    const int right = content.x() + content.width() - margin;
    const int top = content.y() + margin;
    quitButton->setGeometry({{right - button.width(), top}, button});
    // In an unzoomed content 800 wide starting at 0, the quit button starts at 703 and this one at
    // 599, which leaves the gap of 15 between them.
    aboutButton->setGeometry({{right - 2 * button.width() - Zoomed(ButtonGap), top}, button});
    const int groupTop = Zoomed(GroupTop);
    group->setGeometry(content.x() + margin, content.y() + groupTop, content.width() - 2 * margin,
                       content.height() - groupTop - margin);
    const int pagesTop = Zoomed(PagesTop);
    // Coordinates are relative to the group, its parent, so the content's offset is not added. The
    // group must be placed first, because its new width and height are read here: 784 x 552 gives
    // pages of 768 x 516.
    pageControl->setGeometry(margin, pagesTop, group->width() - 2 * margin,
                             group->height() - pagesTop - margin);
}
