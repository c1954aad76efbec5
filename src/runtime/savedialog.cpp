/*
 * Asks where to save a file and words the message for one that cannot be written. Only a path is
 * chosen here; writing to it is left to the caller.
 */
#include "runtime/savedialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

QString AskSavePath(QWidget *parent, const SaveQuestion &question)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name a documents folder that does not exist; the home folder then takes its
    // place.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(parent, question.title, folder, question.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(question.suffix);
    dialog.selectFile(question.suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString CannotWriteText(const QString &path)
{
    return QStringLiteral("Impossible d'écrire le fichier « %1 ».")
        .arg(QDir::toNativeSeparators(path));
}
