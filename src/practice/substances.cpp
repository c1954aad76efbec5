/*
 * Holds the solids and commercial solutions that exercises draw on, and works out molar masses
 * from their formulas. A formula is kept in two spellings, a plain one that MolarMassOf can read
 * and one with subscripts for display, and the two must describe the same substance. Masses are
 * computed from the element table on each call, not stored beside the substances.
 */
#include "practice/substances.h"

#include "metrology/resultwriting.h"
#include "molar/elementtable.h"
#include "molar/formulamass.h"
#include "molar/formulareader.h"

#include <variant>

// The list is built on the first call and lives until the program ends, so references to it stay
// good. A hydrate's solubility counts its water: 203 × 249.6 / 159.6 is about 317.
const QList<Solid> &Solids()
{
    // Solubilities: about 20 °C; copper sulfate's 203 g/L of CuSO₄ is 317 g/L of pentahydrate.
    static const QList<Solid> solids = {
        {QStringLiteral("chlorure de sodium"), QStringLiteral("NaCl"), QStringLiteral("NaCl"), 358},
        {QStringLiteral("sulfate de cuivre pentahydraté"), QStringLiteral("CuSO4,5H2O"),
         QStringLiteral("CuSO₄,5H₂O"), 317, QStringLiteral("CuSO4")},
        {QStringLiteral("sulfate de cuivre anhydre"), QStringLiteral("CuSO4"),
         QStringLiteral("CuSO₄"), 203},
        {QStringLiteral("glucose"), QStringLiteral("C6H12O6"), QStringLiteral("C₆H₁₂O₆"), 900},
        {QStringLiteral("permanganate de potassium"), QStringLiteral("KMnO4"),
         QStringLiteral("KMnO₄"), 64},
    };
    return solids;
}

// Titre and density are texts so that the label's digits survive: "0,90" as a number would lose
// its last zero. Hydrochloric acid stands twice under one name and formula, so only these two
// fields tell its entries apart.
const QList<CommercialSolution> &CommercialSolutions()
{
    static const QList<CommercialSolution> solutions = {
        {QStringLiteral("acide chlorhydrique"), QStringLiteral("HCl"), QStringLiteral("HCl"),
         QStringLiteral("37"), QStringLiteral("1,19")},
        {QStringLiteral("acide chlorhydrique"), QStringLiteral("HCl"), QStringLiteral("HCl"),
         QStringLiteral("23"), QStringLiteral("1,15")},
        {QStringLiteral("acide sulfurique"), QStringLiteral("H2SO4"), QStringLiteral("H₂SO₄"),
         QStringLiteral("96"), QStringLiteral("1,84")},
        {QStringLiteral("ammoniaque"), QStringLiteral("NH3"), QStringLiteral("NH₃"),
         QStringLiteral("28"), QStringLiteral("0,90")},
        {QStringLiteral("acide acétique"), QStringLiteral("CH3COOH"), QStringLiteral("CH₃COOH"),
         QStringLiteral("99,5"), QStringLiteral("1,05")},
        {QStringLiteral("acide nitrique"), QStringLiteral("HNO3"), QStringLiteral("HNO₃"),
         QStringLiteral("71"), QStringLiteral("1,42")},
        {QStringLiteral("acide phosphorique"), QStringLiteral("H3PO4"), QStringLiteral("H₃PO₄"),
         QStringLiteral("85"), QStringLiteral("1,70")},
        {QStringLiteral("solution d'hydroxyde de sodium"), QStringLiteral("NaOH"),
         QStringLiteral("NaOH"), QStringLiteral("50"), QStringLiteral("1,53")},
        {QStringLiteral("eau oxygénée à 110 volumes"), QStringLiteral("H2O2"),
         QStringLiteral("H₂O₂"), QStringLiteral("30"), QStringLiteral("1,11")},
    };
    return solutions;
}

double MolarMassOf(const QString &formula)
{
    // The table is filled at start-up; an engine used on its own fills it here.
    if (ElementTable(1).symbol.isEmpty())
        FillElementTable();
    const auto read = ReadFormula(formula);
    // The formula must be one the reader accepts. The assertion speaks in debug builds only;
    // elsewhere std::get throws on an unread formula.
    Q_ASSERT(std::holds_alternative<Formula>(read));
    return MassOf(std::get<Formula>(read)).total;
}

QString MolarMassText(const QString &formula)
{
    return FrenchDecimals(MolarMassOf(formula), 1);
}
