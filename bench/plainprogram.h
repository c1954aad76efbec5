#pragma once

// The yardstick: a plain Qt program that builds the given number of standard widgets in as many
// dialogs as the program has windows, and shows the first one maximised. With designFaces, its
// widgets take in turn the faces and sizes the program's windows use, mapped as the program maps
// them, so that the comparison leaves out what the design's fonts cost.
void BuildPlainProgram(int windows, int widgets, bool designFaces);
