/*
 * Writes out the worked account of a quantity calculation, with one function per state of matter.
 * Each takes the shared result fields from QuantityAccount(), adds its own entries, formula and
 * substitution, and has TabAccountLines() turn them into lines. Nothing is calculated here: the
 * result is the text the computation already holds. The formulas are therefore plain wording that
 * must be kept in step with those in QuantityWindow.
 */
#include "quantities/quantityaccounts.h"

#include "calculator/tabaccount.h"
#include "calculator/tabcalculator.h"

using namespace Qt::StringLiterals;

namespace {

// The result of every tab: n, in mol.
TabAccount QuantityAccount(const Computation &computation)
{
    // Entries, formula and substitution are left empty here, and each caller must fill them before
    // it asks for the lines.
    TabAccount account;
    account.digits = computation.digits();
    account.symbol = QStringLiteral("n");
    account.unit = QStringLiteral("mol");
    account.result = computation.written(TabResult);
    return account;
}

// Shared by the solid and liquid accounts; the gas one has no molar mass. A typed "18" becomes
// "M=18g/mol".
AccountEntry MolarMassEntry(const QString &molarMass)
{
    return {QStringLiteral("vous avez entré la masse molaire suivante:"),
            u"M="_s + molarMass + u"g/mol"_s};
}

} // namespace

QStringList SolidStateAccountLines(const Computation &computation)
{
    const QString mass = computation.typed(SolidState::Mass);
    const QString molarMass = computation.typed(SolidState::MolarMass);
    TabAccount account = QuantityAccount(computation);
    account.entries = {
        {QStringLiteral("vous avez entré la masse  suivante:"), u"m="_s + mass + u"g"_s},
        MolarMassEntry(molarMass),
    };
    account.formula = QStringLiteral("la quantité de matière est donnée par n = m/M");
    // With "10" and "40" typed, this reads "ici , on a : n=10g /40g/mol".
    account.substitution = u"ici , on a : n="_s + mass + u"g /"_s + molarMass + u"g/mol"_s;
    return TabAccountLines(account);
}

QStringList LiquidStateAccountLines(const Computation &computation)
{
    const QString volume = computation.typed(LiquidState::Volume);
    const QString molarMass = computation.typed(LiquidState::MolarMass);
    const QString density = computation.typed(LiquidState::Density);
    TabAccount account = QuantityAccount(computation);
    // The entries follow the tab from top to bottom, V, M, a, while the substitution below follows
    // the formula and starts with the density.
    account.entries = {
        {QStringLiteral("vous avez entré le volume suivant:"), u"V="_s + volume + u"L"_s},
        MolarMassEntry(molarMass),
        {QStringLiteral("vous avez entré la masse volumique suivante:"),
         u"a="_s + density + u"g/cm3"_s},
    };
    account.formula = QStringLiteral("la quantité de matière est donnée par n = a*V*1000/M");
    // With a "0.8", V "0.5" and M "46", this reads "ici , on a : n=0.8x 0.5x 1000 /46g/mol". The
    // factor 1000 turns litres into cm3, to match a density in g/cm3.
    account.substitution =
        u"ici , on a : n="_s + density + u"x "_s + volume + u"x 1000 /"_s + molarMass + u"g/mol"_s;
    return TabAccountLines(account);
}

QStringList GasStateAccountLines(const Computation &computation)
{
    const QString volume = computation.typed(GasState::Volume);
    const QString molarVolume = computation.typed(GasState::MolarVolume);
    TabAccount account = QuantityAccount(computation);
    account.entries = {
        {QStringLiteral("vous avez entré le volume  suivant:"), u"V="_s + volume + u"L"_s},
        {QStringLiteral("vous avez entré le volume  molaire suivant:"),
         u"Vm="_s + molarVolume + u"L/mol"_s},
    };
    account.formula = QStringLiteral("la quantité de matière est donnée par n = V/Vm");
    // With "12" and "24" typed, this reads "ici , on a : n=12L /24L/mol".
    account.substitution =
        u"ici , on a : n="_s + volume + u"L"_s + u" /"_s + molarVolume + u"L/mol"_s;
    return TabAccountLines(account);
}
