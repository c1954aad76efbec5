#include "plainprogram.h"

#include "app/windowsfonts.h"

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The faces and sizes the windows use.
QList<QFont> DesignFaces()
{
    QList<QFont> faces;
    for (const char *family : {"MS Sans Serif", "Small Fonts", "Nashville Medium", "Symbol"})
        for (int pixels : {8, 11, 13, 16, 19, 24, 40, 96})
            for (bool bold : {false, true}) {
                QFont font(QString::fromLatin1(family));
                font.setPixelSize(pixels);
                font.setBold(bold);
                faces << font;
            }
    return faces;
}

} // namespace

void BuildPlainProgram(int windows, int widgets, bool designFaces)
{
    QList<QFont> faces;
    if (designFaces) {
        MapWindowsFonts();
        faces = DesignFaces();
    }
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
        if (!faces.isEmpty())
            widget->setFont(faces[i % faces.size()]);
        widget->setGeometry(8 + (i / windows) % 6 * 120, 8 + (i / windows) / 6 * 30, 110, 25);
    }
    dialogs.front()->showMaximized();
}
