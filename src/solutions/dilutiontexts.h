#pragma once

#include <QStringList>

// The fixed texts of the dilution window's help memo.

// The help shown until the first compute or reset: the relations and what each letter means.
QStringList DilutionHelpLines();

// What a reset writes: a word on the decimal separator.
QStringList DilutionResetLines();
