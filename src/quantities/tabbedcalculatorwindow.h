#pragma once

#include "calculator/tabcalculator.h"
#include "runtime/form.h"

class QGroupBox;
class QPushButton;
class QTabWidget;

// A window of calculator tabs: a group holding the page control, with "à propos" and
// "Quitter" above it at the top right. Each tab is a TabCalculator.
class TabbedCalculatorWindow : public Form
{
    Q_OBJECT

protected:
    TabbedCalculatorWindow(const QString &name, const QString &caption,
                           const QString &groupCaption);

    TabCalculator *addCalculator(const TabCalculatorSpec &design);
    void showFirst(const TabCalculator *calculator);

    void resizeEvent(QResizeEvent *event) override;
    // At a new zoom level the controls are placed again.
    bool event(QEvent *event) override;

private:
    // The group fills the window below the buttons, so that every tab's caption shows.
    void placeControls();

    QPushButton *aboutButton = nullptr;
    QPushButton *quitButton = nullptr;
    QGroupBox *group = nullptr;
    QTabWidget *pageControl = nullptr;
};
