#pragma once

#include "calculator/tabcalculator.h"
#include "runtime/form.h"

class QGroupBox;
class QPushButton;
class QTabWidget;

// A window of calculator tabs: a group holding the page control, with "à propos" and
// "Quitter" above it at the top right. Each tab is a TabCalculator. The group fills the window's
// content, which is at least as large as the largest tab needs.
class TabbedCalculatorWindow : public Form
{
    Q_OBJECT

protected:
    TabbedCalculatorWindow(const QString &name, const QString &caption,
                           const QString &groupCaption);

    TabCalculator *addCalculator(const TabCalculatorSpec &design);
    void showFirst(const TabCalculator *calculator);

    void resizeEvent(QResizeEvent *event) override;
    // At a new zoom level, and when the content changes, the controls are placed again.
    bool event(QEvent *event) override;
    // What shows every control of the largest tab, with the buttons above.
    QSize neededSize() override;

private:
    // The group fills the content below the buttons, so that every tab's caption shows.
    void placeControls();

    QPushButton *aboutButton = nullptr;
    QPushButton *quitButton = nullptr;
    QGroupBox *group = nullptr;
    QTabWidget *pageControl = nullptr;
};
