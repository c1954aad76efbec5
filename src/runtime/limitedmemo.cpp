#include "runtime/limitedmemo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

LimitedMemo::LimitedMemo(QWidget *parent, int maxLength)
    : QPlainTextEdit(parent)
    , m_maxLength(maxLength)
{
    // Tab leaves the memo rather than typing a tab into it, so that the keyboard alone goes on
    // to the next control.
    setTabChangesFocus(true);
}

int LimitedMemo::room() const
{
    const QTextCursor cursor = textCursor();
    const int selected = int(cursor.selectionEnd() - cursor.selectionStart());
    return std::max(0, m_maxLength - int(toPlainText().size()) + selected);
}

void LimitedMemo::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !m_enterInsertsLines) {
        if (!event->modifiers().testFlag(Qt::ControlModifier)) {
            event->ignore();
            return;
        }
        // Ctrl+Enter starts a line as a plain Enter would, within the maximum length.
        event->accept();
        if (!isReadOnly() && room() > 0) {
            QKeyEvent plainEnter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier,
                                 QStringLiteral("\r"));
            QPlainTextEdit::keyPressEvent(&plainEnter);
        }
        return;
    }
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
