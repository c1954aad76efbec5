#pragma once

#include "calibration/linearfit.h"
#include "calibration/readingkinds.h"
#include "metrology/laws.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The assay by calibration: the line through the standards, the unknown's concentration read
// from it, C = F·x0, with the errors the regression cannot see (those common to every standard,
// the sample's dilution) added in quadrature, and the warnings a teacher would give.

// A relative error of a factor of C: the stock's concentration, a flask, a pipette.
struct RelativeError
{
    // "solution mère", "fiole jaugée de 100 mL".
    QString name;
    Law law = Law::Rectangular;
    // The relative half-width (or relative u for a normal law).
    double width = 0;
    // 1 for a factor of C, −1 for a divisor (the pipette of the sample's dilution).
    int exponent = 1;

    double relativeUncertainty() const { return StandardUncertainty(law, width); }
};

// The root of the sum of the squares of the relative uncertainties.
double CombinedRelative(const QList<RelativeError> &errors);

struct AssayInput
{
    QList<CalibrationPoint> points;
    // The unknown's readings, each a measure of the same (diluted) sample.
    QList<double> sampleReadings;
    FitModel model = FitModel::Affine;
    ReadingKind kind = ReadingKind::Absorbance;
    // The errors common to all the standards: the stock, when the standards are the planned ones.
    QList<RelativeError> common;
    // The sample's dilution before measuring: F = flask/pipette, and its glassware.
    double dilutionFactor = 1;
    QList<RelativeError> dilution;
    std::optional<double> reference;
};

// A line of the budget of u(C): the calibration line, the common errors, the dilution.
struct AssayBudgetLine
{
    QString name;
    // Its relative standard uncertainty in C.
    double relative = 0;
    // Its part of the variance of C, from 0 to 1.
    double share = 0;
};

struct Assay
{
    std::optional<LineFit> fit;
    // The affine fit of the same points, alongside a line through the origin.
    std::optional<LineFit> affineAlongside;
    std::optional<InverseReading> reading;
    // C = F·x0, when a concentration is sound (never negative, never from a zero slope).
    std::optional<double> concentration;
    // u(C), when an uncertainty is sound.
    std::optional<double> uncertainty;
    QList<AssayBudgetLine> budget;
    std::optional<double> z;
    // In plain French, each a sentence.
    QStringList warnings;
};

// The threshold of b/u(b) below which no uncertainty is given (first order short by 2,5 %).
constexpr double SoundSlopeRatio = 10;
// A residual beyond this many s is pointed out (never dropped).
constexpr double FarResidual = 2.5;
// An absorbance above this is out of the linear range.
constexpr double HighestAbsorbance = 1.5;
// An intercept more than this many u(a) from zero is clearly not zero.
constexpr double ClearIntercept = 2;
// Fewer distinct concentrations than this: a piece of advice.
constexpr int AdvisedStandards = 5;

Assay AssayOf(const AssayInput &input);

// The concentration by a colour scale: the standards' concentrations (increasing, distinct) and
// the tubes that frame the sample's tint, the lighter one (none: lighter than the first tube)
// and the darker one (none: darker than the last). The same tube on both sides means the same
// tint: the interval runs to the midpoints with its neighbours.
struct ColourScaleReading
{
    std::optional<double> low;
    std::optional<double> high;
    // The centre, and u = half-width/√3, when there is an interval.
    std::optional<double> concentration;
    std::optional<double> uncertainty;
    QString message;
};
ColourScaleReading ReadColourScale(const QList<double> &concentrations, std::optional<int> lighter,
                                   std::optional<int> darker);
