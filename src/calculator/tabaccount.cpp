/*
 * Lays out the account of a one-result tab as lines of text, from entries and results already
 * written; it computes nothing itself.
 */
#include "calculator/tabaccount.h"

#include "calculator/accountmemo.h"

using namespace Qt::StringLiterals;

QStringList TabAccountLines(const TabAccount &a)
{
    QStringList lines = {
        QStringLiteral("voici le détail des calculs effectués par l 'ordinateur"),
        Underscores(a.openingRule),
    };
    // An entry takes three lines, its rule included; an empty list adds none.
    for (const AccountEntry &entry : a.entries)
        lines << entry.heading << entry.value << Underscores(46);
    lines << QStringLiteral("vous avez choisi d'afficher  ")
          << QString::number(a.digits) + u"  chiffre[s] significatif[s]"_s << Underscores(45) + u' '
          << a.formula << a.substitution
          << u" Soit "_s + a.symbol + u'=' + a.result.scientific + a.unit
                 + u" en notation scientifique"_s;
    // Two entries give 15 lines with one digit chosen, and 16 with more because of the closing
    // rule.
    if (a.digits == 1) {
        lines << u" Soit "_s + a.symbol + u'=' + a.result.decimal + a.unit
                     + u" en notation décimale"_s;
    } else {
        lines << u"  ou "_s + a.symbol + u" ="_s + a.result.decimal + a.unit
                     + u" en notation décimale"_s
              << Underscores(46);
    }
    return lines;
}
