#pragma once

#include <QString>
#include <QStringList>

class QPlainTextEdit;

// Replaces a memo's whole text with these lines, at once. Line by line appending would drop a
// first empty line on an empty document, and several help texts start with one.
void WriteLines(QPlainTextEdit *memo, const QStringList &lines);

// Appends these lines below what the memo holds; an empty memo takes them as its whole text,
// so a first empty line is kept there too.
void AppendLines(QPlainTextEdit *memo, const QStringList &lines);

// A rule of underscores, as the accounts draw between their steps.
QString Underscores(int count);
