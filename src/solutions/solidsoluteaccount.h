#pragma once

#include "numbers/written.h"

#include <QString>
#include <QStringList>

// What the account tells: the entries as typed and the results as written.
struct SolidSoluteAccount
{
    QString volume;
    QString concentration;
    QString molarMass;
    int digits;
    // The quantity n (mol), which keeps at least two digits, even when one is chosen.
    Written quantity;
    // The mass m (g).
    Written mass;
};

// The account of a computation, line by line: n = C x V, then m = M x n.
QStringList SolidSoluteAccountLines(const SolidSoluteAccount &a);
