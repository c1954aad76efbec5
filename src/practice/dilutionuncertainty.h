#pragma once

#include "metrology/glassware.h"
#include "metrology/productmodel.h"

#include <QString>

// The uncertainty of a dilution C = C₀·V₀/V, as the preparation sheet works it out for the
// stock drawn with that one-mark pipette into that flask, of that class, at 20 °C: the stock
// concentration known to half a unit of its last typed digit, each piece of glassware at its
// tolerance under the rectangular law (u = a/√3). None when the sheet can make nothing of it.
std::optional<Propagation> DilutionPropagation(const QString &typedStock, const Glassware &pipette,
                                               const Glassware &flask, GlassClass glassClass);
