#pragma once

// How an error is spread around a value: the law its standard uncertainty comes from.
enum class Law
{
    // Anywhere within ±a, as a tolerance or half a digit: u = a/√3.
    Rectangular,
    // Within ±a, more often near the middle: u = a/√6.
    Triangular,
    // A standard uncertainty given as such (typed by the user): u itself.
    Normal,
};

// The standard uncertainty of an error of that law: width is the half-width a of a rectangular
// or triangular law, the standard uncertainty itself for a normal one.
double StandardUncertainty(Law law, double width);
