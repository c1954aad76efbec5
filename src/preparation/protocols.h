#pragma once

#include "metrology/dilutionplan.h"
#include "metrology/glassware.h"

#include <QString>
#include <QStringList>

// The lab protocols, in French: the material to set out and the numbered steps, for a
// dissolution, a dilution (once or twice in a row) and a dilution of a concentrated commercial
// solution. The steps are written here and nowhere else.

struct Protocol
{
    QStringList material;
    // In order, without their numbers.
    QStringList steps;
};

// "fiole jaugée de 250 mL, classe A (±0,15 mL)".
QString GlasswareLine(const Glassware &glassware, GlassClass glassClass);

// A number as a scale with that step shows it: with the decimals of the step ("8,3" for a step
// of 0,1), or as few as it needs when there is no step ("25", "33,33333333"); "—" for a number
// that is not finite.
QString ScaleFigures(double value, double step = 0);

// A volume in mL as a tool measures it: "8,3 mL" with a division of 0,1 mL, "25 mL".
QString VolumeText(double millilitres, double division = 0);

// A mass in g with the decimals of the balance's resolution ("5,84 g" on a 0,01 g balance).
QString MassText(double grams, double resolution);

Protocol DissolutionProtocol(const Glassware &flask, GlassClass glassClass,
                             double balanceResolution, double grams);
Protocol DilutionProtocol(const DilutionPlan &plan, GlassClass glassClass);
// From a concentrated commercial solution (acids, ammonia): water first, under a fume hood.
Protocol CommercialProtocol(const DilutionStep &step, GlassClass glassClass);
