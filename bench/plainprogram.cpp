#include "plainprogram.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void BuildPlainProgram(int windows, int widgets)
{
    QList<QDialog *> dialogs;
    for (int i = 0; i < windows; ++i)
        dialogs << new QDialog;
    // Labels, edit boxes and buttons in turn, spread over the dialogs, each at a place of its own.
    for (int i = 0; i < widgets; ++i) {
        QWidget *parent = dialogs[i % windows];
        QWidget *widget = nullptr;
        switch (i % 3) {
        case 0:
            widget = new QLabel(QStringLiteral("étiquette %1").arg(i), parent);
            break;
        case 1:
            widget = new QLineEdit(QStringLiteral("0"), parent);
            break;
        default:
            widget = new QPushButton(QStringLiteral("bouton %1").arg(i), parent);
            break;
        }
        widget->setGeometry(8 + (i / windows) % 6 * 120, 8 + (i / windows) / 6 * 30, 110, 25);
    }
    dialogs.front()->showMaximized();
}
