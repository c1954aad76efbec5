#pragma once

#include <QList>
#include <QString>

// The time of one click of each calculator's compute button, in the running program, with a
// worked example in its entries.
struct ComputeTiming
{
    QString calculator;
    double microseconds = 0;
};

QList<ComputeTiming> TimeComputeClicks();
