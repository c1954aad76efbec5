/*
 * Selects the points of a volume window by index, fits an affine line through the selected points
 * and gives the variance of that line's ordinate.
 */
#include "titration/linereading.h"

namespace {

// Volumes typed to 0,01 mL and windows worked out by sums: an end within this counts as inside.
constexpr double VolumeSlack = 1e-9;

} // namespace

bool VolumeWindow::holds(double volume) const
{
    return volume >= from - VolumeSlack && volume <= to + VolumeSlack;
}

QList<int> PointsIn(const QList<TitrationPoint> &points, const VolumeWindow &window)
{
    QList<int> inside;
    for (int i = 0; i < points.size(); ++i) {
        if (window.holds(points[i].volume))
            inside << i;
    }
    return inside;
}

std::optional<LineFit> LineThrough(const QList<double> &volumes, const QList<double> &values,
                                   const QList<int> &used)
{
    if (used.size() < 3)
        return std::nullopt;
    QList<CalibrationPoint> line;
    // The indexes apply to both lists, so volumes and values must run parallel to the points they
    // were picked from.
    for (const int i : used)
        line << CalibrationPoint{volumes[i], values[i]};
    return FitLine(line, FitModel::Affine);
}

double OrdinateVariance(const LineFit &line, double x)
{
    // Smallest at x = meanX, where it is s²/n, and growing with the square of the distance from
    // there.
    return line.s * line.s * (1.0 / line.n + (x - line.meanX) * (x - line.meanX) / line.sxx);
}
