/*
 * Evaluates a product of powers and splits its uncertainty among the sources of error. Propagate
 * computes G, takes one sensitivity per factor, and makes a budget line of each source, whose part
 * of the variance is divided by the total once that is known. Variances are simply added, so
 * errors that are shared must sit in one factor.
 */
#include "metrology/productmodel.h"

#include <algorithm>
#include <cmath>

namespace {

// ∂G/∂xᵢ = pᵢ·G/xᵢ, computed without dividing by xᵢ so that a factor of value 0 (with a
// positive exponent) still has its sensitivity.
double Sensitivity(const ProductModel &model, qsizetype i)
{
    double product = model.constant;
    for (qsizetype j = 0; j < model.factors.size(); ++j) {
        const Factor &factor = model.factors[j];
        // The derivative lowers this factor's own power by one. With G = 10/250, the flask
        // (exponent −1) gives −1 × 10 × 250⁻² = −0.00016.
        const int exponent = j == i ? factor.exponent - 1 : factor.exponent;
        product *= IntegerPower(factor.value, exponent);
    }
    return model.factors[i].exponent * product;
}

} // namespace

double ErrorSource::standardUncertainty() const
{
    return StandardUncertainty(law, width);
}

double Factor::standardUncertainty() const
{
    double variance = 0;
    for (const ErrorSource &source : sources) {
        const double u = source.standardUncertainty();
        variance += u * u;
    }
    return std::sqrt(variance);
}

double IntegerPower(double x, int exponent)
{
    // An exponent of 0 gives 1 even when x is 0, which keeps the sensitivity to a zero value of
    // exponent 1 finite.
    double result = 1;
    for (int i = 0; i < std::abs(exponent); ++i)
        result *= x;
    return exponent < 0 ? 1 / result : result;
}

double Evaluate(const ProductModel &model)
{
    return ProductAt(model, [](const Factor &factor) { return factor.value; });
}

Propagation Propagate(const ProductModel &model)
{
    Propagation result;
    result.value = Evaluate(model);
    // Each source's part of the variance of G, (∂G/∂xᵢ · u)².
    QList<double> variances;
    double variance = 0;
    for (qsizetype i = 0; i < model.factors.size(); ++i) {
        const Factor &factor = model.factors[i];
        const double sensitivity = Sensitivity(model, i);
        for (const ErrorSource &source : factor.sources) {
            BudgetLine line;
            line.factor = factor.name;
            line.source = source.name;
            line.value = factor.value;
            line.unit = factor.unit;
            line.uncertainty = source.standardUncertainty();
            line.relative = factor.value != 0 ? line.uncertainty / std::fabs(factor.value) : 0;
            line.exponent = factor.exponent;
            line.law = source.law;
            const double part = sensitivity * line.uncertainty;
            variances << part * part;
            variance += part * part;
            result.budget << line;
        }
    }
    result.uncertainty = std::sqrt(variance);
    result.relative = result.value != 0 ? result.uncertainty / std::fabs(result.value) : 0;
    // Without a variance the shares keep their default 0 instead of becoming 0/0. Parts of 9 and
    // 16 give 0.36 and 0.64. This must come before the sort, while variances and budget still
    // share their indices.
    if (variance > 0)
        for (qsizetype i = 0; i < result.budget.size(); ++i)
            result.budget[i].share = variances[i] / variance;
    std::stable_sort(result.budget.begin(), result.budget.end(),
                     [](const BudgetLine &a, const BudgetLine &b) { return a.share > b.share; });
    return result;
}
