#pragma once

#include <QString>
#include <QStringList>

// What the account of a dilution tells: the entries as typed, the texts of the result boxes,
// and the two volumes, which it writes again in its own way for two digits or more.
struct DilutionAccount
{
    QString daughterVolume;
    QString daughterConcentration;
    QString stockConcentration;
    int digits;
    // The result boxes as the computation filled them.
    QString stockLitresScientific;
    QString stockMillilitresScientific;
    QString waterLitresScientific;
    QString waterMillilitresScientific;
    QString waterLitresDecimal;
    QString waterMillilitresDecimal;
    // The volumes in L.
    double stockVolume;
    double waterVolume;
};

// The account of a dilution, line by line: V2 = C1 x V1 / C2, then V eau = V1 - V2. Here V1
// and C1 are the daughter volume and concentration, C2 the stock concentration and V2 the
// volume of stock solution to take.
QStringList DilutionAccountLines(const DilutionAccount &a);
