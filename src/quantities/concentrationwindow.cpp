/*
 * Builds the three tabs of a concentration calculator and later gives each of them a help memo to
 * write into. Each spec ties its entry keys to the widgets that collect them, and its formula
 * reads the values back through the same keys. The constructor stores what addCalculator() returns
 * under the tab's help page, which is how lendMemo() finds the tab again. The formulas come from a
 * single helper, because each result is one entry over the other.
 */
#include "quantities/concentrationwindow.h"

#include "quantities/concentrationaccounts.h"
#include "quantities/concentrationtexts.h"
#include "runtime/checkedmath.h"

namespace {

// Every tab divides one entry by the other, reading them top to bottom.
std::function<double(Computation &)> Quotient(int numerator, int denominator)
{
    // The two keys are captured by value because the returned function is stored in the spec and
    // runs long after this call has ended.
    return [numerator, denominator](Computation &c) {
        // The dividend is read in its own statement because C++ leaves the order of function
        // arguments open. With both reads inside the CheckedDivide() call, the lower entry could
        // be read before the upper one.
        const double dividend = c.value(numerator);
        return CheckedDivide(dividend, c.value(denominator));
    };
}

// Unit texts written with $ marks go with a true third field in their braces, while plain ones
// such as "mol" leave that field out. Keep the two together when a unit changes.
const QString MolesPerLitre = QStringLiteral("$mol.L$>-$>1");
const QString GramsPerLitre = QStringLiteral("$g.L$>-$>1");

} // namespace

ConcentrationWindow::ConcentrationWindow()
    : TabbedCalculatorWindow(QStringLiteral("Form9"),
                             QStringLiteral("calculer des concentrations "),
                             QStringLiteral("calculer des concentrations "))
{
    // Amount over volume: 0.5 mol in 2 L gives 0.25 mol/L. This is the one tab here with an
    // opener, whose button names the quantity window, where the amount of solute can be worked
    // out.
    tabs[ConcentrationHelpPage::Molar] = addCalculator({
        .position = TabPosition::First,
        .caption = QStringLiteral("concentration molaire"),
        .resetCaption = QStringLiteral("commencer un calcul de concentration molaire"),
        .entries =
            {
                {MolarConcentration::Quantity,
                 "Label4",
                 QStringLiteral("Quantité de matière (soluté)"),
                 "Edit9",
                 {"Label7", QStringLiteral("mol")},
                 1},
                {MolarConcentration::Volume,
                 "Label6",
                 QStringLiteral("Volume de  la solution"),
                 "Edit1",
                 {"Label23", QStringLiteral("L")},
                 2},
            },
        .opener = TabOpener{"Button21", QStringLiteral("calculer une quantité de matière"),
                            WindowName::Quantity},
        .result = {QStringLiteral("concentration  molaire: C "),
                   {"QLSymbLabel5", MolesPerLitre, true},
                   {"QLSymbLabel6", MolesPerLitre, true}},
        .helpWindow = WindowName::ConcentrationHelp,
        .resetLines = MolarConcentrationResetLines(),
        .formula = Quotient(MolarConcentration::Quantity, MolarConcentration::Volume),
        .account = MolarConcentrationAccountLines,
    });

    // Mass over volume: 10 g in 2 L gives 5 g/L. The first entry is again the dividend, so the
    // order of the two arguments of Quotient() matters.
    tabs[ConcentrationHelpPage::Mass] = addCalculator({
        .position = TabPosition::Second,
        .caption = QStringLiteral("concentration massique"),
        .resetCaption = QStringLiteral("commencer un calcul de concentration massique"),
        .entries =
            {
                {MassConcentration::Mass,
                 "Label2",
                 QStringLiteral("masse du soluté"),
                 "Edit8",
                 {"Label22", QStringLiteral("g")},
                 2},
                {MassConcentration::Volume,
                 "Label1",
                 QStringLiteral("volume de la solution"),
                 "Edit10",
                 {"Label3", QStringLiteral("L")},
                 1},
            },
        .opener = std::nullopt,
        .result = {QStringLiteral("concentration massique : c "),
                   {"QLSymbLabel7", GramsPerLitre, true},
                   {"QLSymbLabel8", GramsPerLitre, true}},
        .helpWindow = WindowName::ConcentrationHelp,
        .resetLines = MassConcentrationResetLines(),
        .formula = Quotient(MassConcentration::Mass, MassConcentration::Volume),
        .account = MassConcentrationAccountLines,
    });

    // Grams cancel out, (g/L) / (g/mol) = mol/L: 9 g/L at 18 g/mol gives 0.5 mol/L.
    tabs[ConcentrationHelpPage::MolarFromMass] = addCalculator({
        .position = TabPosition::Third,
        .caption = QStringLiteral(
            "calculer une concentration molaire à partir d'une concentration massique"),
        .resetCaption = QStringLiteral("commencer un calcul"),
        .entries =
            {
                {MolarFromMass::MassConcentration,
                 "Label5",
                 QStringLiteral("concentration massique"),
                 "Edit4",
                 {"QLSymbLabel4", GramsPerLitre, true},
                 1},
                {MolarFromMass::MolarMass,
                 "Label8",
                 QStringLiteral("Masse molaire du soluté"),
                 "Edit5",
                 {"QLSymbLabel2", QStringLiteral("$g.mol$>-$>1"), true},
                 2},
            },
        .opener = std::nullopt,
        .result = {QStringLiteral("concentration molaire : C "),
                   {"QLSymbLabel1", MolesPerLitre, true},
                   {"QLSymbLabel3", MolesPerLitre, true}},
        .helpWindow = WindowName::ConcentrationHelp,
        .resetLines = MolarFromMassResetLines(),
        .formula = Quotient(MolarFromMass::MassConcentration, MolarFromMass::MolarMass),
        .account = MolarFromMassAccountLines,
    });

    // The window opens on its third tab, not its first. This has to follow the assignments above:
    // QHash gives a null pointer for a key not yet filled, and showFirst() dereferences it.
    showFirst(tabs[ConcentrationHelpPage::MolarFromMass]);
}

void ConcentrationWindow::lendMemo(ConcentrationHelpPage page, QPlainTextEdit *memo)
{
    // The page must be one of the three keys the constructor fills, because operator[] would
    // insert a null pointer for another one.
    tabs[page]->lendMemo(memo);
}
