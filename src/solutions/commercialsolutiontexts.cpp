/*
 * Supplies two fixed texts, the long help and the shorter reminder written by a reset, as lists
 * with one string per line. The commercial-solution window passes both to its calculator design,
 * the first as the memo's starting lines and the second as its reset lines. Both state the
 * relation that the window's formula computes, so a change to that formula has to be carried into
 * each of them.
 */
#include "solutions/commercialsolutiontexts.h"

#include "calculator/accountmemo.h"

QStringList CommercialSolutionHelpLines()
{
    // The lines are broken by hand because the window's memo does not wrap, and an empty string
    // makes a blank line. The steps can be checked with t = 50, d = 2 and M = 100: C1 = 0.5 x 2 x
    // 1000 / 100 = 10 mol/L, so 1 L at 1 mol/L needs V1 = 0.1 L. The last line is the same
    // relation divided through by 100: 1 x 1 x 100 / (50 x 2 x 10) = 0.1.
    return {
        QStringLiteral(
            "pour  préparer un  volume V   d'une  solution  de  concentration C à partir"),
        QStringLiteral(
            " d'une  solution commerciale,il faut prélever un  volume V1 de cette  solution "),
        QStringLiteral("commerciale."),
        QStringLiteral("Celle-ci a une  concentration C1 qui  souvent n'est pas "),
        QStringLiteral(" indiquée sur l'étiquette."),
        QString(),
        QStringLiteral("Sur  cette dernière on peut trouver:"),
        QStringLiteral("  - la densité  d à 20°C de  cette solution."),
        QStringLiteral("  - le titre  t (en %)"),
        QStringLiteral("  - la masse molaire  M de  l'entité en g/mol."),
        QString(),
        QStringLiteral("la concentration de la solution  commerciale  est :"),
        QStringLiteral("    C1=(t/100) x d x (1000 g/L)/M."),
        QString(),
        QStringLiteral("en effet  1 L  de cette solution a   une masse  égale à d x1000 g."),
        QString(),
        QStringLiteral(
            "le titre est le  pourcentage en  masse de  l'entité pour 100 g de solution "),
        QStringLiteral("commerciale."),
        QStringLiteral(" "),
        QStringLiteral(
            "la masse de  l'entité  contenue dans 1 Litre  de solution  commerciale est:"),
        QStringLiteral(" m =(t/100) x  d x1000g ."),
        QString(),
        QStringLiteral(" la quantité   de matière de cette   entité est  : n  = m/M"),
        QStringLiteral(" soit  n =( t/100) x d x 1000 g /M."),
        QString(),
        QStringLiteral("la  concentration   est C1= n/1L."),
        QString(),
        QStringLiteral("d'où   C1=  (t/100) x d x ( 1000g/L )/M."),
        QString(),
        QStringLiteral("pour  préparer ensuite un  volume V de  concentration C, "),
        QString(),
        QStringLiteral("il faut   utiliser la conservation de  la quantité de matière:"),
        QString(),
        QStringLiteral("  C x V = C1  xV1"),
        QString(),
        QStringLiteral("d'où le  volume à  prélever: V1=  Cx V/C1."),
        QString(),
        QStringLiteral("en   remplacant C1 par (t/100)x d x (1000g/L)/M"),
        QString(),
        QStringLiteral("on trouve :  V1= C xV x100 X M /(  t x d x 1000 g/L)"),
        QString(),
        QStringLiteral("ou    V1= C x V XM/(txd x10 g/L)"),
    };
}

QStringList CommercialSolutionResetLines()
{
    // The relation keeps 100 and 1000 apart, as the formula in the window does, rather than the
    // shortened 10 that closes the help.
    return {
        Underscores(37),
        QStringLiteral("le volume de la solution à prélever"),
        QStringLiteral("s obtient par la relation:"),
        QStringLiteral("V1= V * C * 100*M/(t * d *1000 g/L)"),
        Underscores(49),
        QStringLiteral("V1 est le volume de la solution à prélever en L"),
        QStringLiteral("V est le volume de solution à préparer"),
        QStringLiteral("C est la concentration de la solution à préparer "),
        QStringLiteral(" en mol/L."),
        QStringLiteral(" M est la masse molaire en g/mol"),
        QStringLiteral("t est le titre de la solution commerciale en %"),
        QStringLiteral("d est la densité à 20 °C de la solution commerciale"),
        Underscores(48),
    };
}
