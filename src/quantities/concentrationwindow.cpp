#include "quantities/concentrationwindow.h"

#include "quantities/concentrationaccounts.h"
#include "quantities/concentrationhelpwindow.h"
#include "quantities/concentrationtexts.h"
#include "runtime/checkedmath.h"

namespace {

// Every tab divides its first entry by its second.
enum Entry
{
    Numerator,
    Denominator,
};

double Quotient(const QList<double> &values)
{
    return CheckedDivide(values[Numerator], values[Denominator]);
}

const QString MolesPerLitre = QStringLiteral("$mol.L$>-$>1");
const QString GramsPerLitre = QStringLiteral("$g.L$>-$>1");

std::function<QPlainTextEdit *()> HelpMemo(ConcentrationHelpPage page)
{
    return [page] { return ConcentrationHelpWindow::memo(page); };
}

} // namespace

ConcentrationWindow::ConcentrationWindow()
    : TabbedCalculatorWindow(QStringLiteral("Form9"),
                             QStringLiteral("calculer des concentrations "),
                             QStringLiteral("calculer des concentrations "))
{
    addCalculator({
        .position = TabPosition::First,
        .caption = QStringLiteral("concentration molaire"),
        .resetCaption = QStringLiteral("commencer un calcul de concentration molaire"),
        .entries =
            {
                {"Label4",
                 QStringLiteral("Quantité de matière (soluté)"),
                 "Edit9",
                 {"Label7", QStringLiteral("mol")},
                 1},
                {"Label6",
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
        .helpMemo = HelpMemo(ConcentrationHelpPage::Molar),
        .resetLines = MolarConcentrationResetLines(),
        .formula = Quotient,
        .account = MolarConcentrationAccountLines,
    });

    addCalculator({
        .position = TabPosition::Second,
        .caption = QStringLiteral("concentration massique"),
        .resetCaption = QStringLiteral("commencer un calcul de concentration massique"),
        .entries =
            {
                {"Label2",
                 QStringLiteral("masse du soluté"),
                 "Edit8",
                 {"Label22", QStringLiteral("g")},
                 2},
                {"Label1",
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
        .helpMemo = HelpMemo(ConcentrationHelpPage::Mass),
        .resetLines = MassConcentrationResetLines(),
        .formula = Quotient,
        .account = MassConcentrationAccountLines,
    });

    TabCalculator *molarFromMass = addCalculator({
        .position = TabPosition::Third,
        .caption = QStringLiteral(
            "calculer une concentration molaire à partir d'une concentration massique"),
        .resetCaption = QStringLiteral("commencer un calcul"),
        .entries =
            {
                {"Label5",
                 QStringLiteral("concentration massique"),
                 "Edit4",
                 {"QLSymbLabel4", GramsPerLitre, true},
                 1},
                {"Label8",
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
        .helpMemo = HelpMemo(ConcentrationHelpPage::MolarFromMass),
        .resetLines = MolarFromMassResetLines(),
        .formula = Quotient,
        .account = MolarFromMassAccountLines,
    });

    showFirst(molarFromMass);
}
