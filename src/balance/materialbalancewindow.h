#pragma once

#include "balance/speciesbox.h"
#include "runtime/form.h"

#include <QList>

#include <array>

class QLineEdit;
class QTabWidget;
class SymbolLabel;

// "effectuer un bilan de matière": a workbench for the material balance of a reaction between
// two reactants giving two products. The user describes the species of the initial and final
// states, carries their names and formulas into the chemical equation with the "valider"
// buttons, chooses the stoichiometric coefficients, and has a progress table to fill in.
// Nothing is computed: only the carrying and "initialiser" act.
class MaterialBalanceWindow : public Form
{
    Q_OBJECT

public:
    MaterialBalanceWindow();

private:
    // What one "valider" copies, as typed: the species' formula to its formula label in the
    // equation and its name to its name in words; a reactant's name and formula also go to
    // the same species of the final state.
    struct SpeciesCarry
    {
        const SpeciesBox *from;
        SymbolLabel *equationFormula;
        QLineEdit *equationName;
        const SpeciesBox *finalState = nullptr;
    };

    // Each builds its tab and adds it to the page control.
    QWidget *buildInitialStatePage(QTabWidget *pages);
    QWidget *buildFinalStatePage(QTabWidget *pages);
    QWidget *buildEquationPage(QTabWidget *pages);
    QWidget *buildProgressTablePage(QTabWidget *pages);

    void carrySpecies(const SpeciesCarry &carry);
    void clear();

    std::array<SpeciesBox, 2> initialSpecies;
    std::array<SpeciesBox, 4> finalSpecies;
    // Pressure, temperature and molar volume of the initial state; pressure and temperature of
    // the final state.
    QList<QLineEdit *> conditionEntries;
    std::array<QLineEdit *, 4> equationNames = {};
    std::array<SymbolLabel *, 4> equationFormulas = {};
};
