#pragma once

#include "calibration/calibrationplot.h"

#include <QString>
#include <QWidget>

class QPainter;
class QRectF;

// A calibration line drawn for the screen and the printed page alike: the standards' points,
// the fitted line over their range, the unknown's reading carried to the concentration axis with
// its ±u band, and the residuals below, sharing the concentration axis. Nice ticks with the
// decimal comma; sizes follow the painter's font, so the chart follows the zoom.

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
