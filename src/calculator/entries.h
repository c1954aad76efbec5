#pragma once

#include "runtime/conversions.h"

#include <QLineEdit>
#include <QList>
#include <QString>

#include <array>

// Reads every entry as a number, in the order given, before the caller writes anything: the
// first text that is not a number raises the run time's conversion error and nothing has
// changed yet. Use it as: const auto [c, v, m] = ReadEntries(Edit22, Edit21, Edit23);
template <typename... Edits>
std::array<double, sizeof...(Edits)> ReadEntries(const Edits *...entries)
{
    // A braced list is evaluated from left to right, so the entries are read in order.
    return {StrToFloat(entries->text())...};
}

// Sets every box to the same text, as the reset buttons do.
void SetTexts(const QList<QLineEdit *> &boxes, const QString &text);
