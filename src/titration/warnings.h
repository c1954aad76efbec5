#pragma once

#include "titration/indicators.h"
#include "titration/titration.h"
#include "titration/titrationcurve.h"

#include <QList>
#include <QString>

#include <optional>

// The checks a pupil is warned by, each a pure function: a sentence when it applies, nothing
// otherwise. Sentences in French with the decimal comma.

// The burette's range: below 10 mL the reading's relative error grows, beyond the burette it
// must be filled twice.
std::optional<QString> BuretteWarning(double equivalenceVolume, double buretteVolume);

// Recorded pH points: the largest slope at the first or last step (no V_E), or fewer than two
// slopes above half the largest (too few points in the jump).
std::optional<QString> JumpPointsWarning(const QList<TitrationPoint> &points);

// The pKa read at half-equivalence: the pH of the recorded points at V_E/2, linearly
// interpolated; valid when 10^(−pKa) and 10^(pKa − 14) are both below 5 % of
// C½ = n_A/(2·(V₀ + V_E/2)), the titrated species' concentration there.
struct HalfEquivalence
{
    double volume = 0;
    double pKa = 0;
    bool valid = false;
    QString warning;
};
// titrandAmount in mmol, initialVolume in mL (titrand and water); none when V_E/2 lies outside
// the points.
std::optional<HalfEquivalence> HalfEquivalenceOf(const QList<TitrationPoint> &points,
                                                 double equivalenceVolume, double titrandAmount,
                                                 double initialVolume);

// The indicator chosen on the theoretical curve: its zone does not hold pH_E, or its end point
// is more than 0,5 % away from V_E.
std::optional<QString> IndicatorWarning(const IndicatorEndPoint &endPoint);

// A weak titrated acid or base with C·K < 10⁻⁸, or a curve whose inflection comes more than
// 0,5 % before V_E: the jump is too weak to read.
std::optional<QString> WeakJumpWarning(const TitrationCurve &curve, double equivalenceVolume);

// Conductimetry: no dilution correction (V₀ unknown) nor water ≥ 10·V_E, or a solution above
// 10⁻² mol/L where Kohlrausch's law no longer holds.
QList<QString> ConductimetryWarnings(double initialVolume, double waterVolume,
                                     double equivalenceVolume, double concentration);

// The methods' readings spread more than twice the largest step near V_E.
std::optional<QString> MethodsSpreadWarning(const QList<EquivalenceReading> &readings,
                                            const QList<TitrationPoint> &points);

// The recorded table, row by row (rows counted from 1): a volume that does not increase or
// repeats, a pH outside [−1; 15] (pH data only).
QList<QString> DataWarnings(const QList<TitrationPoint> &points, bool valuesArePH);

// A result against a reference value: the écart relatif always, z = |C − C_ref|/u(C) and
// « écart significatif » from z ≥ 2.
struct ReferenceComparison
{
    double relativeGap = 0;
    double z = 0;
    bool significant = false;
    QString text;
};
ReferenceComparison CompareWithReference(double value, double uncertainty, double reference);
