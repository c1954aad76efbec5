/*
 * Plots calibration points with their fitted line in a main panel and the residuals in a lower
 * one, both on the same concentration scale. PaintCalibrationChart gathers the values to show into
 * Ranges, pads them, and builds two Panels that turn values into painter positions; grids,
 * unknown, line and markers are then drawn in that order, later ones on top. The widget holds
 * either a plot or a message: setPlot and clear replace both and ask for a repaint, and the
 * message shows when the plot has no points.
 */
#include "controls/calibrationchart.h"

#include "controls/axisticks.h"
#include "controls/chartcolours.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

using namespace ChartColours;

// A range of values, worked out on halves where a span could pass the largest double.
struct Range
{
    // include() can widen a range but not narrow it, so one left at these defaults would keep 0
    // and 1 in view. Start it from a real value instead.
    double low = 0;
    double high = 1;

    // A value that is not finite (a line through huge readings) is left out.
    void include(double value)
    {
        if (!std::isfinite(value))
            return;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // Widened a little either side, and made non-empty: a span negligible beside its values (a
    // flat line) is widened as a single value is.
    Range padded() const
    {
        const double half = high / 2 - low / 2;
        const double size = std::max(std::fabs(low), std::fabs(high));
        // A tenth of the half span goes on either side: 2 to 10 becomes 1.6 to 10.4. A flat range
        // at 0.5 has no span to go by and becomes 0.45 to 0.55.
        const double pad = half > size * 1e-9 ? half * 0.1 : std::max(size, 1.0) * 0.05;
        return {std::max(low - pad, -DBL_MAX), std::min(high + pad, DBL_MAX)};
    }
    // Where a value lies, 0 at low and 1 at high; kept a little beyond the ends, so that a
    // value far outside draws at the edge rather than at an unbounded place.
    double fraction(double value) const
    {
        // Needs high above low, or it divides by zero; padded() sees to that. On a scale from 0 to
        // 10, 5 gives 0.5, while 40 would give 4 and is held at 2.
        return std::clamp((value / 2 - low / 2) / (high / 2 - low / 2), -1.0, 2.0);
    }
};

// One panel: a value scale on the left, the shared concentration scale below the lower panel.
struct Panel
{
    QRectF area;
    Range x;
    Range y;

    QPointF at(double cx, double cy) const
    {
        // Painter coordinates grow downwards, so the height is taken off the bottom edge.
        return {area.left() + x.fraction(cx) * area.width(),
                area.bottom() - y.fraction(cy) * area.height()};
    }
};

void DrawValueScale(QPainter &painter, const Panel &panel, const QFontMetricsF &metrics, qreal pen)
{
    const qreal line = metrics.height();
    // One tick per 1.8 line heights at most, so that labels don't touch: a panel 180 high with a
    // line of 20 allows 5. The minimum is 2 because NiceTicks returns nothing below that.
    const QList<double> ticks =
        NiceTicks(panel.y.low, panel.y.high, std::max(2, int(panel.area.height() / (line * 1.8))));
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : 0;
    for (const double tick : ticks) {
        const qreal y = panel.at(panel.x.low, tick).y();
        painter.setPen(QPen(Faint, pen / 2, Qt::DotLine));
        painter.drawLine(QPointF(panel.area.left(), y), QPointF(panel.area.right(), y));
        painter.setPen(Ink);
        painter.drawText(QRectF(0, y - line / 2, panel.area.left() - line * 0.3, line),
                         Qt::AlignRight | Qt::AlignVCenter, TickText(tick, step));
    }
    painter.setPen(QPen(Faint, pen));
    painter.drawRect(panel.area);
}

} // namespace

void PaintCalibrationChart(QPainter &painter, const QRectF &area, const CalibrationPlot &plot,
                           const QString &message)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Paper);
    const QFontMetricsF metrics(painter.font());
    const qreal line = metrics.height();
    const qreal pen = std::max<qreal>(1, line / 14);
    // Must come before the ranges, which read the first point. This early way out needs its own
    // restore to match the save above.
    if (plot.points.isEmpty()) {
        painter.setPen(Ink);
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, message);
        painter.restore();
        return;
    }

    Range x{plot.points.first().x(), plot.points.first().x()};
    Range y{plot.points.first().y(), plot.points.first().y()};
    for (const QPointF &point : plot.points) {
        x.include(point.x());
        y.include(point.y());
    }
    // Taken before the unknown and 0 widen x, so that the line is drawn over the span of the
    // points and not beyond it.
    const double lowest = x.low;
    const double highest = x.high;
    y.include(plot.intercept + plot.slope * lowest);
    y.include(plot.intercept + plot.slope * highest);
    if (plot.sampleConcentration) {
        x.include(*plot.sampleConcentration);
        x.include(0);
    }
    if (plot.sampleReading)
        y.include(*plot.sampleReading);
    Range e{0, 0};
    for (const double residual : plot.residuals)
        e.include(residual);
    // Made symmetrical so that zero sits at mid-height: residuals from -0.02 to 0.01 give -0.02 to
    // 0.02, then ±0.022 once padded.
    const double biggest = std::max(std::fabs(e.low), std::fabs(e.high));
    e = Range{-biggest, biggest};

    // Room for the value scales on the left, the concentration scale and its title below.
    const qreal left = area.left() + metrics.horizontalAdvance(QStringLiteral("0,00000")) + line;
    const qreal right = area.right() - line;
    const qreal top = area.top() + line * 1.3;
    const qreal bottom = area.bottom() - line * 2.6;
    const qreal residualHeight = (bottom - top) * 0.25;
    const Panel main{QRectF(left, top, right - left, bottom - top - residualHeight - line * 1.5),
                     x.padded(), y.padded()};
    // Takes the main panel's padded x range, so that a residual falls right below its point. When
    // no residual differs from zero, the scale is -1 to 1.
    const Panel lower{QRectF(left, bottom - residualHeight, right - left, residualHeight), main.x,
                      biggest > 0 ? e.padded() : Range{-1, 1}};

    DrawValueScale(painter, main, metrics, pen);
    DrawValueScale(painter, lower, metrics, pen);
    painter.setPen(Ink);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, plot.yTitle);
    painter.drawText(QRectF(area.left(), main.area.bottom(), area.width(), line * 1.5),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("résidus"));
    // The lower panel ends 2.6 lines above the bottom of the area; tick labels take the space from
    // 2.4 to 1.4 lines, and this title from 1.2 to 0.2. Changing one offset means checking the
    // others.
    painter.drawText(QRectF(left, area.bottom() - line * 1.2, right - left, line),
                     Qt::AlignRight | Qt::AlignVCenter, plot.xTitle);

    // The shared concentration scale below the residuals.
    const QList<double> ticks =
        NiceTicks(main.x.low, main.x.high, std::max(3, int(main.area.width() / (line * 5))));
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : 0;
    for (const double tick : ticks) {
        const qreal at = main.at(tick, 0).x();
        painter.setPen(QPen(Faint, pen / 2, Qt::DotLine));
        painter.drawLine(QPointF(at, main.area.top()), QPointF(at, main.area.bottom()));
        painter.drawLine(QPointF(at, lower.area.top()), QPointF(at, lower.area.bottom()));
        painter.setPen(Ink);
        const QString text = TickText(tick, step);
        const qreal textWidth = metrics.horizontalAdvance(text);
        painter.drawText(
            QRectF(at - textWidth / 2, lower.area.bottom() + line * 0.2, textWidth, line),
            Qt::AlignCenter, text);
    }

    // The clip holds until the matching restore. It is needed for the uncertainty band, whose ends
    // are not counted in the x range and can fall outside the panel.
    painter.save();
    painter.setClipRect(main.area);
    // The unknown's reading carried to the line, then down to the axis, within its ±u band.
    if (plot.sampleConcentration && plot.sampleReading) {
        if (plot.sampleUncertainty) {
            const QPointF from = main.at(*plot.sampleConcentration - *plot.sampleUncertainty, 0);
            const QPointF to = main.at(*plot.sampleConcentration + *plot.sampleUncertainty, 0);
            QColor band = Highlight;
            band.setAlpha(60);
            painter.fillRect(
                QRectF(QPointF(from.x(), main.area.top()), QPointF(to.x(), main.area.bottom())),
                band);
        }
        // Placed from the plot's own two values, not worked out from slope and intercept, so it
        // meets the line as far as those values agree with it.
        const QPointF onLine = main.at(*plot.sampleConcentration, *plot.sampleReading);
        painter.setPen(QPen(Highlight, pen * 1.5, Qt::DashLine));
        painter.drawLine(QPointF(main.area.left(), onLine.y()), onLine);
        painter.drawLine(onLine, QPointF(onLine.x(), main.area.bottom()));
    }
    const double lowestReading = plot.intercept + plot.slope * lowest;
    const double highestReading = plot.intercept + plot.slope * highest;
    // Huge coefficients can overflow even at finite concentrations; the line is then left out
    // while the points still show.
    if (std::isfinite(lowestReading) && std::isfinite(highestReading)) {
        painter.setPen(QPen(MainMark, pen * 2));
        painter.drawLine(main.at(lowest, lowestReading), main.at(highest, highestReading));
    }
    painter.restore();

    const qreal radius = line * 0.22;
    painter.setPen(QPen(Bar, pen));
    // Set after both value scales are drawn: drawRect fills with the current brush, so setting it
    // earlier would paint over the panels. The clip is gone too, so markers at an edge stay whole.
    painter.setBrush(Bar);
    for (const QPointF &point : plot.points)
        painter.drawEllipse(main.at(point.x(), point.y()), radius, radius);
    painter.setPen(QPen(Faint, pen));
    painter.drawLine(lower.at(lower.x.low, 0), lower.at(lower.x.high, 0));
    painter.setPen(QPen(Bar, pen));
    // Residuals are matched to points by index, so the two lists must share one order; extras in
    // the longer one are ignored.
    for (qsizetype i = 0; i < plot.residuals.size() && i < plot.points.size(); ++i)
        if (std::isfinite(plot.residuals[i]))
            painter.drawEllipse(lower.at(plot.points[i].x(), plot.residuals[i]), radius, radius);
    painter.restore();
}

CalibrationChart::CalibrationChart(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CalibrationChart::setPlot(const CalibrationPlot &plot)
{
    m_plot = plot;
    m_message.clear();
    update();
}

// Emptying the plot is what makes the painting function show the message, as it looks at the
// points alone.
void CalibrationChart::clear(const QString &message)
{
    m_plot = {};
    m_message = message;
    update();
}

QSize CalibrationChart::sizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 30, line * 20};
}

// At 14 lines high the main panel keeps about 6 lines, enough for 3 ticks, and the residuals about
// 2.5.
QSize CalibrationChart::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 18, line * 14};
}

void CalibrationChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    PaintCalibrationChart(painter, rect(), m_plot, m_message);
}
