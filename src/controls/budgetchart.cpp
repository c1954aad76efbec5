/*
 * Draws an uncertainty budget as rows of text and bars above a percentage scale, either in a
 * widget or on a painter the caller supplies. BudgetChartHeight and PaintBudgetChart both build on
 * RowHeight and ScaleHeight, so a change of layout has to keep the measured and the painted
 * heights equal. The widget holds a copy of the bars: setBars replaces it and asks for a new
 * layout and a repaint, the size hints count its rows, and paintEvent hands it to the painting
 * function.
 */
#include "controls/budgetchart.h"

#include "controls/chartcolours.h"
#include "metrology/resultwriting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

using namespace ChartColours;

// A row is the name on one line and the figures on the next, a little apart from the next row.
qreal RowHeight(const QFontMetricsF &metrics)
{
    return metrics.height() * 2.4;
}

// The scale below the bars: ticks and their percentages.
qreal ScaleHeight(const QFontMetricsF &metrics)
{
    return metrics.height() * 1.6;
}

// A QFont holds its size in pixels or in points and gives -1 for the other, so the one that is set
// gets scaled. 20 pixels become 17; the floor of 1 keeps the size valid for setPixelSize.
QFont FiguresFont(const QFont &font)
{
    QFont smaller = font;
    if (font.pixelSize() > 0)
        smaller.setPixelSize(std::max(1, qRound(font.pixelSize() * 0.85)));
    else
        smaller.setPointSizeF(font.pointSizeF() * 0.85);
    smaller.setBold(false);
    return smaller;
}

} // namespace

// With a line height of 20, four bars take 4 × 48 + 32 = 224; no bars still leave the scale's 32.
qreal BudgetChartHeight(const QFont &font, qsizetype bars)
{
    const QFontMetricsF metrics(font);
    return RowHeight(metrics) * qreal(bars) + ScaleHeight(metrics);
}

// Rows go down from the top of the area at a height set by the painter's font, not by the area, so
// the area has to be at least BudgetChartHeight tall for that font.
void PaintBudgetChart(QPainter &painter, const QRectF &area, const QList<BudgetBar> &bars)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Paper);
    const QFont font = painter.font();
    const QFont figuresFont = FiguresFont(font);
    const QFontMetricsF metrics(font);
    const QFontMetricsF figuresMetrics(figuresFont);
    const qreal line = metrics.height();
    const qreal gap = line * 0.5;
    const qreal rowHeight = RowHeight(metrics);

    // Each row: the name, then its bar and its share, on one line; the figures below, across
    // the whole width. The names take what they need, up to half the width.
    const qreal shareWidth = metrics.horizontalAdvance(QStringLiteral("100,0 %")) + gap;
    qreal namesWidth = 0;
    for (const BudgetBar &bar : bars)
        namesWidth = std::max(namesWidth, metrics.horizontalAdvance(bar.label));
    namesWidth = std::min(namesWidth + gap, area.width() * 0.5);
    const qreal barsLeft = area.left() + gap + namesWidth;
    // In an area 600 wide from 0, with a line of 20, names taking 160 and shares 70, the bars
    // start at 170 and get 600 - 10 - 70 - 170 = 350. The minimum of one line height keeps the
    // width positive in a very narrow area.
    const qreal barsWidth = std::max(line, area.right() - gap - shareWidth - barsLeft);
    const qreal textWidth = area.width() - 2 * gap;

    // Found before clamping, as the loop below compares it with the raw shares. Equal largest
    // shares are all highlighted; when no share is above 0, none is.
    double largest = 0;
    for (const BudgetBar &bar : bars)
        largest = std::max(largest, bar.share);

    qreal top = area.top();
    for (const BudgetBar &bar : bars) {
        const QRectF nameLine(area.left() + gap, top, namesWidth - gap, line);
        painter.setFont(font);
        painter.setPen(Ink);
        painter.drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(bar.label, Qt::ElideRight, nameLine.width()));
        const double share = std::clamp(bar.share, 0.0, 1.0);
        const QRectF barRect(barsLeft, top + line * 0.1, barsWidth * share, line * 0.8);
        // The largest share is the one to improve first.
        painter.fillRect(barRect, bar.share == largest && largest > 0 ? Highlight : Bar);
        painter.drawText(QRectF(barRect.right() + gap * 0.5, top, shareWidth, line),
                         Qt::AlignLeft | Qt::AlignVCenter, ShareText(share));
        painter.setFont(figuresFont);
        painter.setPen(Faint);
        painter.drawText(QRectF(area.left() + gap, top + line, textWidth, line),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         figuresMetrics.elidedText(bar.figures, Qt::ElideRight, textWidth));
        top += rowHeight;
    }

    // The scale: 0, 25, 50, 75 and 100 % of the variance.
    const qreal pen = std::max<qreal>(1, line / 14);
    painter.setPen(QPen(Faint, pen));
    painter.drawLine(QPointF(barsLeft, top), QPointF(barsLeft + barsWidth, top));
    painter.setFont(figuresFont);
    for (const double fraction : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const qreal x = barsLeft + barsWidth * fraction;
        painter.drawLine(QPointF(x, top), QPointF(x, top + line * 0.3));
        const QString text = PercentWithDecimals(fraction, 0);
        const qreal width = figuresMetrics.horizontalAdvance(text);
        painter.drawText(QRectF(x - width / 2, top + line * 0.3, width, line), Qt::AlignCenter,
                         text);
    }
    painter.restore();
}

BudgetChart::BudgetChart(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BudgetChart::setBars(const QList<BudgetBar> &bars)
{
    m_bars = bars;
    // What a screen reader says: every bar in words.
    QStringList lines;
    for (const BudgetBar &bar : bars)
        lines << BudgetBarText(bar);
    setAccessibleDescription(lines.join(u'\n'));
    // The vertical policy is Fixed and the height hint depends on the number of bars, so the
    // layout must ask again once m_bars has changed.
    updateGeometry();
    update();
}

QSize BudgetChart::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.height() * 36, qCeil(BudgetChartHeight(font(), m_bars.size()))};
}

// Same height as sizeHint, since rows cannot shrink; the width alone may give way.
QSize BudgetChart::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.height() * 20, qCeil(BudgetChartHeight(font(), m_bars.size()))};
}

void BudgetChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    PaintBudgetChart(painter, rect(), m_bars);
}
