#pragma once

#include "quantities/quantityhelpwindow.h"
#include "quantities/tabbedcalculatorwindow.h"

#include <QHash>

// "calculer des quantités  de matière": the quantity of matter of a pure species, on one tab
// per state: solid n = m / M, liquid n = a x V x 1000 / M, gas n = V / Vm. Each tab writes its
// help text and its account into its page of the quantity help window.
class QuantityWindow : public TabbedCalculatorWindow
{
    Q_OBJECT

public:
    QuantityWindow();

    // Lends the tab of a state the memo of its page in the help window.
    void lendMemo(QuantityHelpPage page, QPlainTextEdit *memo);

private:
    QHash<QuantityHelpPage, TabCalculator *> tabs;
};
