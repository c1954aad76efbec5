#include "molar/molarmassaccount.h"

#include "calculator/accountmemo.h"
#include "molar/elementtable.h"
#include "molar/totaltext.h"
#include "numbers/numbers.h"
#include "runtime/checkedmath.h"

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

FormulaMass MassOf(const Formula &formula)
{
    FormulaMass mass;
    // The atomic mass of each element of mass.elements.
    QList<double> atomicMasses;
    for (const FormulaElement &element : formula.elements) {
        const double atomic = ElementTable(element.slot).mass;
        mass.total = CheckedAdd(mass.total, CheckedMultiply(element.entities, atomic));
        qsizetype at = 0;
        while (at < mass.elements.size() && mass.elements[at].symbol != element.symbol)
            ++at;
        if (at == mass.elements.size()) {
            mass.elements.append({element.symbol, 0, 0});
            atomicMasses.append(atomic);
        }
        // The reader has made sure that every element's total count fits.
        mass.elements[at].count += element.entities;
    }
    for (qsizetype i = 0; i < mass.elements.size(); ++i)
        mass.elements[i].partial = CheckedMultiply(mass.elements[i].count, atomicMasses[i]);
    return mass;
}

QStringList FormulaAccount(const QString &typed, const FormulaMass &mass, const QString &totalText)
{
    QStringList lines{QStringLiteral(" formule tapée : ") + typed};
    for (const ElementMass &element : mass.elements) {
        // A share is written with one decimal, as the total is.
        const QString share = TotalText(element.partial / mass.total * 100);
        lines << PartialLine(lines.size() == 1, element.symbol, QString::number(element.count),
                             element.partial)
                     + QStringLiteral(" soit ") + share + QStringLiteral(" % de M");
    }
    return lines + ClosingLines(totalText);
}
