#include "preparation/preparationcase.h"

#include <cmath>
#include <initializer_list>

namespace {

QList<RuleDatum> Data(const DissolutionCase &c)
{
    return {
        {QStringLiteral("de la concentration demandée"), c.concentration.typed, true},
        {QStringLiteral("du volume à préparer"), c.volume.typed, true},
        {QStringLiteral("de la masse molaire"), c.molarMass.typed, false},
    };
}

QList<RuleDatum> Data(const DilutionCase &c)
{
    return {
        {QStringLiteral("de la concentration de la solution fille"), c.daughterConcentration.typed,
         true},
        {QStringLiteral("du volume de solution fille"), c.daughterVolume.typed, true},
        {QStringLiteral("de la concentration de la solution mère"), c.stockConcentration.typed,
         false},
    };
}

QList<RuleDatum> Data(const CommercialCase &c)
{
    return {
        {QStringLiteral("du volume à préparer"), c.volume.typed, true},
        {QStringLiteral("de la concentration demandée"), c.concentration.typed, true},
        {QStringLiteral("du titre"), c.titre.typed, false},
        {QStringLiteral("de la densité"), c.density.typed, false},
        {QStringLiteral("de la masse molaire"), c.molarMass.typed, false},
    };
}

struct Checked
{
    const TypedDatum &datum;
    QString name;
};

QString FirstNotAboveZero(std::initializer_list<Checked> data)
{
    for (const Checked &checked : data)
        if (!(checked.datum.value > 0) || !std::isfinite(checked.datum.value))
            return QStringLiteral("Ce calcul ne décrit pas une préparation possible : %1 "
                                  "(« %2 ») doit être un nombre supérieur à zéro.")
                .arg(checked.name, checked.datum.typed.trimmed());
    return {};
}

QString Problem(const DissolutionCase &c)
{
    return FirstNotAboveZero({{c.volume, QStringLiteral("le volume")},
                              {c.concentration, QStringLiteral("la concentration")},
                              {c.molarMass, QStringLiteral("la masse molaire")}});
}

QString Problem(const DilutionCase &c)
{
    return FirstNotAboveZero(
        {{c.daughterVolume, QStringLiteral("le volume de solution fille")},
         {c.daughterConcentration, QStringLiteral("la concentration de la solution fille")},
         {c.stockConcentration, QStringLiteral("la concentration de la solution mère")}});
}

QString Problem(const CommercialCase &c)
{
    const QString problem =
        FirstNotAboveZero({{c.volume, QStringLiteral("le volume")},
                           {c.concentration, QStringLiteral("la concentration")},
                           {c.titre, QStringLiteral("le titre")},
                           {c.molarMass, QStringLiteral("la masse molaire")},
                           {c.density, QStringLiteral("la densité")}});
    if (problem.isEmpty() && c.titre.value > 100)
        return QStringLiteral("Ce calcul ne décrit pas une préparation possible : le titre "
                              "(« %1 ») dépasse 100 %.")
            .arg(c.titre.typed.trimmed());
    return problem;
}

} // namespace

const TypedDatum &Target(const SolutionCase &solution)
{
    if (const auto *c = std::get_if<DissolutionCase>(&solution))
        return c->concentration;
    if (const auto *c = std::get_if<DilutionCase>(&solution))
        return c->daughterConcentration;
    return std::get<CommercialCase>(solution).concentration;
}

QString WithComma(const TypedDatum &datum)
{
    return datum.typed.trimmed().replace(u'.', u',');
}

QString CaseProblem(const SolutionCase &solution)
{
    return std::visit([](const auto &c) { return Problem(c); }, solution);
}

QList<RuleDatum> RuleData(const SolutionCase &solution)
{
    return std::visit([](const auto &c) { return Data(c); }, solution);
}
