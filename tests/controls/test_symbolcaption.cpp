/*
 * Checks the SymbolCaption functions without drawing anything: cutting a marked-up caption into
 * runs, reading it as plain text, turning Latin letters into Greek, and the integer geometry of a
 * line. The table-driven tests take their rows from the slot of the same name ending in _data. The
 * last two tests chain the steps: the runs from CutIntoRuns, one extent per run and the rectangle
 * from PlaceText together feed RunBoxes. Extents are literal numbers, so no font is involved and
 * the results do not depend on the machine.
 */
#include "controls/symbolcaption.h"

#include <QTest>

using SymbolCaption::Run;
using SymbolCaption::RunKind;

namespace {

// "main:H | lowered:2 | main:O": the runs as a line a failure message can show.
QString Describe(const QList<Run> &runs)
{
    // An empty list gives an empty string, while a run without text would still show its kind, as
    // in "main:". The rows that expect "" therefore demand that there is no run at all.
    QStringList parts;
    for (const Run &run : runs) {
        QString kind;
        switch (run.kind) {
        case RunKind::Main:
            kind = QStringLiteral("main");
            break;
        case RunKind::Strong:
            kind = QStringLiteral("strong");
            break;
        case RunKind::Raised:
            kind = QStringLiteral("raised");
            break;
        case RunKind::Lowered:
            kind = QStringLiteral("lowered");
            break;
        case RunKind::Symbol:
            kind = QStringLiteral("symbol");
            break;
        }
        parts << kind + u':' + run.text;
    }
    return parts.join(QStringLiteral(" | "));
}

} // namespace

// Qt Test calls a slot once per row of its _data partner, so the columns added there must agree in
// name and type with the QFETCH lines of the test.
class TestSymbolCaption : public QObject
{
    Q_OBJECT

private slots:
    void cutsCaptionIntoRuns_data();
    void cutsCaptionIntoRuns();
    void readsCaptionWithoutMarkup_data();
    void readsCaptionWithoutMarkup();
    void mapsLatinLettersToSymbolGreek_data();
    void mapsLatinLettersToSymbolGreek();
    void measuresLine_data();
    void measuresLine();
    void placesLine_data();
    void placesLine();
    void stacksRunsLeftToRight();
    void startsRunsFromPlacedLine();
};

void TestSymbolCaption::cutsCaptionIntoRuns_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("runs");

    // The leading $ ends an empty piece, which gives no run. The two raised pieces are not merged
    // although their kind is the same, so this caption needs three extents, not two.
    QTest::newRow("unit, leading $ skipped") << "$mol.L$>-$>1"
                                             << "main:mol.L | raised:- | raised:1";
    QTest::newRow("formula with lowered index") << "H$<2$O"
                                                << "main:H | lowered:2 | main:O";
    QTest::newRow("no $ is one run") << "abc"
                                     << "main:abc";
    QTest::newRow("strong without $") << "!abc"
                                      << "strong:abc";
    QTest::newRow("raised without $") << ">abc"
                                      << "raised:abc";
    QTest::newRow("lowered without $") << "<abc"
                                       << "lowered:abc";
    QTest::newRow("symbol without $") << "~abc"
                                      << "symbol:abc";
    QTest::newRow("two $") << "$$"
                           << "";
    QTest::newRow("one $") << "$"
                           << "";
    QTest::newRow("empty") << ""
                           << "";
    // The middle piece is just ">": once the code character is taken off nothing is left, so no
    // raised run appears, and b is a main run again.
    QTest::newRow("code character alone") << "a$>$b"
                                          << "main:a | main:b";
    QTest::newRow("$ never drawn") << "a$b"
                                   << "main:a | main:b";
    QTest::newRow("trailing $") << "ab$"
                                << "main:ab";
    QTest::newRow("font not carried over") << "!a$b"
                                           << "strong:a | main:b";
    // Only one code character is taken from the front of a piece: "!!z" is a strong run whose text
    // is "!z", while the ! in "a!b" and the > in "x>y" stay as text.
    QTest::newRow("code only as first character") << "a!b$x>y$!!z"
                                                  << "main:a!b | main:x>y | strong:!z";
    QTest::newRow("ampersand ordinary") << "a&b"
                                        << "main:a&b";
    QTest::newRow("blanks kept") << " a $> b"
                                 << "main: a  | raised: b";
}

void TestSymbolCaption::cutsCaptionIntoRuns()
{
    QFETCH(QString, caption);
    QFETCH(QString, runs);
    QCOMPARE(Describe(SymbolCaption::CutIntoRuns(caption)), runs);
}

void TestSymbolCaption::readsCaptionWithoutMarkup_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("readable");

    QTest::newRow("unit") << "$mol.L$>-$>1"
                          << "mol.L-1";
    QTest::newRow("formula") << "H$<2$O"
                             << "H2O";
    QTest::newRow("strong") << "!abc"
                            << "abc";
    // Only the symbol run is translated: D becomes Δ, while t stands in a main run and stays
    // Latin.
    QTest::newRow("symbol shows Greek") << "~D$t"
                                        << "Δt";
    QTest::newRow("only markup") << "$>$"
                                 << "";
}

void TestSymbolCaption::readsCaptionWithoutMarkup()
{
    QFETCH(QString, caption);
    QFETCH(QString, readable);
    QCOMPARE(SymbolCaption::ReadableText(caption), readable);
}

void TestSymbolCaption::mapsLatinLettersToSymbolGreek_data()
{
    QTest::addColumn<QString>("latin");
    QTest::addColumn<QString>("greek");

    // The order follows the letters of the Symbol face, not the Greek alphabet: c gives χ, q gives
    // θ, and j and v give the variant forms ϕ and ϖ. The capitals differ there, with J giving ϑ
    // and V giving ς.
    QTest::newRow("small letters")
        << "abcdefghijklmnopqrstuvwxyz" << QStringLiteral("αβχδεφγηιϕκλμνοπθρστυϖωξψζ");
    QTest::newRow("capitals") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                              << QStringLiteral("ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ");
    // Digits, blanks, signs and the accented é pass through unchanged; only p and r are replaced.
    QTest::newRow("other characters kept") << "1 + p.r2 = é" << QStringLiteral("1 + π.ρ2 = é");
}

void TestSymbolCaption::mapsLatinLettersToSymbolGreek()
{
    QFETCH(QString, latin);
    QFETCH(QString, greek);
    QCOMPARE(SymbolCaption::SymbolFaceLetters(latin), greek);
}

void TestSymbolCaption::measuresLine_data()
{
    QTest::addColumn<QList<QSize>>("runs");
    QTest::addColumn<QSize>("line");

    // Without runs the extent is 0 by 0, which differs from a default QSize, whose sides are -1.
    QTest::newRow("no run") << QList<QSize>{} << QSize(0, 0);
    QTest::newRow("one run, a third more height") << QList<QSize>{{10, 12}} << QSize(10, 16);
    // The line is four thirds of the tallest run, in whole pixels: 13 * 4 / 3 is 17.33 and gives
    // 17, and the 14 of the next row is 18.67 and gives 18, so the result is cut off, not rounded.
    QTest::newRow("height 13 truncates") << QList<QSize>{{7, 13}} << QSize(7, 17);
    QTest::newRow("height 14 truncates") << QList<QSize>{{7, 14}} << QSize(7, 18);
    QTest::newRow("widths add, tallest wins")
        << QList<QSize>{{30, 12}, {5, 8}, {5, 8}} << QSize(40, 16);
    // The widths give 5 + 20 + 6 = 31. The tallest run is the second one, and 19 * 4 / 3 cuts off
    // to 25.
    QTest::newRow("tallest anywhere") << QList<QSize>{{5, 8}, {20, 19}, {6, 11}} << QSize(31, 25);
}

void TestSymbolCaption::measuresLine()
{
    QFETCH(QList<QSize>, runs);
    QFETCH(QSize, line);
    QCOMPARE(SymbolCaption::LineExtent(runs), line);
}

void TestSymbolCaption::placesLine_data()
{
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QSize>("line");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QRect>("placed");

    const QRect client(0, 0, 100, 30);
    const QSize line(40, 16);
    QTest::newRow("left top") << client << line << int(Qt::AlignLeft) << int(Qt::AlignTop)
                              << QRect(0, 0, 40, 16);
    QTest::newRow("right ends at right edge")
        << client << line << int(Qt::AlignRight) << int(Qt::AlignTop) << QRect(60, 0, 40, 16);
    QTest::newRow("centre") << client << line << int(Qt::AlignHCenter) << int(Qt::AlignTop)
                            << QRect(30, 0, 40, 16);
    // Here (101 - 40) / 2 is 30.5 and the left edge becomes 30.
    QTest::newRow("centre, odd sum")
        << QRect(0, 0, 101, 30) << QSize(40, 16) << int(Qt::AlignHCenter) << int(Qt::AlignTop)
        << QRect(30, 0, 40, 16);
    // Both edges are halved separately: the left is (10 - 15) / 2 = -2, the right (10 + 15) / 2 =
    // 12. The placed width is therefore 14, one less than the line's 15. Rounding down instead
    // would put the left edge at -3.
    QTest::newRow("centre wider than label truncates toward zero")
        << QRect(0, 0, 10, 30) << QSize(15, 16) << int(Qt::AlignHCenter) << int(Qt::AlignTop)
        << QRect(-2, 0, 14, 16);
    QTest::newRow("vertical centre")
        << client << line << int(Qt::AlignLeft) << int(Qt::AlignVCenter) << QRect(0, 7, 40, 16);
    // The same halving applies vertically: the top is (10 - 15) / 2 = -2 and the bottom (10 + 15)
    // / 2 = 12, which leaves a height of 14.
    QTest::newRow("vertical centre taller than label")
        << QRect(0, 0, 100, 10) << QSize(40, 15) << int(Qt::AlignLeft) << int(Qt::AlignVCenter)
        << QRect(0, -2, 40, 14);
    QTest::newRow("bottom") << client << line << int(Qt::AlignLeft) << int(Qt::AlignBottom)
                            << QRect(0, 14, 40, 16);
    // The client's own origin counts: 5 + 100 - 40 = 65 across and 3 + 30 - 16 = 17 down.
    QTest::newRow("right bottom, offset client")
        << QRect(5, 3, 100, 30) << line << int(Qt::AlignRight) << int(Qt::AlignBottom)
        << QRect(65, 17, 40, 16);
    // A line too wide for the client keeps its full width of 40; placing neither clips nor shrinks
    // it.
    QTest::newRow("wider than label, left") << QRect(0, 0, 10, 10) << line << int(Qt::AlignLeft)
                                            << int(Qt::AlignTop) << QRect(0, 0, 40, 16);
}

void TestSymbolCaption::placesLine()
{
    QFETCH(QRect, client);
    QFETCH(QSize, line);
    QFETCH(int, alignment);
    QFETCH(int, layout);
    QFETCH(QRect, placed);
    // The table carries the flags as int, so they are turned back into Qt::Alignment here.
    QCOMPARE(
        SymbolCaption::PlaceText(client, line, Qt::Alignment(alignment), Qt::Alignment(layout)),
        placed);
}

void TestSymbolCaption::stacksRunsLeftToRight()
{
    // H and O at the top of the line, the lowered 2 with its bottom on the line's bottom,
    // a third of the tallest run's height below it.
    const QList<Run> runs = SymbolCaption::CutIntoRuns(QStringLiteral("H$<2$O"));
    // One extent per run, in the order of the runs. The widths add to 28, and the tallest, 15,
    // gives a line height of 20.
    const QList<QSize> extents = {{12, 15}, {5, 9}, {11, 15}};
    const QSize line = SymbolCaption::LineExtent(extents);
    QCOMPARE(line, QSize(28, 20));
    const QRect textRect =
        SymbolCaption::PlaceText(QRect(0, 0, 50, 24), line, Qt::AlignLeft, Qt::AlignTop);
    const QList<QRect> boxes = SymbolCaption::RunBoxes(runs, extents, textRect);
    // A box starts where the run before it ends but reaches to the right edge of the line, so its
    // width is what remains: 28, then 28 - 12 = 16, then 16 - 5 = 11. The lowered box starts at 20
    // - 9 = 11 and is as tall as its run; the others take the full line height.
    QCOMPARE(boxes,
             (QList<QRect>{QRect(0, 0, 28, 20), QRect(12, 11, 16, 9), QRect(17, 0, 11, 20)}));
}

void TestSymbolCaption::startsRunsFromPlacedLine()
{
    // Right-aligned: the last run ends at the label's right edge; raised runs share the top.
    const QList<Run> runs = SymbolCaption::CutIntoRuns(QStringLiteral("$mol.L$>-$>1"));
    const QList<QSize> extents = {{40, 15}, {3, 9}, {5, 9}};
    // The line is 48 by 20, so it starts at 100 - 48 = 52 across and 30 - 20 = 10 down.
    const QRect textRect = SymbolCaption::PlaceText(
        QRect(0, 0, 100, 30), SymbolCaption::LineExtent(extents), Qt::AlignRight, Qt::AlignBottom);
    QCOMPARE(textRect, QRect(52, 10, 48, 20));
    const QList<QRect> boxes = SymbolCaption::RunBoxes(runs, extents, textRect);
    QCOMPARE(boxes,
             (QList<QRect>{QRect(52, 10, 48, 20), QRect(92, 10, 8, 20), QRect(95, 10, 5, 20)}));
    // The last box begins at 95 and its run is 5 wide, which ends exactly at the client's width.
    QCOMPARE(boxes.last().left() + extents.last().width(), 100);
}

// QRect, QSize and the strings belong to Qt Core, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(TestSymbolCaption)
#include "test_symbolcaption.moc"
