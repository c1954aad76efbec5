#include "computeclicks.h"

QList<ComputeTiming> TimeComputeClicks()
{
    return {};
}
