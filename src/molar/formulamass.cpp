#include "molar/formulamass.h"

#include "molar/elementtable.h"
#include "runtime/checkedmath.h"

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
