#pragma once

#include "metrology/glassware.h"
#include "metrology/productmodel.h"

#include <QString>

// The uncertainty of a dilution C = C₀·V₀/V as the preparation sheet works it out: the stock
// concentration known to half a unit of its last typed digit, the one-mark pipette and the flask
// at their class's tolerance, every source under the rectangular law (u = a/√3), at 20 °C.
//
// The sheet's model is not yet a library the engine can link: this is its dilution case, built
// from the same product model and glassware table, and is to be pointed at that model once it
// is one (the tests hold the two to the same figures).
Propagation DilutionPropagation(const QString &typedStock, const Glassware &pipette,
                                const Glassware &flask, GlassClass glassClass);
