#pragma once

#include <QPlainTextEdit>

// A memo whose maximum length limits what the user types or pastes into it, and only that:
// text the program writes is never cut. Tab moves the focus on, as in the rest of the window.
class LimitedMemo : public QPlainTextEdit
{
public:
    LimitedMemo(QWidget *parent, int maxLength);

    int maxLength() const { return m_maxLength; }

    // Whether Enter starts a new line (the default). When it does not, Enter goes on to the
    // window like in an edit box, and Ctrl+Enter still starts a line.
    bool enterInsertsLines() const { return m_enterInsertsLines; }
    void setEnterInsertsLines(bool inserts) { m_enterInsertsLines = inserts; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // How many more characters the user may add in place of the selection.
    int room() const;

    int m_maxLength;
    bool m_enterInsertsLines = true;
};
