#pragma once

// The yardstick: a plain Qt program that builds the given number of standard widgets in as many
// dialogs as the program has windows, and shows the first one maximised.
void BuildPlainProgram(int windows, int widgets);
