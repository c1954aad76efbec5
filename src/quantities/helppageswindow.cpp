#include "quantities/helppageswindow.h"

#include "calculator/accountmemo.h"
#include "runtime/limitedmemo.h"
#include "runtime/standardbuttons.h"
#include "runtime/widgetfactory.h"
#include "runtime/zoom.h"

#include <QPushButton>
#include <QTabWidget>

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
    placeControls();
}

void HelpPagesWindow::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    placeControls();
}

bool HelpPagesWindow::event(QEvent *event)
{
    const bool handled = Form::event(event);
    if (IsZoomChange(event))
        placeControls();
    return handled;
}

void HelpPagesWindow::placeControls()
{
    if (!pageControl)
        return;
    // Margins and buttons at the zoom level; the page control fills what the window leaves.
    const int margin = Zoomed(Margin);
    const QSize button = Zoomed(ButtonSize);
    const int right = width() - margin;
    quitButton->setGeometry({{right - button.width(), margin}, button});
    aboutButton->setGeometry({{right - 2 * button.width() - margin, margin}, button});
    const int pagesTop = Zoomed(PagesTop);
    pageControl->setGeometry(margin, pagesTop, width() - 2 * margin, height() - pagesTop - margin);
}
