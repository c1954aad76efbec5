#pragma once

#include "metrology/budgetbar.h"
#include "metrology/productmodel.h"
#include "metrology/resultwriting.h"
#include "metrology/simulation.h"
#include "preparation/preparationcase.h"

#include <QList>
#include <QString>

// The sentences and figures the preparation sheet writes about a concentration and its
// uncertainty, in French with the decimal comma, whatever the program's separator.

// The unit every sheet's result is in.
extern const QString ConcentrationUnit;

// "C = (0,100 ± 0,003) mol·L⁻¹".
QString ResultLine(const RoundedResult &rounded);
// When rounding up raised u by more than about half, the sentence that says so; empty
// otherwise.
QString RaisedUncertaintyRemark(const Propagation &propagation, const RoundedResult &rounded);
// "incertitude relative : u(C)/C = 2,9 %", from the unrounded u.
QString RelativeUncertaintyLine(const Propagation &propagation);

// The budget as the chart draws it, largest share first.
QList<BudgetBar> BudgetBars(const Propagation &propagation);

// The significant digits the result written with its uncertainty carries, beside those the
// "vérifier " rule gives for the same data, and the sentence that says what makes them differ.
struct DigitsAdvice
{
    int writing = 0;
    int rule = 0;
    QString text;
};
DigitsAdvice AdviseDigits(const QList<RuleDatum> &data, const Propagation &propagation,
                          const RoundedResult &rounded);

// z = |x − x_ref| / u(x), from unrounded values.
double ZScore(double value, double uncertainty, double reference);
// "z = 0,62 : compatible (z < 2)" or "… : écart significatif (z ≥ 2)", the 2 named as a usual
// convention; for a z that is not finite, why it is not written.
QString ComparisonLine(double z);

// Whether every figure of the draws is finite: large values can overflow the sums of a
// simulation whose formula does not.
bool FiniteFigures(const SimulationSummary &summary);
// The mean, the standard deviation and the 95 % interval of the draws, written at the place of
// the standard deviation's second digit, with the number of draws and the seed; when they are not
// all finite, a sentence that says so, without them.
QString SimulationLine(const SimulationSummary &summary);
// When one input of rectangular law weighs most, why the 95 % interval is about ±1,65 u rather
// than ±2 u; empty otherwise.
QString FlatHistogramRemark(const Propagation &propagation, const SimulationSummary &summary);
