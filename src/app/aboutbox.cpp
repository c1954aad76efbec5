#include "app/aboutbox.h"

#include "runtime/widgetfactory.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

AboutBox::AboutBox()
    : Form(QStringLiteral("Form5"), QStringLiteral("à propos"), QSize(589, 289))
{
    makeFixedDialog();

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    Panel1->setGeometry(8, 8, 573, 225);

    const FontSpec title = {.pixels = 19, .bold = true};
    const FontSpec text = {.pixels = 16, .bold = true};
    ProductName =
        NewLabel(Panel1, "ProductName", QStringLiteral("produit:   Tavorine"), {16, 16}, title);
    Version1 = NewLabel(Panel1, "Version1", QStringLiteral("Version3"), {440, 16}, title);
    Label2 =
        NewLabel(Panel1, "Label2", QStringLiteral("utilitaire de chimie destiné à l'enseignement"),
                 {16, 64}, text);
    Label1 = NewLabel(Panel1, "Label1", QStringLiteral("auteur :"), {16, 104}, text);
    Label4 =
        NewLabel(Panel1, "Label4", QStringLiteral("l'équipe Tavorine, 2026"), {112, 104}, text);
    Label5 = NewLabel(Panel1, "Label5",
                      QStringLiteral(" logiciel  gratuit, libre de copie pour l'enseignement"),
                      {16, 144}, text);
    Label3 = NewLabel(Panel1, "Label3", QStringLiteral("contact :  par la page du projet Tavorine"),
                      {16, 184}, text);

    OKButton = NewButton(this, "OKButton", QStringLiteral("OK"), {257, 248, 75, 25});
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}
