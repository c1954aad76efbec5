#pragma once

#include "quantities/helppageswindow.h"

// The pages of the quantity help window, one per state of matter; the value is the page's
// index.
enum class QuantityHelpPage
{
    Solid = 0,
    Liquid = 1,
    Gas = 2,
};

// "aide pour calculer des quantités de matière": the help and the accounts of the quantity
// window's three tabs.
class QuantityHelpWindow : public HelpPagesWindow
{
    Q_OBJECT

public:
    QuantityHelpWindow();

    // The memo of a page, lent to the quantity window's tab of the same state, which writes
    // into it while this window is hidden.
    QPlainTextEdit *memo(QuantityHelpPage page) const;
};
