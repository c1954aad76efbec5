#pragma once

#include "runtime/savedialog.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// Where the practice window's files and sheets go, only where the user chose. Both questions are
// functions the window is given, so that tests answer them instead of a dialog.

// The path the user chose in a save dialog (AskSavePath), or an empty text when the user
// cancelled.
using SavePathChooser = std::function<QString(QWidget *parent, const SaveQuestion &question)>;

// Sets the printer up (a printer, or a PDF file) through the print dialog; false when cancelled.
using PrinterChooser = std::function<bool(QWidget *parent, QPrinter &printer)>;
bool AskPrinter(QWidget *parent, QPrinter &printer);

// Writes the bytes whole at path, or nothing at all (a file there before stays as it was).
bool WriteWhole(const QString &path, const QByteArray &bytes);

// Prints an HTML document on the printer, over as many A4 pages as it takes; false when the
// printer or its file failed.
bool PrintHtml(QPrinter &printer, const QString &html);
