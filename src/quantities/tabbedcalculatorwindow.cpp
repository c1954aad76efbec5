#include "quantities/tabbedcalculatorwindow.h"

#include "runtime/standardbuttons.h"
#include "runtime/widgetfactory.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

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
    tabFont.setBold(false);
    tabFont.setPixelSize(16);
    pageControl->setFont(tabFont);
    placeControls();
}

TabCalculator *TabbedCalculatorWindow::addCalculator(const TabCalculatorSpec &design)
{
    return new TabCalculator(pageControl, design);
}

void TabbedCalculatorWindow::showFirst(const TabCalculator *calculator)
{
    pageControl->setCurrentWidget(calculator->sheet());
}

void TabbedCalculatorWindow::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    placeControls();
}

void TabbedCalculatorWindow::placeControls()
{
    if (!pageControl)
        return;
    const int right = width() - Margin;
    quitButton->move(right - ButtonSize.width(), Margin);
    aboutButton->move(right - 2 * ButtonSize.width() - ButtonGap, Margin);
    group->setGeometry(Margin, GroupTop, width() - 2 * Margin, height() - GroupTop - Margin);
    pageControl->setGeometry(Margin, PagesTop, group->width() - 2 * Margin,
                             group->height() - PagesTop - Margin);
}
