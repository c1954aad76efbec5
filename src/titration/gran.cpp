#include "titration/gran.h"

#include "titration/acidbase.h"
#include "titration/derivative.h"

#include <cmath>
#include <limits>

VolumeWindow GranWindow(GranBranch branch, double coarseVolume)
{
    // After V_E, every point from 1 mL past it: the line of the excess is straight to the end of
    // a lycée run.
    if (branch == GranBranch::After)
        return VolumeWindow{coarseVolume + 1, std::numeric_limits<double>::infinity()};
    return VolumeWindow{0.3 * coarseVolume, 0.9 * coarseVolume};
}

std::optional<GranReading> GranOf(const QList<TitrationPoint> &points, double initialVolume,
                                  GranBranch branch, std::optional<VolumeWindow> window)
{
    if (branch != GranBranch::BeforeWeak && !(initialVolume > 0))
        return std::nullopt;
    const std::optional<EquivalenceReading> coarse = DerivativeReading(points);
    if (!coarse)
        return std::nullopt;
    // A rising pH: a base is added. The titrant in excess after V_E, the titrated species
    // before it, set which ion the function follows.
    const bool baseAdded = points.last().value > points.first().value;
    const bool followsHydroxide = (branch == GranBranch::After) == baseAdded;

    GranReading gran;
    QList<double> volumes;
    for (const TitrationPoint &point : points) {
        const double power = followsHydroxide ? point.value - WaterPKe : -point.value;
        const double volume =
            branch == GranBranch::BeforeWeak ? point.volume : initialVolume + point.volume;
        volumes << point.volume;
        gran.values << volume * std::pow(10.0, power);
    }
    gran.used = PointsIn(points, window.value_or(GranWindow(branch, coarse->volume)));
    const std::optional<LineFit> line = LineThrough(volumes, gran.values, gran.used);
    // After V_E the function grows from zero, before it it falls to zero.
    if (!line || line->b == 0 || (branch == GranBranch::After) != (line->b > 0))
        return std::nullopt;
    gran.line = *line;
    const double volume = -line->a / line->b;
    gran.reading = {volume, std::sqrt(OrdinateVariance(*line, volume)) / std::fabs(line->b)};
    return gran;
}
