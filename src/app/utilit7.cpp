/*
 * Builds the main menu and turns its buttons into ways to the calculators. The constructor lays
 * out the buttons and binds each to a click handler; a handler looks its target up through
 * AppWindows() at the moment of the click, so the menu can be built before the windows it opens.
 * The dialogs run with exec(), which returns only when the dialog closes, so they are used one at
 * a time over the menu. The quit handler closes a fixed list of windows instead.
 */
#include "app/utilit7.h"

#include "app/Unit7.h"
#include "app/apropos7.h"
#include "app/startup.h"
#include "balance/Unit11.h"
#include "molar/massamole7.h"
#include "quantities/Unit8.h"
#include "quantities/calconc.h"
#include "runtime/handlerguard.h"
#include "runtime/widgetfactory.h"
#include "solutions/calc07.h"
#include "solutions/commer7.h"
#include "solutions/dilut7.h"

#include <QGroupBox>
#include <QPushButton>

TForm4::TForm4()
    : Form(QStringLiteral("Form4"),
           QStringLiteral("Tavorine : un utilitaire  pour  laboratoire  d'enseignement"),
           QSize(760, 580))
{
    // The calculation buttons are children of this box, so their places count from its corner, not
    // from the form's.
    GroupBox41 = NewGroupBox(this, "GroupBox41", QStringLiteral("  MENU"), {24, 72, 601, 481},
                             {.pixels = 19, .bold = true});
    GroupBox41->setToolTip(QStringLiteral("CLIQUER sur un des boutons pour choisir "));
    Button44 = NewButton(GroupBox41, "Button44", QStringLiteral("calculer une masse molaire"),
                         {16, 40, 569, 57});
    Button1 = NewButton(GroupBox41, "Button1", QStringLiteral("calculer des quantités de matière"),
                        {16, 112, 569, 57});
    Button2 = NewButton(GroupBox41, "Button2", QStringLiteral("calculer des concentrations"),
                        {16, 184, 569, 57});
    Button43 = NewButton(GroupBox41, "Button43",
                         QStringLiteral("préparer une solution de concentration donnée"),
                         {16, 256, 569, 57});
    Button46 = NewButton(GroupBox41, "Button46", QStringLiteral("diluer une solution aqueuse"),
                         {16, 320, 569, 65});
    Button47 =
        NewButton(GroupBox41, "Button47",
                  QStringLiteral("préparer une solution à partir d'une solution commerciale"),
                  {16, 400, 569, 73});
    // These two buttons belong to the form itself. The box ends at x = 24 + 601 = 625, so they
    // stand clear to its right, from 648 and 653.
    Button42 =
        NewButton(this, "Button42", QStringLiteral("à propos"), {648, 62, 88, 25}, {.pixels = 19});
    Button45 =
        NewButton(this, "Button45", QStringLiteral("Quitter"), {653, 110, 84, 25}, {.pixels = 19});

    // Connected last, when every button exists: the pointers are read here, once.
    ConnectClick(Button44, this, &TForm4::Button44Click);
    ConnectClick(Button1, this, &TForm4::Button1Click);
    ConnectClick(Button2, this, &TForm4::Button2Click);
    ConnectClick(Button43, this, &TForm4::Button43Click);
    ConnectClick(Button46, this, &TForm4::Button46Click);
    ConnectClick(Button47, this, &TForm4::Button47Click);
    ConnectClick(Button42, this, &TForm4::Button42Click);
    ConnectClick(Button45, this, &TForm4::Button45Click);
}

void TForm4::Button44Click()
{
    // Modal: the handler stays in this call until the dialog is closed, and the result is not
    // used.
    AppWindows().Form1->exec();
}

void TForm4::Button1Click()
{
    AppWindows().Form8->exec();
}

void TForm4::Button2Click()
{
    AppWindows().Form9->exec();
}

void TForm4::Button43Click()
{
    AppWindows().Form2->exec();
}

void TForm4::Button46Click()
{
    AppWindows().Form3->exec();
}

void TForm4::Button47Click()
{
    AppWindows().Form6->exec();
}

void TForm4::Button42Click()
{
    AppWindows().Form5->exec();
}

void TForm4::Button41Click()
{
    AppWindows().Form7->exec();
}

void TForm4::Button3Click()
{
    AppWindows().Form11->exec();
}

void TForm4::Button45Click()
{
    // The main menu is the main window: once it has closed, the event loop ends the program.
    const Windows &windows = AppWindows();
    // The order of the list is the order of closing: Form4 comes fourth, after Form1 to Form3 and
    // before Form5 to Form7.
    const QList<QWidget *> closingOrder = {windows.Form1, windows.Form2, windows.Form3,
                                           windows.Form4, windows.Form5, windows.Form6,
                                           windows.Form7};
    for (QWidget *window : closingOrder)
        window->close();
}
