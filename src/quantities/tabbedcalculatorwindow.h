#pragma once

#include "calculator/tabcalculator.h"
#include "runtime/form.h"

class QTabWidget;

// A window of calculator tabs: a group holding the page control, with "à propos" and
// "Quitter" above it at the right. Each tab is a TabCalculator.
class TabbedCalculatorWindow : public Form
{
    Q_OBJECT

protected:
    TabbedCalculatorWindow(const QString &name, const QString &caption,
                           const QString &groupCaption);

    TabCalculator *addCalculator(const TabCalculatorSpec &design);
    void showFirst(const TabCalculator *calculator);

private:
    QTabWidget *pageControl = nullptr;
};
