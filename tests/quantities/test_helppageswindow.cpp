/*
 * Checks the two help dialogs, Form10 and Form12, in the state the program gives them at start,
 * then how they react to typing, writing and closing. A slot ending in _data fills a table, and
 * the slot named without that ending reads it row by row with QFETCH. StartProgram() runs once, so
 * the tests share one set of windows. Qt Test runs the slots in declared order: start texts and
 * start pages are read before the tests that alter a memo or a page, and those put back what they
 * changed.
 */
#include "guitest.h"

#include "app/windowregistry.h"
#include "quantities/concentrationhelpwindow.h"
#include "quantities/quantityhelpwindow.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace TestSupport;

namespace {

// The data rows name a window by a string such as Form10; pages() is the test that checks the
// result for null.
QWidget *Help(const QString &window)
{
    return TopLevel(window);
}

// toPlainText() joins the blocks with newlines and split() keeps empty parts, so blank lines count
// and have an index. A text ending in two newlines gives two empty strings at the end, and an
// empty memo still gives one element.
QStringList Lines(QWidget *window, const QString &memo)
{
    return Control<QPlainTextEdit>(window, memo)->toPlainText().split(u'\n');
}

} // namespace

// The two help windows: three pages of memos that the calculators write into.
class TestHelpPagesWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, since the windows must exist before Help()
    // or Windows() is used.
    void initTestCase();
    void pages_data();
    void pages();
    void startTexts_data();
    void startTexts();
    void startPage_data();
    void startPage();
    void memosAreLent();
    void typingIsLimitedWritingIsNot();
    void buttons_data();
    void buttons();
};

void TestHelpPagesWindow::initTestCase()
{
    StartProgram();
}

void TestHelpPagesWindow::pages_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("sheets");
    QTest::addColumn<QStringList>("tabCaptions");
    QTest::addColumn<QStringList>("memos");
    // Rectangles are x, y, width and height within the tab page: {24, 24, 625, 433} covers the
    // columns 24 to 648.
    QTest::addColumn<QList<QRect>>("places");

    QTest::newRow("quantity help")
        << "Form10"
        << "aide pour calculer des quantités de matière"
        << QStringList{"TabSheet1", "TabSheet2", "TabSheet3"}
        << QStringList{"aide (état solide)", "aide ( état liquide)", "aide (état gazeux)"}
        << QStringList{"aidesol", "aideliq", "aidegaz"}
        << QList<QRect>{{24, 24, 625, 433}, {24, 8, 633, 449}, {24, 24, 649, 433}};
    QTest::newRow("concentration help")
        << "Form12"
        << "aide concentration" << QStringList{"TabSheet1", "TabSheet2", "TabSheet3"}
        << QStringList{"concentration molaire", "concentration massique",
                       "concentration massique-->concentration molaire)"}
        << QStringList{"aidemol", "aidemass", "aidecalc"}
        << QList<QRect>{{24, 24, 657, 473}, {32, 24, 649, 473}, {24, 24, 657, 457}};
}

void TestHelpPagesWindow::pages()
{
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QStringList, sheets);
    QFETCH(QStringList, tabCaptions);
    QFETCH(QStringList, memos);
    QFETCH(QList<QRect>, places);

    QWidget *help = Help(window);
    QVERIFY(help);
    QVERIFY(help->inherits("QDialog"));
    QCOMPARE(help->windowTitle(), caption);
    // No earlier slot shows a help window, so one that is visible here was opened by the start
    // itself.
    QVERIFY(!help->isVisible());
    auto *pageControl = Control<QTabWidget>(help, QStringLiteral("PageControl1"));
    QVERIFY(pageControl);
    // The loop below indexes the pages from 0 to 2, so their number is settled first.
    QCOMPARE(pageControl->count(), 3);
    QCOMPARE(pageControl->font().pixelSize(), 19);
    QVERIFY(pageControl->font().bold());
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(pageControl->widget(i)->objectName(), sheets[i]);
        QCOMPARE(pageControl->tabText(i), tabCaptions[i]);
        auto *memo = Control<QPlainTextEdit>(help, memos[i]);
        QVERIFY(memo);
        // The memo has to be a direct child of its page, which also makes the rectangle below
        // relative to that page.
        QCOMPARE(memo->parentWidget(), pageControl->widget(i));
        QCOMPARE(memo->geometry(), places[i]);
        // The user may type into the memos; typingIsLimitedWritingIsNot() tests how much.
        QVERIFY(!memo->isReadOnly());
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->font().pixelSize(), 19);
        QVERIFY(memo->font().bold());
    }
    // "à propos" stands left of "Quitter", both above the pages.
    auto *about = Control<QPushButton>(help, QStringLiteral("Button42"));
    auto *quit = Control<QPushButton>(help, QStringLiteral("Button45"));
    QCOMPARE(about->text(), QStringLiteral("à propos"));
    QCOMPARE(quit->text(), QStringLiteral("Quitter"));
    // QRect::right() is x + width - 1, the last column inside, so the strict comparison means the
    // buttons share no column. bottom() works the same way for rows.
    QVERIFY(about->geometry().right() < quit->geometry().left());
    QVERIFY(quit->geometry().bottom() < pageControl->geometry().top());
    for (const QPushButton *button : {about, quit}) {
        QCOMPARE(button->font().pixelSize(), 19);
        QVERIFY(!button->font().bold());
    }
}

void TestHelpPagesWindow::startTexts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("memo");
    // Total number of lines, blank ones included.
    QTest::addColumn<int>("count");
    // Some lines that are easy to get wrong, by index.
    QTest::addColumn<QList<int>>("at");
    // lines[i] is the text expected at index at[i], so both lists of a row need the same length.
    // Spaces at either end belong to the text.
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("aidesol") << "Form10"
                             << "aidesol" << 8 << QList<int>{0, 4, 6, 7}
                             << QStringList{
                                    "aide : calcul d'une quantité de matière à l'état solide",
                                    "avec  m: masse de l'échantillon à l'état solide  ( en g)", "",
                                    "le résultat   obtenu est en mol"};
    QTest::newRow("aideliq") << "Form10"
                             << "aideliq" << 31 << QList<int>{2, 13, 17, 25, 29, 30}
                             << QStringList{
                                    "pour calculer la quantité de matière n , il faut utiliser la ",
                                    " et  v volume de l'échantillon en centimètres cubes.",
                                    " il faut convertir  V  en cm^3ou en mL",
                                    "utliser la relation n=m/M",
                                    "  ",
                                    "le résultat   obtenu est en mol"};
    QTest::newRow("aidegaz") << "Form10"
                             << "aidegaz" << 11 << QList<int>{4, 5, 7}
                             << QStringList{
                                    "", "avec  V: volume de l'échantillon à l'état gazeux  ( en L",
                                    "[fonction de P(pression ) et de T(température absolue)]."};
    QTest::newRow("aidemol") << "Form12"
                             << "aidemol" << 8 << QList<int>{0, 1, 7}
                             << QStringList{"aide : calcul d'une concentration molaire", "",
                                            "le résultat   obtenu est en mol/L."};
    // Indexes 9 and 10 of 11 are empty: two newlines follow the last sentence, at index 8.
    QTest::newRow("aidemass") << "Form12"
                              << "aidemass" << 11 << QList<int>{5, 8, 9, 10}
                              << QStringList{"et V : volume de la solution(L).",
                                             "le résultat est en grammes (g/L).", "", ""};
    QTest::newRow("aidecalc") << "Form12"
                              << "aidecalc" << 18 << QList<int>{0, 11, 13, 17}
                              << QStringList{"aide : calcul d'une concentration molaire à partir ",
                                             "or n/V=C       ( concentration  molaire),",
                                             "on en déduit C=c/M  ", "molaire du soluté"};
}

void TestHelpPagesWindow::startTexts()
{
    QFETCH(QString, window);
    QFETCH(QString, memo);
    QFETCH(int, count);
    QFETCH(QList<int>, at);
    QFETCH(QStringList, lines);

    const QStringList shown = Lines(Help(window), memo);
    // A wrong size ends the test here, before at() could be asked for an index past the end;
    // aidesol reads index 7 of 8 lines.
    QCOMPARE(shown.size(), count);
    for (int i = 0; i < at.size(); ++i)
        QCOMPARE(shown.at(at[i]), lines[i]);
}

void TestHelpPagesWindow::startPage_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("quantity help on its first page") << "Form10"
                                                     << "TabSheet1";
    QTest::newRow("concentration help on its third page") << "Form12"
                                                          << "TabSheet3";
}

// The window stays hidden, so this is the page chosen before it is first displayed.
void TestHelpPagesWindow::startPage()
{
    QFETCH(QString, window);
    QFETCH(QString, sheet);
    QCOMPARE(Control<QTabWidget>(Help(window), QStringLiteral("PageControl1"))
                 ->currentWidget()
                 ->objectName(),
             sheet);
}

// memo() hands out the window's own widgets, not copies: the names match those found on the pages,
// and window() leads back to the help window. Writing through such a pointer changes the page
// itself, as the next test does.
void TestHelpPagesWindow::memosAreLent()
{
    const QList<std::pair<QPlainTextEdit *, QString>> lent = {
        {Windows().quantityHelp->memo(QuantityHelpPage::Solid), "aidesol"},
        {Windows().quantityHelp->memo(QuantityHelpPage::Liquid), "aideliq"},
        {Windows().quantityHelp->memo(QuantityHelpPage::Gas), "aidegaz"},
        {Windows().concentrationHelp->memo(ConcentrationHelpPage::Molar), "aidemol"},
        {Windows().concentrationHelp->memo(ConcentrationHelpPage::Mass), "aidemass"},
        {Windows().concentrationHelp->memo(ConcentrationHelpPage::MolarFromMass), "aidecalc"},
    };
    for (const auto &[memo, name] : lent) {
        // A null pointer ends the test here, before objectName() is called on it.
        QVERIFY(memo);
        QCOMPARE(memo->objectName(), name);
    }
    // window() returns the top-level ancestor as a QWidget pointer; the cast gives QCOMPARE the
    // same type on both sides.
    QCOMPARE(Windows().quantityHelp->memo(QuantityHelpPage::Solid)->window(),
             static_cast<QWidget *>(Windows().quantityHelp));
    QCOMPARE(Windows().concentrationHelp->memo(ConcentrationHelpPage::Molar)->window(),
             static_cast<QWidget *>(Windows().concentrationHelp));
}

// Typing stops at 1500 characters, while setPlainText() may go beyond: 1495 x leave room for five
// of the ten keys, so abcde goes in and fghij is dropped.
void TestHelpPagesWindow::typingIsLimitedWritingIsNot()
{
    QPlainTextEdit *memo = Windows().quantityHelp->memo(QuantityHelpPage::Gas);
    const QString before = memo->toPlainText();
    memo->setPlainText(QString(1495, u'x'));
    // setPlainText() leaves the cursor at the start, where the typed letters would land in front
    // of the x row.
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, QStringLiteral("abcdefghij"));
    QCOMPARE(memo->toPlainText(), QString(1495, u'x') + QStringLiteral("abcde"));
    // Text the program writes is never cut.
    memo->setPlainText(QString(2000, u'y'));
    QCOMPARE(memo->toPlainText().size(), 2000);
    // The memo belongs to the shared window, so its text is put back for the tests that follow.
    memo->setPlainText(before);
}

void TestHelpPagesWindow::buttons_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("quantity help") << "Form10";
    QTest::newRow("concentration help") << "Form12";
}

// Runs the dialog and acts on it from inside its modal loop. The findings go into locals that are
// tested after the loop has ended, because a failed QVERIFY inside the lambda returns from the
// lambda alone.
void TestHelpPagesWindow::buttons()
{
    QFETCH(QString, window);
    MessageLog log;
    QWidget *help = Help(window);
    auto *pageControl = Control<QTabWidget>(help, QStringLiteral("PageControl1"));
    const int page = pageControl->currentIndex();
    QWidget *about = nullptr;
    bool aboutOverHelp = false;
    bool closed = false;
    QWidget *opened =
        OpenModal([help] { static_cast<QDialog *>(help)->exec(); },
                  [&](QWidget *shown) {
                      // The second dialog opens while the first is still running; box != shown
                      // rules out that the callback was handed the help window again.
                      about = OpenModal([shown] { Click(shown, QStringLiteral("Button42")); },
                                        [&](QWidget *box) { aboutOverHelp = box != shown; });
                      QVERIFY(shown->isVisible());
                      // Picks a page other than the present one: Form10 goes from 0 to 1, Form12
                      // from 2 round to 0.
                      pageControl->setCurrentIndex((page + 1) % 3);
                      Click(shown, QStringLiteral("Button45"));
                      // Read straight after the click, inside the callback, so the closing is the
                      // work of Quitter.
                      closed = !shown->isVisible();
                  });
    QCOMPARE(opened, help);
    QVERIFY(about);
    QCOMPARE(about->objectName(), QStringLiteral("Form5"));
    QVERIFY(aboutOverHelp);
    QVERIFY(closed);
    // Closing keeps the page shown last.
    QCOMPARE(pageControl->currentIndex(), (page + 1) % 3);
    pageControl->setCurrentIndex(page);
    QVERIFY(log.messages.isEmpty());
}

// Supplies main() and the application object that widgets need. The .moc include must follow
// because a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestHelpPagesWindow)
#include "test_helppageswindow.moc"
