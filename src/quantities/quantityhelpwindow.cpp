/*
 * Supplies the three quantity pages to HelpPagesWindow and finds their memos by state of matter.
 * The order of the pages in the array must match the values of QuantityHelpPage, since those
 * values serve as indexes.
 */
#include "quantities/quantityhelpwindow.h"

#include "quantities/quantityhelptexts.h"

QuantityHelpWindow::QuantityHelpWindow()
    : HelpPagesWindow(QStringLiteral("Form10"),
                      QStringLiteral("aide pour calculer des quantités de matière"),
                      {{
                          {"TabSheet1", QStringLiteral("aide (état solide)"), "aidesol",
                           QRect(24, 24, 625, 433), SolidStateHelpLines()},
                          {"TabSheet2", QStringLiteral("aide ( état liquide)"), "aideliq",
                           QRect(24, 8, 633, 449), LiquidStateHelpLines()},
                          {"TabSheet3", QStringLiteral("aide (état gazeux)"), "aidegaz",
                           QRect(24, 24, 649, 433), GasStateHelpLines()},
                      }},
                      static_cast<int>(QuantityHelpPage::Solid))
{}

QPlainTextEdit *QuantityHelpWindow::memo(QuantityHelpPage page) const
{
    // Solid, Liquid and Gas become 0, 1 and 2, which are exactly the slots of the three-page
    // array.
    return memoAt(static_cast<int>(page));
}
