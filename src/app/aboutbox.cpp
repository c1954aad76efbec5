/*
 * Builds the "à propos" dialog once, in its constructor: a sunken panel carries the texts, and an
 * OK button below it closes the dialog. The widgets get a parent as they are made, so Qt deletes
 * them with the dialog.
 */
#include "app/aboutbox.h"

#include "runtime/widgetfactory.h"

#include <QFrame>
#include <QPushButton>

AboutBox::AboutBox()
    : Form(QStringLiteral("Form5"), QStringLiteral("à propos"), QSize(589, 289))
{
    makeFixedDialog();

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setGeometry(8, 8, 573, 225);

    // These labels are children of the panel, so their places count from its corner: {16, 16} is
    // (24, 24) in the window.
    const FontSpec title = Fonts::Bold19;
    const FontSpec text = Fonts::Bold16;
    NewLabel(panel, "ProductName", QStringLiteral("produit:   Tavorine"), {16, 16}, title);
    NewLabel(panel, "Version1", QStringLiteral("Version3"), {440, 16}, title);
    NewLabel(panel, "Label2", QStringLiteral("utilitaire de chimie destiné à l'enseignement"),
             {16, 64}, text);
    NewLabel(panel, "Label1", QStringLiteral("auteur :"), {16, 104}, text);
    NewLabel(panel, "Label4", QStringLiteral("l'équipe Tavorine, 2026"), {112, 104}, text);
    NewLabel(panel, "Label5",
             QStringLiteral(" logiciel  gratuit, libre de copie pour l'enseignement"), {16, 144},
             text);
    NewLabel(panel, "Label3", QStringLiteral("contact :  par la page du projet Tavorine"),
             {16, 184}, text);

    QPushButton *okButton = NewButton(this, "OKButton", QStringLiteral("OK"), {257, 248, 75, 25});
    // As the default button, OK also answers the Enter key.
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}
