/*
 * Decides whether a parsed formula can be shown in the five-pair row and, if so, lays it out. It
 * splits the elements into a leading ungrouped run and a remainder, which must be empty or one
 * simple two-element group. Anything else gives nullopt.
 */
#include "molar/formularow.h"

namespace {

constexpr int GroupedPairs = 2;

} // namespace

std::optional<FormulaRow> FitInRow(const Formula &formula)
{
    const QList<FormulaElement> &elements = formula.elements;
    if (elements.size() > RowPairCount)
        return std::nullopt;
    qsizetype ungrouped = 0;
    while (ungrouped < elements.size() && elements[ungrouped].depth == 0)
        ++ungrouped;
    const qsizetype grouped = elements.size() - ungrouped;
    if (grouped != 0) {
        // The two last elements, in one group of their own, with no group inside it.
        const FormulaElement &first = elements[ungrouped];
        const FormulaElement &last = elements.last();
        if (grouped != GroupedPairs || first.depth != 1 || last.depth != 1
            || first.group != last.group)
            return std::nullopt;
    }

    FormulaRow row;
    for (qsizetype i = 0; i < ungrouped; ++i)
        row.pairs[i] = {elements[i].symbol, elements[i].count};
    for (qsizetype i = 0; i < grouped; ++i) {
        const FormulaElement &element = elements[ungrouped + i];
        // The group goes to the last two pairs whatever precedes it: Ca(OH)2 fills index 0, then 3
        // and 4, leaving 1 and 2 blank.
        row.pairs[RowPairCount - GroupedPairs + i] = {element.symbol, element.count};
        row.multiplier = element.multiplier;
    }
    return row;
}
