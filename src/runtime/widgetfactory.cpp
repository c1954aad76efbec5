/*
 * Creates Qt widgets from a name, a place and a font specification, each owned by the parent it is
 * given. The builders set the font through ApplyFont before they place the widget, so a size
 * change brought by the font cannot override the wanted place. Places and font sizes are used as
 * passed, without any zoom.
 */
#include "runtime/widgetfactory.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

void ApplyFont(QWidget *widget, const FontSpec &wanted)
{
    QFont font = widget->font();
    if (!wanted.family.isEmpty())
        font.setFamily(wanted.family);
    if (wanted.pixels > 0)
        font.setPixelSize(wanted.pixels);
    // When both flags are set, bold wins; with neither, the weight stays as it is.
    if (wanted.bold)
        font.setBold(true);
    else if (wanted.regular)
        font.setBold(false);
    widget->setFont(font);
    if (wanted.color.isValid()) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, wanted.color);
        // Labels draw with WindowText and edit fields with Text, so both roles take the colour.
        palette.setColor(QPalette::Text, wanted.color);
        widget->setPalette(palette);
    }
}

void SetUpButton(QPushButton *button, const char *name, QRect place, const FontSpec &font)
{
    button->setObjectName(QString::fromLatin1(name));
    // Read from the button, so its text must be set before this call.
    button->setAccessibleName(button->text().trimmed());
    // In a dialog push buttons are auto-default, and Enter would press one without this.
    button->setAutoDefault(false);
    ApplyFont(button, font);
    button->setGeometry(place);
}

QPushButton *NewButton(QWidget *parent, const char *name, const QString &caption, QRect place,
                       const FontSpec &font)
{
    auto *button = new QPushButton(caption, parent);
    SetUpButton(button, name, place, font);
    return button;
}

QLabel *NewLabel(QWidget *parent, const char *name, const QString &caption, QPoint at,
                 const FontSpec &font)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    ApplyFont(label, font);
    label->move(at);
    // Comes after the font, which decides how large the caption is.
    label->adjustSize();
    return label;
}

QLineEdit *NewEdit(QWidget *parent, const char *name, const QString &text, QRect place,
                   const FontSpec &font)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    ApplyFont(edit, font);
    edit->setGeometry(place);
    // A text longer than the field then shows its beginning, not its end.
    edit->setCursorPosition(0);
    return edit;
}

QGroupBox *NewGroupBox(QWidget *parent, const char *name, const QString &caption, QRect place,
                       const FontSpec &font)
{
    auto *group = new QGroupBox(caption, parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setAutoFillBackground(true);
    ApplyFont(group, font);
    group->setGeometry(place);
    return group;
}

QPlainTextEdit *NewMemo(QWidget *parent, const char *name, QRect place, const FontSpec &font)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the memo, so that the keyboard alone goes on to the next control.
    memo->setTabChangesFocus(true);
    ApplyFont(memo, font);
    memo->setGeometry(place);
    return memo;
}

void SetTabOrder(const QList<QWidget *> &controls)
{
    // Links neighbours in pairs; a list of none or one changes nothing.
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}
