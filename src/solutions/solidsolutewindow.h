#pragma once

#include "runtime/form.h"

struct LabEquipment;

// "préparation d'une solution de concentration donnée": the mass of solid solute for a volume
// of solution of given molar concentration, n = C x V and m = M x n.
class SolidSoluteWindow : public Form
{
    Q_OBJECT

public:
    // equipment: the lab's, which the preparation sheet shares with the other windows.
    explicit SolidSoluteWindow(LabEquipment &equipment);
};
