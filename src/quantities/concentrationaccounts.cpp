/*
 * Turns a computation into the lines of a written account, for three ways of finding a
 * concentration. Each public function reads its two entries as typed, lets ConcentrationAccount()
 * fill the fields common to the three, adds its own sentences, and leaves the layout to
 * TabAccountLines(). The entries stay text throughout: nothing is calculated or converted here,
 * and the result comes already written from the computation.
 */
#include "quantities/concentrationaccounts.h"

#include "calculator/tabaccount.h"
#include "calculator/tabcalculator.h"

using namespace Qt::StringLiterals;

namespace {

// Fills digits, symbol, unit and result only. The caller must still set the entries, the formula
// and the substitution before passing the account on.
TabAccount ConcentrationAccount(const Computation &computation, const QString &symbol,
                                const QString &unit)
{
    TabAccount account;
    account.digits = computation.digits();
    account.symbol = symbol;
    account.unit = unit;
    account.result = computation.written(TabResult);
    return account;
}

} // namespace

QStringList MolarConcentrationAccountLines(const Computation &computation)
{
    const QString quantity = computation.typed(MolarConcentration::Quantity);
    const QString volume = computation.typed(MolarConcentration::Volume);
    TabAccount account = ConcentrationAccount(computation, u"C"_s, u"mol/L"_s);
    account.entries = {
        {QStringLiteral("vous avez entré la quantité de matière suivante:"),
         u"n="_s + quantity + u"mol"_s},
        {QStringLiteral("vous avez entré le volume de solution suivant:"),
         u"V="_s + volume + u"L"_s},
    };
    account.formula = QStringLiteral("la concentration molaire est donnée par C = n/V");
    // The typed text goes in unchanged: entries "0.5" and "2" give "ici , on a : C=0.5mol /2L".
    account.substitution = u"ici , on a : C="_s + quantity + u"mol"_s + u" /"_s + volume + u"L"_s;
    return TabAccountLines(account);
}

QStringList MassConcentrationAccountLines(const Computation &computation)
{
    const QString mass = computation.typed(MassConcentration::Mass);
    const QString volume = computation.typed(MassConcentration::Volume);
    // The lower-case c stands for the mass concentration and the capital C for the molar one; the
    // two symbols must not be swapped.
    TabAccount account = ConcentrationAccount(computation, u"c"_s, u"g/L"_s);
    account.entries = {
        {QStringLiteral("vous avez entré la masse  de soluté suivante:"), u"m="_s + mass + u"g"_s},
        {QStringLiteral("vous avez entré le volume de solution  suivant:"),
         u"V="_s + volume + u"L"_s},
    };
    account.formula = QStringLiteral("la concentration massique est donnée par c = m/V");
    account.substitution = u"ici , on a : c="_s + mass + u"g /"_s + volume + u"L"_s;
    return TabAccountLines(account);
}

QStringList MolarFromMassAccountLines(const Computation &computation)
{
    const QString massConcentration = computation.typed(MolarFromMass::MassConcentration);
    const QString molarMass = computation.typed(MolarFromMass::MolarMass);
    TabAccount account = ConcentrationAccount(computation, u"C"_s, u"mol/L"_s);
    // Set for this account alone; the other two keep the value TabAccount starts with.
    account.openingRule = 48;
    account.entries = {
        {QStringLiteral("vous avez entré la concentration massique suivante:"),
         u"c="_s + massConcentration + u"g/L"_s},
        {QStringLiteral("vous avez entré la masse molaire suivante:"),
         u"M="_s + molarMass + u"g/mol"_s},
    };
    account.formula = QStringLiteral("la concentration molaire  est donnée par C = c/M");
    // Both entries are themselves quotients, so their units carry a slash too: "10" and "40" give
    // "C=10g/L /40g/mol".
    account.substitution =
        u"ici , on a : C="_s + massConcentration + u"g/L"_s + u" /"_s + molarMass + u"g/mol"_s;
    return TabAccountLines(account);
}
