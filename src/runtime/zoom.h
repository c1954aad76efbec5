#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QEvent;
class QFont;
class QWidget;

// The program-wide zoom, for the classroom projector and for weak eyes. One level holds for
// every window, open or hidden, and for the message boxes; each start is at 100 %, where
// every place and font is the one the window was drawn with.
//
// A window's controls are placed and given fonts as drawn, at 100 %. On the first step away
// from 100 %, each window's controls are looked at once and their drawn places, size limits and
// font sizes recorded; every step then sets them again from those records, times the level, so
// nothing drifts however many steps are taken. Code that moves a control at run time gives its
// drawn place to PlaceAtDesign(), and code that places controls from the window's own size
// does so again when the window receives the zoom change (IsZoomChange()).

// The levels, from the smallest; 100 is the start.
const QList<int> &ZoomLevels();
int ZoomPercent();
// Sets the level (one of ZoomLevels()) and brings every window to it.
void SetZoomPercent(int percent);
void ZoomIn();
void ZoomOut();
void ResetZoom();

// Drawn pixels at the current level, rounded to whole pixels, the same way everywhere.
int Zoomed(int designPixels);
QPoint Zoomed(QPoint design);
QSize Zoomed(QSize design);
QRect Zoomed(const QRect &design);
// The font with its pixel (or point) size at the current level.
QFont Zoomed(const QFont &design);

// Places a control at a drawn place, scaled to the current level; later levels keep scaling
// that place.
void PlaceAtDesign(QWidget *control, const QRect &designPlace);

// Brings one top-level window and everything in it to the current level; a window never
// zoomed is left as it is at 100 %. SetZoomPercent() does it for every window; a message box
// calls it once it is built.
void ZoomWindow(QWidget *window);

// Sent to each window once it has been brought to a new level.
bool IsZoomChange(const QEvent *event);
