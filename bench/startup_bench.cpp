// Measures the start-up: the time from StartUp() to the main window shown, and the peak memory.
// It prints its figures; nothing is asserted.
#include "app/mainmenu.h"
#include "app/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

QString PeakMemory()
{
#ifdef Q_OS_UNIX
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
#ifdef Q_OS_MACOS
    return QStringLiteral("%1 KiB").arg(usage.ru_maxrss / 1024);
#else
    return QStringLiteral("%1 KiB").arg(usage.ru_maxrss);
#endif
#else
    return QStringLiteral("not measured on this system");
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QElapsedTimer timer;
    timer.start();
    StartUp();
    QWidget *mainWindow =
        QApplication::topLevelWidgets().isEmpty() ? nullptr : QApplication::activeWindow();
    while (!mainWindow || !mainWindow->isVisible()) {
        QApplication::processEvents();
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QStringLiteral("Form4"))
                mainWindow = widget;
    }
    QApplication::processEvents();
    const qint64 elapsed = timer.nsecsElapsed();

    QTextStream out(stdout);
    out << "start-up to main window shown: " << QString::number(elapsed / 1e6, 'f', 2) << " ms\n";
    out << "peak memory (resident): " << PeakMemory() << "\n";
    return 0;
}
