/*
 * Times the start of a child process running this same executable and collects its peak memory.
 * The two sides meet in one line of text: ReportPainted prints "painted" and a number in the
 * child, and RunChild waits for it in the parent.
 */
#include "processrun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTextStream>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

long PeakKiB()
{
#ifdef Q_OS_UNIX
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
#ifdef Q_OS_MACOS
    // ru_maxrss is in bytes on macOS and in KiB on Linux.
    return usage.ru_maxrss / 1024;
#else
    return usage.ru_maxrss;
#endif
#else
    return 0;
#endif
}

class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

ProcessRun RunChild(const QString &mode)
{
    ProcessRun run;
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {mode});
    // The clock stops at the child's first output, so the child must print nothing before the
    // painted line.
    if (!child.waitForReadyRead(60000))
        return run;
    run.milliseconds = double(timer.nsecsElapsed()) / 1e6;
    child.waitForFinished(60000);
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    run.ok = words.size() == 2 && words[0] == "painted";
    if (run.ok)
        run.peakKiB = words[1].toLong();
    return run;
}

void ReportPainted(QWidget *window)
{
    PaintWatch watch;
    window->installEventFilter(&watch);
    window->update();
    QElapsedTimer timeout;
    timeout.start();
    // The filter sees the paint event before the window does, but the flag is tested only after
    // processEvents returns, when the window has handled it.
    while (!watch.painted && timeout.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window->removeEventFilter(&watch);
    QTextStream(stdout) << "painted " << PeakKiB() << Qt::endl;
}
