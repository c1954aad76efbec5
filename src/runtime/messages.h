#pragma once

#include <QString>

// The program's modal boxes, each with one OK button.

// The plain message box: no icon, the application title as caption.
void ShowMessage(const QString &text);
// The information box: the information icon, the caption "Information".
void ShowInformation(const QString &text);
// The default error box: the critical icon, the application title as caption; a full stop is
// added when the message's last character comes after "." in character order.
void ShowErrorBox(const QString &message);
// The text the default error box shows for a message.
QString ErrorBoxText(const QString &message);
