#pragma once

#include "metrology/laws.h"

#include <QList>
#include <QString>

// The glassware of a lycée lab with its maximum permissible errors at 20 °C (ISO tables), and the
// balances. The one table of these figures in the program.

enum class GlassKind
{
    // Fiole jaugée (one mark, contains its volume).
    Flask,
    // Pipette jaugée (one mark, delivers its volume).
    Pipette,
    // Pipette graduée.
    GraduatedPipette,
    Burette,
};

enum class GlassClass
{
    A,
    B,
};

struct Glassware
{
    GlassKind kind = GlassKind::Flask;
    double millilitres = 0;
    // The step of a graduated scale; 0 for one-mark glassware.
    double division = 0;
    // ± mL, class A (A/AS) and class B.
    double toleranceA = 0;
    double toleranceB = 0;
    // In the set a lycée lab usually has: ticked when the sheet first opens.
    bool usual = false;

    double tolerance(GlassClass glassClass) const;
    bool graduated() const { return division > 0; }
    // "fiole jaugée de 250 mL", "pipette jaugée de 25 mL", "pipette graduée de 10 mL",
    // "burette de 25 mL" (with ", graduée au 0,05 mL" where two burettes of one volume differ
    // only by their division).
    QString name() const;
    // A name made of ASCII letters, digits, hyphens and decimal points, unique in the table, for
    // the tick box of this size ("flask-250", "pipette-0.5", "burette-25-0.05").
    QString key() const;

    friend bool operator==(const Glassware &, const Glassware &) = default;
};

// Every size the sheet knows, flasks first, then one-mark pipettes, graduated pipettes and
// burettes, each by increasing volume (then division).
const QList<Glassware> &GlasswareTable();

// Two volumes are the same when they agree within a relative 1e-9: volumes come out of
// products and quotients of typed numbers, never exactly.
bool SameVolume(double a, double b);

// The resolutions of school balances, in g, from the coarsest; 0,01 g is the usual one.
const QList<double> &BalanceResolutions();
constexpr double UsualBalanceResolution = 0.01;

// How the glassware is used: its class, the law its tolerances are taken with (rectangular as
// the lycée does, triangular as an option) and the temperature of the lab.
struct GlassUse
{
    GlassClass glassClass = GlassClass::A;
    Law toleranceLaw = Law::Rectangular;
    // °C. At 20 °C a flask brings no expansion term; away from it, a rectangular term of
    // half-width V·2,1·10⁻⁴·|θ − 20|.
    double celsius = 20;
};

constexpr double WaterExpansionPerKelvin = 2.1e-4;
constexpr double ReferenceCelsius = 20;
