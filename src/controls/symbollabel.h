#pragma once

#include "controls/symbolcaption.h"
#include "runtime/widgetfactory.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

// The symbol label: a caption in the markup above, drawn as runs in four fonts. It owns its three
// fonts, measures, places and paints the runs, and takes no focus. Its own font() is the main
// font; its settings are Qt properties.
class SymbolLabel : public QFrame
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

// Builds a named symbol label with its caption markup at its drawn place.
SymbolLabel *NewSymbolLabel(QWidget *parent, const char *name, const QString &caption, QRect place,
                            const FontSpec &font = {});
