/*
 * Shows modal message boxes through one helper, which puts each over the active window, zooms it
 * and returns once it is closed.
 */
#include "runtime/messages.h"

#include "runtime/zoom.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void ShowBox(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    // Keeps a message that quotes typed text such as <b> from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    ZoomWindow(&box);
    box.exec();
}

} // namespace

void ShowMessage(const QString &text)
{
    ShowBox(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text);
}

void ShowInformation(const QString &text)
{
    ShowBox(QMessageBox::Information, QStringLiteral("Information"), text);
}

QString ErrorBoxText(const QString &message)
{
    // A final letter gets a full stop; a final "." or "!" does not, as neither comes after ".".
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void ShowErrorBox(const QString &message)
{
    ShowBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
            ErrorBoxText(message));
}
