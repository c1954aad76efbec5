#pragma once

#include <QList>
#include <QString>

// The titration engine's times: the theoretical pH curve for 500 volumes, and 10⁵ draws of the
// recorded points, each reading V_E again by one method.

// The median of a few runs, in ms.
double TimeTheoreticalCurve();

struct MethodRerunTiming
{
    QString method;
    double milliseconds = 0;
};

QList<MethodRerunTiming> TimeMethodReruns();
