#pragma once

#include "metrology/glassware.h"

#include <QList>
#include <QString>
#include <QStringList>

// Planning a calibration range from a stock solution: the standards the lab can really make
// with the glassware at hand, each with the concentration it will have, the tool and the volume
// to draw, and its standard uncertainty from the glassware and the stock; the material and the
// numbered steps.

enum class PlanStrategy
{
    // Each standard from the stock, drawn with one or two one-mark pipettes, into a flask.
    Pipettes,
    // Each standard from the stock, drawn with a burette, into a flask.
    Burette,
    // Each standard from the one before it, the most concentrated from the stock: the errors
    // chain, and the standards are correlated.
    SuccessiveDilutions,
};

struct PlanStrategyText
{
    PlanStrategy strategy;
    QString choice;
};

// In the drop-down list's order, the default first.
const QList<PlanStrategyText> &PlanStrategies();

struct PlanRequest
{
    // In the window's unit; u(stock) its standard uncertainty.
    double stock = 0;
    double stockUncertainty = 0;
    double lowest = 0;
    double highest = 0;
    int count = 5;
    Glassware flask;
    PlanStrategy strategy = PlanStrategy::Pipettes;
    QList<Glassware> atHand;
    GlassUse use;
};

struct PlannedStandard
{
    // The concentration asked, and the one the drawn volume gives.
    double target = 0;
    double concentration = 0;
    // "pipettes jaugées de 10 mL + 5 mL", "burette de 25 mL".
    QString tool;
    // mL drawn (from the stock, or from the standard before it).
    double drawn = 0;
    // The standard uncertainty of the concentration (glassware and stock).
    double uncertainty = 0;
};

struct RangePlan
{
    // Most concentrated last.
    QList<PlannedStandard> standards;
    // Empty when every standard is the one asked (within 2 %); otherwise why not, the standards
    // then being the nearest the glassware makes. With no standard: why none can be made.
    QString problem;
    QStringList material;
    // In order, without their numbers.
    QStringList steps;
    // The stock's relative standard uncertainty, common to every standard.
    double stockRelative = 0;
    bool correlated = false;
};

// The requested concentrations, evenly spaced from lowest to highest (count ≥ 2).
QList<double> EvenlySpaced(double lowest, double highest, int count);

RangePlan PlanRange(const PlanRequest &request);
