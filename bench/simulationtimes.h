#pragma once

#include <QList>

// The time of one Monte-Carlo simulation of the commercial solution's worked example (titre,
// density, molar mass, drawn volume and flask: five factors), at 10⁵ and 10⁶ draws.
struct SimulationTiming
{
    int draws = 0;
    double milliseconds = 0;
};

// The median of a few runs at each number of draws.
QList<SimulationTiming> TimeSimulations();
