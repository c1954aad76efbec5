#pragma once

#include <QStringList>

// The fixed texts of the solid-solute window's help memo.

// The help shown until the first compute or reset, with a worked example.
QStringList SolidSoluteHelpLines();

// What a reset writes: a word on the decimal separator.
QStringList SolidSoluteResetLines();
