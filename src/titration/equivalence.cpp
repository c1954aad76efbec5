/*
 * Sends recorded points to the chosen method and reduces its result to a common reading, empty
 * when the method finds none.
 */
#include "titration/titration.h"

#include "titration/derivative.h"
#include "titration/gran.h"
#include "titration/tangents.h"
#include "titration/twolines.h"

std::optional<EquivalenceReading> EquivalenceOf(const QList<TitrationPoint> &points,
                                                EquivalenceMethod method, double initialVolume)
{
    switch (method) {
    case EquivalenceMethod::Derivative:
        return DerivativeReading(points);
    case EquivalenceMethod::SecondDerivative:
        return SecondDerivativeReading(points);
    case EquivalenceMethod::Tangents:
        if (const auto tangents = TangentsOf(points))
            return tangents->reading;
        return std::nullopt;
    case EquivalenceMethod::Gran:
        // The branch after V_E is fixed here, and GranOf returns nothing unless initialVolume is
        // positive; the derivative methods do not use that volume.
        if (const auto gran = GranOf(points, initialVolume, GranBranch::After))
            return gran->reading;
        return std::nullopt;
    case EquivalenceMethod::TwoLines:
        if (const auto lines = TwoLinesOf(points, initialVolume))
            return lines->reading;
        return std::nullopt;
    }
    // Reached just for a value outside the listed methods.
    return std::nullopt;
}
