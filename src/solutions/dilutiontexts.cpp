/*
 * Builds the two fixed French texts of the dilution help memo, one string per memo line, with
 * empty strings for the blank lines. The dilution window's Design takes them as startLines and
 * resetLines.
 */
#include "solutions/dilutiontexts.h"

// Long sentences are cut by hand because the memo that shows them does not wrap. With the letters
// defined here, C1 = 1 mol/L, V1 = 0.05 L and C2 = 0.1 mol/L give V2 = 0.5 L and V eau = 0.45 L.
QStringList DilutionHelpLines()
{
    // Here C1 and V1 belong to the stock solution, C2 and V2 to the daughter solution.
    return {
        QStringLiteral("remarque préliminaire:"),
        QString(),
        QStringLiteral("le séparateur pour les nombres décimaux doit être la virgule."),
        QString(),
        QStringLiteral("Sa  saisie s'obtient selon les ordinateurs par le point du pavé "),
        QStringLiteral("numérique ou par la virgule du bloc lettres."),
        QString(),
        QStringLiteral("vous trouverez ici les détails des calculs effectués par l'ordinateur."),
        QString(),
        QStringLiteral("les relations utilisées sont les suivantes."),
        QString(),
        QStringLiteral("V2= C1 x V1 /C2"),
        QString(),
        QStringLiteral("V eau = V2 - V1"),
        QString(),
        QStringLiteral("C 1désigne la concentration de la solution  mère (en mol/L)"),
        QString(),
        QStringLiteral("C2 désigne la concentration de la solution fille ( en mol/L)."),
        QString(),
        QStringLiteral("V1est le volume  initial de solution mère  ( en L )."),
        QString(),
        QStringLiteral("V2 est le volume de la solution fille à préparer ( en L)."),
        QString(),
        QStringLiteral("V eau  est le volume d'eau distillée à ajouter au "),
        QString(),
        QStringLiteral("volume initial de la solution mère ( en L)."),
        QString(),
    };
}

// Replaces the help after a reset, so the relations are no longer on view then.
QStringList DilutionResetLines()
{
    return {
        QStringLiteral("Remarque préliminaire"),
        QStringLiteral("le séparateur pour les nombres décimaux"),
        QStringLiteral("est soit la virgule soit le point"),
        QStringLiteral("suivant les ordinateurs."),
    };
}
