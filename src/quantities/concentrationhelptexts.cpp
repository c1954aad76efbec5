/*
 * Supplies three fixed help texts, one list per calculation and one string per line. The functions
 * take no input and build a new list at each call. Sentences are cut by hand across strings and
 * empty strings make blank lines, so the cuts and their order are part of the layout.
 */
#include "quantities/concentrationhelptexts.h"

// The units stated go together: 0.5 mol in 2 L gives 0.25 mol/L.
QStringList MolarConcentrationHelpLines()
{
    return {
        QStringLiteral("aide : calcul d'une concentration molaire"),
        QString(),
        QStringLiteral("pour calculer la concentration molaire C , il faut utiliser la "),
        QStringLiteral("relation  C= n/V"),
        QStringLiteral("avec  n: quantité de matière du soluté  ( en mol)"),
        QStringLiteral("et V : volume de la solution ( en L)."),
        QString(),
        QStringLiteral("le résultat   obtenu est en mol/L."),
    };
}

QStringList MassConcentrationHelpLines()
{
    return {
        QStringLiteral("aide : calcul d'une concentration massique"),
        QString(),
        QStringLiteral("pour calculer la concentration massique, il faut utiliser la "),
        QStringLiteral("relation  c= m/V"),
        QStringLiteral("avec  m: masse de soluté  ( en g)"),
        QStringLiteral("et V : volume de la solution(L)."),
        QString(),
        QString(),
        QStringLiteral("le résultat est en grammes (g/L)."),
        QString(),
        QString(),
    };
}

// Reaches the division step by step: c=m/V with m=n.M gives c=n.M/V, then c=C.M, hence C=c/M. With
// c=10 g/L and M=40 g/mol, C is 0.25 mol/L. The mark "(1)" labels the relation that a later line
// refers back to, so the two must change together.
QStringList MolarFromMassHelpLines()
{
    return {
        QStringLiteral("aide : calcul d'une concentration molaire à partir "),
        QStringLiteral("d'une  concentration massique."),
        QString(),
        QStringLiteral("la concentration massique est donnée par la relation "),
        QStringLiteral("c=m/V   (1)"),
        QStringLiteral("or m=n.M"),
        QStringLiteral("avec  n: quantité de matière ( en  mol)"),
        QStringLiteral("et M :masse molaire du soluté (en g/mol) "),
        QString(),
        QStringLiteral("si on remplace m par n.M dans  la phrase (1)"),
        QStringLiteral("on obtient :  c=n.M/V"),
        QStringLiteral("or n/V=C       ( concentration  molaire),"),
        QStringLiteral("ona donc c= C.M"),
        QStringLiteral("on en déduit C=c/M  "),
        QStringLiteral("conclusion: pour obtenir la concentration molaire à partir "),
        QStringLiteral("de la concentration massique,"),
        QStringLiteral("il suffit de diviser la concentration massique par la masse "),
        QStringLiteral("molaire du soluté"),
    };
}
