/*
 * Holds the texts that the quantity tabs write on reset, one list item per memo line.
 * QuantityWindow copies each list into its tab's spec when it is built, so the texts are fixed
 * from then on. They are worded apart from the help pages' starting texts but explain the same
 * relations.
 */
#include "quantities/quantitytexts.h"

// The empty first and last items set the text between blank lines, eleven lines in all.
QStringList SolidStateResetLines()
{
    return {
        QString(),
        QStringLiteral("aide : calcul d'une quantité de matière à l'état solide"),
        QStringLiteral("( cas d'un corps pur)"),
        QStringLiteral("pour calculer la quantité de matière, il faut utiliser la "),
        QStringLiteral("relation     n= m/M"),
        QStringLiteral(" avec"),
        QStringLiteral("  m : masse de l'échantillon à l'état  solide en g"),
        QStringLiteral(" et"),
        QStringLiteral("  M : masse molaire ( en g/mol)."),
        QStringLiteral("le résultat   obtenu est en mol"),
        QString(),
    };
}

// Fourteen lines, with no empty line around them.
QStringList LiquidStateResetLines()
{
    // The x between symbols is a multiplication sign. The 1000 in the last relation turns litres
    // into mL: 0.5 L is 500 mL, which at 0.8 g/cm3 weighs 400 g, or 10 mol at 40 g/mol.
    return {
        QStringLiteral("aide : calcul d'une quantité de matière à l'état liquide"),
        QStringLiteral("( cas d'un corps pur)"),
        QStringLiteral("pour calculer la quantité de matière, il faut utiliser la "),
        QStringLiteral("relation     n= m/M"),
        QStringLiteral(" avec"),
        QStringLiteral("  m : masse de l'échantillon à l'état  liquide en g"),
        QStringLiteral(" et"),
        QStringLiteral("  M : masse molaire ( en g/mol)."),
        QStringLiteral(" il faut d'abord calculer la masse avec m=axV avec"),
        QStringLiteral("  a : masse volumique de l'échantillon à l'état liquide en g/cm3"),
        QStringLiteral(" et    V: volume de cet échantillon en L"),
        QStringLiteral("on a donc : n= axVx1000/M  "),
        QStringLiteral(" le nombre 1000 ci-dessus est introduit pour convertir  V est en mL"),
        QStringLiteral(" Rappel: 1mL=1cm^3"),
    };
}

// Laid out like the solid text, eleven lines with a blank one at each end, but with a volume over
// a molar volume in place of the two masses.
QStringList GasStateResetLines()
{
    return {
        QString(),
        QStringLiteral("aide : calcul d'une quantité de matière à l'état gazeux"),
        QStringLiteral("( cas d'un corps pur)"),
        QStringLiteral("pour calculer la quantité de matière, il faut utiliser la "),
        QStringLiteral("relation     n= V/vm"),
        QStringLiteral(" avec"),
        QStringLiteral("  V : Volume de l'échantillon (à l'état  gazeuxs (en L))"),
        QStringLiteral(" et"),
        QStringLiteral("  Vm : volume molaire ( en L/mol)."),
        QStringLiteral("le résultat   obtenu est en mol"),
        QString(),
    };
}
