/*
 * Builds a piecewise cubic from points and evaluates it and its slope. The constructor fixes one
 * slope per point; value and slope then find the interval of x and work in t, which runs from 0 to
 * 1 across it.
 */
#include "titration/monotonecubic.h"

#include <algorithm>
#include <cmath>

namespace {

int Sign(double x)
{
    return (x > 0) - (x < 0);
}

// The slope at an end from the first two steps, kept monotone.
double EndSlope(double h0, double h1, double m0, double m1)
{
    // A three-point estimate that can overshoot: with equal steps, m0 = 1 and m1 = -5 it gives 4,
    // which the limit below brings down to 3.
    double d = ((2 * h0 + h1) * m0 - h0 * m1) / (h0 + h1);
    if (Sign(d) != Sign(m0))
        d = 0;
    else if (Sign(m0) != Sign(m1) && std::fabs(d) > 3 * std::fabs(m0))
        d = 3 * m0;
    return d;
}

} // namespace

MonotoneCubic::MonotoneCubic(const QList<double> &xs, const QList<double> &ys)
    : m_xs(xs)
    , m_ys(ys)
    , m_slopes(xs.size(), 0.0)
{
    const int n = int(xs.size());
    QList<double> h(n - 1);
    QList<double> m(n - 1);
    for (int i = 0; i + 1 < n; ++i) {
        h[i] = xs[i + 1] - xs[i];
        m[i] = (ys[i + 1] - ys[i]) / h[i];
    }
    // Two points give a straight line; EndSlope needs a second step, which exists only from three
    // points on.
    if (n == 2) {
        m_slopes[0] = m_slopes[1] = m[0];
        return;
    }
    // Inside: zero at a turn, otherwise the weighted harmonic mean of the two steps.
    for (int k = 1; k + 1 < n; ++k) {
        if (Sign(m[k - 1]) != Sign(m[k]) || m[k - 1] == 0 || m[k] == 0)
            continue;
        const double w1 = 2 * h[k] + h[k - 1];
        const double w2 = h[k] + 2 * h[k - 1];
        // The harmonic mean leans to the gentler step: with equal spacing and steps of 1 and 3 it
        // is 6/(3 + 1) = 1.5, not 2.
        m_slopes[k] = (w1 + w2) / (w1 / m[k - 1] + w2 / m[k]);
    }
    m_slopes[0] = EndSlope(h[0], h[1], m[0], m[1]);
    // Mirrored arguments: the step nearest the end comes first.
    m_slopes[n - 1] = EndSlope(h[n - 2], h[n - 3], m[n - 2], m[n - 3]);
}

int MonotoneCubic::intervalOf(double x) const
{
    const auto above = std::upper_bound(m_xs.begin(), m_xs.end(), x);
    // A point belongs to the interval it starts, except the last, which the clamp puts in the
    // final interval. Outside the points, the end cubics are extended.
    return std::clamp(int(above - m_xs.begin()) - 1, 0, intervals() - 1);
}

double MonotoneCubic::value(double x) const
{
    const int i = intervalOf(x);
    const double h = m_xs[i + 1] - m_xs[i];
    const double t = (x - m_xs[i]) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * m_ys[i] + (t3 - 2 * t2 + t) * h * m_slopes[i]
           + (-2 * t3 + 3 * t2) * m_ys[i + 1] + (t3 - t2) * h * m_slopes[i + 1];
}

MonotoneCubic::Quadratic MonotoneCubic::slopeOn(int i) const
{
    const double step = (m_ys[i + 1] - m_ys[i]) / (m_xs[i + 1] - m_xs[i]);
    const double d0 = m_slopes[i];
    const double d1 = m_slopes[i + 1];
    // The derivative is with respect to x, not t: it equals d0 at t = 0 and d1 at t = 1.
    return Quadratic{3 * d0 + 3 * d1 - 6 * step, -4 * d0 - 2 * d1 + 6 * step, d0};
}

double MonotoneCubic::slope(double x) const
{
    const int i = intervalOf(x);
    const double t = (x - m_xs[i]) / (m_xs[i + 1] - m_xs[i]);
    const Quadratic q = slopeOn(i);
    return (q.a * t + q.b) * t + q.c;
}
