#include "quantities/concentrationaccounts.h"

#include "calculator/tabaccount.h"

using namespace Qt::StringLiterals;

namespace {

TabAccount ConcentrationAccount(const TabReading &reading, const QString &symbol,
                                const QString &unit)
{
    TabAccount account;
    account.digits = reading.digits;
    account.symbol = symbol;
    account.unit = unit;
    account.scientific = reading.scientific;
    account.decimal = reading.decimal;
    return account;
}

} // namespace

QStringList MolarConcentrationAccountLines(const TabReading &reading)
{
    const QString &quantity = reading.entries.at(0);
    const QString &volume = reading.entries.at(1);
    TabAccount account = ConcentrationAccount(reading, u"C"_s, u"mol/L"_s);
    account.entries = {
        {QStringLiteral("vous avez entré la quantité de matière suivante:"),
         u"n="_s + quantity + u"mol"_s},
        {QStringLiteral("vous avez entré le volume de solution suivant:"),
         u"V="_s + volume + u"L"_s},
    };
    account.formula = QStringLiteral("la concentration molaire est donnée par C = n/V");
    account.substitution = u"ici , on a : C="_s + quantity + u"mol"_s + u" /"_s + volume + u"L"_s;
    return TabAccountLines(account);
}

QStringList MassConcentrationAccountLines(const TabReading &reading)
{
    const QString &mass = reading.entries.at(0);
    const QString &volume = reading.entries.at(1);
    TabAccount account = ConcentrationAccount(reading, u"c"_s, u"g/L"_s);
    account.entries = {
        {QStringLiteral("vous avez entré la masse  de soluté suivante:"), u"m="_s + mass + u"g"_s},
        {QStringLiteral("vous avez entré le volume de solution  suivant:"),
         u"V="_s + volume + u"L"_s},
    };
    account.formula = QStringLiteral("la concentration massique est donnée par c = m/V");
    account.substitution = u"ici , on a : c="_s + mass + u"g /"_s + volume + u"L"_s;
    return TabAccountLines(account);
}

QStringList MolarFromMassAccountLines(const TabReading &reading)
{
    const QString &massConcentration = reading.entries.at(0);
    const QString &molarMass = reading.entries.at(1);
    TabAccount account = ConcentrationAccount(reading, u"C"_s, u"mol/L"_s);
    account.openingRule = 48;
    account.entries = {
        {QStringLiteral("vous avez entré la concentration massique suivante:"),
         u"c="_s + massConcentration + u"g/L"_s},
        {QStringLiteral("vous avez entré la masse molaire suivante:"),
         u"M="_s + molarMass + u"g/mol"_s},
    };
    account.formula = QStringLiteral("la concentration molaire  est donnée par C = c/M");
    account.substitution =
        u"ici , on a : C="_s + massConcentration + u"g/L"_s + u" /"_s + molarMass + u"g/mol"_s;
    return TabAccountLines(account);
}
