/*
 * Runs each worked example, clicks its compute button repeatedly and keeps the median click time
 * in microseconds. An example whose window or button is not found gets no entry, so the result can
 * be shorter than the list of examples.
 */
#include "computeclicks.h"

#include "workedexamples.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int Clicks = 201;

} // namespace

QList<ComputeTiming> TimeComputeClicks()
{
    QList<ComputeTiming> timings;
    for (const WorkedExample &example : WorkedExamples()) {
        QWidget *window = RunWorkedExample(example);
        auto *compute = window ? window->findChild<QPushButton *>(example.computeButton) : nullptr;
        if (!compute)
            continue;
        QList<double> times;
        for (int i = 0; i < Clicks; ++i) {
            QElapsedTimer timer;
            timer.start();
            compute->click();
            times << double(timer.nsecsElapsed()) / 1e3;
        }
        // With 201 sorted times the middle one is at index 100, so a few slow clicks do not move
        // it.
        std::sort(times.begin(), times.end());
        timings.append({example.window + u' ' + example.title, times[times.size() / 2]});
    }
    return timings;
}
