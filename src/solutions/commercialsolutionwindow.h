#pragma once

#include "runtime/form.h"

struct LabEquipment;

// "préparation d'une solution aqueuse à partir d'une solution commerciale": the volume V1 of a
// commercial solution of titre t, density d and molar mass M to draw for a volume V of
// concentration C, V1 = V x C x 100 x M / (t x d x 1000), and the water to add, V - V1.
class CommercialSolutionWindow : public Form
{
    Q_OBJECT

public:
    // equipment: the lab's, which the preparation sheet shares with the other windows.
    explicit CommercialSolutionWindow(LabEquipment &equipment);
};
