#pragma once

#include "quantities/helppageswindow.h"

// The pages of the concentration help window; the value is the page's index.
enum class ConcentrationHelpPage
{
    Molar = 0,
    Mass = 1,
    MolarFromMass = 2,
};

// "aide concentration": the help and the accounts of the concentration window's three tabs.
class ConcentrationHelpWindow : public HelpPagesWindow
{
    Q_OBJECT

public:
    ConcentrationHelpWindow();

    // The memo of a page, lent to the matching tab of the concentration window, which writes
    // into it while this window is hidden.
    QPlainTextEdit *memo(ConcentrationHelpPage page) const;
};
