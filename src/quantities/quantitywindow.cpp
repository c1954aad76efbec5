#include "quantities/quantitywindow.h"

#include "quantities/quantityaccounts.h"
#include "quantities/quantityhelpwindow.h"
#include "quantities/quantitytexts.h"
#include "runtime/checkedmath.h"

namespace {

// The entries of each tab, top to bottom.
enum SolidEntry
{
    SolidMass,
    SolidMolarMass,
};
enum LiquidEntry
{
    LiquidVolume,
    LiquidMolarMass,
    LiquidDensity,
};
enum GasEntry
{
    GasVolume,
    GasMolarVolume,
};

const QString Reset = QStringLiteral("commencer un calcul de quantité de matière");
const QString MolarMassCalculator = QStringLiteral("utiliser le calculateur de masse molaire");
const QString Quantity = QStringLiteral("quantité de matière : n");
const QString Mol = QStringLiteral("mol");
const QString GramsPerMole = QStringLiteral("$g.mol$>-$>1");

std::function<QPlainTextEdit *()> HelpMemo(QuantityHelpPage page)
{
    return [page] { return QuantityHelpWindow::memo(page); };
}

} // namespace

QuantityWindow::QuantityWindow()
    : TabbedCalculatorWindow(QStringLiteral("Form8"),
                             QStringLiteral("calculer des quantités  de matière"),
                             QStringLiteral("calculer des quantités de matière"))
{
    TabCalculator *solid = addCalculator({
        .position = TabPosition::First,
        .caption = QStringLiteral("espèce chimique à l'état solide"),
        .resetCaption = Reset,
        .entries =
            {
                {"Label4",
                 QStringLiteral("masse de l'échantillon"),
                 "Edit9",
                 {"Label7", QStringLiteral("g")},
                 1},
                {"Label6",
                 QStringLiteral("masse molaire de l' espèce chimique"),
                 "Edit1",
                 {"QLSymbLabel1", GramsPerMole, true},
                 2},
            },
        .opener = TabOpener{"Button21", MolarMassCalculator, WindowName::MolarMass},
        .result = {Quantity, {"Label9", Mol}, {"Label10", Mol}},
        .helpWindow = WindowName::QuantityHelp,
        .helpMemo = HelpMemo(QuantityHelpPage::Solid),
        .resetLines = SolidStateResetLines(),
        .formula =
            [](const QList<double> &v) { return CheckedDivide(v[SolidMass], v[SolidMolarMass]); },
        .account = SolidStateAccountLines,
    });

    addCalculator({
        .position = TabPosition::Second,
        .caption = QStringLiteral("espèce chimique à l'état liquide"),
        .resetCaption = Reset,
        .entries =
            {
                {"Label1",
                 QStringLiteral("volume de l'échantillon"),
                 "Edit8",
                 {"Label22", QStringLiteral("L")},
                 3},
                {"Label2",
                 QStringLiteral("masse molaire de cette espèce chimique"),
                 "Edit10",
                 {"QLSymbLabel3", GramsPerMole, true},
                 1},
                // A density in g.cm-3: the exponent is negative.
                {"Label3",
                 QStringLiteral("masse volumique de cette espèce chimique"),
                 "Edit11",
                 {"QLSymbLabel4", QStringLiteral("$g.cm$>-$>3"), true},
                 2},
            },
        .opener = TabOpener{"Button12", MolarMassCalculator, WindowName::MolarMass},
        .result = {Quantity, {"Label13", Mol}, {"Label16", Mol}},
        .helpWindow = WindowName::QuantityHelp,
        .helpMemo = HelpMemo(QuantityHelpPage::Liquid),
        .resetLines = LiquidStateResetLines(),
        .formula =
            [](const QList<double> &v) {
                // The volume in mL (cm3) times the density is the mass in g.
                const double mass =
                    CheckedMultiply(CheckedMultiply(v[LiquidDensity], v[LiquidVolume]), 1000);
                return CheckedDivide(mass, v[LiquidMolarMass]);
            },
        .account = LiquidStateAccountLines,
    });

    addCalculator({
        .position = TabPosition::Third,
        .caption = QStringLiteral("espèce chimique à l'état gazeux"),
        .resetCaption = Reset,
        .entries =
            {
                {"Label5",
                 QStringLiteral("volume de gaz"),
                 "Edit4",
                 {"Label17", QStringLiteral("L")},
                 1},
                {"Label8",
                 QStringLiteral("volume molaire"),
                 "Edit5",
                 {"QLSymbLabel2", QStringLiteral("$L.mol$>-$>1"), true},
                 2},
            },
        .opener = std::nullopt,
        .result = {Quantity, {"Label18", Mol}, {"Label21", Mol}},
        .helpWindow = WindowName::QuantityHelp,
        .helpMemo = HelpMemo(QuantityHelpPage::Gas),
        .resetLines = GasStateResetLines(),
        .formula =
            [](const QList<double> &v) { return CheckedDivide(v[GasVolume], v[GasMolarVolume]); },
        .account = GasStateAccountLines,
    });

    showFirst(solid);
}
