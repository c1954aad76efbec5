/*
 * Looks for the first desktop calculator present on the machine and launches it detached, without
 * arguments.
 */
#include "runtime/systemcalculator.h"

#include "runtime/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

QString CalculatorProgram()
{
    for (const QString &name : CalculatorPrograms()) {
        const QString path = QDir::isAbsolutePath(name)
                                 ? (QFileInfo(name).isFile() ? name : QString())
                                 : QStandardPaths::findExecutable(name);
        // The first hit wins, so the order of the list is the order of preference; a missing file
        // and a failed PATH search both give an empty path.
        if (!path.isEmpty())
            return path;
    }
    return {};
}

} // namespace

void StartSystemCalculator()
{
    const QString program = CalculatorProgram();
    if (!program.isEmpty())
        QProcess::startDetached(program, {});
}
