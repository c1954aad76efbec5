/*
 * Turns measured amounts into the amount titrated through stoichiometric ratios, whose divisors
 * must not be zero.
 */
#include "titration/relations.h"

double DirectAmount(double a, double b, double titrantConcentration, double equivalenceVolume)
{
    return a / b * titrantConcentration * equivalenceVolume;
}

double IndirectAmount(const QList<double> &ratios, double titrantAmount)
{
    double amount = titrantAmount;
    for (const double ratio : ratios)
        amount *= ratio;
    return amount;
}

double BackTitrationAmount(double a, double b1, double b2, double excessAmount, double backAmount)
{
    // With a = 1, b1 = 2, b2 = 1, an excess of 10 and a back amount of 3: (10 - 6)/2 = 2.
    return a / b1 * (excessAmount - b1 / b2 * backAmount);
}
