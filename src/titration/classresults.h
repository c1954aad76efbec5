#pragma once

#include <QList>

#include <optional>

// The class's results: several V_E from groups or repeats, their mean and its type A standard
// uncertainty s/√n, which replaces the reading, drop and method terms of the budget.
struct ClassResults
{
    int n = 0;
    double mean = 0;
    // With 1/(n − 1).
    double standardDeviation = 0;
    double uncertainty = 0;
};

// None with fewer than two results.
std::optional<ClassResults> ClassResultsOf(const QList<double> &volumes);
