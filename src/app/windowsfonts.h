#pragma once

// The windows were drawn with Windows faces that a Linux desktop does not have. Their names stay
// in the code; this maps each, once at start, to a face installed here with the same widths, so
// that labels keep clear of the boxes beside them, and makes "MS Sans Serif" at 11 px the
// windows' font: its own on Windows, narrowed to the design's widths where a stand-in draws it.
void MapWindowsFonts();
