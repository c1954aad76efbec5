#include "controls/symbollabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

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
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

QList<Run> CutIntoRuns(const QString &caption)
{
    QList<Run> runs;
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
    for (qsizetype i = 0; i < runs.size() && i < runExtents.size(); ++i) {
        const QSize extent = runExtents.at(i);
        const int top =
            runs.at(i).kind == RunKind::Lowered ? bottom - extent.height() : textRect.top();
        boxes.append(FromEdges(left, top, right, bottom));
        left += extent.width();
    }
    return boxes;
}

} // namespace SymbolCaption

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

// Screen readers see the label as static text named after what it shows.
QAccessibleInterface *AccessibleSymbolLabel(const QString &className, QObject *object)
{
    if (className == QLatin1String("SymbolLabelBase") && object && object->isWidgetType())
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

struct SymbolLabelBase::ShownRun
{
    SymbolCaption::Run run;
    QFont font;
    QColor color;
    QSize extent;
};

SymbolLabelBase::SymbolLabelBase(QWidget *parent)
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

void SymbolLabelBase::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    setAccessibleName(SymbolCaption::ReadableText(caption));
    fitToCaption();
    update();
}

void SymbolLabelBase::setAlignment(Qt::Alignment alignment)
{
    m_alignment = HorizontalOf(alignment);
    update();
}

void SymbolLabelBase::setTextLayout(Qt::Alignment layout)
{
    m_layout = VerticalOf(layout);
    update();
}

void SymbolLabelBase::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitToCaption();
}

void SymbolLabelBase::setTransparent(bool transparent)
{
    m_transparent = transparent;
    update();
}

QColor SymbolLabelBase::color() const
{
    if (m_parentColor && parentWidget())
        return parentWidget()->palette().color(parentWidget()->backgroundRole());
    return m_color;
}

void SymbolLabelBase::setColor(const QColor &color)
{
    m_color = color;
    m_parentColor = false;
    update();
}

void SymbolLabelBase::setParentColor(bool parentColor)
{
    if (!parentColor && m_parentColor)
        m_color = color(); // keeps what it showed until told otherwise
    m_parentColor = parentColor;
    update();
}

void SymbolLabelBase::setSmallFont(const QFont &font)
{
    m_smallFont = OwnedFont(font);
    update();
}

void SymbolLabelBase::setStrongFont(const QFont &font)
{
    m_strongFont = OwnedFont(font);
    update();
}

void SymbolLabelBase::setSymbolFont(const QFont &font)
{
    m_symbolFont = OwnedFont(font);
    update();
}

void SymbolLabelBase::setSmallFontColor(const QColor &color)
{
    m_smallColor = color;
    update();
}

void SymbolLabelBase::setStrongFontColor(const QColor &color)
{
    m_strongColor = color;
    update();
}

void SymbolLabelBase::setSymbolFontColor(const QColor &color)
{
    m_symbolColor = color;
    update();
}

QSize SymbolLabelBase::sizeHint() const
{
    // An empty caption measures as a blank, so the label keeps the height of a line.
    return TextExtent(font(), this, m_caption.isEmpty() ? QStringLiteral(" ") : m_caption);
}

QSize SymbolLabelBase::minimumSizeHint() const
{
    return sizeHint();
}

QList<SymbolLabelBase::ShownRun> SymbolLabelBase::shownRuns() const
{
    const QColor windowText = palette().color(foregroundRole());
    const auto orText = [&](const QColor &color) { return color.isValid() ? color : windowText; };
    QList<ShownRun> shown;
    for (SymbolCaption::Run &run : SymbolCaption::CutIntoRuns(m_caption)) {
        ShownRun item;
        switch (run.kind) {
        case RunKind::Main:
            item.font = font();
            item.color = windowText;
            break;
        case RunKind::Strong:
            item.font = m_strongFont;
            item.color = orText(m_strongColor);
            break;
        case RunKind::Raised:
        case RunKind::Lowered:
            item.font = m_smallFont;
            item.color = orText(m_smallColor);
            break;
        case RunKind::Symbol:
            item.font = m_symbolFont;
            item.color = orText(m_symbolColor);
            if (!ShowsSymbolLettersItself(m_symbolFont))
                run.text = SymbolCaption::SymbolFaceLetters(run.text);
            break;
        }
        item.extent = TextExtent(item.font, this, run.text);
        item.run = std::move(run);
        shown.append(std::move(item));
    }
    return shown;
}

void SymbolLabelBase::drawRuns(QPainter &painter, const QList<ShownRun> &runs,
                               const QRect &textRect, const QColor &onlyColor) const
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

void SymbolLabelBase::paintEvent(QPaintEvent *)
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

void SymbolLabelBase::changeEvent(QEvent *event)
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

void SymbolLabelBase::fitToCaption()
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

SymbolLabel::SymbolLabel(QWidget *parent)
    : SymbolLabelBase(parent)
{}
