#include "calculator/accountmemo.h"

#include <QPlainTextEdit>

void WriteLines(QPlainTextEdit *memo, const QStringList &lines)
{
    memo->setPlainText(lines.join(u'\n'));
}

QString Underscores(int count)
{
    return QString(count, u'_');
}
