#pragma once

#include "metrology/glassware.h"
#include "titration/budget.h"

// What several titration tests start from.

// The glassware of that kind and volume in the program's table; the test stops if there is none.
Glassware Find(GlassKind kind, double millilitres);

// The worked case: C_B "0.100", V_A 20,00 mL (class A), V_E 15,00 mL in a 25 mL class A
// burette, read twice, to a drop.
TitrationBudgetInput WorkedCase();
