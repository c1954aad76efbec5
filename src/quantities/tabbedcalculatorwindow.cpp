#include "quantities/tabbedcalculatorwindow.h"

#include "runtime/standardbuttons.h"
#include "runtime/widgetfactory.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

using namespace Fonts;

TabbedCalculatorWindow::TabbedCalculatorWindow(const QString &name, const QString &caption,
                                               const QString &groupCaption)
    : Form(name, caption, QSize(800, 600))
{
    NewAboutButton(this, "Button42", {600, 8, 89, 25}, Plain19);
    NewQuitButton(this, this, "Button45", {704, 8, 89, 25}, Plain19);
    QGroupBox *group = NewGroupBox(this, "GroupBox1", groupCaption, {8, 40, 785, 552}, Bold19);
    pageControl = new QTabWidget(group);
    pageControl->setObjectName(QStringLiteral("PageControl1"));
    // The tabs' captions are plain, whatever the group's caption is.
    QFont tabFont = pageControl->font();
    tabFont.setBold(false);
    tabFont.setPixelSize(16);
    pageControl->setFont(tabFont);
    pageControl->setGeometry(8, 28, 769, 516);
}

TabCalculator *TabbedCalculatorWindow::addCalculator(const TabCalculatorSpec &design)
{
    return new TabCalculator(pageControl, design);
}

void TabbedCalculatorWindow::showFirst(const TabCalculator *calculator)
{
    pageControl->setCurrentWidget(calculator->sheet());
}
