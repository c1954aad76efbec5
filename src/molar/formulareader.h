#pragma once

#include <QList>
#include <QString>

#include <variant>

// Reads a chemical formula typed on one line, such as "CuSO4,5H2O" or "K4[Fe(CN)6]".
//
// A formula is made of parts joined by "·", ".", "," or "*"; each part may start with a
// coefficient ("5H2O") and is a run of elements and groups. An element is one of the element
// table's symbols, written exactly as the table writes it (an upper-case letter and the
// lower-case letters after it; case counts), followed by an optional count. A group is a run in
// ( ) or [ ], nested to any depth, followed by an optional multiplier. Counts, multipliers and
// coefficients are whole numbers from 1 to 2147483647, in digits or in subscript digits (a
// formula copied from a report reads back). Blanks between these pieces are ignored.

// One element as the formula writes it, in reading order.
struct FormulaElement
{
    QString symbol;
    // Its slot in the element table.
    int slot = 0;
    // Where its symbol starts in the typed text, from 1.
    int position = 0;
    // The count written after the symbol, 1 when there is none.
    int count = 1;
    // The product of the multipliers of the groups around it and of its part's coefficient.
    int multiplier = 1;
    // count × multiplier: how many of this element the formula holds here.
    int entities = 1;
    // How many groups stand around it, a part's coefficient counting as one.
    int depth = 0;
    // Where the innermost of them starts (its bracket or its coefficient), 0 for none.
    int group = 0;

    friend bool operator==(const FormulaElement &, const FormulaElement &) = default;
};

struct Formula
{
    QList<FormulaElement> elements;
    // The formula as a symbol label writes it: counts and multipliers lowered, parts joined
    // by "·", without blanks ("CuSO$<4$·5H$<2$O").
    QString caption;
};

// What is wrong in a typed formula, and where.
struct FormulaMistake
{
    // What is wrong, in French: "élément inconnu : Xx".
    QString what;
    // The character where it was found, from 1; 0 when it is nowhere in particular (an empty
    // formula).
    int position = 0;

    friend bool operator==(const FormulaMistake &, const FormulaMistake &) = default;
};

// The message box text of a mistake: "élément inconnu : Xx (caractère 5)".
QString MistakeText(const FormulaMistake &mistake);

// The formula, or the first mistake in it. Each element's total over the whole formula fits in
// 32 signed bits as well. Reads the element table, which must be filled.
std::variant<Formula, FormulaMistake> ReadFormula(const QString &text);
