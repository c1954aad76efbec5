#pragma once

#include <QProxyStyle>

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
};
