#pragma once

#include <QString>
#include <QStringList>

// What the account tells: the entries as typed and the texts just written into the result boxes.
struct CommercialSolutionAccount
{
    // One volume as its pair of result boxes shows it.
    struct Shown
    {
        QString scientific;
        QString decimal;
    };

    QString volume;
    QString concentration;
    QString titre;
    QString density;
    QString molarMass;
    int digits = 1;
    // The commercial solution to draw, V1, in L and in mL.
    Shown drawnInL;
    Shown drawnInMl;
    // The distilled water to add, V - V1, in L and in mL.
    Shown waterInL;
    Shown waterInMl;
};

// The account of a computation, line by line: the data, then V1, then the water. It has the
// same number of lines whatever the number of digits.
QStringList CommercialSolutionAccountLines(const CommercialSolutionAccount &a);
