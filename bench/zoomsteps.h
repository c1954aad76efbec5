#pragma once

#include <QList>
#include <QString>

// The time of one zoom step of the whole program (every window, shown or hidden), until the
// shown window has been painted again.
struct ZoomTiming
{
    QString step;
    double milliseconds = 0;
};

// The first step away from 100 % (which also records every control's drawn place), then the
// median of each step up, each step down and of Ctrl+0 from 300 %.
QList<ZoomTiming> TimeZoomSteps();
