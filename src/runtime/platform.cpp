#include "runtime/platform.h"

QStringList CalculatorPrograms()
{
#ifdef Q_OS_WIN
    // Where older Windows kept it, then the one that every Windows has on its PATH (System32).
    return {QStringLiteral("C:\\Windows\\Calc.exe"), QStringLiteral("calc")};
#else
    return {
        QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
        QStringLiteral("galculator"),       QStringLiteral("qalculate-gtk"),
        QStringLiteral("mate-calc"),        QStringLiteral("xcalc"),
    };
#endif
}
