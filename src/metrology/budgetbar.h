#pragma once

#include <QString>

// One source of error of an uncertainty budget as a chart or a report shows it: a name, its
// figures and its share of the variance. Plain data, drawn by the budget chart and written by the
// lab report alike.

struct BudgetBar
{
    // What the error comes from ("fiole jaugée de 250 mL : tolérance ±0,15 mL").
    QString label;
    // Its value, standard uncertainty and relative uncertainty, written out.
    QString figures;
    // From 0 to 1.
    double share = 0;

    friend bool operator==(const BudgetBar &, const BudgetBar &) = default;
};

// The share as written beside its bar: "76,5 %".
QString ShareText(double share);

// A bar in words, as a report or a screen reader gives it: "titre (37 %) (…) : 76,5 %".
QString BudgetBarText(const BudgetBar &bar);
