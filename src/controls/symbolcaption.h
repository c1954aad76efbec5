#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// The symbol label writes units and formulas such as mol.L⁻¹ or H₂O from a one-line caption.
// "$" cuts the caption into runs; the first character of a run may pick its font and is then
// not drawn: "!" the strong font, ">" the small font raised to the top of the line, "<" the
// small font lowered to its bottom, "~" the symbol font. Any other run is drawn whole in the
// label's own font. "$mol.L$>-$>1" reads as mol.L with a raised -1.
namespace SymbolCaption {

enum class RunKind
{
    Main,
    Strong,
    Raised,
    Lowered,
    Symbol
};

struct Run
{
    QString text;
    RunKind kind = RunKind::Main;

    friend bool operator==(const Run &, const Run &) = default;
};

// The runs that draw something, in order. Empty runs and runs made of a code character alone
// are left out: they draw nothing and leave the runs around them as they are.
QList<Run> CutIntoRuns(const QString &caption);

// What the caption reads as: its runs one after another, without the markup, symbol runs as
// the Greek letters the Symbol face shows ("$mol.L$>-$>1" reads "mol.L-1").
QString ReadableText(const QString &caption);

// The Greek letters that the Symbol face shows for Latin letters (a as α, D as Δ); every
// other character stays as it is.
QString SymbolFaceLetters(const QString &text);

// The size of the caption's line from the extents of its runs: the widths added up, and the
// tallest run's height with a third more below it, into which lowered runs drop.
QSize LineExtent(const QList<QSize> &runExtents);

// Where the line of the given extent stands in the client rectangle. alignment is
// Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter; layout Qt::AlignTop, Qt::AlignVCenter or
// Qt::AlignBottom. Centred edges are computed each on its own, truncating toward zero.
QRect PlaceText(const QRect &client, QSize lineExtent, Qt::Alignment alignment,
                Qt::Alignment layout);

// The rectangle each run is drawn into, its text at the top left: every run starts where the
// previous one ended and reaches to the line's right edge; a lowered run's rectangle starts
// its own height above the line's bottom, the others start at the line's top.
QList<QRect> RunBoxes(const QList<Run> &runs, const QList<QSize> &runExtents,
                      const QRect &textRect);

} // namespace SymbolCaption
