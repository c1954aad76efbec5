/*
 * Holds the starting text of the three quantity help pages, one list item per memo line, with an
 * empty item for a blank line. QuantityHelpWindow passes the lists on as the pages' start lines.
 * The texts written on reset are a separate set in quantitytexts.cpp, so a change to a relation
 * has to be made in both.
 */
#include "quantities/quantityhelptexts.h"

QStringList SolidStateHelpLines()
{
    // Sentences are split by hand across items, as in "il faut utiliser la " followed by "relation
    // n= m/M". Read the neighbouring lines too when changing one.
    return {
        QStringLiteral("aide : calcul d'une quantité de matière à l'état solide"),
        QStringLiteral("( cas d'un corps pur)"),
        QStringLiteral("pour calculer la quantité de matière n , il faut utiliser la "),
        QStringLiteral("relation  n= m/M"),
        QStringLiteral("avec  m: masse de l'échantillon à l'état solide  ( en g)"),
        QStringLiteral("et M : masse molaire ( en g/mol)."),
        QString(),
        QStringLiteral("le résultat   obtenu est en mol"),
    };
}

// The text leads the reader to n = a*V*1000/M in steps: litres to cm3, volume to mass, mass to
// amount. With V = 0.5 L, a = 0.8 g/cm3 and M = 40 g/mol, v is 500 cm3, m is 400 g and n is 10
// mol.
QStringList LiquidStateHelpLines()
{
    // Upper and lower case carry meaning here: V is the volume in litres and v the same volume in
    // cm3. Changing the case of either would break the derivation.
    return {
        QStringLiteral("aide : calcul d'une quantité de matière à l'état liquide"),
        QStringLiteral("( cas d'un corps pur)"),
        QStringLiteral("pour calculer la quantité de matière n , il faut utiliser la "),
        QStringLiteral("relation  n= m/M"),
        QStringLiteral("avec  m: masse de l'échantillon à l'état liquide  ( en g)"),
        QStringLiteral("et M : masse molaire ( en g/mol)."),
        QString(),
        QStringLiteral("mais il faut au préalable calculer la masse de "),
        QStringLiteral("l'échantillon  à partir de la masse volumique du liquide et "),
        QStringLiteral("du volume de cet échantillon."),
        QStringLiteral("si a désigne la masse volumique de cet échantillon, on a:"),
        QStringLiteral("a=m/v"),
        QStringLiteral("avec  m masse de l'échantillon (en g )"),
        QStringLiteral(" et  v volume de l'échantillon en centimètres cubes."),
        QString(),
        QStringLiteral("attention:"),
        QStringLiteral(" Ici V désigne le volume de l'échantillon en L."),
        QStringLiteral(" il faut convertir  V  en cm^3ou en mL"),
        QStringLiteral("rappel:1mL=1cm^3"),
        QStringLiteral("v=V*1000."),
        QStringLiteral("on a donc a=m/v=m/(V*1000)."),
        QStringLiteral("on en déduit m=a*V*1000."),
        QStringLiteral("le résultat est en grammes (g)."),
        QString(),
        QStringLiteral("pour calculer la quantité de matière , on peut enfin "),
        QStringLiteral("utliser la relation n=m/M"),
        QString(),
        QStringLiteral("ici  n=a*V*1000/M"),
        QString(),
        QStringLiteral("  "),
        QStringLiteral("le résultat   obtenu est en mol"),
    };
}

// Gas needs no mass: 12 L at 24 L/mol gives 0.5 mol. The text says that Vm depends on pressure and
// temperature, which is why the gas tab asks for it as an entry instead of using a constant.
QStringList GasStateHelpLines()
{
    return {
        QStringLiteral("aide : calcul d'une quantité de matière à l'état gazeux"),
        QStringLiteral("( cas d'un corps pur)"),
        QStringLiteral("pour calculer la quantité de matière n , il faut utiliser "),
        QStringLiteral("la relation n= V/Vm"),
        QString(),
        QStringLiteral("avec  V: volume de l'échantillon à l'état gazeux  ( en L"),
        QStringLiteral("et Vm : le volume molaire de ce gaz "),
        QStringLiteral("[fonction de P(pression ) et de T(température absolue)]."),
        QStringLiteral("Vm est en L/mol"),
        QString(),
        QStringLiteral("le résultat   obtenu est en mol"),
    };
}
