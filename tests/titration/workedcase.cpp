/*
 * Supplies the glassware lookup and the common input the titration tests start from.
 */
#include "workedcase.h"

#include <QtGlobal>

Glassware Find(GlassKind kind, double millilitres)
{
    for (const Glassware &glass : GlasswareTable()) {
        if (glass.kind == kind && glass.millilitres == millilitres)
            return glass;
    }
    qFatal("no such glassware");
}

TitrationBudgetInput WorkedCase()
{
    // Fields not set here keep their defaults, which count two readings and the drop: the 0.03937
    // mL expected elsewhere needs both.
    TitrationBudgetInput input;
    input.titrant = TitrantConcentration{QStringLiteral("0.100"), 0.100, std::nullopt};
    input.pipette = Find(GlassKind::Pipette, 20);
    input.equivalenceVolume = 15.00;
    input.equivalence.burette = Find(GlassKind::Burette, 25);
    return input;
}
