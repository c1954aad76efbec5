/*
 * Writes the French account of a dilution, one string per line: the typed entries, then the stock
 * volume V2, then the water. The opening is the same for every computation, and the number of
 * significant digits decides which of two endings follows. Here V1 is the volume to prepare and V2
 * the volume drawn, whereas the commercial-solution account calls the drawn volume V1, so texts
 * cannot be copied between the two.
 */
#include "solutions/dilutionaccount.h"

#include "calculator/accountmemo.h"
#include "numbers/numbers.h"

using namespace Qt::StringLiterals;

namespace {

// The water with one significant digit: as the result boxes show it.
QStringList WaterFromBoxes(const DilutionAccount &a)
{
    // Uses only the texts already written for the boxes; the numeric volumes in the account are
    // not read on this path.
    return {
        QStringLiteral("le volume d eau distillée nécessaire s obtient par:"),
        QStringLiteral("V eau = V1 - V2 "),
        u"soit V eau ="_s + a.waterInL.scientific + u"L"_s,
        QStringLiteral("ici en notation scientifique normalisée "),
        u" ou V eau = "_s + a.waterInMl.scientific + u"mL"_s,
        QStringLiteral("en notation décimale [si possible]"),
        u"V eau ="_s + a.waterInL.decimal + u"L  ou  V eau ="_s + a.waterInMl.decimal + u" mL"_s,
        Underscores(58),
    };
}

// Two digits or more: both volumes written again, in scientific and in general form.
QStringList BothVolumesWritten(const DilutionAccount &a)
{
    // Formats the numeric volumes afresh with the chosen digits, so stockVolume and waterVolume
    // must be filled in, both in litres. For V1 = 1 L, C1 = 0.1 and C2 = 2 mol/L they are 0.05 and
    // 0.95.
    const QString rule = Underscores(55);
    const QString normalised = QStringLiteral(" en écriture scientifique normalisée");
    return {
        u"l ordinateur a trouvé : V2="_s + ScientificText(a.stockVolume, a.digits) + u" L"_s,
        normalised,
        u"ou bien V2="_s + GeneralText(a.stockVolume, a.digits) + u" L en notation décimale"_s,
        rule,
        QStringLiteral("le volume d eau distillé à ajouter à la solution mère est donnée par"),
        // V1 is the daughter volume and V2 the stock volume taken: the water is their
        // difference in that order.
        QStringLiteral("  V eau = V1 - V2  "),
        rule,
        u"l ordinateur a trouvé : Veau="_s + ScientificText(a.waterVolume, a.digits) + u" L"_s,
        normalised,
        u"ou bien V eau ="_s + GeneralText(a.waterVolume, a.digits) + u" L "_s
            + u"en notation décimale"_s,
        QStringLiteral("vous pouvez utiliser la calculatrice de windows pour vérifier les calculs"),
    };
}

} // namespace

QStringList DilutionAccountLines(const DilutionAccount &a)
{
    // V2 is given here in litres and millilitres from the boxes' texts whatever the digits, so
    // with two digits or more it appears again in the ending.
    const QString rule = Underscores(55);
    QStringList lines = {
        QStringLiteral("voici le détail des calculs effectués par l ordinateur"),
        rule,
        rule,
        QStringLiteral("vous avez entré le volume  de solution fille à préparer  suivant:"),
        u" V1 ="_s + a.daughterVolume + u"L"_s,
        rule,
        QStringLiteral("vous avez entré la concentration de la solution fille suivante"),
        u"C1="_s + a.daughterConcentration + u"mol/L"_s,
        rule,
        QStringLiteral("vous avez entré la concentration de la solution  mère suivante"),
        u"C2="_s + a.stockConcentration + u"mol/L"_s,
        rule,
        QStringLiteral("Vous avez choisi d'afficher les résultats avec "),
        QString::number(a.digits) + u"chiffre[s] significatif[s]"_s,
        rule,
        QStringLiteral("le volume de solution mère  à prélever doit être égale à V2"),
        QStringLiteral("  on a : V2=C1 x V1 /C2  "),
        rule,
        u"soit V 2 ="_s + a.stockInL.scientific + u"L"_s,
        QStringLiteral("ici en notation scientifique normalisée et en Litre[s]"),
        u" ou V 2 = "_s + a.stockInMl.scientific + u"mL"_s,
        QStringLiteral(" ici en  notation  scientifique et en milliLitre[s]"),
        Underscores(56),
    };
    // Exactly 1 takes the short ending of 8 lines and any other number the one of 11, so the
    // account's length varies with the digits. Code that looks for a line by its position can rely
    // only on the common part above.
    lines += a.digits == 1 ? WaterFromBoxes(a) : BothVolumesWritten(a);
    return lines;
}
