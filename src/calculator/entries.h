#pragma once

#include <QLineEdit>
#include <QList>
#include <QString>

// Sets every box to the same text, as the reset buttons do.
void SetTexts(const QList<QLineEdit *> &boxes, const QString &text);
