#pragma once

#include "quantities/concentrationhelpwindow.h"
#include "quantities/tabbedcalculatorwindow.h"

#include <QHash>

// "calculer des concentrations ": one quotient per tab, the molar concentration C = n / V, the
// mass concentration c = m / V, and the molar concentration from the mass one, C = c / M. Each
// tab writes its help text and its account into its page of the concentration help window.
class ConcentrationWindow : public TabbedCalculatorWindow
{
    Q_OBJECT

public:
    ConcentrationWindow();

    // Lends a tab the memo of its page in the help window.
    void lendMemo(ConcentrationHelpPage page, QPlainTextEdit *memo);

private:
    QHash<ConcentrationHelpPage, TabCalculator *> tabs;
};
