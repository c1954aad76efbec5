/*
 * Fills and extends plain-text memos by joining the lines with newlines first, so each call hands
 * over one block of text.
 */
#include "calculator/accountmemo.h"

#include <QPlainTextEdit>

void WriteLines(QPlainTextEdit *memo, const QStringList &lines)
{
    memo->setPlainText(lines.join(u'\n'));
}

void AppendLines(QPlainTextEdit *memo, const QStringList &lines)
{
    if (memo->document()->isEmpty())
        WriteLines(memo, lines);
    else
        memo->appendPlainText(lines.join(u'\n'));
}

QString Underscores(int count)
{
    return QString(count, u'_');
}
