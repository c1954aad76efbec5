#pragma once

#include <QString>

#include <variant>

// An answer as a pupil types it: a number in any of the forms a lycée writes ("0,25", "0.25",
// "2,5×10^-3", "2,5.10^-3", "2,5·10^-3", "2,5 10-3", "2,5×10⁻³", "2,5E-3", thousands in groups
// of three with blanks), possibly followed by its unit ("2,5 g.L-1").

struct TypedAnswer
{
    double value = 0;
    // Counted on the text as typed, never on the double: "2,50" 3, "2,50×10^-2" 3, "250" 3.
    int digits = 0;
    // A whole number ending in zeros ("250"): its zeros may or may not be significant.
    bool ambiguousZeros = false;
    // The digits without those zeros ("250" 2); digits otherwise.
    int fewestDigits = 0;
    // What follows the number, blanks trimmed; empty when there is none.
    QString unit;
};

// The answer, or what is wrong with it in French.
std::variant<TypedAnswer, QString> ReadAnswer(const QString &text);

// A unit by what it measures: the powers of mass (g), volume (L) and amount (mol).
struct Dimension
{
    int mass = 0;
    int volume = 0;
    int amount = 0;

    friend bool operator==(const Dimension &, const Dimension &) = default;
};

struct UnitReading
{
    Dimension dimension;
    // How much of g^mass·L^volume·mol^amount one unit is: 1e-3 for "mg", 1e3 for "mmol/mL".
    double factor = 1;
};

// "g", "mg", "kg", "L", "l", "mL", "ml", "µL", "mol", "mmol", "g/L", "g.L-1", "g·L⁻¹", "g L-1",
// "mol/L", "g/mol"…; what is wrong in French when it is not a unit.
std::variant<UnitReading, QString> ReadUnit(const QString &text);

// "une masse", "un volume", "une concentration molaire"…
QString QuantityName(const Dimension &dimension);
