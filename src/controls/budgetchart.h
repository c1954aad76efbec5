#pragma once

#include "metrology/budgetbar.h"

#include <QList>
#include <QString>
#include <QWidget>

class QPainter;
class QRectF;

// The uncertainty budget drawn as horizontal bars, one a source of error, largest first: its
// name, its figures below it, and a bar as long as its share of the variance, on a scale from 0
// to 100 %. The sheet's widget and the printed report draw it with the same function.

// The height the chart takes in a font, for that many bars.
qreal BudgetChartHeight(const QFont &font, qsizetype bars);

// Draws the chart in area, in the painter's font and colours of palette-free ink (black text,
// one bar colour, the largest bar in another).
void PaintBudgetChart(QPainter &painter, const QRectF &area, const QList<BudgetBar> &bars);

class BudgetChart : public QWidget
{
    Q_OBJECT

public:
    explicit BudgetChart(QWidget *parent = nullptr);

    void setBars(const QList<BudgetBar> &bars);
    const QList<BudgetBar> &bars() const { return m_bars; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<BudgetBar> m_bars;
};
