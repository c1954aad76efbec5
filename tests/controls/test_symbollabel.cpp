/*
 * Tests the SymbolLabel widget through its properties, its size and the pixels it paints. The
 * painting tests mostly build a Stage, which puts a label with known colours and sharp fonts in a
 * host widget; shot() renders it to an image and InkBox finds where a given colour landed.
 * Positions are then compared with font metrics or with a second picture, so the checks do not
 * rest on one particular font's shapes. A test that changes the label must take a new shot, since
 * an image does not follow the widget.
 */
#include "controls/symbollabel.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <functional>

namespace {

// InkBox looks for exact matches, so these must differ from one another and from the red of strong
// runs. Highlight has the same value as Qt::green, which one test gives to the strong run of an
// enabled label.
const QColor Background(0, 0, 255);
const QColor Ink(0, 0, 0);
const QColor Highlight(0, 255, 0);
const QColor Shadow(128, 0, 128);

// The font is taken by value, so the caller's copy keeps its size and strategy. Without the fixed
// strategy, glyph edges would blend with the background and InkBox would miss them.
QFont Sharp(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::NoAntialias); // pixels of the pen's exact colour
    return font;
}

// A symbol label in a window of known colours, drawn without anti-aliasing.
struct Stage
{
    QWidget host;
    // Owned by host as its child, so it is destroyed with the host and must not be deleted
    // separately.
    SymbolLabel *label;

    explicit Stage(const QString &caption, QSize size = {300, 80})
    {
        QPalette colours = host.palette();
        colours.setColor(QPalette::Window, Background);
        colours.setColor(QPalette::WindowText, Ink);
        colours.setColor(QPalette::Light, Highlight);
        colours.setColor(QPalette::Dark, Shadow);
        host.setPalette(colours);
        // The host has to paint its own background, because the test of a transparent label
        // expects that colour to show through.
        host.setAutoFillBackground(true);
        host.resize(400, 200);
        label = new SymbolLabel(&host);
        // Switched off before the geometry is set; otherwise the later font and caption changes
        // would fit the label to its text and lose the requested size.
        label->setAutoSize(false);
        label->setGeometry(QRect(QPoint(20, 20), size));
        label->setFont(Sharp(label->font(), 24));
        // The small and strong fonts are separate properties, so sharpening the main font does not
        // reach them.
        label->setSmallFont(Sharp(label->smallFont(), 16));
        label->setStrongFont(Sharp(label->strongFont(), 24));
        label->setCaption(caption);
    }

    // grab() renders the label without showing a window. In RGB32 the pixels are opaque, so they
    // can be compared directly with QColor::rgb().
    QImage shot() const { return label->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The smallest rectangle holding every pixel of the colour, within the columns given.
QRect InkBox(const QImage &image, const QColor &colour, int fromX = 0, int toX = INT_MAX)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = std::max(fromX, 0); x < std::min(toX, image.width()); ++x)
            if (image.pixel(x, y) == colour.rgb())
                box |= QRect(x, y, 1, 1);
    return box;
}

int Width(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

class TestSymbolLabel : public QObject
{
    Q_OBJECT

private slots:
    void publishesPropertiesWithDefaults();
    void colourFollowsParentUntilSet();
    void keepsCopiesOfFonts();
    void readsCaptionToScreenReaders();
    void sizesToPlainCaption();
    void drawsRunsLeftToRightStrongInRed();
    void lowersBelowRaised();
    void drawsSymbolLettersAsGreek();
    void drawsSmallRunsLegibly_data();
    void drawsSmallRunsLegibly();
    void alignsLine_data();
    void alignsLine();
    void fillsUnlessTransparent();
    void looksEngravedWhenDisabled();
};

void TestSymbolLabel::publishesPropertiesWithDefaults()
{
    QWidget host;
    SymbolLabel label(&host);
    const struct
    {
        const char *name;
        QMetaType type;
        QVariant value;
    } expected[] = {
        {"Caption", QMetaType::fromType<QString>(), QString()},
        {"Alignment", QMetaType::fromType<Qt::Alignment>(),
         QVariant::fromValue(Qt::Alignment(Qt::AlignLeft))},
        {"Layout", QMetaType::fromType<Qt::Alignment>(),
         QVariant::fromValue(Qt::Alignment(Qt::AlignTop))},
        {"AutoSize", QMetaType::fromType<bool>(), true},
        {"Transparent", QMetaType::fromType<bool>(), false},
        {"Color", QMetaType::fromType<QColor>(), host.palette().color(QPalette::Window)},
        {"ParentColor", QMetaType::fromType<bool>(), true},
        {"SmallFont", QMetaType::fromType<QFont>(), {}},
        {"StrongFont", QMetaType::fromType<QFont>(), {}},
        {"SymbolFont", QMetaType::fromType<QFont>(), {}},
    };
    for (const auto &property : expected) {
        const QVariant value = label.property(property.name);
        // A name that is not a property gives an invalid variant, so this also catches a missing
        // or renamed property.
        QVERIFY2(value.metaType() == property.type, property.name);
        if (property.value.isValid())
            QVERIFY2(value == property.value, property.name);
    }

    const QFont small = label.property("SmallFont").value<QFont>();
    QCOMPARE(small.family(), QStringLiteral("Small Fonts"));
    QCOMPARE(small.pixelSize(), 8);
    QCOMPARE(label.property("StrongFont").value<QFont>().pixelSize(), 11);
    QCOMPARE(label.strongFontColor(), QColor(Qt::red));
    QCOMPARE(label.property("SymbolFont").value<QFont>().family(), QStringLiteral("Symbol"));
    QCOMPARE(label.focusPolicy(), Qt::NoFocus);

    // setProperty returns true only for a declared property that accepts the value; for an unknown
    // name it would store a dynamic property and return false.
    QVERIFY(label.setProperty("Caption", QStringLiteral("H$<2$O")));
    QCOMPARE(label.caption(), QStringLiteral("H$<2$O"));
    QVERIFY(label.setProperty("Alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignRight))));
    QCOMPARE(label.alignment(), Qt::AlignRight);
    QVERIFY(label.setProperty("Layout", QVariant::fromValue(Qt::Alignment(Qt::AlignBottom))));
    QCOMPARE(label.textLayout(), Qt::AlignBottom);
}

void TestSymbolLabel::colourFollowsParentUntilSet()
{
    QWidget host;
    SymbolLabel label(&host);
    QPalette colours = host.palette();
    colours.setColor(QPalette::Window, QColor(0, 128, 128));
    host.setPalette(colours);
    QCOMPARE(label.color(), QColor(0, 128, 128));

    // Setting a colour also ends the following of the parent, so the magenta given to the host
    // next must not arrive.
    label.setColor(Qt::yellow);
    QVERIFY(!label.parentColor());
    colours.setColor(QPalette::Window, Qt::magenta);
    host.setPalette(colours);
    QCOMPARE(label.color(), QColor(Qt::yellow));

    // Following again takes the parent's current colour at once, without waiting for another
    // palette change.
    label.setParentColor(true);
    QCOMPARE(label.color(), QColor(Qt::magenta));
    label.setParentColor(false);
    colours.setColor(QPalette::Window, Qt::cyan);
    host.setPalette(colours);
    QCOMPARE(label.color(), QColor(Qt::magenta)); // keeps what it last took
}

void TestSymbolLabel::keepsCopiesOfFonts()
{
    QWidget window;
    window.setFont(Sharp(window.font(), 13));
    SymbolLabel label(&window);
    // The label must keep the font as it is now, at 13 pixels; the window's later change to 30
    // must not reach it.
    label.setSmallFont(window.font());
    window.setFont(Sharp(window.font(), 30));
    QCOMPARE(label.smallFont().pixelSize(), 13);
    QCOMPARE(window.font().pixelSize(), 30);
}

void TestSymbolLabel::readsCaptionToScreenReaders()
{
    SymbolLabel label;
    label.setCaption(QStringLiteral("$mol.L$>-$>1"));
    QCOMPARE(label.accessibleName(), QStringLiteral("mol.L-1"));
    // The interface is asked as well as the widget, because it is what a screen reader queries for
    // the role and the name.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::StaticText);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("mol.L-1"));
}

void TestSymbolLabel::sizesToPlainCaption()
{
    QWidget host;
    SymbolLabel label(&host);
    label.setFont(Sharp(label.font(), 19));
    const QString caption = QStringLiteral("$mol.L$>-$>1");
    label.setCaption(caption);
    // The fitted size is that of the raw caption in the main font, with $ and > measured as
    // ordinary characters. It is thus neither the width of the drawn runs nor the line height with
    // its extra third.
    const auto plain = [&](const QString &text) {
        return QFontMetrics(label.font())
            .boundingRect(QRect(), Qt::TextSingleLine | Qt::TextExpandTabs, text)
            .size();
    };
    QCOMPARE(label.size(), plain(caption));

    // Changing the font alone must fit the label again, without a new caption.
    label.setFont(Sharp(label.font(), 30));
    QCOMPARE(label.size(), plain(caption));

    label.setCaption(QString());
    QVERIFY(label.height() > 0); // an empty caption keeps a line's height

    label.setAutoSize(false);
    label.resize(200, 50);
    label.setCaption(caption);
    QCOMPARE(label.size(), QSize(200, 50));

    // A right-aligned label keeps its right edge as it fits its caption.
    label.setAlignment(Qt::AlignRight);
    label.setAutoSize(true);
    // The label spans columns 0 to 199, as QRect::right() is left plus width minus one. Fitting
    // must therefore move the left edge and leave the right one in place.
    QCOMPARE(label.geometry().right(), 199);
    QCOMPARE(label.size(), plain(caption));
}

void TestSymbolLabel::drawsRunsLeftToRightStrongInRed()
{
    Stage plain(QStringLiteral("HH"));
    // Shows first that a caption without a strong run has no red pixel, so red found below can
    // only come from the strong run.
    QVERIFY(InkBox(plain.shot(), Qt::red).isNull());

    Stage stage(QStringLiteral("HH$!HH"));
    QImage image = stage.shot();
    const QRect black = InkBox(image, Ink);
    const QRect red = InkBox(image, Qt::red);
    QVERIFY(!black.isNull());
    QVERIFY(!red.isNull());
    QVERIFY2(black.right() < red.left(), "the strong run follows the main run");

    stage.label->setStrongFontColor(Qt::green);
    image = stage.shot();
    QVERIFY(InkBox(image, Qt::red).isNull());
    // The same box in the new colour shows that only the colour changed, not the place or the
    // shape.
    QCOMPARE(InkBox(image, Qt::green), red);
}

void TestSymbolLabel::lowersBelowRaised()
{
    Stage stage(QStringLiteral("M$>8$<8"));
    const QImage image = stage.shot();
    // The image is split into columns by the advance widths of the runs. This relies on the line
    // starting at the label's left edge, as it does with the default alignment.
    const int afterMain = Width(stage.label->font(), QStringLiteral("M"));
    const int afterRaised = afterMain + Width(stage.label->smallFont(), QStringLiteral("8"));
    const QRect main = InkBox(image, Ink, 0, afterMain);
    const QRect raised = InkBox(image, Ink, afterMain, afterRaised);
    const QRect lowered = InkBox(image, Ink, afterRaised);
    QVERIFY(!main.isNull() && !raised.isNull() && !lowered.isNull());
    QVERIFY2(raised.right() < lowered.left(), "runs stand left to right");
    QVERIFY2(lowered.top() > raised.top() + 3, "the lowered run stands lower");
    QVERIFY2(lowered.bottom() > main.bottom(), "the lowered run drops below the main run");
    // Ink tops are compared, not run boxes. Glyphs of different fonts leave different gaps above
    // their ink, hence the allowance of 3 pixels.
    QVERIFY2(raised.top() <= main.top() + 3, "raised runs share the main run's top");
}

void TestSymbolLabel::drawsSymbolLettersAsGreek()
{
    Stage symbol(QStringLiteral("~abD"));
    const QFont face = Sharp(symbol.label->symbolFont(), 24);
    // QFontInfo tells which family is really used, not the one requested. With a real Symbol face
    // the comparison with Unicode Greek letters would not hold.
    if (QFontInfo(face).family() == QStringLiteral("Symbol"))
        QSKIP("the Symbol face is installed and shows its own letters");
    symbol.label->setSymbolFont(face);
    // In the face standing in for Symbol where it has the Greek letters, else in the label's
    // own face: some faces called Symbol have none at their Unicode places.
    const QString letters = QStringLiteral("αβΔ");
    QFont greekFace = face;
    // One missing letter is enough to change the face for all three, so the reference picture is
    // drawn in a single family.
    for (const QChar c : letters)
        if (!QFontMetrics(face).inFont(c))
            greekFace.setFamily(symbol.label->font().family());
    Stage greek(letters);
    greek.label->setFont(greekFace);
    // Guards the comparison below, which two blank pictures would also pass.
    QVERIFY(!InkBox(greek.shot(), Ink).isNull());
    QCOMPARE(symbol.shot(), greek.shot());
}

void TestSymbolLabel::drawsSmallRunsLegibly_data()
{
    QTest::addColumn<QString>("run");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("minHeight");
    QTest::addColumn<int>("maxHeight");
    QTest::newRow("raised digit") << QStringLiteral(">1") << 1 << 6 << 99;
    QTest::newRow("lowered digit") << QStringLiteral("<2") << 1 << 6 << 99;
    // The upper limit of 2 tells a stroke from a box or a blurred block, which could also be three
    // pixels wide.
    QTest::newRow("raised minus") << QStringLiteral(">-") << 3 << 1 << 2;
}

// The small font as the label sets it (8 px) is drawn legibly: a digit of six pixels of ink at
// least, a minus sign a horizontal stroke of three pixels at least.
void TestSymbolLabel::drawsSmallRunsLegibly()
{
    QFETCH(QString, run);
    QFETCH(int, minWidth);
    QFETCH(int, minHeight);
    QFETCH(int, maxHeight);
    // No Stage here, as that would replace the small font by a sharp one of 16 pixels; this test
    // needs the label's own.
    SymbolLabel label;
    label.setColor(Qt::white);
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(colours);
    label.setAutoSize(false);
    label.setGeometry(0, 0, 60, 40);
    label.setCaption(run);
    const QImage image = label.grab().toImage();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    QVERIFY2(ink.width() >= minWidth && ink.height() >= minHeight && ink.height() <= maxHeight,
             qPrintable(QStringLiteral("%1x%2").arg(ink.width()).arg(ink.height())));
}

void TestSymbolLabel::alignsLine_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("layout");

    QTest::newRow("right") << int(Qt::AlignRight) << int(Qt::AlignTop);
    QTest::newRow("centre") << int(Qt::AlignHCenter) << int(Qt::AlignTop);
    QTest::newRow("bottom") << int(Qt::AlignLeft) << int(Qt::AlignBottom);
    QTest::newRow("centre both ways") << int(Qt::AlignHCenter) << int(Qt::AlignVCenter);
}

void TestSymbolLabel::alignsLine()
{
    QFETCH(int, alignment);
    QFETCH(int, layout);

    // The line of a 300 by 80 label is the top left line moved by whole pixels: right-aligned,
    // it ends at the right edge; centred, it is centred on the middle.
    Stage stage(QStringLiteral("HH"));
    const QRect atTopLeft = InkBox(stage.shot(), Ink);
    QVERIFY(!atTopLeft.isNull());
    const QSize run = QFontMetrics(stage.label->font())
                          .boundingRect(QRect(), Qt::TextSingleLine, QStringLiteral("HH"))
                          .size();
    // Matches the line height that the label uses, four thirds of the run in whole pixels. The
    // order matters: multiplying first turns 28 into 37, while 28 * (4 / 3) would stay 28.
    const QSize line(run.width(), run.height() * 4 / 3);
    // The figures 300 and 80 are the default size of a Stage and must change with it. A line of 40
    // by 16 would move 260 to the right when right-aligned, and 64 down at the bottom.
    const QPoint shift(alignment == Qt::AlignRight     ? 300 - line.width()
                       : alignment == Qt::AlignHCenter ? (300 - line.width()) / 2
                                                       : 0,
                       layout == Qt::AlignBottom    ? 80 - line.height()
                       : layout == Qt::AlignVCenter ? (80 - line.height()) / 2
                                                    : 0);

    stage.label->setAlignment(Qt::Alignment(alignment));
    stage.label->setTextLayout(Qt::Alignment(layout));
    QCOMPARE(InkBox(stage.shot(), Ink), atTopLeft.translated(shift));
}

void TestSymbolLabel::fillsUnlessTransparent()
{
    Stage stage(QStringLiteral("HH"));
    // The label's colour must differ from the host's, or a filled and a transparent label would
    // look the same.
    stage.label->setColor(Qt::yellow);
    const auto corner = [&] {
        const QRect place = stage.label->geometry();
        // Grabbed from the host, so that its background is in the picture where the label paints
        // none. The point near the bottom right corner lies away from the text at the top left.
        return stage.host.grab(place).toImage().pixelColor(place.width() - 2, place.height() - 2);
    };
    QCOMPARE(corner(), QColor(Qt::yellow));
    stage.label->setTransparent(true);
    QCOMPARE(corner(), Background);
}

void TestSymbolLabel::looksEngravedWhenDisabled()
{
    Stage stage(QStringLiteral("HH$!HH"));
    stage.label->setEnabled(false);
    const QImage image = stage.shot();
    QVERIFY(InkBox(image, Ink).isNull());
    QVERIFY(InkBox(image, Qt::red).isNull());
    const QRect shadow = InkBox(image, Shadow);
    const QRect highlight = InkBox(image, Highlight);
    QVERIFY(!shadow.isNull() && !highlight.isNull());
    // The highlight is the same text moved by one pixel right and down. Its last row and column
    // lie outside the shadow's box, so the shadow cannot cover them and the corner can be compared
    // exactly.
    QCOMPARE(highlight.bottomRight(), shadow.bottomRight() + QPoint(1, 1));
    // At the left and top, shadow pixels may hide some of the highlight, so only the direction of
    // the shift is checked there.
    QVERIFY(highlight.left() > shadow.left() && highlight.top() > shadow.top());

    stage.label->setEnabled(true);
    QVERIFY(InkBox(stage.shot(), Shadow).isNull());
}

// Widgets, palettes and fonts need a full QApplication, which this main creates.
QTEST_MAIN(TestSymbolLabel)
#include "test_symbollabel.moc"
