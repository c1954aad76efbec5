#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

// What a calibration chart shows, on the screen and on the printed page alike: plain data, so
// that the lab report can carry it without knowing a widget.
struct CalibrationPlot
{
    // (concentration, reading), one a point.
    QList<QPointF> points;
    // y = intercept + slope·x, drawn from the lowest to the highest concentration.
    double intercept = 0;
    double slope = 0;
    // The residuals, in the points' order.
    QList<double> residuals;
    // The unknown: its mean reading, the concentration read and its u (none: no band).
    std::optional<double> sampleReading;
    std::optional<double> sampleConcentration;
    std::optional<double> sampleUncertainty;
    // Axis names: "C (mg/L)", "A".
    QString xTitle;
    QString yTitle;

    friend bool operator==(const CalibrationPlot &, const CalibrationPlot &) = default;
};
