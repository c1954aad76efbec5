#pragma once

#include <QColor>

// The colours of the charts, the same on the screen and on the printed page: dark text on
// white paper, bars in one blue, what to look at first in orange, the main mark in red.
namespace ChartColours {
inline const QColor Ink(0, 0, 0);
inline const QColor Faint(90, 90, 90);
inline const QColor Paper(255, 255, 255);
inline const QColor Bar(0, 110, 160);
inline const QColor Highlight(215, 105, 0);
inline const QColor MainMark(200, 0, 0);
} // namespace ChartColours
