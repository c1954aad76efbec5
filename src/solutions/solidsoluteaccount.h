#pragma once

#include <QString>
#include <QStringList>

// What the account tells: the entries as typed and the texts of the results.
struct SolidSoluteAccount
{
    QString volume;
    QString concentration;
    QString molarMass;
    int digits;
    QString quantityScientific;
    QString quantityDecimal;
    QString massScientific;
    QString massDecimal;
};

// The account of a computation, line by line: n = C x V, then m = M x n.
QStringList SolidSoluteAccountLines(const SolidSoluteAccount &a);
