/*
 * Lays out the detail of a solid-solute computation as French text lines: the entries, the number
 * of digits chosen, then n and m with their relations. It calculates nothing and joins strings
 * that the caller supplies already written.
 */
#include "solutions/solidsoluteaccount.h"

#include "calculator/accountmemo.h"

using namespace Qt::StringLiterals;

QStringList SolidSoluteAccountLines(const SolidSoluteAccount &a)
{
    // Separates the sections. The line after the digit count is built apart, as 54 underscores and
    // a blank, which also makes 55 characters.
    const QString rule = Underscores(55);
    // One digit is written with a blank before the unit, more without.
    const QString massLineTail = a.digits == 1
                                     ? QStringLiteral(" g  en notation scientifique normalisée")
                                     : QStringLiteral("g  en notation scientifique normalisée");
    // The line for m quotes the decimal text of n, while the window computes the mass from the
    // unrounded n. Multiplying the figures shown can therefore differ from m in the last digits.
    return {
        QStringLiteral("voici le détail des calculs effectués par l 'ordinateur"),
        rule,
        QStringLiteral("vous avez entré le volume de solution  suivant:"),
        u"V="_s + a.volume + u"L"_s,
        rule,
        QStringLiteral("vous avez choisi la concentration suivante:"),
        u" c ="_s + a.concentration + u"mol/L"_s,
        rule,
        QStringLiteral("vous avez entré la masse molaire suivante:"),
        u"M="_s + a.molarMass + u"g/mol"_s,
        rule,
        QStringLiteral("vous avez choisi d'afficher  "),
        QString::number(a.digits) + u"  chiffre[s] significatif[s]"_s,
        Underscores(54) + u' ',
        QStringLiteral("la quantité de matière est donnée par n = c xV"),
        u"ici , on a : n="_s + a.concentration + u"mol/L x"_s + a.volume + u"L"_s,
        u" Soit n="_s + a.quantity.scientific + u"mol en notation scientifique"_s,
        u"  ou n ="_s + a.quantity.decimal + u"mol en notation décimale"_s,
        rule,
        QStringLiteral("la masse de soluté solide nécessaire est donnée par:"),
        QStringLiteral(" m = M x n "),
        u"ici on a : m ="_s + a.molarMass + u"g/mol"_s + u"x"_s + a.quantity.decimal + u"mol"_s,
        u"Soit : m = "_s + a.mass.scientific + massLineTail,
        u"ou m ="_s + a.mass.decimal + u" g en notation décimale"_s,
        QStringLiteral("vous pouvez utiliser la calculatrice de windows pour vérifier les calculs"),
    };
}
