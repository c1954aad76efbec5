#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QEvent;
class QFont;
class QWidget;

// The program-wide zoom, for the classroom projector and for weak eyes. One level holds for
// every window, open or hidden, and for the message boxes. It starts at 100 %, where every place
// and font is the one the window was drawn with, until start-up sets the level the last run left.
//
// A window's controls are placed and given fonts as drawn, at 100 %. On the first step away
// from 100 %, each window's controls are looked at once and their drawn places, size limits and
// font sizes recorded; every step then sets them again from those records, times the level, so
// nothing drifts however many steps are taken. Code that moves a control at run time gives its
// drawn place to PlaceAtDesign(), and code that places controls from the window's own size
// does so again when the window receives the zoom change (IsZoomChange()).

// The steps Ctrl++ and Ctrl+- go through, from the smallest; 100 is the start. The level can be
// any whole percent from the first step to the last.
const QList<int> &ZoomLevels();
int ZoomPercent();
// Sets the level, a whole percent from 100 to 300, and brings every window to it; a level out of
// that range is ignored.
void SetZoomPercent(int percent);
// One step up or down from the step nearest the level (the smaller one when two are as near), so
// that a level set to fit a screen goes on by steps.
void ZoomIn();
void ZoomOut();
void ResetZoom();

// The largest level from 100 % to 300 % at which a window drawn at designSize, its size rounded
// as Zoomed() rounds it, fits in available; 100 % when even the drawn size does not fit.
int FittingZoomPercent(QSize designSize, QSize available);

// Drawn pixels at a given level, rounded to whole pixels.
int ZoomedAt(int designPixels, int percent);

// Drawn pixels at the current level, rounded to whole pixels, the same way everywhere.
int Zoomed(int designPixels);
QPoint Zoomed(QPoint design);
QSize Zoomed(QSize design);
QRect Zoomed(const QRect &design);
// The font with its pixel (or point) size at the current level.
QFont Zoomed(const QFont &design);

// Places a control at a drawn place, scaled to the current level (and, for a control of a
// window that has scrolled, less the scroll offset); later levels keep scaling that place.
void PlaceAtDesign(QWidget *control, const QRect &designPlace);

// Brings one top-level window and everything in it to the current level; a window never
// zoomed is left as it is at 100 %. SetZoomPercent() does it for every window; a message box
// calls it once it is built.
void ZoomWindow(QWidget *window);

// Sent to each window once it has been brought to a new level.
bool IsZoomChange(const QEvent *event);
