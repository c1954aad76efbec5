#pragma once

#include "runtime/form.h"

struct LabEquipment;

// "Dilution d'une solution aqueuse ": the volume of stock solution to take and the volume of
// distilled water to add for a daughter solution of given volume and concentration,
// Vs = Cf x Vf / Cs and W = Vf - Vs.
class DilutionWindow : public Form
{
    Q_OBJECT

public:
    // equipment: the lab's, which the preparation sheet shares with the other windows.
    explicit DilutionWindow(LabEquipment &equipment);
};
