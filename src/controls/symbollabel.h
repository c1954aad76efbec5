#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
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

// The behaviour of the symbol label: it owns its three fonts, measures, places and paints the
// runs, and takes no focus. Its own font() is the main font.
class SymbolLabelBase : public QFrame
{
    Q_OBJECT

public:
    explicit SymbolLabelBase(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    // The vertical placing of the line (top, centre, bottom).
    Qt::Alignment textLayout() const { return m_layout; }
    void setTextLayout(Qt::Alignment layout);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);
    bool transparent() const { return m_transparent; }
    void setTransparent(bool transparent);

    // The background colour: the parent's while parentColor() is on. Setting it turns
    // parentColor() off.
    QColor color() const;
    void setColor(const QColor &color);
    bool parentColor() const { return m_parentColor; }
    void setParentColor(bool parentColor);

    // The label keeps copies: a later change to the caller's font does not reach it.
    QFont smallFont() const { return m_smallFont; }
    void setSmallFont(const QFont &font);
    QFont strongFont() const { return m_strongFont; }
    void setStrongFont(const QFont &font);
    QFont symbolFont() const { return m_symbolFont; }
    void setSymbolFont(const QFont &font);

    // The text colours of the three fonts; an invalid colour means the window-text colour.
    QColor smallFontColor() const { return m_smallColor; }
    void setSmallFontColor(const QColor &color);
    QColor strongFontColor() const { return m_strongColor; }
    void setStrongFontColor(const QColor &color);
    QColor symbolFontColor() const { return m_symbolColor; }
    void setSymbolFontColor(const QColor &color);

    // The size a plain label takes for the whole caption in the main font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct ShownRun;
    QList<ShownRun> shownRuns() const;
    void drawRuns(QPainter &painter, const QList<ShownRun> &runs, const QRect &textRect,
                  const QColor &onlyColor) const;
    void fitToCaption();

    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    Qt::Alignment m_layout = Qt::AlignTop;
    bool m_autoSize = true;
    bool m_transparent = false;
    bool m_parentColor = true;
    QColor m_color;
    QFont m_smallFont;
    QFont m_strongFont;
    QFont m_symbolFont;
    QColor m_smallColor;
    QColor m_strongColor;
    QColor m_symbolColor;
};

// The symbol label as windows place it: the label's settings as Qt properties.
class SymbolLabel : public SymbolLabelBase
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(Qt::Alignment Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(Qt::Alignment Layout READ textLayout WRITE setTextLayout)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(bool ParentColor READ parentColor WRITE setParentColor)
    Q_PROPERTY(QFont SmallFont READ smallFont WRITE setSmallFont)
    Q_PROPERTY(QFont StrongFont READ strongFont WRITE setStrongFont)
    Q_PROPERTY(QFont SymbolFont READ symbolFont WRITE setSymbolFont)
    Q_PROPERTY(QColor SmallFontColor READ smallFontColor WRITE setSmallFontColor)
    Q_PROPERTY(QColor StrongFontColor READ strongFontColor WRITE setStrongFontColor)
    Q_PROPERTY(QColor SymbolFontColor READ symbolFontColor WRITE setSymbolFontColor)

public:
    explicit SymbolLabel(QWidget *parent = nullptr);
};
