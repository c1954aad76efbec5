#include "titration/titration.h"

#include "metrology/productmodel.h"

TitrationResult TitrandConcentrationOf(const TitrationInput &input)
{
    // Each standard uncertainty as a normal law of that width: the propagation through a
    // product of powers does the rest, (u/C)² = Σ (u(xᵢ)/xᵢ)².
    const auto factor = [](double value, double u, int exponent) {
        return Factor{{}, value, exponent, {}, {ErrorSource{{}, Law::Normal, u}}};
    };
    ProductModel model;
    model.constant = input.ratio;
    model.factors = {factor(input.titrantConcentration, input.titrantUncertainty, 1),
                     factor(input.equivalenceVolume, input.equivalenceVolumeUncertainty, 1),
                     factor(input.titrandVolume, input.titrandVolumeUncertainty, -1),
                     factor(input.dilutionFactor, input.dilutionFactorUncertainty, 1)};
    const Propagation propagation = Propagate(model);
    return TitrationResult{propagation.value, propagation.uncertainty};
}
