#include "controls/axisticks.h"

#include "metrology/resultwriting.h"
#include "numbers/stepdecimals.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// Whole numbers up to this are exact in a double, so that counting steps always moves on.
constexpr double ExactWhole = 4503599627370496.0; // 2⁵²

// The round step for a span of twice halfSpan; infinite when none is finite.
double NiceStep(double halfSpan, int most)
{
    // From the half span, so that the span of two opposite huge values stays finite.
    const double rough = std::min(halfSpan / (most - 1) * 2, DBL_MAX);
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
    const double middle = low / 2 + high / 2;
    const double step = NiceStep(high / 2 - low / 2, most);
    if (!(step > 0) || !std::isfinite(step))
        return {middle};
    // Counted in whole multiples of the step, so that no error adds up along the scale.
    const double first = std::ceil(low / step - 1e-9);
    const double last = std::floor(high / step + 1e-9);
    if (!(std::fabs(first) < ExactWhole && std::fabs(last) < ExactWhole) || last < first)
        return {middle};
    QList<double> ticks;
    for (double k = first; k <= last; ++k)
        ticks << (std::fabs(k) < 0.5 ? 0.0 : k * step);
    return ticks;
}

QString TickText(double value, double step)
{
    return step > 0 ? FrenchDecimals(value, DecimalsOfStep(step)) : ShortestFrench(value);
}
