/*
 * Lays out three memo pages under two buttons and keeps them in place as the window, the zoom
 * level or the content changes. The constructor creates the buttons, then the page control, and
 * stores each memo at its page's index for memoAt(). After that, resizeEvent() and event() lead to
 * placeControls(), which works out the whole layout again from the content rectangle. neededSize()
 * does the sum the other way, from the pages out to the window, so both must use the same margins.
 */
#include "quantities/helppageswindow.h"

#include "calculator/accountmemo.h"
#include "runtime/limitedmemo.h"
#include "runtime/standardbuttons.h"
#include "runtime/wholepages.h"
#include "runtime/widgetfactory.h"
#include "runtime/windowscroller.h"
#include "runtime/zoom.h"

#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

using namespace Fonts;

namespace {

constexpr QSize DesignSize{736, 600};
constexpr int Margin = 8;
constexpr QSize ButtonSize{89, 25};
// The page control starts below the two buttons.
constexpr int PagesTop = 41;

} // namespace

HelpPagesWindow::HelpPagesWindow(const QString &name, const QString &caption,
                                 const std::array<Page, PageCount> &pages, int firstShown)
    : Form(name, caption, DesignSize)
{
    // The buttons stand at the top right, "à propos" first; placeControls() keeps them there.
    aboutButton = NewAboutButton(this, "Button42", {{0, Margin}, ButtonSize}, Plain19);
    quitButton = NewQuitButton(this, this, "Button45", {{0, Margin}, ButtonSize}, Plain19);

    pageControl = new QTabWidget(this);
    pageControl->setObjectName(QStringLiteral("PageControl1"));
    ApplyFont(pageControl, Bold19);
    for (int i = 0; i < PageCount; ++i) {
        const Page &page = pages[i];
        auto *sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(page.sheetName));
        // The sheet is the memo's parent and so deletes it; memos holds plain pointers that are
        // valid as long as the pages are.
        auto *memo = new LimitedMemo(sheet, MemoMaxLength);
        memo->setObjectName(QString::fromLatin1(page.memoName));
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setAccessibleName(page.caption);
        ApplyFont(memo, Bold19);
        memo->setGeometry(page.memoPlace);
        WriteLines(memo, page.startLines);
        memos[i] = memo;
        pageControl->addTab(sheet, page.caption);
    }
    pageControl->setCurrentIndex(firstShown);
    // The buttons were created at x = 0 as a placeholder, so a first placement is needed here.
    placeControls();
}

void HelpPagesWindow::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    placeControls();
}

bool HelpPagesWindow::event(QEvent *event)
{
    // Form handles the event first, so that placeControls() works from the state Form leaves
    // behind.
    const bool handled = Form::event(event);
    if (IsZoomChange(event) || IsContentChange(event))
        placeControls();
    return handled;
}

QSize HelpPagesWindow::neededSize()
{
    if (!pageControl)
        return {};
    const int margin = Zoomed(Margin);
    const QSize window =
        WholePagesSize(pageControl, margin) + QSize(2 * margin, Zoomed(PagesTop) + margin);
    // Three margins, left, between and right, plus two buttons: 3 x 8 + 2 x 89 = 202 before zoom.
    // This is the least width, however narrow the pages are.
    const int buttons = 3 * margin + 2 * Zoomed(ButtonSize.width());
    return {std::max(window.width(), buttons), window.height()};
}

void HelpPagesWindow::placeControls()
{
    // The page control is created after both buttons, so once it exists the buttons do too. An
    // earlier call has nothing to place.
    if (!pageControl)
        return;
    // Margins and buttons at the zoom level; the page control fills what the content leaves.
    const QRect content = contentRect();
    const int margin = Zoomed(Margin);
    const QSize button = Zoomed(ButtonSize);
    // Buttons are placed leftwards from the right edge. In an unzoomed content 736 wide starting
    // at 0, right is 728, the quit button starts at 639 and the about button at 542.
    const int right = content.x() + content.width() - margin;
    const int top = content.y() + margin;
    quitButton->setGeometry({{right - button.width(), top}, button});
    aboutButton->setGeometry({{right - 2 * button.width() - margin, top}, button});
    const int pagesTop = Zoomed(PagesTop);
    pageControl->setGeometry(content.x() + margin, content.y() + pagesTop,
                             content.width() - 2 * margin, content.height() - pagesTop - margin);
}
