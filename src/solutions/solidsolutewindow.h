#pragma once

#include "runtime/form.h"

// "préparation d'une solution de concentration donnée": the mass of solid solute for a volume
// of solution of given molar concentration, n = C x V and m = M x n.
class SolidSoluteWindow : public Form
{
    Q_OBJECT

public:
    SolidSoluteWindow();
};
