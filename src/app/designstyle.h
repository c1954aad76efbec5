#pragma once

#include <QHash>
#include <QProxyStyle>

class QTabWidget;

// The desktop's style, with the group boxes of the windows' design: the title stands on the
// frame line, a blank either side cutting it, so that controls placed close under the top of a
// group stay inside its frame; and a group box takes the colour of what it sits on, the
// window's teal or the light colour of a tab page.
class DesignStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;

private:
    // What the colour of a page control's pages is painted from.
    struct PageLook
    {
        const QStyle *style = nullptr;
        qint64 palette = 0;
        int shape = 0;
        bool operator==(const PageLook &) const = default;
    };
    struct PageColour
    {
        PageLook look;
        QColor colour;
    };

    QColor pageColour(const QTabWidget *pages);

    QHash<const QTabWidget *, PageColour> m_pageColours;
};
