/*
 * Paints a push button with its caption broken between words, working the breaks out anew at each
 * paint from the current width and font, so that nothing is cached and text() stays untouched.
 */
#include "controls/wrappingbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

WrappingButton::WrappingButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{}

QString WrappingButton::wrappedText() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The room the style leaves for the label inside the button's frame.
    const int room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width()
                     - style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
    const QFontMetrics metrics = fontMetrics();
    QStringList lines;
    for (const QString &word : text().split(u' ', Qt::SkipEmptyParts)) {
        // The first word is taken without measuring, and a word wider than the room still gets a
        // line of its own, unbroken.
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.constLast() + u' ' + word) <= room)
            lines.last() += u' ' + word;
        else
            lines << word;
    }
    return lines.join(u'\n');
}

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = wrappedText();
    painter.drawControl(QStyle::CE_PushButton, option);
}
