/*
 * Turns a marked-up caption into runs of text and computes where each one goes, from sizes the
 * caller has measured with its own fonts. The caller cuts the caption, measures the runs, combines
 * their extents into a line, places that line in the client area, then asks for one box per run.
 * Runs and extents are matched by index, so both lists must keep the same order.
 */
#include "controls/symbolcaption.h"

namespace SymbolCaption {

namespace {

RunKind KindOf(QChar first)
{
    switch (first.unicode()) {
    case u'!':
        return RunKind::Strong;
    case u'>':
        return RunKind::Raised;
    case u'<':
        return RunKind::Lowered;
    case u'~':
        return RunKind::Symbol;
    default:
        return RunKind::Main;
    }
}

// A rectangle from its four edges, right and bottom excluded.
QRect FromEdges(int left, int top, int right, int bottom)
{
    // QRect's own right() and bottom() are one less than the edges used here: edges 0 and 10 give
    // right() 9.
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

QList<Run> CutIntoRuns(const QString &caption)
{
    QList<Run> runs;
    // "$mol.L$>-$>1" splits into an empty piece, "mol.L", ">-" and ">1"; the empty one is skipped,
    // which also makes front() valid below.
    for (const QStringView piece : QStringView(caption).split(u'$')) {
        if (piece.isEmpty())
            continue;
        const RunKind kind = KindOf(piece.front());
        const QStringView text = kind == RunKind::Main ? piece : piece.sliced(1);
        if (!text.isEmpty())
            runs.append({text.toString(), kind});
    }
    return runs;
}

QString ReadableText(const QString &caption)
{
    QString text;
    for (const Run &run : CutIntoRuns(caption))
        text += run.kind == RunKind::Symbol ? SymbolFaceLetters(run.text) : run.text;
    return text;
}

QString SymbolFaceLetters(const QString &text)
{
    // Indexed by the letter's distance from "a" or "A": "d" is at 3, giving δ. Both strings need
    // exactly 26 entries in this order.
    static const QString lower = QStringLiteral("αβχδεφγηιϕκλμνοπθρστυϖωξψζ");
    static const QString upper = QStringLiteral("ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ");
    QString letters = text;
    for (QChar &c : letters) {
        if (c >= u'a' && c <= u'z')
            c = lower.at(c.unicode() - u'a');
        else if (c >= u'A' && c <= u'Z')
            c = upper.at(c.unicode() - u'A');
    }
    return letters;
}

QSize LineExtent(const QList<QSize> &runExtents)
{
    int width = 0;
    int height = 0;
    for (const QSize extent : runExtents) {
        width += extent.width();
        // Multiplied before the integer division: a run 10 high gives 40 / 3 = 13.
        height = std::max(height, extent.height() * 4 / 3);
    }
    return {width, height};
}

QRect PlaceText(const QRect &client, QSize lineExtent, Qt::Alignment alignment,
                Qt::Alignment layout)
{
    const int l = client.left();
    const int t = client.top();
    const int r = client.left() + client.width();
    const int b = client.top() + client.height();
    const int w = lineExtent.width();
    const int h = lineExtent.height();

    int left = l;
    int right = l + w;
    if (alignment & Qt::AlignRight) {
        left = r - w;
        right = r;
    } else if (alignment & Qt::AlignHCenter) {
        // A line wider than the client can lose a pixel here: 15 in a client from 0 to 10 gives -5
        // / 2 = -2 and 25 / 2 = 12, so 14 wide.
        left = (l + r - w) / 2;
        right = (l + r + w) / 2;
    }
    int top = t;
    int bottom = t + h;
    if (layout & Qt::AlignBottom) {
        top = b - h;
        bottom = b;
    } else if (layout & Qt::AlignVCenter) {
        top = (t + b - h) / 2;
        bottom = (t + b + h) / 2;
    }
    return FromEdges(left, top, right, bottom);
}

QList<QRect> RunBoxes(const QList<Run> &runs, const QList<QSize> &runExtents, const QRect &textRect)
{
    QList<QRect> boxes;
    const int right = textRect.left() + textRect.width();
    const int bottom = textRect.top() + textRect.height();
    int left = textRect.left();
    // Stops at the shorter list, so a run without an extent gets no box.
    for (qsizetype i = 0; i < runs.size() && i < runExtents.size(); ++i) {
        const QSize extent = runExtents.at(i);
        // In a line from 0 to 16, a lowered run 9 high starts at 7.
        const int top =
            runs.at(i).kind == RunKind::Lowered ? bottom - extent.height() : textRect.top();
        boxes.append(FromEdges(left, top, right, bottom));
        left += extent.width();
    }
    return boxes;
}

} // namespace SymbolCaption
