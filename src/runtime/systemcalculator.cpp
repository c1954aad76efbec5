#include "runtime/systemcalculator.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace {

QString CalculatorProgram()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Windows\\Calc.exe");
#else
    static const QStringList candidates = {
        QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
        QStringLiteral("galculator"),       QStringLiteral("qalculate-gtk"),
        QStringLiteral("mate-calc"),        QStringLiteral("xcalc"),
    };
    for (const QString &name : candidates) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
#endif
}

} // namespace

void StartSystemCalculator()
{
    const QString program = CalculatorProgram();
    if (!program.isEmpty())
        QProcess::startDetached(program, {});
}
