#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Builds the named controls of a window at their drawn places. Font sizes are character
// heights in pixels; a size of 0 keeps the parent's font.
struct FontSpec
{
    int pixels = 0;
    bool bold = false;
    QColor color = {};
    QString family = {};
    // A regular weight even where the parent's font is bold (bold leaves the weight as it is
    // when false).
    bool regular = false;
};

// The fonts the windows use most.
namespace Fonts {
inline const FontSpec Plain19{19};
inline const FontSpec Bold19{19, true};
inline const FontSpec Plain16{16};
inline const FontSpec Bold16{16, true};
inline const FontSpec BoldRed19{19, true, QColor(255, 0, 0)};
} // namespace Fonts

void ApplyFont(QWidget *widget, const FontSpec &font);

QPushButton *NewButton(QWidget *parent, const char *name, const QString &caption, QRect place,
                       const FontSpec &font = {});
// Names, places and sets up a button of a kind of its own the way NewButton does its buttons.
void SetUpButton(QPushButton *button, const char *name, QRect place, const FontSpec &font = {});
// A label sized to its caption, like an automatically sized label.
QLabel *NewLabel(QWidget *parent, const char *name, const QString &caption, QPoint at,
                 const FontSpec &font = {});
QLineEdit *NewEdit(QWidget *parent, const char *name, const QString &text, QRect place,
                   const FontSpec &font = {});
// A group box is opaque: it paints its background, so nothing beneath it shows through, in the
// colour of what it sits on (the application's style gives it the colour of a tab page).
QGroupBox *NewGroupBox(QWidget *parent, const char *name, const QString &caption, QRect place,
                       const FontSpec &font = {});
// Tab moves the focus out of a memo, as out of any other control.
QPlainTextEdit *NewMemo(QWidget *parent, const char *name, QRect place, const FontSpec &font = {});

// Tab goes through these controls one after the other, in this order; the controls before the
// first and after the last keep their places in the chain.
void SetTabOrder(const QList<QWidget *> &controls);
