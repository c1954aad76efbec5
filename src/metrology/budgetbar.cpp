/*
 * Writes a budget bar in words, its share clamped to 0..1 before it becomes a percentage.
 */
#include "metrology/budgetbar.h"

#include "metrology/resultwriting.h"

#include <algorithm>

QString ShareText(double share)
{
    return PercentWithDecimals(std::clamp(share, 0.0, 1.0), 1);
}

QString BudgetBarText(const BudgetBar &bar)
{
    return bar.label + QStringLiteral(" (") + bar.figures + QStringLiteral(") : ")
           + ShareText(bar.share);
}
