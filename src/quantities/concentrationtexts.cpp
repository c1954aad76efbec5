/*
 * Builds three fixed help texts that share one eleven-line pattern: a title between two spacer
 * lines, the relation, its two quantities, the unit of the result and an empty last line. They are
 * worded apart from the lists in concentrationhelptexts.cpp, so a change made there does not reach
 * these.
 */
#include "quantities/concentrationtexts.h"

// The first tab's text opens with a line of thirty blanks and one of twenty around its title.
QStringList MolarConcentrationResetLines()
{
    // The two spacers here hold blanks and are not empty strings, so a test for an empty line
    // would not match them, unlike those of the other two lists.
    return {
        QString(30, u' '),
        QStringLiteral("aide : calcul d'une concentration molaire"),
        QString(20, u' '),
        QStringLiteral("pour calculer la concentration molaire, il faut utiliser la "),
        QStringLiteral("relation     C= n/V"),
        QStringLiteral(" avec"),
        QStringLiteral("  n : quantité de matière en mol"),
        QStringLiteral(" et"),
        QStringLiteral("  V : volume de la solution ( en L)."),
        QStringLiteral("le résultat   obtenu est en mol/L"),
        QString(),
    };
}

// Mass over volume in litres gives the g/L announced near the end: 10 g in 2 L makes 5 g/L.
QStringList MassConcentrationResetLines()
{
    return {
        QString(),
        QStringLiteral("aide : calcul d'une concentration massique"),
        QString(),
        QStringLiteral("pour calculer la concentration massique, il faut utiliser la "),
        QStringLiteral("relation     c= m/V"),
        QStringLiteral(" avec"),
        QStringLiteral("  m : masse de l'échantillon"),
        QStringLiteral(" et"),
        QStringLiteral("  V : volume de la solution ( en L)."),
        QStringLiteral("le résultat   obtenu est en g/L"),
        QString(),
    };
}

// Follows the second list's layout, with empty strings around the title.
QStringList MolarFromMassResetLines()
{
    return {
        QString(),
        QStringLiteral("aide : calcul d'une concentration molaire"),
        QString(),
        QStringLiteral("pour calculer la concentration molaire , il faut utiliser la "),
        QStringLiteral("relation     C= n/V"),
        QStringLiteral(" avec"),
        QStringLiteral("  n : quantité de matière en mol"),
        QStringLiteral(" et"),
        QStringLiteral("  V : volume de la solution ( en L )."),
        QStringLiteral("le résultat   obtenu est en mol/L"),
        QString(),
    };
}
