#pragma once

#include <QStringList>

// What F1 shows in the calibration window, line by line.
QStringList CalibrationHelpLines();
