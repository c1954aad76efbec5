/*
 * Paints bin counts as bars over a numeric scale, with named vertical marks across them. The
 * setters only replace the stored state and ask for a repaint; the paint handler then works out
 * the whole layout afresh, in units of the font's line height. One linear mapping from value to x
 * places bars, ticks and marks alike, which keeps them aligned.
 */
#include "controls/histogramchart.h"

#include "controls/axisticks.h"
#include "controls/chartcolours.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

using namespace ChartColours;

} // namespace

HistogramChart::HistogramChart(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void HistogramChart::setHistogram(const QList<int> &counts, double low, double high,
                                  const QList<Mark> &marks)
{
    m_counts = counts;
    m_low = low;
    m_high = high;
    m_marks = marks;
    m_message.clear();
    update();
}

// The old range stays stored: empty counts alone are enough to make the paint handler stop at the
// message.
void HistogramChart::clear(const QString &message)
{
    m_counts.clear();
    m_marks.clear();
    m_message = message;
    update();
}

// Counted in line heights, so the size grows with the font: a line of 16 px asks for 480 by 192.
QSize HistogramChart::sizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 30, line * 12};
}

QSize HistogramChart::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 16, line * 9};
}

void HistogramChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Paper);
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    const qreal pen = std::max<qreal>(1, line / 14);
    // The marks' names above the bars, the scale below them.
    const QRectF plot(line, line * 1.4, width() - 2 * line, height() - line * 3.2);
    painter.setPen(QPen(Faint, pen));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // Written as !(high > low) so that NaN bounds are caught along with a range of zero width,
    // which would make the mapping below divide by zero.
    if (m_counts.isEmpty() || !(m_high > m_low) || !std::isfinite(m_low)
        || !std::isfinite(m_high)) {
        painter.setPen(Ink);
        painter.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap, m_message);
        return;
    }

    // A little room either side of the draws, so that the marks at the ends show. Worked out on
    // halves, so that the widest range of doubles stays finite.
    const double margin = (m_high / 2 - m_low / 2) * 0.08;
    // The margin is 8 % of half the range, so 4 % of the whole on each side: draws from 0 to 100
    // get a scale from -4 to 104. The bounds bring a sum that overflowed to infinity back to the
    // largest finite double.
    const double from = std::max(m_low - margin, -DBL_MAX);
    const double to = std::min(m_high + margin, DBL_MAX);
    // On that scale 50 maps to (25 + 2) / (52 + 2) = 0.5, the middle of the plot.
    const auto xOf = [&](double value) {
        return plot.left() + (value / 2 - from / 2) / (to / 2 - from / 2) * plot.width();
    };

    // The early return above guarantees at least one count, so there is an element to dereference.
    const int tallest = *std::max_element(m_counts.cbegin(), m_counts.cend());
    const qreal lowest = xOf(m_low);
    const qreal binWidth = (xOf(m_high) - lowest) / m_counts.size();
    for (qsizetype bin = 0; bin < m_counts.size(); ++bin) {
        const qreal left = lowest + bin * binWidth;
        // When every count is zero the bars get no height, instead of a division by zero.
        const qreal height = tallest > 0 ? plot.height() * m_counts[bin] / tallest : 0;
        // One pen width is left free as a gap between bars, but a bar is never thinner than the
        // pen, so very narrow bins still show.
        painter.fillRect(
            QRectF(left, plot.bottom() - height, std::max<qreal>(binWidth - pen, pen), height),
            Bar);
    }

    // Asks for about one tick per five line heights, and for three at least: a plot 600 px wide
    // with lines of 20 px asks for 6.
    const QList<double> ticks = NiceTicks(from, to, std::max(3, int(plot.width() / (line * 5))));
    const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : 0;
    painter.setPen(QPen(Faint, pen));
    for (const double tick : ticks) {
        const qreal x = xOf(tick);
        const QString text = TickText(tick, step);
        const qreal textWidth = metrics.horizontalAdvance(text);
        // A tick whose value would run off the chart is left out.
        if (x - textWidth / 2 < 0 || x + textWidth / 2 > width())
            continue;
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + line * 0.3));
        painter.drawText(QRectF(x - textWidth / 2, plot.bottom() + line * 0.3, textWidth, line),
                         Qt::AlignCenter, text);
    }

    // Each mark's name above its line, kept inside the chart.
    for (const Mark &mark : std::as_const(m_marks)) {
        // A NaN position fails this test too, so such a mark is skipped like one off the scale.
        if (!(mark.at >= from && mark.at <= to))
            continue;
        const qreal x = xOf(mark.at);
        painter.setPen(QPen(mark.main ? MainMark : Highlight, pen * (mark.main ? 2 : 1.5),
                            mark.main ? Qt::SolidLine : Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        const qreal textWidth = metrics.horizontalAdvance(mark.name);
        // The inner max keeps the upper bound from falling below 0, which std::clamp does not
        // allow; a name wider than the chart starts at its left edge.
        const qreal left = std::clamp(x - textWidth / 2, 0.0, std::max(0.0, width() - textWidth));
        painter.drawText(QRectF(left, plot.top() - line * 1.2, textWidth, line), Qt::AlignCenter,
                         mark.name);
    }
}
