#pragma once

#include "runtime/widgetfactory.h"

#include <QRect>
#include <QString>

class QWidget;
class SymbolLabel;

// Builds a named symbol label with its caption markup at its drawn place.
SymbolLabel *NewSymbolLabel(QWidget *parent, const char *name, const QString &caption, QRect place,
                            const FontSpec &font = {});
