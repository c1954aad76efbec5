#pragma once

#include "titration/titrationcurve.h"

#include <QList>
#include <QString>

// The coloured indicators of acid–base titrations, and which suits a curve.

struct Indicator
{
    QString name;
    // The pH zone of the colour change.
    double low = 0;
    double high = 0;
    QString acidColour;
    QString basicColour;

    // pKa of the indicator: the middle of its zone.
    double pKa() const { return 0.5 * (low + high); }
    // The fraction in its basic colour at that pH: 1/(1 + 10^(pKa − pH)).
    double basicFraction(double pH) const;
    bool holds(double pH) const { return pH >= low && pH <= high; }
};

// The French bac table and the usual reference table, by increasing zone.
const QList<Indicator> &Indicators();

// The indicators of end points other than a pH: redox and precipitation titrations.
struct SelfIndication
{
    QString name;
    QString change;
};
const QList<SelfIndication> &OtherEndPointSigns();

// An indicator on a curve, at its equivalence V_E.
struct IndicatorEndPoint
{
    Indicator indicator;
    double equivalencePH = 0;
    // Where the curve enters and leaves the zone (mL); none where it never reaches that edge.
    std::optional<double> enters;
    std::optional<double> leaves;
    // The end point: where the colour change is complete, the edge reached last (the upper one
    // when the pH rises); end − V_E in mL and as a fraction of V_E. None without an end point.
    std::optional<double> endPoint;
    std::optional<double> error;
    std::optional<double> relativeError;
    // The zone holds pH_E and the whole change happens within 0,5 % of V_E.
    bool suits = false;
};

// The end point-error bound of a suitable indicator, as a fraction of V_E.
constexpr double IndicatorTolerance = 0.005;

IndicatorEndPoint EndPointOf(const Indicator &indicator, const TitrationCurve &curve,
                             double equivalenceVolume);

// Every indicator of the table on the curve, those that suit first (the smallest |error|
// first), then the others in the table's order.
QList<IndicatorEndPoint> IndicatorsFor(const TitrationCurve &curve, double equivalenceVolume);
