#pragma once

#include <QString>

#include <optional>

// The table of the elements and their atomic masses: 104 slots, numbered from 1. Slots 1 to
// 103 hold one element each; slot 104 holds the empty symbol with the mass 0. Filled once at
// start, before any window exists, and only read afterwards.
struct ElementSlot
{
    QString symbol;
    double mass = 0; // g/mol
};

inline constexpr int ElementSlotCount = 104;

// Fills the 104 slots, slot 1 first.
void FillElementTable();

// The slot with this number, from 1 to ElementSlotCount.
const ElementSlot &ElementTable(int slot);

// Two symbols are the same only when their whole texts are equal character for character:
// case and blanks count, nothing is normalised.
bool SameSymbol(const QString &a, const QString &b);

// Scans slots 1 to 104 in order and gives the number of the slot whose symbol is the same as
// this one (symbols are unique, so there is at most one), or nothing. The empty text finds
// slot 104.
std::optional<int> FindElementSlot(const QString &symbol);
