/*
 * Holds the symbols and masses twice: as compile-time constants, and as a QString table filled
 * from them and searched. FillElementTable must run before the first lookup; until then each slot
 * has an empty symbol and mass 0, so no real symbol is found. FindElementSlot returns a slot
 * number that ElementTable accepts; slots count from 1, whereas both arrays count from 0.
 */
#include "molar/elementtable.h"

#include <array>

namespace {

struct ElementData
{
    const char *symbol;
    double mass;
};

// Slots 1 to 100 in the alphabetical order of the French names, then "Lr", "Sn", "No" and the
// empty slot. Radioactive elements carry the mass number of one isotope.
constexpr std::array<ElementData, ElementSlotCount> Elements = {{
    {"Ac", 227.0}, {"Al", 27.0},  {"Am", 243.0}, {"Sb", 121.8}, {"Ag", 107.9}, {"Ar", 40.0},
    {"As", 74.9},  {"At", 210.0}, {"N", 14.0},   {"Ba", 137.3}, {"Bk", 249.0}, {"Be", 9.0},
    {"Bi", 209.0}, {"B", 10.8},   {"Br", 79.9},  {"Cd", 112.4}, {"Ca", 40.1},  {"Cf", 251.0},
    {"C", 12.0},   {"Ce", 140.1}, {"Cs", 132.9}, {"Cl", 35.5},  {"Cr", 52.0},  {"Co", 58.9},
    {"Cu", 63.5},  {"Cm", 247.0}, {"Dy", 162.5}, {"Es", 254.0}, {"Er", 167.3}, {"Eu", 152.0},
    {"Fe", 55.8},  {"Fm", 253.0}, {"F", 19.0},   {"Fr", 223.0}, {"Gd", 157.3}, {"Ga", 69.7},
    {"Ge", 72.6},  {"Hf", 178.5}, {"He", 4.0},   {"Ho", 164.9}, {"H", 1.0},    {"In", 114.8},
    {"I", 126.9},  {"Ir", 192.2}, {"Kr", 83.8},  {"La", 138.9}, {"Li", 6.9},   {"Lu", 175.0},
    {"Mg", 24.3},  {"Mn", 54.9},  {"Md", 256.0}, {"Hg", 200.6}, {"Mo", 95.9},  {"Nd", 144.2},
    {"Ne", 20.2},  {"Np", 237.0}, {"Ni", 58.7},  {"Nb", 92.9},  {"Au", 197.0}, {"Os", 190.2},
    {"O", 16.0},   {"Pd", 106.4}, {"P", 31.0},   {"Pt", 195.1}, {"Pb", 207.2}, {"Pu", 242.0},
    {"Po", 210.0}, {"K", 39.1},   {"Pr", 140.9}, {"Pm", 147.0}, {"Pa", 231.0}, {"Ra", 226.0},
    {"Rn", 222.0}, {"Re", 186.2}, {"Rh", 102.9}, {"Rb", 85.5},  {"Ru", 101.1}, {"Sm", 150.4},
    {"Sc", 45.0},  {"Se", 79.0},  {"Si", 28.1},  {"Na", 23.0},  {"S", 32.1},   {"Sr", 87.6},
    {"Ta", 180.9}, {"Tc", 99.0},  {"Te", 127.6}, {"Tb", 158.9}, {"Tl", 204.4}, {"Th", 232.0},
    {"Tm", 168.9}, {"Ti", 47.9},  {"W", 183.9},  {"U", 238.0},  {"V", 50.9},   {"Xe", 131.3},
    {"Yb", 173.0}, {"Y", 88.9},   {"Zn", 65.4},  {"Zr", 91.2},  {"Lr", 262.0}, {"Sn", 118.7},
    {"No", 259.0}, {"", 0.0},
}};

// A function-local static is built on first use, so the table exists whenever it is asked for. The
// reference returned lets FillElementTable write into the same table that ElementTable reads.
std::array<ElementSlot, ElementSlotCount> &Slots()
{
    static std::array<ElementSlot, ElementSlotCount> table;
    return table;
}

} // namespace

void FillElementTable()
{
    for (int i = 0; i < ElementSlotCount; ++i)
        Slots()[i] = {QString::fromLatin1(Elements[i].symbol), Elements[i].mass};
}

const ElementSlot &ElementTable(int slot)
{
    // The check disappears when assertions are disabled, so callers must keep to the range
    // themselves: slot 0 would index before the first entry.
    Q_ASSERT(slot >= 1 && slot <= ElementSlotCount);
    return Slots()[slot - 1];
}

bool SameSymbol(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseSensitive) == 0;
}

std::optional<int> FindElementSlot(const QString &symbol)
{
    // Runs over slot numbers, not array indexes: "Al" stands at index 1 and is returned as 2.
    for (int slot = 1; slot <= ElementSlotCount; ++slot)
        if (SameSymbol(ElementTable(slot).symbol, symbol))
            return slot;
    return std::nullopt;
}
