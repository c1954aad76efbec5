#pragma once

#include <QStringList>

// What the program does differently on Windows, gathered here so that no window needs to know
// which system it runs on.

// The desktop calculators to try, in order: an absolute path is taken where it exists, a bare
// name is looked for on PATH (with the system's own extensions for programs).
QStringList CalculatorPrograms();
