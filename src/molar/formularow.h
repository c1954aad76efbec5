#pragma once

#include "molar/formulareader.h"

#include <QString>

#include <array>
#include <optional>

// The design's formula row holds five element/count pairs in order, the last two of which may
// form one bracketed group with a common multiplier.
inline constexpr int RowPairCount = 5;

struct RowPair
{
    // Empty, with the count 0, for a pair the formula leaves unused, as a reset leaves it.
    QString symbol;
    int count = 0;

    friend bool operator==(const RowPair &, const RowPair &) = default;
};

struct FormulaRow
{
    std::array<RowPair, RowPairCount> pairs;
    // 1 when the formula has no group.
    int multiplier = 1;

    friend bool operator==(const FormulaRow &, const FormulaRow &) = default;
};

// The formula as the row writes it, when it fits: at most five elements, none in a group but
// the last two, which then make one group (in brackets, or a part with its coefficient, as the
// water of "CuSO4,5H2O") of their own and stand in the row's bracketed pairs. Elements before
// them fill the first pairs.
std::optional<FormulaRow> FitInRow(const Formula &formula);
