/*
 * Turns a finished commercial-solution computation into the French account, one string per line.
 * No arithmetic is done here: the entries go in as the user typed them and the results as already
 * written, so the account cannot disagree with the texts it was given. The caller must therefore
 * have filled in all four results first.
 */
#include "solutions/commercialsolutionaccount.h"

#include "calculator/accountmemo.h"

using namespace Qt::StringLiterals;

QStringList CommercialSolutionAccountLines(const CommercialSolutionAccount &a)
{
    // The units are glued to the typed text, so a volume typed as 2 gives "V=2L" whatever the form
    // of the number.
    const QString dataRule = Underscores(55);
    const QString solutionRule = Underscores(63);
    // This rule ends in a space, unlike the plain Underscores(57) further down, so one cannot
    // replace the other without changing the text.
    const QString digitsRule = Underscores(57) + u' ';
    return {
        QStringLiteral("voici le détail des calculs effectués par l ordinateur"),
        dataRule,
        QStringLiteral("vous avez entré le volume suivant"),
        u"V="_s + a.volume + u"L"_s,
        dataRule,
        QStringLiteral("vous avez entré la concentration  suivante:"),
        u" C ="_s + a.concentration + u"mol/L"_s,
        dataRule,
        QStringLiteral("vous avez entré le titre de la solution commerciale suivant"),
        u"t="_s + a.titre + u"%"_s,
        solutionRule,
        QStringLiteral("vous avez entré la densité de la solution commerciale suivante"),
        u" d="_s + a.density,
        solutionRule,
        QStringLiteral("vous avez entré la masse molaire suivante"),
        u"M="_s + a.molarMass + u"g/mol"_s,
        digitsRule,
        QStringLiteral("vous avez choisi d'afficher les résultats avec"),
        QString::number(a.digits) + u"chiffre[s] significatif[s]"_s,
        digitsRule,
        QStringLiteral("l ordinateur a trouvé comme volume de solution à prélever"),
        QStringLiteral("en notation scientifique normalisée"),
        u"V1="_s + a.drawnInL.scientific + u"L ou V1="_s + a.drawnInMl.scientific + u"mL"_s,
        QStringLiteral(" ou en notation décimale [si possible ]"),
        u"V1="_s + a.drawnInL.decimal + u"L ou V1="_s + a.drawnInMl.decimal + u"mL"_s,
        Underscores(57),
        QStringLiteral("le volume d eau distillée nécessaire s obtient par:"),
        QStringLiteral("V eau = V - V1 "),
        QStringLiteral("ici en notation scientifique normalisée "),
        u" V eau = "_s + a.volume + u"L  - "_s + a.drawnInL.scientific + u" L"_s,
        u"soit V eau ="_s + a.waterInL.scientific + u"L"_s,
        u" ou V eau = "_s + a.waterInMl.scientific + u"mL"_s,
        QStringLiteral("en notation décimale [si possible]"),
        u"V eau ="_s + a.waterInL.decimal + u"L  ou  V eau ="_s + a.waterInMl.decimal + u" mL"_s,
        Underscores(58),
    };
}
