/*
 * Does each operation in plain double arithmetic and judges the result afterwards: a NaN or
 * infinity that the operands do not explain raises a RuntimeError. Division alone tests its
 * divisor first.
 */
#include "runtime/checkedmath.h"

#include "runtime/runtimeerror.h"

#include <cmath>

namespace {

double Checked(double result, double a, double b)
{
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b))
        throw RuntimeError(QStringLiteral("Invalid floating point operation"));
    // An infinite operand may give an infinite result; only finite ones that do, such as 1e308 *
    // 10, have overflowed.
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
        throw RuntimeError(QStringLiteral("Floating point overflow"));
    return result;
}

} // namespace

double CheckedAdd(double a, double b)
{
    return Checked(a + b, a, b);
}

double CheckedSubtract(double a, double b)
{
    return Checked(a - b, a, b);
}

double CheckedMultiply(double a, double b)
{
    return Checked(a * b, a, b);
}

double CheckedDivide(double a, double b)
{
    if (b == 0) {
        // 0/0 and NaN/0 count as invalid, 5/0 as a division by zero.
        if (a == 0 || std::isnan(a))
            throw RuntimeError(QStringLiteral("Invalid floating point operation"));
        throw RuntimeError(QStringLiteral("Floating point division by zero"));
    }
    return Checked(a / b, a, b);
}
