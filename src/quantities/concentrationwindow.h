#pragma once

#include "quantities/tabbedcalculatorwindow.h"

// "calculer des concentrations ": one quotient per tab, the molar concentration C = n / V, the
// mass concentration c = m / V, and the molar concentration from the mass one, C = c / M. Each
// tab writes its help text and its account into its page of the concentration help window.
class ConcentrationWindow : public TabbedCalculatorWindow
{
    Q_OBJECT

public:
    ConcentrationWindow();
};
