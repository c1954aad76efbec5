#include "controls/symbollabel.h"

#include "runtime/zoom.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

using SymbolCaption::RunKind;

namespace {

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs;

// The extent of a text drawn on one line, tabs expanded and "&" an ordinary character.
QSize TextExtent(const QFont &font, const QPaintDevice *device, const QString &text)
{
    return QFontMetrics(font, device).boundingRect(QRect(), TextFlags, text).size();
}

// A font with every attribute its own, so that drawing on the label takes nothing from the
// label's font.
QFont OwnedFont(const QFont &font)
{
    QFont copy = font;
    copy.setResolveMask(QFont::AllPropertiesResolved);
    return copy;
}

QFont DefaultFont(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return OwnedFont(font);
}

// Where the Symbol face is missing, another face would show Latin letters: give it the Greek
// letters that the Symbol face shows for them.
bool ShowsSymbolLettersItself(const QFont &font)
{
    const QString symbol = QStringLiteral("Symbol");
    return font.family().compare(symbol, Qt::CaseInsensitive) != 0
           || QFontInfo(font).family().compare(symbol, Qt::CaseInsensitive) == 0;
}

// The face standing in for Symbol may lack the Greek letters (some faces called Symbol keep
// them at private places only): those are then drawn in the label's own face, at the size and
// style of the symbol font.
QFont FaceWithLetters(const QFont &font, const QString &text, const QFont &fallback)
{
    const QFontMetrics metrics(font);
    for (const QChar c : text)
        if (!c.isSpace() && !metrics.inFont(c)) {
            QFont drawn = font;
            drawn.setFamily(fallback.family());
            return drawn;
        }
    return font;
}

// The small face was a bitmap face, legible at 8 px; an outline face there draws a digit five
// pixels tall and a minus sign of two faint pixels. It is drawn at least 9 px high, hinted fully
// so that its strokes sit on whole pixels: a digit then has 7 px of ink.
constexpr int SmallFacePixelFloor = 9;

QFont LegibleSmallFont(const QFont &font)
{
    QFont drawn = font;
    if (QFontInfo(font).pixelSize() < SmallFacePixelFloor)
        drawn.setPixelSize(SmallFacePixelFloor);
    drawn.setHintingPreference(QFont::PreferFullHinting);
    return drawn;
}

// A raised or lowered "-" is an exponent's or a charge's minus: drawn as the minus sign, a
// stroke as wide as a digit, where the face has one.
QString WithMinusSigns(const QString &text, const QFont &font)
{
    const QChar minus(0x2212);
    if (!text.contains(u'-') || !QFontMetrics(font).inFont(minus))
        return text;
    QString drawn = text;
    return drawn.replace(u'-', minus);
}

// Screen readers see the label as static text named after what it shows.
QAccessibleInterface *AccessibleSymbolLabel(const QString &className, QObject *object)
{
    if (className == QLatin1String("SymbolLabel") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StaticText);
    return nullptr;
}

Qt::Alignment HorizontalOf(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return Qt::AlignRight;
    if (alignment & Qt::AlignHCenter)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

Qt::Alignment VerticalOf(Qt::Alignment layout)
{
    if (layout & Qt::AlignBottom)
        return Qt::AlignBottom;
    if (layout & Qt::AlignVCenter)
        return Qt::AlignVCenter;
    return Qt::AlignTop;
}

} // namespace

struct SymbolLabel::ShownRun
{
    SymbolCaption::Run run;
    QFont font;
    QColor color;
    QSize extent;
};

SymbolLabel::SymbolLabel(QWidget *parent)
    : QFrame(parent)
    , m_color(QGuiApplication::palette().color(QPalette::Base)) // the system's window colour
    , m_smallFont(DefaultFont(QStringLiteral("Small Fonts"), 8))
    , m_strongFont(DefaultFont(QStringLiteral("MS Sans Serif"), 11))
    , m_symbolFont(DefaultFont(QStringLiteral("Symbol"), 11))
    , m_strongColor(Qt::red)
{
    static const bool accessible = [] {
        QAccessible::installFactory(AccessibleSymbolLabel);
        return true;
    }();
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    fitToCaption();
}

void SymbolLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    setAccessibleName(SymbolCaption::ReadableText(caption));
    fitToCaption();
    update();
}

void SymbolLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = HorizontalOf(alignment);
    update();
}

void SymbolLabel::setTextLayout(Qt::Alignment layout)
{
    m_layout = VerticalOf(layout);
    update();
}

void SymbolLabel::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitToCaption();
}

void SymbolLabel::setTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

QColor SymbolLabel::color() const
{
    if (m_parentColor && parentWidget())
        return parentWidget()->palette().color(parentWidget()->backgroundRole());
    return m_color;
}

void SymbolLabel::setColor(const QColor &color)
{
    m_color = color;
    m_parentColor = false;
    update();
}

void SymbolLabel::setParentColor(bool parentColor)
{
    if (!parentColor && m_parentColor)
        m_color = color(); // keeps what it showed until told otherwise
    m_parentColor = parentColor;
    update();
}

void SymbolLabel::setSmallFont(const QFont &font)
{
    m_smallFont = OwnedFont(font);
    update();
}

void SymbolLabel::setStrongFont(const QFont &font)
{
    m_strongFont = OwnedFont(font);
    update();
}

void SymbolLabel::setSymbolFont(const QFont &font)
{
    m_symbolFont = OwnedFont(font);
    update();
}

void SymbolLabel::setSmallFontColor(const QColor &color)
{
    m_smallColor = color;
    update();
}

void SymbolLabel::setStrongFontColor(const QColor &color)
{
    m_strongColor = color;
    update();
}

void SymbolLabel::setSymbolFontColor(const QColor &color)
{
    m_symbolColor = color;
    update();
}

QSize SymbolLabel::sizeHint() const
{
    // An empty caption measures as a blank, so the label keeps the height of a line.
    return TextExtent(font(), this, m_caption.isEmpty() ? QStringLiteral(" ") : m_caption);
}

QSize SymbolLabel::minimumSizeHint() const
{
    return sizeHint();
}

QList<SymbolLabel::ShownRun> SymbolLabel::shownRuns() const
{
    const QColor windowText = palette().color(foregroundRole());
    const auto orText = [&](const QColor &color) { return color.isValid() ? color : windowText; };
    QList<ShownRun> shown;
    // The three fonts keep what they were given; they are drawn at the program's zoom level.
    for (SymbolCaption::Run &run : SymbolCaption::CutIntoRuns(m_caption)) {
        ShownRun item;
        switch (run.kind) {
        case RunKind::Main:
            item.font = font();
            item.color = windowText;
            break;
        case RunKind::Strong:
            item.font = Zoomed(m_strongFont);
            item.color = orText(m_strongColor);
            break;
        case RunKind::Raised:
        case RunKind::Lowered:
            item.font = Zoomed(LegibleSmallFont(m_smallFont));
            item.color = orText(m_smallColor);
            run.text = WithMinusSigns(run.text, item.font);
            break;
        case RunKind::Symbol:
            item.font = Zoomed(m_symbolFont);
            item.color = orText(m_symbolColor);
            if (!ShowsSymbolLettersItself(m_symbolFont)) {
                run.text = SymbolCaption::SymbolFaceLetters(run.text);
                item.font = FaceWithLetters(item.font, run.text, font());
            }
            break;
        }
        item.extent = TextExtent(item.font, this, run.text);
        item.run = std::move(run);
        shown.append(std::move(item));
    }
    return shown;
}

void SymbolLabel::drawRuns(QPainter &painter, const QList<ShownRun> &runs, const QRect &textRect,
                           const QColor &onlyColor) const
{
    QList<SymbolCaption::Run> cut;
    QList<QSize> extents;
    for (const ShownRun &shown : runs) {
        cut.append(shown.run);
        extents.append(shown.extent);
    }
    const QList<QRect> boxes = SymbolCaption::RunBoxes(cut, extents, textRect);
    for (qsizetype i = 0; i < runs.size(); ++i) {
        painter.setFont(runs.at(i).font);
        painter.setPen(onlyColor.isValid() ? onlyColor : runs.at(i).color);
        painter.drawText(boxes.at(i), TextFlags, runs.at(i).run.text);
    }
}

void SymbolLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), color());

    const QList<ShownRun> runs = shownRuns();
    QList<QSize> extents;
    for (const ShownRun &shown : runs)
        extents.append(shown.extent);
    const QRect textRect =
        SymbolCaption::PlaceText(rect(), SymbolCaption::LineExtent(extents), m_alignment, m_layout);
    if (isEnabled()) {
        drawRuns(painter, runs, textRect, QColor());
    } else {
        // Engraved: a highlight copy one pixel right and down, under the shadow-coloured text.
        drawRuns(painter, runs, textRect.translated(1, 1), palette().color(QPalette::Light));
        drawRuns(painter, runs, textRect, palette().color(QPalette::Dark));
    }
}

void SymbolLabel::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
        fitToCaption();
        update();
        break;
    case QEvent::PaletteChange:
    case QEvent::ParentChange:
        update();
        break;
    default:
        break;
    }
}

void SymbolLabel::fitToCaption()
{
    if (!m_autoSize)
        return;
    const QSize size = sizeHint().expandedTo(minimumSize()).boundedTo(maximumSize());
    int left = x();
    // A right-aligned label grows and shrinks to the left, keeping its right edge.
    if (m_alignment == Qt::AlignRight)
        left += width() - size.width();
    setGeometry(left, y(), size.width(), size.height());
}

SymbolLabel *NewSymbolLabel(QWidget *parent, const char *name, const QString &caption, QRect place,
                            const FontSpec &font)
{
    auto *label = new SymbolLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    ApplyFont(label, font);
    label->setProperty("Caption", caption);
    // Placed last: an automatically sized label would otherwise resize to its caption.
    label->setGeometry(place);
    return label;
}
