/*
 * Turns an error's width into a standard uncertainty, dividing by √3, √6 or nothing.
 */
#include "metrology/laws.h"

#include <cmath>

double StandardUncertainty(Law law, double width)
{
    switch (law) {
    case Law::Rectangular:
        return width / std::sqrt(3.0);
    case Law::Triangular:
        return width / std::sqrt(6.0);
    case Law::Normal:
        return width;
    }
    return width;
}
