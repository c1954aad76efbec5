/*
 * Tries 0, 1, 2… decimals and keeps the first at which the scaled step is whole: 0.05 gives 0.5,
 * then 5.
 */
#include "numbers/stepdecimals.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MostDecimals = 15;

} // namespace

int DecimalsOfStep(double step)
{
    for (int decimals = 0; decimals < MostDecimals; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        // The margin absorbs the binary rounding of the product.
        if (std::abs(scaled - std::round(scaled)) < 1e-9 * std::max(1.0, std::abs(scaled)))
            return decimals;
    }
    return MostDecimals;
}
