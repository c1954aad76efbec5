#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;
class QRectF;

// A calibration line drawn for the screen and the printed page alike: the standards' points,
// the fitted line over their range, the unknown's reading carried to the concentration axis with
// its ±u band, and the residuals below, sharing the concentration axis. Nice ticks with the
// decimal comma; sizes follow the painter's font, so the chart follows the zoom.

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

// Draws the plot in area with the painter's font; an empty plot draws the message.
void PaintCalibrationChart(QPainter &painter, const QRectF &area, const CalibrationPlot &plot,
                           const QString &message = {});

class CalibrationChart : public QWidget
{
    Q_OBJECT

public:
    explicit CalibrationChart(QWidget *parent = nullptr);

    void setPlot(const CalibrationPlot &plot);
    void clear(const QString &message);
    const CalibrationPlot &plot() const { return m_plot; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CalibrationPlot m_plot;
    QString m_message;
};
