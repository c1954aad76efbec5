#pragma once

#include "molar/formulareader.h"

#include <QList>
#include <QString>
#include <QStringList>

// The lines the molar mass window appends to its account.

// The line of one partial mass: " calcul partiel de  M {Cu}X 1=63.5". The first pair's line
// joins the symbol to the count with "}X ", every other line with "}  X ".
QString PartialLine(bool first, const QString &symbol, const QString &countText, double partial);

// The five lines that close an account, the total written as the result box shows it.
QStringList ClosingLines(const QString &totalText);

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

// The account of a typed formula: the formula as typed; one line per element with its count,
// its partial mass and its share of the total in percent; the closing lines.
QStringList FormulaAccount(const QString &typed, const FormulaMass &mass, const QString &totalText);
