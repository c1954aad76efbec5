#include "guitest.h"

#include "app/windowregistry.h"
#include "solutions/dilutionwindow.h"
#include "solutions/solidsolutewindow.h"

#include <QDialog>
#include <QImage>

using namespace TestSupport;

namespace {

// The pixels of this part where the two pictures differ.
int DifferentPixels(const QImage &a, const QImage &b, QRect part)
{
    int different = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++different;
    return different;
}

} // namespace

// An enlarged help box hides what lies beneath it: every group box paints its background.
class TestHelpViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingShowsThrough_data();
    void nothingShowsThrough();
};

void TestHelpViews::initTestCase()
{
    StartProgram();
}

void TestHelpViews::nothingShowsThrough_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("helpBox");
    QTest::addColumn<QString>("showHelp");
    QTest::addColumn<QString>("hideHelp");

    // Beneath the gap between the two help buttons lie the reset button (solid solute) and a
    // title (dilution).
    QTest::newRow("solid solute") << "Form2"
                                  << "baide"
                                  << "Button3"
                                  << "Button2";
    QTest::newRow("dilution") << "Form3"
                              << "aide"
                              << "Button71"
                              << "Button72";
}

void TestHelpViews::nothingShowsThrough()
{
    QFETCH(QString, window);
    QFETCH(QString, helpBox);
    QFETCH(QString, showHelp);
    QFETCH(QString, hideHelp);

    auto *form = static_cast<QDialog *>(TopLevel(window));
    QVERIFY(form);
    OpenModal([form] { form->exec(); },
              [&](QWidget *shown) {
                  Click(shown, showHelp);
                  QWidget *box = Control(shown, helpBox);
                  QCOMPARE(box->pos(), QPoint(0, 0));
                  const QRect left = Control(shown, showHelp)->geometry();
                  const QRect right = Control(shown, hideHelp)->geometry();
                  const QRect gap(QPoint(left.right() + 1, left.top()),
                                  QPoint(right.left() - 1, left.bottom()));
                  QVERIFY(gap.width() > 20);
                  // The window as shown, against the help box drawn on its own.
                  const QImage seen = shown->grab().toImage();
                  const QImage alone = box->grab().toImage();
                  QCOMPARE(DifferentPixels(seen, alone, gap), 0);
                  Click(shown, hideHelp);
              });
}

QTEST_MAIN(TestHelpViews)
#include "test_helpviews.moc"
