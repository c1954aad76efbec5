#pragma once

#include "molar/formulamass.h"

#include <QList>
#include <QString>
#include <QStringList>

// The lines the molar mass window appends to its account.

// The line of one partial mass: " calcul partiel de  M {Cu}X 1=63.5". The first pair's line
// joins the symbol to the count with "}X ", every other line with "}  X ".
QString PartialLine(bool first, const QString &symbol, const QString &countText, double partial);

// The five lines that close an account, the total written as the result box shows it.
QStringList ClosingLines(const QString &totalText);

// The account of a typed formula: the formula as typed; one line per element with its count,
// its partial mass and its share of the total in percent; the closing lines.
QStringList FormulaAccount(const QString &typed, const FormulaMass &mass, const QString &totalText);
