#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// The histogram of a simulation's draws: equal bins from the smallest draw to the largest, a
// scale of round values written with the decimal comma, and vertical marks (the formula's value,
// value ± u) with their names.

class HistogramChart : public QWidget
{
    Q_OBJECT

public:
    struct Mark
    {
        double at = 0;
        QString name;
        // Drawn solid; the others dashed.
        bool main = false;
    };

    explicit HistogramChart(QWidget *parent = nullptr);

    // Empty counts show an empty frame with the message.
    void setHistogram(const QList<int> &counts, double low, double high, const QList<Mark> &marks);
    void clear(const QString &message);

    const QList<int> &counts() const { return m_counts; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<int> m_counts;
    double m_low = 0;
    double m_high = 0;
    QList<Mark> m_marks;
    QString m_message;
};
