#pragma once

#include "metrology/glassware.h"

#include <QList>

// What the lab has and how it is used, chosen on any preparation sheet and kept for every sheet
// until the program ends (nothing is saved): the glassware at hand, its class and the law its
// tolerances are taken with, the lab's temperature, the balance, and how u is written.
struct LabEquipment
{
    QList<Glassware> atHand;
    GlassUse use;
    double balanceResolution = UsualBalanceResolution;
    // Significant digits u is written with: 1, or 2 as an option.
    int uncertaintyDigits = 1;
    // Draws of the simulation.
    int draws = 100000;
};

// The usual set of a lycée lab, class A, at 20 °C, on a 0,01 g balance.
LabEquipment UsualEquipment();

// The glassware of a kind at hand, by increasing volume.
QList<Glassware> AtHand(const LabEquipment &equipment, GlassKind kind);
