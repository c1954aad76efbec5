/*
 * Makes the buttons that windows share: NewButton builds each one, then its click is connected.
 * The about and calculator actions run through the guard, so a RuntimeError raised in them ends in
 * the error box, while the quit button goes straight to QDialog::close.
 */
#include "runtime/standardbuttons.h"

#include "runtime/handlerguard.h"
#include "runtime/navigation.h"
#include "runtime/systemcalculator.h"

#include <QDialog>
#include <QPushButton>

QPushButton *NewAboutButton(QWidget *parent, const char *name, QRect place, const FontSpec &font)
{
    QPushButton *button = NewButton(parent, name, QStringLiteral("à propos"), place, font);
    ConnectClick(button, [] { OpenWindow(WindowName::About); });
    return button;
}

QPushButton *NewQuitButton(QDialog *window, QWidget *parent, const char *name, QRect place,
                           const FontSpec &font)
{
    QPushButton *button = NewButton(parent, name, QStringLiteral("Quitter"), place, font);
    // The window is passed apart from the parent, so the button can sit inside a group and still
    // close the whole window.
    QObject::connect(button, &QPushButton::clicked, window, &QDialog::close);
    return button;
}

QPushButton *NewCalculatorButton(QWidget *parent, const char *name, const QString &caption,
                                 QRect place, const FontSpec &font)
{
    QPushButton *button = NewButton(parent, name, caption, place, font);
    ConnectClick(button, &StartSystemCalculator);
    return button;
}
