#pragma once

#include "metrology/dilutionplan.h"
#include "metrology/productmodel.h"

#include <QString>

// The worked examples of the lab's preparation sheet, built as the sheet builds them: typed data
// known to half a unit of their last digit, glassware of class A under rectangular laws, 20 °C.

// The size of that kind, volume and division in the glassware table (without a division, the
// first of that volume: the finer burette).
Glassware TableGlass(GlassKind kind, double millilitres, double division = 0);

// The usual set of a lycée lab.
QList<Glassware> UsualSet();

// A typed datum known to half a unit of its last digit, rectangular.
Factor TypedFactor(const QString &name, const QString &typed, int exponent, const QString &unit);

// C = C_stock·V_pipette/V_flask: "1.0" mol/L, pipette 25 mL, flask 250 mL.
ProductModel DilutionExample();

// C = m/(M·V): 5,84 g on a 0,01 g balance, M typed "58.44", flask 1000 mL.
ProductModel SolidExample();

// C₀ = (t/100)·d·1000/M of "37" %, "1.19", "36.5" g/mol.
ProductModel CommercialStockExample();
// 1 L of 0,1 mol/L from it: the volume of stock to draw, in mL.
double CommercialStockMillilitres();
// C = C₀·V_drawn/V_flask, V drawn with the tool the glassware at hand gives.
ProductModel CommercialExample();

// Eurachem/CITAC QUAM example A1: c = 1000·m·P/V, in mg/L.
ProductModel QuamExample();

// F = 100 as 10 mL → 100 mL twice with one pipette.
DilutionPlan OnePipetteTwicePlan();
