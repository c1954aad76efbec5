// Measures the program beside a plain Qt program of as many standard widgets: the time from the
// process start to the main window painted, and the peak resident memory, as medians over a few
// starts of each; then one compute click of every calculator. It prints its figures and their
// ratios; nothing is asserted.
#include "computeclicks.h"
#include "plainprogram.h"
#include "processrun.h"

#include "app/startup.h"

#include <QApplication>
#include <QTextStream>
#include <QWidget>

#include <algorithm>

namespace {

const QString ProgramMode = QStringLiteral("--program");
const QString PlainMode = QStringLiteral("--plain");
constexpr int Starts = 7;

QWidget *MainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            return widget;
    return nullptr;
}

// What start-up builds: the windows and every widget in them.
QPair<int, int> CountWidgets()
{
    int windows = 0;
    int widgets = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->inherits("QDialog"))
            continue;
        ++windows;
        widgets += int(window->findChildren<QWidget *>().size());
    }
    return {windows, widgets};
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
    const auto [windows, widgets] = CountWidgets();
    out << "start-up builds " << windows << " windows holding " << widgets << " widgets\n";

    QList<double> programTimes, plainTimes;
    QList<long> programMemory, plainMemory;
    for (int i = 0; i < Starts; ++i) {
        const ProcessRun program = RunChild(ProgramMode);
        const ProcessRun plain =
            RunChild(PlainMode + QString::number(windows) + u',' + QString::number(widgets));
        if (!program.ok || !plain.ok) {
            out << "a child process failed\n";
            return 1;
        }
        programTimes << program.milliseconds;
        plainTimes << plain.milliseconds;
        programMemory << program.peakKiB;
        plainMemory << plain.peakKiB;
    }
    const double programTime = Median(programTimes), plainTime = Median(plainTimes);
    const long programPeak = Median(programMemory), plainPeak = Median(plainMemory);
    out << "process start to main window painted (median of " << Starts << "):\n";
    out << QStringLiteral("  Tavorine      %1 ms, peak %2 KiB\n")
               .arg(programTime, 0, 'f', 1)
               .arg(programPeak);
    out << QStringLiteral("  plain Qt      %1 ms, peak %2 KiB\n")
               .arg(plainTime, 0, 'f', 1)
               .arg(plainPeak);
    out << QStringLiteral("  ratios        time %1, memory %2 (budget 1.2 each)\n")
               .arg(programTime / plainTime, 0, 'f', 2)
               .arg(double(programPeak) / double(plainPeak), 0, 'f', 2);

    out << "one compute click (median):\n";
    for (const ComputeTiming &timing : TimeComputeClicks())
        out << QStringLiteral("  %1 %2 µs\n")
                   .arg(timing.calculator, -32)
                   .arg(timing.microseconds, 0, 'f', 1);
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
        const QStringList counts = mode.mid(PlainMode.size()).split(u',');
        BuildPlainProgram(counts.value(0).toInt(), counts.value(1).toInt());
        ReportPainted(MainWindow());
        return 0;
    }
    return RunParent();
}
