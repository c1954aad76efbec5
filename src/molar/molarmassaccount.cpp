/*
 * Builds the French text lines that explain a molar mass calculation. FormulaAccount writes the
 * typed formula, then one PartialLine per element with its share of the total, and ends with
 * ClosingLines. The functions only return text and keep no state, so the caller decides where the
 * lines go.
 */
#include "molar/molarmassaccount.h"

#include "calculator/accountmemo.h"
#include "molar/totaltext.h"
#include "numbers/numbers.h"

namespace {

constexpr int PartialDigits = 6;
constexpr int RuleLength = 45;

} // namespace

QString PartialLine(bool first, const QString &symbol, const QString &countText, double partial)
{
    return QStringLiteral(" calcul partiel de  M {") + symbol
           + (first ? QStringLiteral("}X ") : QStringLiteral("}  X ")) + countText + u'='
           + GeneralText(partial, PartialDigits);
}

QStringList ClosingLines(const QString &totalText)
{
    return {Underscores(RuleLength), QStringLiteral(" en additionnant les résultats partiels "),
            QStringLiteral(" et en arrondissant au dixième "),
            QStringLiteral("on trouve M =") + totalText + QStringLiteral(" g/mol"),
            Underscores(RuleLength)};
}

QStringList FormulaAccount(const QString &typed, const FormulaMass &mass, const QString &totalText)
{
    QStringList lines{QStringLiteral(" formule tapée : ") + typed};
    for (const ElementMass &element : mass.elements) {
        // A share is written with one decimal, as the total is.
        const QString share = TotalText(element.partial / mass.total * 100);
        // The list already holds the typed formula, so a size of 1 marks the first element. For a
        // partial mass of 63.5 in a total of 249.6, the share is 25.44, written as 25.4.
        lines << PartialLine(lines.size() == 1, element.symbol, QString::number(element.count),
                             element.partial)
                     + QStringLiteral(" soit ") + share + QStringLiteral(" % de M");
    }
    return lines + ClosingLines(totalText);
}
