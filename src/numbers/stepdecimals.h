#pragma once

// How many decimals the step of a scale is written with: 0.00001 has five, 0.05 two, 0.5 one,
// 2 none; at most 15, beyond which a double holds no more.
int DecimalsOfStep(double step);
