#pragma once

#include <QChar>

// The one decimal separator of the whole program: taken from the system locale at start,
// changed only through SetDecimalSeparator. Every reading and writing of numbers honours it.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);
