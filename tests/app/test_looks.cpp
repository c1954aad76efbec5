// What the eye sees, window by window and tab by tab, at the size each window was drawn at:
// captions drawn whole inside their controls, labels clear of the boxes beside them, group boxes
// with their title on the frame line, no child across a frame line and the colour of what they
// sit on, legible raised and lowered runs; tab bars that show every tab; Qt's own texts in French.
#include "guitest.h"

#include "app/windowregistry.h"
#include "controls/symbolcaption.h"
#include "controls/symbollabel.h"
#include "controls/wrappingbutton.h"
#include "runtime/form.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

using namespace TestSupport;

// One view of a window: the window alone, or one page of one of its page controls.
struct View
{
    // Must point to a Form in the rows that are used, because Show casts it to one to learn its
    // drawn size. The null default is there for an empty View, which the meta-type system needs to
    // be able to make.
    QWidget *window = nullptr;
    // Null for the view of the window alone.
    QTabWidget *pages = nullptr;
    // Index of the page in pages, meaningful only when pages is set.
    int page = -1;
};

// Lets a View travel through the data tables. It needs the complete type above and has to stand
// outside any namespace.
Q_DECLARE_METATYPE(View)

namespace {

// A gap of exactly this many pixels still passes.
constexpr int LabelClearance = 5;  // pixels between a label's text and the box to its right
constexpr int RaisedInkHeight = 6; // pixels of ink of a raised or lowered digit
// Judged by width, as a minus sign is too thin for its height to tell anything.
constexpr int MinusInkWidth = 3;   // pixels of a raised or lowered minus sign

// Gives the top-level windows that are Forms, shown or hidden, and leaves out other top-level
// widgets such as menus.
QList<Form *> Forms()
{
    QList<Form *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<Form *>(widget))
            windows << form;
    // Qt returns top-level widgets in no set order, so they are sorted to keep the rows steady.
    // The number after the first four letters is compared, which puts Form9 before Form10, where a
    // comparison of text would put Form10 before Form2. A name without a number there counts as 0.
    std::sort(windows.begin(), windows.end(), [](const Form *a, const Form *b) {
        return a->objectName().mid(4).toInt() < b->objectName().mid(4).toInt();
    });
    return windows;
}

// Shows the view at the window's drawn size, its page (if any) current.
void Show(const View &view)
{
    // The result of the cast is used unchecked, so the window of a view has to be a Form.
    auto *form = qobject_cast<Form *>(view.window);
    view.window->show();
    // Comes before the resize, because a maximised window would not take the size given to it.
    view.window->setWindowState(Qt::WindowNoState);
    view.window->resize(form->designSize());
    if (view.pages)
        view.pages->setCurrentIndex(view.page);
    // Lets the pending show, resize and layout events run. Measurements taken earlier could still
    // see the old geometry.
    QApplication::processEvents();
}

// The page must be a valid index. A page is not its own ancestor, so it does not count as inside
// itself.
bool InsidePageOf(const QWidget *widget, const QTabWidget *pages, int page)
{
    return pages->widget(page)->isAncestorOf(widget);
}

// The controls the view shows: those on its page, or those of the window on no page at all.
template <typename T> QList<T *> Shown(const View &view)
{
    QList<T *> shown;
    const QList<QTabWidget *> pageControls = view.window->findChildren<QTabWidget *>();
    for (T *control : view.window->findChildren<T *>()) {
        // Controls on a page that is not current are hidden relative to the window and drop out
        // here, which is why Show has to run first.
        if (!control->isVisibleTo(view.window))
            continue;
        // True if the control lies on some page of some page control of the window.
        bool onPage = false;
        for (const QTabWidget *pages : pageControls)
            for (int i = 0; i < pages->count(); ++i)
                onPage = onPage || InsidePageOf(control, pages, i);
        // Splits the controls between the rows so that none is checked twice for a window with one
        // page control: those around the pages belong to the window's own view, and those on a
        // page to the view of that page.
        if (view.pages ? InsidePageOf(control, view.pages, view.page) : !onPage)
            shown << control;
    }
    return shown;
}

QString NameOf(const QWidget *control)
{
    // A control without a name is identified by its text in quotes. The cast is needed because
    // ShownText is given a pointer that is not const, while the callers hold const ones.
    return control->objectName().isEmpty()
               ? QStringLiteral("'%1'").arg(ShownText(const_cast<QWidget *>(control)))
               : control->objectName();
}

// Rebuilds the option QGroupBox fills in for itself, since its own initStyleOption is protected.
// The style places title and frame according to these fields, so they have to match the group for
// the rectangles to be right.
QStyleOptionGroupBox GroupOption(const QGroupBox *group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame;
    // The label part is asked for only when there is a title.
    if (!group->title().isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    if (group->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    return option;
}

// The rectangle is in the group's own coordinates.
QRect GroupRect(const QGroupBox *group, QStyle::SubControl part)
{
    const QStyleOptionGroupBox option = GroupOption(group);
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, part, group);
}

// A point of the parent, given in the parent's coordinates, that no visible child covers.
bool Bare(const QWidget *parent, QPoint at, const QWidget *except = nullptr)
{
    // A point outside the parent is not bare, which lets callers try points beyond its edge
    // without checking first.
    if (!parent->rect().contains(at))
        return false;
    for (const QObject *object : parent->children()) {
        const auto *child = qobject_cast<const QWidget *>(object);
        // Each child counts with a margin of one pixel: one at x 10 with a width of 20 fills 10 to
        // 29 and rules out 9 to 30. The widget given as except is passed over, so a group can ask
        // about its parent without being in its own way.
        if (child && child != except && child->isVisibleTo(parent)
            && child->geometry().adjusted(-1, -1, 1, 1).contains(at))
            return false;
    }
    return true;
}

// The point is in the coordinates of the widget, which must be the window or lie inside it. The
// picture is in device pixels, so on a screen with a ratio of 2 the window point (10, 5) is read
// at (20, 10).
QColor ColourAt(const QImage &shot, const QWidget *window, const QWidget *widget, QPoint at)
{
    const qreal ratio = shot.devicePixelRatio();
    const QPoint there = widget->mapTo(window, at) * ratio;
    return shot.pixelColor(there);
}

// Where the group's frame line is drawn across its top: the first row, from the top, that is
// not of the group's own background, near its right edge, past any title, where neither a
// child nor a neighbour stands.
int DrawnFrameTop(const QImage &shot, const QWidget *window, const QGroupBox *group)
{
    const int x = group->width() - 8;
    // A group that fills its own background is compared with its palette colour. For one that does
    // not, the colour is taken from the picture at the group's top row, in the same column.
    const QColor above = group->autoFillBackground()
                             ? group->palette().color(group->backgroundRole())
                             : ColourAt(shot, window, group, {x, 0});
    // Only the upper half is searched, so the bottom line of the frame cannot be mistaken for the
    // top one. The two calls of Bare rule out a child of the group and a neighbour that overlaps
    // it, whose colours would look like a line.
    for (int y = 0; y < group->height() / 2; ++y)
        if (Bare(group, {x, y})
            && Bare(group->parentWidget(), group->mapToParent(QPoint(x, y)), group)
            && ColourAt(shot, window, group, {x, y}) != above)
            return y;
    // No row differed from the background, which the caller reports as a missing frame.
    return -1;
}

// The box of dark pixels of a picture drawn in black on white.
QRect InkBox(const QImage &image)
{
    // Starts as a null rectangle; uniting it with the first dark pixel gives that pixel alone, and
    // it grows from there. A picture without dark pixels gives a box of width and height 0, which
    // counts as illegible later.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// What the label draws for one run alone, black on white, with the label's own fonts.
QImage DrawnAlone(const SymbolLabel *label, const QString &run)
{
    // A separate label without a parent, so that the window under test is neither changed nor
    // repainted.
    SymbolLabel copy;
    copy.setFont(label->font());
    copy.setSmallFont(label->smallFont());
    copy.setColor(Qt::white);
    QPalette palette = copy.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    copy.setPalette(palette);
    // The small runs have a colour of their own, apart from the palette's text colour. Both must
    // be black, or InkBox could miss the run it is meant to measure.
    copy.setSmallFontColor(Qt::black);
    copy.setCaption(run);
    copy.adjustSize();
    // Adds room around the caption so that ink is not cut off at the edge and measured too small.
    copy.resize(copy.width() + 20, copy.height() + 20);
    // grab draws the widget into a pixmap without showing it.
    return copy.grab().toImage();
}

} // namespace

// The tests that go view by view share one table. Qt Test finds a table by the name of its test,
// so each of them has its own _data slot that passes the call on to views_data.
class TestLooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void views_data();
    void captionsFitTheirControls_data() { views_data(); }
    void captionsFitTheirControls();
    void labelsClearTheirBoxes_data() { views_data(); }
    void labelsClearTheirBoxes();
    void groupBoxesAsDrawn_data() { views_data(); }
    void groupBoxesAsDrawn();
    void smallRunsAreLegible_data() { views_data(); }
    void smallRunsAreLegible();
    void tabBarsShowEveryTab_data();
    void tabBarsShowEveryTab();
    void qtTextsAreFrench();
};

// The windows have to exist before the tables are filled, as views_data and
// tabBarsShowEveryTab_data list the ones they find.
void TestLooks::initTestCase()
{
    StartProgram();
    Windows().buildEveryWindow();
}

void TestLooks::views_data()
{
    QTest::addColumn<View>("view");
    for (Form *window : Forms()) {
        // Leaves pages null and page at -1, which makes this the view of the window alone.
        QTest::newRow(qPrintable(window->objectName())) << View{window};
        // One more row for each page, tagged like "Form8/TabSheet2". A window with a single page
        // control of three pages thus gives four rows.
        for (QTabWidget *pages : window->findChildren<QTabWidget *>())
            for (int i = 0; i < pages->count(); ++i)
                QTest::addRow("%s/%s", qPrintable(window->objectName()),
                              qPrintable(pages->widget(i)->objectName()))
                    << View{window, pages, i};
    }
}

void TestLooks::captionsFitTheirControls()
{
    QFETCH(View, view);
    Show(view);
    QStringList clipped;
    // Collects the captions that do not fit and lets the test go on, so that one failure lists
    // them all with their sizes. Text exactly as large as its room passes.
    const auto check = [&](const QWidget *control, QSize text, QRect room) {
        if (text.width() > room.width() || text.height() > room.height())
            clipped << QStringLiteral("%1 (%2x%3 in %4x%5)")
                           .arg(NameOf(control))
                           .arg(text.width())
                           .arg(text.height())
                           .arg(room.width())
                           .arg(room.height());
    };
    for (QPushButton *button : Shown<QPushButton>(view)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QFontMetrics metrics = button->fontMetrics();
        // A caption that wraps is drawn on as many lines as it needs.
        const auto *wrapping = qobject_cast<WrappingButton *>(button);
        // The text as it is broken into lines, so that a wrapping button is measured by its
        // longest line and not by the whole caption on one line.
        const QString drawn = wrapping ? wrapping->wrappedText() : button->text();
        // size counts line breaks: the width is that of the longest line and the height that of
        // the lines together.
        const QSize lines = metrics.size(0, drawn);
        // The last line's ascent and descent must fit; its leading may fall outside.
        check(button,
              {lines.width(),
               lines.height() - metrics.height() + metrics.ascent() + metrics.descent()},
              {0, 0, room.width(), button->height()});
    }
    for (QRadioButton *radio : Shown<QRadioButton>(view)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        // The area beside the round indicator, where the text is drawn.
        const QRect room =
            radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        // The height is passed as 0, so only the width is checked.
        check(radio, {radio->fontMetrics().horizontalAdvance(radio->text()), 0}, room);
    }
    for (QLabel *label : Shown<QLabel>(view)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect room = label->contentsRect();
        // With wrapping on, the text is broken at the width of the label and too much of it shows
        // as excess height. Without wrapping it stays on its lines and shows as excess width.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        check(label, label->fontMetrics().boundingRect(room, flags, label->text()).size(), room);
    }
    for (QGroupBox *group : Shown<QGroupBox>(view)) {
        if (group->title().isEmpty())
            continue;
        // Checked by position and not by size alone, because the style sets the title in from the
        // edge and a title narrower than the group can still run past its side.
        const QRect title = GroupRect(group, QStyle::SC_GroupBoxLabel);
        if (!group->rect().contains(title))
            clipped << QStringLiteral("%1 (title %2 px wide in %3)")
                           .arg(NameOf(group))
                           .arg(title.width())
                           .arg(group->width());
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
}

void TestLooks::labelsClearTheirBoxes()
{
    QFETCH(View, view);
    Show(view);
    QList<QWidget *> boxes;
    // The line edit inside a spin box gets into this list as well, but it does no harm: its parent
    // is the spin box and not the label's parent, so the test for the same row below drops it.
    for (QWidget *box : Shown<QWidget>(view))
        if (qobject_cast<QLineEdit *>(box) || qobject_cast<QAbstractSpinBox *>(box)
            || qobject_cast<QComboBox *>(box) || qobject_cast<QPlainTextEdit *>(box))
            boxes << box;
    QStringList crowded;
    for (QLabel *label : Shown<QLabel>(view)) {
        // The end of the text is worked out from the left edge of the label, which holds only for
        // a single piece of text aligned to the left.
        if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull()
            || !(label->alignment() & Qt::AlignLeft))
            continue;
        // Moved from the label's coordinates to those of its parent, in which the geometry of the
        // boxes is given.
        const QRect contents = label->contentsRect().translated(label->pos());
        const int textEnd = contents.left() + label->fontMetrics().horizontalAdvance(label->text());
        const QWidget *nearest = nullptr;
        for (const QWidget *box : boxes) {
            const QRect place = box->geometry();
            // A box is in the same row if it shares the label's parent, overlaps it in height and
            // does not start further left than the label.
            const bool sameRow =
                box->parentWidget() == label->parentWidget() && place.top() < contents.bottom()
                && place.bottom() > contents.top() && place.left() >= contents.left();
            if (sameRow && (!nearest || place.left() < nearest->x()))
                nearest = box;
        }
        // Text ending at 96 with a box at 100 leaves 4 pixels and is reported; a box at 101 leaves
        // 5 and passes. A negative gap means that the text runs under the box.
        if (nearest && nearest->x() - textEnd < LabelClearance)
            crowded << QStringLiteral("%1 ends %2 px before %3")
                           .arg(NameOf(label))
                           .arg(nearest->x() - textEnd)
                           .arg(NameOf(nearest));
    }
    QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join(QStringLiteral(", "))));
}

void TestLooks::groupBoxesAsDrawn()
{
    QFETCH(View, view);
    Show(view);
    // One picture serves all the groups of the view, and the colours compared below are read from
    // it.
    const QImage shot = view.window->grab().toImage();
    QStringList faults;
    for (QGroupBox *group : Shown<QGroupBox>(view)) {
        if (group->isFlat())
            continue; // a title alone, no frame
        QRect frame = GroupRect(group, QStyle::SC_GroupBoxFrame);
        const int lineTop = DrawnFrameTop(shot, view.window, group);
        if (lineTop < 0) {
            faults << QStringLiteral("%1 draws no frame line").arg(NameOf(group));
            continue;
        }
        // The top comes from the picture and not from the style, so the checks below use the line
        // as it is really drawn. Left, right and bottom are still those of the style.
        frame.setTop(lineTop);
        if (!group->title().isEmpty()) {
            const QRect title = GroupRect(group, QStyle::SC_GroupBoxLabel);
            // With the line at row 9, a title centred anywhere from 7 to 11 passes.
            if (qAbs(title.center().y() - lineTop) > 2)
                faults << QStringLiteral("%1: title centred at %2, frame line at %3")
                              .arg(NameOf(group))
                              .arg(title.center().y())
                              .arg(lineTop);
        }
        // The four sides as strips one pixel thick. right and bottom of a QRect are its last
        // column and row, so the strips lie inside the frame.
        const QList<QRect> lines = {
            {frame.left(), frame.top(), frame.width(), 1},
            {frame.left(), frame.bottom(), frame.width(), 1},
            {frame.left(), frame.top(), 1, frame.height()},
            {frame.right(), frame.top(), 1, frame.height()},
        };
        for (QObject *object : group->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (!child || !child->isVisibleTo(group))
                continue;
            for (const QRect &line : lines)
                if (child->geometry().intersects(line)) {
                    faults << QStringLiteral("%1 crosses the frame of %2")
                                  .arg(NameOf(child), NameOf(group));
                    // One report for a child is enough, even if it lies across a corner and
                    // touches two sides.
                    break;
                }
        }

        // The colour inside the frame, where no child stands, against the colour just outside
        // the group box, where nothing else stands.
        QWidget *parent = group->parentWidget();
        // A negative x marks a point not found yet, and also ends the loops of the search as soon
        // as one is found.
        QPoint inside(-1, -1);
        // Goes from left to right and from the bottom up, keeping more than three pixels away from
        // the frame lines so that their colour is not picked up.
        for (int x = frame.left() + 3; x < frame.right() - 3 && inside.x() < 0; x += 2)
            for (int y = frame.bottom() - 3; y > frame.top() + 3 && inside.x() < 0; y -= 4)
                if (Bare(group, {x, y}))
                    inside = {x, y};
        QPoint outside(-1, -1);
        const QRect place = group->geometry();
        // Tries a point three pixels off the left side, then one off the right side, and moves
        // down by four. Points beyond the edge of the parent are turned down by Bare.
        for (int step = 0; step < place.height() && outside.x() < 0; step += 4)
            for (const QPoint candidate : {QPoint(place.left() - 3, place.top() + step),
                                           QPoint(place.right() + 3, place.top() + step)})
                if (outside.x() < 0 && Bare(parent, candidate, group))
                    outside = candidate;
        // A group packed with children, or hemmed in on both sides, leaves no point to compare.
        // Its colour is then not judged, and that is not a fault.
        if (inside.x() < 0 || outside.x() < 0)
            continue;
        // The two points are in different coordinates: the inner one in the group's, the outer one
        // in its parent's.
        const QColor in = ColourAt(shot, view.window, group, inside);
        const QColor out = ColourAt(shot, view.window, parent, outside);
        if (in != out)
            faults << QStringLiteral("%1 is %2 on %3").arg(NameOf(group), in.name(), out.name());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
}

void TestLooks::smallRunsAreLegible()
{
    QFETCH(View, view);
    Show(view);
    QStringList faint;
    for (SymbolLabel *label : Shown<SymbolLabel>(view)) {
        for (const SymbolCaption::Run &run : SymbolCaption::CutIntoRuns(label->caption())) {
            if (run.kind != SymbolCaption::RunKind::Raised
                && run.kind != SymbolCaption::RunKind::Lowered)
                continue;
            // Letters and other signs in a small run are not measured.
            for (const QChar c : run.text) {
                if (!c.isDigit() && c != u'-')
                    continue;
                // Each character is drawn by itself, since in a longer run the ink of a tall
                // neighbour would hide a low one. The same '>' is put before it for raised and
                // lowered runs, so both are held to the same sizes.
                const QRect ink = InkBox(DrawnAlone(label, QStringLiteral(">") + c));
                // A digit whose ink is 6 pixels high passes and one of 5 fails, whatever its
                // width. A minus sign must be at least 3 wide and at most 2 high, so a blot does
                // not pass for one.
                const bool legible = c == u'-' ? ink.width() >= MinusInkWidth && ink.height() <= 2
                                               : ink.height() >= RaisedInkHeight;
                if (!legible)
                    faint << QStringLiteral("%1: '%2' draws %3x%4")
                                 .arg(NameOf(label), c)
                                 .arg(ink.width())
                                 .arg(ink.height());
            }
        }
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
}

void TestLooks::tabBarsShowEveryTab_data()
{
    QTest::addColumn<QWidget *>("window");
    // Windows without a page control get no row. The cast is needed because the value must have
    // exactly the type of its column.
    for (Form *window : Forms())
        if (!window->findChildren<QTabWidget *>().isEmpty())
            QTest::newRow(qPrintable(window->objectName())) << static_cast<QWidget *>(window);
}

void TestLooks::tabBarsShowEveryTab()
{
    QFETCH(QWidget *, window);
    // Like Show, but for a size of choice and without touching the current page.
    const auto shownAt = [window](QSize size) {
        window->show();
        window->setWindowState(Qt::WindowNoState);
        window->resize(size);
        QApplication::processEvents();
    };
    // Maximised on a screen 1024 pixels wide, every tab shows whole, without scroll buttons.
    shownAt({1024, 740});
    for (QTabWidget *pages : window->findChildren<QTabWidget *>()) {
        const QTabBar *bar = pages->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            // Tabs that do not fit are scrolled and run past the edge of the bar, which the
            // containment check notices.
            const QRect tab = bar->tabRect(i);
            QVERIFY2(bar->rect().contains(tab), qPrintable(bar->tabText(i)));
            // Catches a tab that lies inside the bar but is narrower than its caption.
            const int text = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
            QVERIFY2(text <= tab.width(), qPrintable(bar->tabText(i)));
        }
    }
    // At the size it was drawn at, the window opens with its current tab in sight, clear of
    // the scroll buttons where the tabs scroll.
    window->hide();
    // The window was hidden just before, so this is a fresh opening and not merely a change of
    // size.
    shownAt(qobject_cast<Form *>(window)->designSize());
    for (QTabWidget *pages : window->findChildren<QTabWidget *>()) {
        const QTabBar *bar = pages->tabBar();
        // Begins as the whole bar and is cut back to the pixel before the leftmost visible scroll
        // button. On a bar 300 wide with buttons at 260 and 280, the right end goes from 299 to
        // 259.
        QRect inSight = bar->rect();
        for (const QWidget *scroll : bar->findChildren<QWidget *>())
            if (scroll->isVisibleTo(bar))
                inSight.setRight(qMin(inSight.right(), scroll->x() - 1));
        const int current = bar->currentIndex();
        QVERIFY2(inSight.contains(bar->tabRect(current)), qPrintable(bar->tabText(current)));
    }
    window->hide();
}

void TestLooks::qtTextsAreFrench()
{
    const QString french =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fr.qm");
    // The texts come from a file of the Qt installation, so its absence is not a fault of the
    // program and the test is skipped.
    if (!QFileInfo::exists(french))
        QSKIP("Qt's French translations are not installed");
    QLineEdit edit;
    // The caller owns the menu that createStandardContextMenu returns, hence the unique_ptr.
    const std::unique_ptr<QMenu> editMenu(edit.createStandardContextMenu());
    // "&Annuler\tCtrl+Z": the caption before its shortcut.
    const auto caption = [](const QAction *action) {
        // The text is cut at the tab character, then the '&' that marks the access key is removed:
        // "&Annuler" becomes "Annuler".
        return action->text().section(u'\t', 0, 0).remove(u'&');
    };
    // The first action of Qt's standard edit menu is Undo.
    QCOMPARE(caption(editMenu->actions().first()), QStringLiteral("Annuler"));
    QPlainTextEdit memo;
    const std::unique_ptr<QMenu> memoMenu(memo.createStandardContextMenu());
    QCOMPARE(caption(memoMenu->actions().first()), QStringLiteral("Annuler"));
    // The standard button gets its text from Qt and not from the program, so it too shows whether
    // the translation is loaded.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'),
             QStringLiteral("Annuler"));
}

// Supplies main with a QApplication; the moc output follows because the class is declared in this
// .cpp file.
QTEST_MAIN(TestLooks)
#include "test_looks.moc"
