#pragma once

#include "metrology/glassware.h"

#include <QList>

// What the lab has and how it is used, chosen on any preparation sheet and kept for every sheet,
// and from one run to the next in the program's settings: the glassware at hand, its
// class and the law its tolerances are taken with, the lab's temperature, the balance, how u is
// written and how many draws the simulation makes.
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

// The numbers of draws the simulation offers.
const QList<int> &SimulationDrawChoices();
// The lab temperatures the sheet takes, in °C.
constexpr double ColdestLabCelsius = 0;
constexpr double WarmestLabCelsius = 40;

// The usual set of a lycée lab, class A, at 20 °C, on a 0,01 g balance.
LabEquipment UsualEquipment();

// The glassware of a kind at hand, by increasing volume.
QList<Glassware> AtHand(const LabEquipment &equipment, GlassKind kind);
