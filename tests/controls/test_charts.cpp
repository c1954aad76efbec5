/*
 * Checks the numbers and texts behind the charts, then the painting itself. NiceTicks, TickText
 * and ShareText are tested as plain functions from tables of inputs and expected results. The
 * budget chart is painted on an image whose pixels are counted, while the calibration chart and
 * the histogram are only required to paint extreme ranges without a Qt warning. The tests share no
 * state and need none of the program's windows.
 */
#include "controls/axisticks.h"
#include "controls/budgetchart.h"
#include "controls/calibrationchart.h"
#include "controls/histogramchart.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <QtMath>

#include <cmath>
#include <limits>

// The scales and the figures the charts write, and a budget drawn on a page as on the screen.
class TestCharts : public QObject
{
    Q_OBJECT

private slots:
    void niceTicks_data();
    void niceTicks();
    void tickText_data();
    void tickText();
    void shareText_data();
    void shareText();
    void budgetBarsAreAsLongAsTheirShares();
    void everyFiniteRangeDraws_data();
    void everyFiniteRangeDraws();
};

void TestCharts::niceTicks_data()
{
    // "most" is an upper limit on the number of ticks, not a target: the step is the finest round
    // one that stays within it.
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("most");
    QTest::addColumn<QList<double>>("ticks");
    // The range is 0.0096 wide. A step of 0.002 gives five ticks inside it; a step of 0.001 would
    // give nine, more than the six allowed.
    QTest::newRow("around 0,1") << 0.0952 << 0.1048 << 6
                                << QList<double>{0.096, 0.098, 0.1, 0.102, 0.104};
    QTest::newRow("whole numbers") << 0.0 << 10.0 << 6 << QList<double>{0, 2, 4, 6, 8, 10};
    QTest::newRow("steps of five") << 3.0 << 27.0 << 6 << QList<double>{5, 10, 15, 20, 25};
    QTest::newRow("across zero") << -1.0 << 1.0 << 5 << QList<double>{-1, -0.5, 0, 0.5, 1};
    // Ends in the wrong order give the same ticks as in the right one, still ascending.
    QTest::newRow("reversed") << 10.0 << 0.0 << 6 << QList<double>{0, 2, 4, 6, 8, 10};
    QTest::newRow("one value") << 2.0 << 2.0 << 6 << QList<double>{2};
    QTest::newRow("not a number") << qQNaN() << 1.0 << 6 << QList<double>{};
    // A step finer than the values' ulps, or wider than the largest double: the middle alone.
    QTest::newRow("a few ulps far from zero")
        << 0.123456789 << std::nextafter(std::nextafter(0.123456789, 1.0), 1.0) << 6
        << QList<double>{std::nextafter(0.123456789, 1.0)};
    // The width, 3e308, is more than a double can hold, yet the ticks themselves can be written;
    // subtracting the ends directly would give infinity.
    QTest::newRow("±1e308, three ticks")
        << -1.5e308 << 1.5e308 << 5 << QList<double>{-1e308, 0, 1e308};
    QTest::newRow("the largest doubles, two at most")
        << -std::numeric_limits<double>::max() << std::numeric_limits<double>::max() << 2
        << QList<double>{0};
}

void TestCharts::niceTicks()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, most);
    QFETCH(QList<double>, ticks);
    const QList<double> found = NiceTicks(low, high, most);
    // The sizes are compared first, since a failure here returns before the loop can index past
    // the end of the shorter list.
    QCOMPARE(found.size(), ticks.size());
    // The tolerance is absolute up to 1 and relative above it, so that ticks of 0 and of 1e308 can
    // go through the same test.
    for (qsizetype i = 0; i < ticks.size(); ++i)
        QVERIFY2(qAbs(found[i] - ticks[i]) <= 1e-12 * qMax(1.0, qAbs(ticks[i])),
                 qPrintable(QString::number(found[i], 'g', 17)));
}

void TestCharts::tickText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("text");
    // The step alone sets the number of decimals: three for 0,002, four for 0,0005, none for 5.
    // The labels of one axis thus line up.
    QTest::newRow("step 0,002") << 0.098 << 0.002 << "0,098";
    QTest::newRow("step 0,0005") << 0.0995 << 0.0005 << "0,0995";
    QTest::newRow("whole") << 20.0 << 5.0 << "20";
    // A tick meant to be zero can come out of the arithmetic as a tiny negative number; it must
    // not be written as "-0,0".
    QTest::newRow("zero, no sign") << -1e-18 << 0.5 << "0,0";
}

void TestCharts::tickText()
{
    QFETCH(double, value);
    QFETCH(double, step);
    QTEST(TickText(value, step), "text");
}

void TestCharts::shareText_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<QString>("text");
    // A share is a fraction of one, written as a percentage with one decimal even when it is
    // whole, and held at 100 % when it is above one.
    QTest::newRow("most") << 0.765 << "76,5 %";
    QTest::newRow("all") << 1.0 << "100,0 %";
    QTest::newRow("above one") << 1.2 << "100,0 %";
    QTest::newRow("nothing") << 0.0 << "0,0 %";
}

void TestCharts::shareText()
{
    QFETCH(double, share);
    QTEST(ShareText(share), "text");
}

namespace {

// The coloured pixels of a row of the image: how many, and the colour of the first.
std::pair<int, QColor> ColouredRun(const QImage &image, int y)
{
    int run = 0;
    QColor first;
    for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        // White, black and grey have a saturation of 0, so the background and dark text do not
        // count, nor do the pale pixels at a smoothed edge. All the coloured pixels of the row are
        // added up, whether or not they touch.
        if (pixel.saturation() > 128) {
            if (run++ == 0)
                first = pixel;
        }
    }
    return {run, first};
}

} // namespace

// Drawn on an image as on a page: each bar is as long as its share, the largest in its own
// colour.
void TestCharts::budgetBarsAreAsLongAsTheirShares()
{
    QFont font;
    // A size in pixels keeps the layout independent of the screen's resolution.
    font.setPixelSize(20);
    const QList<BudgetBar> bars = {{QStringLiteral("a"), QStringLiteral("figures"), 0.75},
                                   {QStringLiteral("b"), QStringLiteral("figures"), 0.25}};
    QImage image(800, qCeil(BudgetChartHeight(font, bars.size())), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    PaintBudgetChart(painter, image.rect(), bars);
    // The painter has to let go of the image before its pixels are read.
    painter.end();
    const QFontMetricsF metrics(font);
    // 0.5 and 2.9 font heights are rows that cut through the first and the second bar. They follow
    // the layout of PaintBudgetChart and must change with it.
    const auto [first, firstColour] = ColouredRun(image, qRound(metrics.height() * 0.5));
    const auto [second, secondColour] = ColouredRun(image, qRound(metrics.height() * 2.9));
    // Without this, two bars that were not drawn at all would pass the next check, as 0 = 3 × 0.
    QVERIFY(second > 0);
    // 0.75 is three times 0.25. One pixel of rounding in the short bar counts three times here,
    // hence the margin of three.
    QVERIFY2(qAbs(first - 3 * second) <= 3,
             qPrintable(QStringLiteral("%1 and %2 pixels").arg(first).arg(second)));
    QVERIFY(firstColour != secondColour);
}

void TestCharts::everyFiniteRangeDraws_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    const double largest = std::numeric_limits<double>::max();
    QTest::newRow("a few ulps far from zero") << 0.123456789 << std::nextafter(0.123456789, 1.0);
    // The narrowest range there is: half of the smallest double rounds to 0, so the middle falls
    // on the lower end.
    QTest::newRow("a few ulps at zero") << 0.0 << std::numeric_limits<double>::denorm_min();
    QTest::newRow("±1e308") << -1e308 << 1e308;
    QTest::newRow("the largest doubles") << -largest << largest;
    QTest::newRow("one value") << 2.0 << 2.0;
}

// The calibration chart and the histogram draw any finite range, however narrow or wide, at
// places that are numbers: Qt warns of none.
void TestCharts::everyFiniteRangeDraws()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // Halved before adding, so that the sum of two finite ends cannot overflow.
    const double middle = low / 2 + high / 2;
    CalibrationPlot plot;
    plot.points = {{low, low}, {middle, middle}, {high, high}};
    plot.intercept = middle;
    plot.slope = 0;
    plot.residuals = {low, 0, high};
    plot.sampleReading = high;
    plot.sampleConcentration = middle;
    plot.sampleUncertainty = high;
    QImage image(600, 400, QImage::Format_RGB32);
    {
        // The inner block ends this painter before the histogram is rendered on the same image,
        // which can have one painter at a time.
        QPainter painter(&image);
        PaintCalibrationChart(painter, image.rect(), plot);
    }
    HistogramChart histogram;
    histogram.resize(600, 300);
    histogram.setHistogram({1, 3, 2}, low, high,
                           {{low, QStringLiteral("C − u"), false},
                            {middle, QStringLiteral("C"), true},
                            {high, QStringLiteral("C + u"), false}});
    histogram.render(&image);
    for (const double tick : NiceTicks(low, high, 6))
        QVERIFY(std::isfinite(tick));
}

QTEST_MAIN(TestCharts)
#include "test_charts.moc"
