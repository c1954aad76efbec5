#pragma once

#include "numbers/written.h"

#include <QList>
#include <QString>
#include <QStringList>

// The account of a calculator tab that gives one result: each entry as typed, the number of
// significant digits chosen, the formula with the entries put in, and the result in both
// notations.
struct AccountEntry
{
    // "vous avez entré la masse molaire suivante:"
    QString heading;
    // "M=58.4g/mol"
    QString value;
};

struct TabAccount
{
    // The rule below the opening line.
    int openingRule = 47;
    QList<AccountEntry> entries;
    int digits = 1;
    // "la quantité de matière est donnée par n = m/M"
    QString formula;
    // "ici , on a : n=12g /58.4g/mol"
    QString substitution;
    // The result's symbol ("n") and unit ("mol").
    QString symbol;
    QString unit;
    Written result;
};

// The lines of the account. With one digit chosen the decimal line reads " Soit ..." like the
// scientific one and ends the account; with more it reads "  ou ... =" and a rule closes it.
QStringList TabAccountLines(const TabAccount &account);
