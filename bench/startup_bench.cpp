// Measures the program beside a plain Qt program of as many standard controls of each kind:
// the time from the process start to the main window painted, and the peak resident memory, as
// medians over alternating starts of each; then one compute click of every calculator, the zoom
// steps of the whole program, the Monte-Carlo simulation of the preparation sheet, a keystroke
// on that sheet, and the first opening of each window that start-up leaves until then. It prints
// its figures and their ratios; nothing is asserted.
#include "computeclicks.h"
#include "plainprogram.h"
#include "processrun.h"
#include "resamplingtimes.h"
#include "sheettyping.h"
#include "simulationtimes.h"
#include "titrationtimes.h"
#include "zoomsteps.h"

#include "app/startup.h"
#include "app/windowregistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QWidget>

#include <algorithm>

namespace {

const QString ProgramMode = QStringLiteral("--program");
const QString PlainMode = QStringLiteral("--plain");
const QString PlainWithFacesMode = QStringLiteral("--plain-with-design-faces");
constexpr int Starts = 15;

QWidget *MainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            return widget;
    return nullptr;
}

// The windows start-up builds.
QList<QWidget *> BuiltWindows()
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->inherits("QDialog"))
            windows << window;
    return windows;
}

// The milliseconds that the first opening of a window built on request spends building it.
template <typename Window> double BuildingTime(const LazyWindow<Window> &window)
{
    QElapsedTimer timer;
    timer.start();
    window.get();
    return double(timer.nsecsElapsed()) / 1e6;
}

template <typename T> T Median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int RunParent()
{
    QTextStream out(stdout);
    StartUp();
    const QList<QWidget *> programWindows = BuiltWindows();
    const int windows = int(programWindows.size());
    int widgets = 0;
    for (const QWidget *window : programWindows)
        widgets += int(window->findChildren<QWidget *>().size());
    const ControlCensus census = TakeCensus(programWindows);
    out << "start-up builds " << windows << " windows holding " << widgets
        << " widgets; their controls, built alike by the plain program:\n  " << CensusText(census)
        << "\n";

    const QString counts = QString::number(windows) + u';' + CensusText(census);
    const QList<QPair<QString, QString>> runs = {
        {QStringLiteral("Tavorine"), ProgramMode},
        {QStringLiteral("plain Qt, design faces"), PlainWithFacesMode + counts},
        {QStringLiteral("plain Qt, default face"), PlainMode + counts},
    };
    QList<QList<double>> times(runs.size());
    QList<QList<long>> peaks(runs.size());
    // The starts of each kind take turns, so that a busy moment of the machine falls on all.
    for (int start = 0; start < Starts; ++start) {
        for (qsizetype i = 0; i < runs.size(); ++i) {
            const ProcessRun run = RunChild(runs[i].second);
            if (!run.ok) {
                out << "a child process failed: " << runs[i].second << "\n";
                return 1;
            }
            times[i] << run.milliseconds;
            peaks[i] << run.peakKiB;
        }
    }
    out << "process start to main window painted (median of " << Starts << " starts):\n";
    const double programTime = Median(times[0]);
    const long programPeak = Median(peaks[0]);
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const double time = Median(times[i]);
        const long peak = Median(peaks[i]);
        out << QStringLiteral("  %1 %2 ms, peak %3 KiB")
                   .arg(runs[i].first, -24)
                   .arg(time, 6, 'f', 1)
                   .arg(peak);
        if (i > 0)
            out << QStringLiteral("; Tavorine's ratios: time %1, memory %2")
                       .arg(programTime / time, 0, 'f', 2)
                       .arg(double(programPeak) / double(peak), 0, 'f', 2);
        out << "\n";
    }
    out << "  (goal for each ratio: at most 1.05 against the plain program with the design faces,\n"
           "   at most 1.25 against the one with the default face)\n";

    out << "one compute click (median):\n";
    for (const ComputeTiming &timing : TimeComputeClicks())
        out << QStringLiteral("  %1 %2 µs\n")
                   .arg(timing.calculator, -32)
                   .arg(timing.microseconds, 0, 'f', 1);

    out << "one zoom step of all " << windows << " windows, the shown one painted again:\n";
    for (const ZoomTiming &timing : TimeZoomSteps())
        out << QStringLiteral("  %1 %2 ms\n")
                   .arg(timing.step, -32)
                   .arg(timing.milliseconds, 6, 'f', 1);

    out << "one Monte-Carlo simulation of the commercial solution's example (5 factors, median):\n";
    for (const SimulationTiming &timing : TimeSimulations())
        out << QStringLiteral("  %1 draws %2 ms\n")
                   .arg(timing.draws, 7)
                   .arg(timing.milliseconds, 6, 'f', 1);
    out << "  (goal: 10^5 draws well under 100 ms)\n";
    out << QStringLiteral("one resampling of a calibration line of 10 points, 10^5 draws "
                          "(median): %1 ms (goal: at most 50 ms)\n")
               .arg(TimeCalibrationResampling(), 0, 'f', 1);

    out << QStringLiteral("one keystroke in the preparation sheet's weighed mass at 10^5 draws, to "
                          "the sheet repainted (median): %1 ms\n")
               .arg(TimeSheetKeystroke(), 0, 'f', 1);
    out << "  (goal: at most 16 ms; the draws go on a thread)\n";

    out << QStringLiteral("the theoretical pH curve of a titration for 500 volumes (median): %1 ms "
                          "(goal: at most 5 ms)\n")
               .arg(TimeTheoreticalCurve(), 0, 'f', 2);
    out << "10^5 draws of 45 recorded pH points, V_E read again at each draw:\n";
    for (const MethodRerunTiming &timing : TimeMethodReruns())
        out << QStringLiteral("  %1 %2 ms\n")
                   .arg(timing.method, -32)
                   .arg(timing.milliseconds, 6, 'f', 1);
    out << "  (goal: at most 200 ms, on a thread)\n";

    // Last, so that the figures above are those of the windows start-up builds.
    out << "the first opening of a window that start-up leaves until then builds it:\n";
    out << QStringLiteral("  calibration range %1 ms\n")
               .arg(BuildingTime(Windows().calibration), 6, 'f', 1);
    out << QStringLiteral("  exercise series   %1 ms\n")
               .arg(BuildingTime(Windows().practice), 6, 'f', 1);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QString mode = arguments.value(1);
    if (mode == ProgramMode) {
        StartUp();
        ReportPainted(MainWindow());
        return 0;
    }
    if (mode.startsWith(PlainMode)) {
        const bool designFaces = mode.startsWith(PlainWithFacesMode);
        const QStringList counts =
            mode.mid(designFaces ? PlainWithFacesMode.size() : PlainMode.size()).split(u';');
        BuildPlainProgram(counts.value(0).toInt(), CensusFromText(counts.value(1)), designFaces);
        ReportPainted(MainWindow());
        return 0;
    }
    return RunParent();
}
