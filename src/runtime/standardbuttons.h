#pragma once

#include "runtime/widgetfactory.h"

#include <QRect>
#include <QString>

class QDialog;
class QPushButton;
class QWidget;

// The buttons that almost every window carries, each doing the same thing everywhere.

// "à propos": shows the About box modally.
QPushButton *NewAboutButton(QWidget *parent, const char *name, QRect place,
                            const FontSpec &font = {});

// "Quitter": closes (hides) the window, which returns to the window that opened it.
QPushButton *NewQuitButton(QDialog *window, QWidget *parent, const char *name, QRect place,
                           const FontSpec &font = {});

// A "calculatrice" button, whatever its caption: starts the system calculator.
QPushButton *NewCalculatorButton(QWidget *parent, const char *name, const QString &caption,
                                 QRect place, const FontSpec &font = {});
