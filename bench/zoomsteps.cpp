/*
 * Times zoom changes of the whole program, from setting the percentage until the visible windows
 * are repainted. The first step from 100 % is timed alone, before the loop, because later steps no
 * longer include its extra work. Five rounds then climb through the levels, come back down and
 * jump from the top level to 100 %.
 */
#include "zoomsteps.h"

#include "runtime/zoom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int Rounds = 5;

double TimedStep(int percent)
{
    QElapsedTimer timer;
    timer.start();
    SetZoomPercent(percent);
    // Events posted by the zoom change are delivered inside the timing and before the repaint.
    QCoreApplication::sendPostedEvents();
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

QList<ZoomTiming> TimeZoomSteps()
{
    const QList<int> &levels = ZoomLevels();
    ResetZoom();
    QList<ZoomTiming> timings = {{QStringLiteral("first step, 100 -> 125 %"), TimedStep(125)}};
    QList<double> up;
    QList<double> down;
    QList<double> reset;
    for (int round = 0; round < Rounds; ++round) {
        ResetZoom();
        for (qsizetype i = 1; i < levels.size(); ++i)
            up << TimedStep(levels[i]);
        // The descent stops at the second level; the next round's ResetZoom makes the last drop,
        // untimed.
        for (qsizetype i = levels.size() - 2; i >= 1; --i)
            down << TimedStep(levels[i]);
        // The jump to the top level is not timed, just the return to 100 %.
        SetZoomPercent(levels.last());
        reset << TimedStep(100);
    }
    timings << ZoomTiming{QStringLiteral("a step up (median)"), Median(up)}
            << ZoomTiming{QStringLiteral("a step down (median)"), Median(down)}
            << ZoomTiming{QStringLiteral("slowest step up or down"),
                          std::max(*std::max_element(up.begin(), up.end()),
                                   *std::max_element(down.begin(), down.end()))}
            << ZoomTiming{QStringLiteral("Ctrl+0 from 300 % (median)"), Median(reset)};
    return timings;
}
