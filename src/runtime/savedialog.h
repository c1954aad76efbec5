#pragma once

#include <QString>

class QWidget;

// What a save dialog asks: its title, the name it suggests, the kinds of file it shows
// ("Documents PDF (*.pdf)") and the suffix a name typed without one gets.
struct SaveQuestion
{
    QString title;
    QString suggestedName;
    QString filter;
    QString suffix;
};

// The standard save dialog, opened in the user's documents folder on the suggested name: the
// path the user chose, or an empty text when the user cancelled.
QString AskSavePath(QWidget *parent, const SaveQuestion &question);

// "Impossible d'écrire le fichier « … ».", the path written the system's way.
QString CannotWriteText(const QString &path);
