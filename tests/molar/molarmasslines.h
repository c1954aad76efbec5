#pragma once

#include <QString>
#include <QStringList>

// What the molar mass window writes, as its tests expect it: the start of a partial line and
// the closing lines of each computation, and the boxes of the formula row. Every name differs
// from the program's own: an inline copy under the product's name and signature would be one
// function twice, and the linker could check the window's lines against themselves.

inline const QString Rule = QString(45, u'_');
inline const QString Prefix = QStringLiteral(" calcul partiel de  M {");

inline QStringList ExpectedClosingLines(const QString &total)
{
    return {Rule, QStringLiteral(" en additionnant les résultats partiels "),
            QStringLiteral(" et en arrondissant au dixième "),
            QStringLiteral("on trouve M =") + total + QStringLiteral(" g/mol"), Rule};
}

// The eleven boxes of the formula row, in the order they are read.
inline const QStringList FormulaBoxes = {"Edit1", "Edit2", "Edit3",  "Edit4",  "Edit5", "Edit6",
                                         "Edit7", "Edit8", "Edit10", "Edit11", "Edit12"};
