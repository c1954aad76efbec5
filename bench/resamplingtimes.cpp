/*
 * Fits a line to ten made-up standards, times the same resampling of it in five rounds and returns
 * the median in milliseconds. The input is built once, outside the timer.
 */
#include "resamplingtimes.h"

#include "calibration/resampling.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

constexpr int Rounds = 5;
constexpr int Draws = 100000;

ResamplingInput TenStandards()
{
    QList<CalibrationPoint> points;
    const QList<double> noise{0.004, -0.003, 0.002, -0.005, 0.001,
                              0.003, -0.002, 0.004, -0.001, -0.003};
    // The first point lies at 0.1 with the value 0.01 + 0.024 + 0.004 = 0.038.
    for (int i = 0; i < 10; ++i)
        points << CalibrationPoint{0.1 * (i + 1), 0.01 + 0.24 * 0.1 * (i + 1) + noise[i]};
    ResamplingInput input{*FitLine(points, FitModel::Affine), {}, 0.13, 2, 1, {}};
    for (const CalibrationPoint &point : points)
        input.concentrations << point.concentration;
    input.factors << RelativeError{QStringLiteral("solution mère"), Law::Rectangular, 0.005};
    return input;
}

} // namespace

double TimeCalibrationResampling()
{
    const ResamplingInput input = TenStandards();
    QList<double> times;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const auto summary = Resample(input, Draws, 2019);
        // A failed run enters as -1 and sorts first, so the median turns negative once three of
        // the five fail.
        times << (summary ? double(timer.nsecsElapsed()) / 1e6 : -1);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
