#include "runtime/limitedmemo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

LimitedMemo::LimitedMemo(QWidget *parent, int maxLength)
    : QPlainTextEdit(parent)
    , m_maxLength(maxLength)
{}

int LimitedMemo::room() const
{
    const QTextCursor cursor = textCursor();
    const int selected = int(cursor.selectionEnd() - cursor.selectionStart());
    return std::max(0, m_maxLength - int(toPlainText().size()) + selected);
}

void LimitedMemo::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    const bool adds =
        !typed.isEmpty()
        && (typed.front().isPrint() || typed.front() == u'\r' || typed.front() == u'\t');
    if (!isReadOnly() && adds && int(typed.size()) > room()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedMemo::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText())
        insertPlainText(source->text().left(room()));
}
