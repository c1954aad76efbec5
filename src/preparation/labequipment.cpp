/*
 * Builds the usual equipment and picks the glassware at hand of one kind, both by walking the
 * glassware table; a piece at hand that the table does not list is therefore left out of the
 * picked list.
 */
#include "preparation/labequipment.h"

const QList<int> &SimulationDrawChoices()
{
    static const QList<int> choices = {1000, 10000, 100000, 1000000};
    return choices;
}

LabEquipment UsualEquipment()
{
    LabEquipment equipment;
    for (const Glassware &glassware : GlasswareTable())
        if (glassware.usual)
            equipment.atHand << glassware;
    return equipment;
}

QList<Glassware> AtHand(const LabEquipment &equipment, GlassKind kind)
{
    QList<Glassware> ofKind;
    // The table's order, which the ticks keep.
    for (const Glassware &glassware : GlasswareTable())
        if (glassware.kind == kind && equipment.atHand.contains(glassware))
            ofKind << glassware;
    return ofKind;
}
