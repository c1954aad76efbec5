/*
 * Builds the calculator for amounts of matter, with one tab for each of solid, liquid and gas. A
 * tab's spec brings together its entries, its formula and the function that writes its account,
 * and all three use the same entry keys. The constructor files the resulting tabs by help page,
 * and lendMemo() uses that table to pass each tab the memo it writes into. The units shown beside
 * the entries are those the formulas count on, so neither can change alone.
 */
#include "quantities/quantitywindow.h"

#include "quantities/quantityaccounts.h"
#include "quantities/quantitytexts.h"
#include "runtime/checkedmath.h"

namespace {

// These texts are shared by several tabs, so an edit here shows in each tab that uses them.
const QString Reset = QStringLiteral("commencer un calcul de quantité de matière");
const QString MolarMassCalculator = QStringLiteral("utiliser le calculateur de masse molaire");
const QString Quantity = QStringLiteral("quantité de matière : n");
const QString Mol = QStringLiteral("mol");
const QString GramsPerMole = QStringLiteral("$g.mol$>-$>1");

} // namespace

QuantityWindow::QuantityWindow()
    : TabbedCalculatorWindow(QStringLiteral("Form8"),
                             QStringLiteral("calculer des quantités  de matière"),
                             QStringLiteral("calculer des quantités de matière"))
{
    // Mass over molar mass: 20 g at 40 g/mol gives 0.5 mol. The opener names the molar mass
    // window, for a user who has yet to work that value out.
    tabs[QuantityHelpPage::Solid] = addCalculator({
        .position = TabPosition::First,
        .caption = QStringLiteral("espèce chimique à l'état solide"),
        .resetCaption = Reset,
        .entries =
            {
                {SolidState::Mass,
                 "Label4",
                 QStringLiteral("masse de l'échantillon"),
                 "Edit9",
                 {"Label7", QStringLiteral("g")},
                 1},
                {SolidState::MolarMass,
                 "Label6",
                 QStringLiteral("masse molaire de l' espèce chimique"),
                 "Edit1",
                 {"QLSymbLabel1", GramsPerMole, true},
                 2},
            },
        .opener = TabOpener{"Button21", MolarMassCalculator, WindowName::MolarMass},
        .result = {Quantity, {"Label9", Mol}, {"Label10", Mol}},
        .helpWindow = WindowName::QuantityHelp,
        .resetLines = SolidStateResetLines(),
        .formula =
            [](Computation &c) {
                // Reading the mass in its own statement fixes the order. As two arguments of one
                // call, the values could be read in either order.
                const double mass = c.value(SolidState::Mass);
                return CheckedDivide(mass, c.value(SolidState::MolarMass));
            },
        .account = SolidStateAccountLines,
    });

    // The one tab with three entries. The volume is asked for in litres but the density per cm3,
    // so the formula has to convert between them.
    tabs[QuantityHelpPage::Liquid] = addCalculator({
        .position = TabPosition::Second,
        .caption = QStringLiteral("espèce chimique à l'état liquide"),
        .resetCaption = Reset,
        .entries =
            {
                {LiquidState::Volume,
                 "Label1",
                 QStringLiteral("volume de l'échantillon"),
                 "Edit8",
                 {"Label22", QStringLiteral("L")},
                 3},
                {LiquidState::MolarMass,
                 "Label2",
                 QStringLiteral("masse molaire de cette espèce chimique"),
                 "Edit10",
                 {"QLSymbLabel3", GramsPerMole, true},
                 1},
                // A density in g.cm-3: the exponent is negative.
                {LiquidState::Density,
                 "Label3",
                 QStringLiteral("masse volumique de cette espèce chimique"),
                 "Edit11",
                 {"QLSymbLabel4", QStringLiteral("$g.cm$>-$>3"), true},
                 2},
            },
        .opener = TabOpener{"Button12", MolarMassCalculator, WindowName::MolarMass},
        .result = {Quantity, {"Label13", Mol}, {"Label16", Mol}},
        .helpWindow = WindowName::QuantityHelp,
        .resetLines = LiquidStateResetLines(),
        .formula =
            [](Computation &c) {
                // Every entry is read, top to bottom, before any is used.
                const double volume = c.value(LiquidState::Volume);
                const double molarMass = c.value(LiquidState::MolarMass);
                const double density = c.value(LiquidState::Density);
                // The volume in mL (cm3) times the density is the mass in g.
                const double mass = CheckedMultiply(CheckedMultiply(density, volume), 1000);
                // With 0.5 L, 40 g/mol and 0.8 g/cm3, the products give 0.4 and then 400 g, and
                // this division gives 10 mol. Dividing last keeps the intermediate value a mass in
                // grams, as in the help text.
                return CheckedDivide(mass, molarMass);
            },
        .account = LiquidStateAccountLines,
    });

    // Volume over molar volume: 12 L at 24 L/mol gives 0.5 mol. There is no opener, so the user
    // types the molar volume directly.
    tabs[QuantityHelpPage::Gas] = addCalculator({
        .position = TabPosition::Third,
        .caption = QStringLiteral("espèce chimique à l'état gazeux"),
        .resetCaption = Reset,
        .entries =
            {
                {GasState::Volume,
                 "Label5",
                 QStringLiteral("volume de gaz"),
                 "Edit4",
                 {"Label17", QStringLiteral("L")},
                 1},
                {GasState::MolarVolume,
                 "Label8",
                 QStringLiteral("volume molaire"),
                 "Edit5",
                 {"QLSymbLabel2", QStringLiteral("$L.mol$>-$>1"), true},
                 2},
            },
        .opener = std::nullopt,
        .result = {Quantity, {"Label18", Mol}, {"Label21", Mol}},
        .helpWindow = WindowName::QuantityHelp,
        .resetLines = GasStateResetLines(),
        .formula =
            [](Computation &c) {
                // The volume is read first, as it stands above the molar volume on the tab.
                const double volume = c.value(GasState::Volume);
                return CheckedDivide(volume, c.value(GasState::MolarVolume));
            },
        .account = GasStateAccountLines,
    });

    // This must come after the tabs are stored, because a key not yet in the hash would give a
    // null pointer and showFirst() dereferences its argument.
    showFirst(tabs[QuantityHelpPage::Solid]);
}

void QuantityWindow::lendMemo(QuantityHelpPage page, QPlainTextEdit *memo)
{
    // The page has to be one the constructor has filled. For an unknown key, operator[] would add
    // a null entry and the call would go through it.
    tabs[page]->lendMemo(memo);
}
