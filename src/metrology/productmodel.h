#pragma once

#include "metrology/laws.h"

#include <QList>
#include <QString>

// A result computed as a product of powers, G = constant × Π xᵢ^pᵢ, every concentration a
// solution is prepared to: C = p·m/(M·V), C = C₀·V₀/V, C₀ = (t/100)·d·1000/M.

// One source of error of a factor: a tolerance, half a written digit, a typed u, a temperature.
struct ErrorSource
{
    // What the error comes from, as the budget names it ("tolérance ±0,15 mL (classe A)").
    QString name;
    Law law = Law::Rectangular;
    // The half-width of a rectangular or triangular law; the standard uncertainty of a normal
    // one.
    double width = 0;

    double standardUncertainty() const;
};

// A measured or given value of the formula, raised to its power. Its sources of error add to
// its value, independently of each other; a value without any (a purity given as exact) counts
// in the value of G and in no uncertainty.
struct Factor
{
    // What the value is ("fiole jaugée de 250 mL", "masse molaire du soluté").
    QString name;
    double value = 0;
    // A tool used twice in one preparation is one factor with exponent 2: its error is the same
    // both times.
    int exponent = 1;
    // Plain text ("mL", "g/mol", "%"), for the budget.
    QString unit;
    QList<ErrorSource> sources;

    // The root of the sum of the squares of its sources' standard uncertainties.
    double standardUncertainty() const;
};

struct ProductModel
{
    double constant = 1;
    QList<Factor> factors;
};

// x to a whole power by repeated products, 1/x^|n| for a negative one.
double IntegerPower(double x, int exponent);

// G with each factor at the value valueOf(factor) gives, raised to its exponent, in the model's
// order: the one evaluation of the product, with the factors' values or with drawn ones.
template <typename ValueOf> double ProductAt(const ProductModel &model, ValueOf valueOf)
{
    double value = model.constant;
    for (const Factor &factor : model.factors)
        value *= IntegerPower(valueOf(factor), factor.exponent);
    return value;
}

// G computed from the values, without any error.
double Evaluate(const ProductModel &model);

// One line of the uncertainty budget: a source of error of a factor and what it weighs in G.
struct BudgetLine
{
    QString factor;
    QString source;
    double value = 0;
    QString unit;
    // The source's standard uncertainty, in the factor's unit.
    double uncertainty = 0;
    // uncertainty / |value| (0 for a value of 0).
    double relative = 0;
    int exponent = 1;
    Law law = Law::Rectangular;
    // Its part of the variance of G, from 0 to 1; the shares of a budget add up to 1 (all 0
    // when G has no uncertainty).
    double share = 0;
};

// G with its combined standard uncertainty, relative uncertainties adding in quadrature, each
// weighted by its exponent: (u(G)/G)² = Σ (pᵢ·u(xᵢ)/xᵢ)². Computed through the sensitivities
// ∂G/∂xᵢ, so a factor of value 0 with a positive exponent gives G = 0 and a finite u.
struct Propagation
{
    double value = 0;
    double uncertainty = 0;
    // uncertainty / |value| (0 when G is 0).
    double relative = 0;
    // One line a source of error, the largest share first (equal shares keep the model's order).
    QList<BudgetLine> budget;
};

Propagation Propagate(const ProductModel &model);
