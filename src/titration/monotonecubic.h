#pragma once

#include <QList>

// The monotone piecewise cubic through points (Fritsch–Carlson slopes with the three-point ends,
// the same curve as scipy's PchipInterpolator): it never overshoots between two recorded points,
// so its slope is a fair picture of a titration jump.
class MonotoneCubic
{
public:
    // xs strictly increasing, at least two points.
    MonotoneCubic(const QList<double> &xs, const QList<double> &ys);

    double value(double x) const;
    double slope(double x) const;
    // The interval [x_i, x_{i+1}] that holds x (the first or last one outside the points).
    int intervalOf(double x) const;
    int intervals() const { return int(m_xs.size()) - 1; }

    // The slope on interval i as A·t² + B·t + C of t = (x − x_i)/(x_{i+1} − x_i).
    struct Quadratic
    {
        double a = 0, b = 0, c = 0;
    };
    Quadratic slopeOn(int i) const;

private:
    QList<double> m_xs;
    QList<double> m_ys;
    QList<double> m_slopes;
};
