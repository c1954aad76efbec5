#pragma once

#include "numbers/written.h"

#include <QString>
#include <QStringList>

// What the account tells: the entries as typed and the results as written.
struct CommercialSolutionAccount
{
    QString volume;
    QString concentration;
    QString titre;
    QString density;
    QString molarMass;
    int digits = 1;
    // The commercial solution to draw, V1, in L and in mL.
    Written drawnInL;
    Written drawnInMl;
    // The distilled water to add, V - V1, in L and in mL.
    Written waterInL;
    Written waterInMl;
};

// The account of a computation, line by line: the data, then V1, then the water. It has the
// same number of lines whatever the number of digits.
QStringList CommercialSolutionAccountLines(const CommercialSolutionAccount &a);
