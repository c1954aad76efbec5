#pragma once

// Floating-point arithmetic as the run time checks it: division by zero, overflow and invalid
// operations raise a RuntimeError ("Floating point division by zero", "Floating point
// overflow", "Invalid floating point operation"); underflow and loss of precision pass.
double CheckedAdd(double a, double b);
double CheckedSubtract(double a, double b);
double CheckedMultiply(double a, double b);
double CheckedDivide(double a, double b);
