#include "quantities/quantityaccounts.h"

#include "calculator/tabaccount.h"

using namespace Qt::StringLiterals;

namespace {

// The result of every tab: n, in mol.
TabAccount QuantityAccount(const TabReading &reading)
{
    TabAccount account;
    account.digits = reading.digits;
    account.symbol = QStringLiteral("n");
    account.unit = QStringLiteral("mol");
    account.scientific = reading.scientific;
    account.decimal = reading.decimal;
    return account;
}

AccountEntry MolarMassEntry(const QString &molarMass)
{
    return {QStringLiteral("vous avez entré la masse molaire suivante:"),
            u"M="_s + molarMass + u"g/mol"_s};
}

} // namespace

QStringList SolidStateAccountLines(const TabReading &reading)
{
    const QString &mass = reading.entries.at(0);
    const QString &molarMass = reading.entries.at(1);
    TabAccount account = QuantityAccount(reading);
    account.entries = {
        {QStringLiteral("vous avez entré la masse  suivante:"), u"m="_s + mass + u"g"_s},
        MolarMassEntry(molarMass),
    };
    account.formula = QStringLiteral("la quantité de matière est donnée par n = m/M");
    account.substitution = u"ici , on a : n="_s + mass + u"g /"_s + molarMass + u"g/mol"_s;
    return TabAccountLines(account);
}

QStringList LiquidStateAccountLines(const TabReading &reading)
{
    const QString &volume = reading.entries.at(0);
    const QString &molarMass = reading.entries.at(1);
    const QString &density = reading.entries.at(2);
    TabAccount account = QuantityAccount(reading);
    account.entries = {
        {QStringLiteral("vous avez entré le volume suivant:"), u"V="_s + volume + u"L"_s},
        MolarMassEntry(molarMass),
        {QStringLiteral("vous avez entré la masse volumique suivante:"),
         u"a="_s + density + u"g/cm3"_s},
    };
    account.formula = QStringLiteral("la quantité de matière est donnée par n = a*V*1000/M");
    account.substitution =
        u"ici , on a : n="_s + density + u"x "_s + volume + u"x 1000 /"_s + molarMass + u"g/mol"_s;
    return TabAccountLines(account);
}

QStringList GasStateAccountLines(const TabReading &reading)
{
    const QString &volume = reading.entries.at(0);
    const QString &molarVolume = reading.entries.at(1);
    TabAccount account = QuantityAccount(reading);
    account.entries = {
        {QStringLiteral("vous avez entré le volume  suivant:"), u"V="_s + volume + u"L"_s},
        {QStringLiteral("vous avez entré le volume  molaire suivant:"),
         u"Vm="_s + molarVolume + u"L/mol"_s},
    };
    account.formula = QStringLiteral("la quantité de matière est donnée par n = V/Vm");
    account.substitution =
        u"ici , on a : n="_s + volume + u"L"_s + u" /"_s + molarVolume + u"L/mol"_s;
    return TabAccountLines(account);
}
