#pragma once

#include "numbers/written.h"

#include <QString>
#include <QStringList>

// What the account of a dilution tells: the entries as typed, the results as written, and the
// two volumes, which it writes again in its own way for two digits or more.
struct DilutionAccount
{
    QString daughterVolume;
    QString daughterConcentration;
    QString stockConcentration;
    int digits;
    // The stock solution to take and the water to add, in L and in mL.
    Written stockInL;
    Written stockInMl;
    Written waterInL;
    Written waterInMl;
    // The volumes in L.
    double stockVolume;
    double waterVolume;
};

// The account of a dilution, line by line: V2 = C1 x V1 / C2, then V eau = V1 - V2. Here V1
// and C1 are the daughter volume and concentration, C2 the stock concentration and V2 the
// volume of stock solution to take.
QStringList DilutionAccountLines(const DilutionAccount &a);
