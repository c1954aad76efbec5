#pragma once

#include <QList>
#include <QString>

// The scales of the charts: round values to mark an axis with, and how each is written.

// Round values to mark a scale from low to high with, at most `most` of them, steps of 1, 2 or
// 5 times a power of ten. Any finite range gives a short list: a span too narrow for a step
// beside its values (a few ulps far from zero), or too wide for one (±1e308), gives the one
// value in its middle; a range that is not finite gives none.
QList<double> NiceTicks(double low, double high, int most);
// A tick's value with the comma and as many decimals as the step needs ("0,0995" for a step of
// 0,0005); a lone tick (step 0) with the fewest digits that give it back.
QString TickText(double value, double step);
