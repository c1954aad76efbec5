#pragma once

#include "molar/formulareader.h"

#include <QList>
#include <QString>

// One element of a typed formula, over the whole formula.
struct ElementMass
{
    QString symbol;
    int count = 0;
    // count × the element's atomic mass, in g/mol.
    double partial = 0;

    friend bool operator==(const ElementMass &, const ElementMass &) = default;
};

struct FormulaMass
{
    // In the order in which the formula first writes them.
    QList<ElementMass> elements;
    // In g/mol: the partial masses of the elements as the formula writes them, added up in
    // reading order, the way the row adds up its pairs, so that a formula that fits the row
    // gives the row's total exactly.
    double total = 0;
};

// Reads the element table, which must be filled.
FormulaMass MassOf(const Formula &formula);
