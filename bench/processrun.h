#pragma once

#include <QString>

class QWidget;

// One start of this benchmark in a child process: the wall time from the process start to the
// line it prints once its main window has been painted, and the peak resident memory it reports.
struct ProcessRun
{
    double milliseconds = 0;
    long peakKiB = 0;
    bool ok = false;
};

ProcessRun RunChild(const QString &mode);

// In the child: waits until the window has been painted, then prints the line the parent waits
// for, with the peak resident memory.
void ReportPainted(QWidget *window);
