#include "controls/histogramchart.h"

#include "controls/chartcolours.h"
#include "metrology/resultwriting.h"
#include "numbers/stepdecimals.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using namespace ChartColours;

double NiceStep(double span, int most)
{
    const double rough = span / std::max(1, most - 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double multiple : {1.0, 2.0, 5.0, 10.0}) {
        if (multiple * power >= rough * (1 - 1e-9))
            return multiple * power;
    }
    return 10 * power;
}

} // namespace

QList<double> NiceTicks(double low, double high, int most)
{
    if (!(std::isfinite(low) && std::isfinite(high)) || most < 2)
        return {};
    if (high < low)
        std::swap(low, high);
    if (high == low)
        return {low};
    const double step = NiceStep(high - low, most);
    QList<double> ticks;
    // Computed from whole multiples of the step, so that no error adds up along the scale.
    const double first = std::ceil(low / step - 1e-9);
    for (double k = first; k * step <= high + step * 1e-9; ++k)
        ticks << (std::fabs(k) < 0.5 ? 0.0 : k * step);
    return ticks;
}

QString TickText(double value, double step)
{
    return FrenchDecimals(value, step > 0 ? DecimalsOfStep(step) : 0);
}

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

void HistogramChart::clear(const QString &message)
{
    m_counts.clear();
    m_marks.clear();
    m_message = message;
    update();
}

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
    if (m_counts.isEmpty() || !(m_high > m_low)) {
        painter.setPen(Ink);
        painter.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap, m_message);
        return;
    }

    // A little room either side of the draws, so that the marks at the ends show.
    const double margin = (m_high - m_low) * 0.04;
    const double from = m_low - margin;
    const double to = m_high + margin;
    const auto xOf = [&](double value) {
        return plot.left() + (value - from) / (to - from) * plot.width();
    };

    const int tallest = *std::max_element(m_counts.cbegin(), m_counts.cend());
    const double binWidth = (m_high - m_low) / m_counts.size();
    for (qsizetype bin = 0; bin < m_counts.size(); ++bin) {
        const qreal left = xOf(m_low + bin * binWidth);
        const qreal right = xOf(m_low + (bin + 1) * binWidth);
        const qreal height = tallest > 0 ? plot.height() * m_counts[bin] / tallest : 0;
        painter.fillRect(
            QRectF(left, plot.bottom() - height, std::max<qreal>(right - left - pen, pen), height),
            Bar);
    }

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
        const qreal x = xOf(mark.at);
        painter.setPen(QPen(mark.main ? MainMark : Highlight, pen * (mark.main ? 2 : 1.5),
                            mark.main ? Qt::SolidLine : Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        const qreal textWidth = metrics.horizontalAdvance(mark.name);
        const qreal left = std::clamp(x - textWidth / 2, 0.0, std::max(0.0, width() - textWidth));
        painter.drawText(QRectF(left, plot.top() - line * 1.2, textWidth, line), Qt::AlignCenter,
                         mark.name);
    }
}
