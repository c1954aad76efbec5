#pragma once

#include "runtime/form.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// A help window of three pages, each one memo. A memo starts with a short help text; then the
// matching tab of a calculator writes into it (its help text on reset, its account on compute)
// while this window is hidden. The user may type into a memo; the next write replaces it.
class HelpPagesWindow : public Form
{
    Q_OBJECT

public:
    static constexpr int PageCount = 3;
    // How many characters the user may type into a memo; the program's writes are never cut.
    static constexpr int MemoMaxLength = 1500;

    struct Page
    {
        const char *sheetName;
        QString caption;
        const char *memoName;
        // The memo's place in its page.
        QRect memoPlace;
        QStringList startLines;
    };

protected:
    HelpPagesWindow(const QString &name, const QString &caption,
                    const std::array<Page, PageCount> &pages, int firstShown);

    QPlainTextEdit *memoAt(int page) const { return memos[page]; }

    void resizeEvent(QResizeEvent *event) override;
    // At a new zoom level, and when the content changes, the controls are placed again.
    bool event(QEvent *event) override;
    // What shows the largest page whole, with the buttons above.
    QSize neededSize() override;

private:
    // The page control fills the content below the buttons.
    void placeControls();

    QTabWidget *pageControl = nullptr;
    QPushButton *aboutButton = nullptr;
    QPushButton *quitButton = nullptr;
    std::array<QPlainTextEdit *, PageCount> memos = {};
};
