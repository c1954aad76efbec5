#include "app/mainmenu.h"

#include "app/aboutbox.h"
#include "app/startup.h"
#include "balance/materialbalancewindow.h"
#include "conversions/conversionswindow.h"
#include "molar/molarmasswindow.h"
#include "quantities/concentrationwindow.h"
#include "quantities/quantitywindow.h"
#include "runtime/handlerguard.h"
#include "runtime/widgetfactory.h"
#include "solutions/commercialsolutionwindow.h"
#include "solutions/dilutionwindow.h"
#include "solutions/solidsolutewindow.h"

#include <QGroupBox>
#include <QPushButton>

MainMenu::MainMenu()
    : Form(QStringLiteral("Form4"),
           QStringLiteral("Tavorine : un utilitaire  pour  laboratoire  d'enseignement"),
           QSize(760, 580))
{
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
    Button42 =
        NewButton(this, "Button42", QStringLiteral("à propos"), {648, 62, 88, 25}, {.pixels = 19});
    Button45 =
        NewButton(this, "Button45", QStringLiteral("Quitter"), {653, 110, 84, 25}, {.pixels = 19});

    ConnectClick(Button44, this, &MainMenu::Button44Click);
    ConnectClick(Button1, this, &MainMenu::Button1Click);
    ConnectClick(Button2, this, &MainMenu::Button2Click);
    ConnectClick(Button43, this, &MainMenu::Button43Click);
    ConnectClick(Button46, this, &MainMenu::Button46Click);
    ConnectClick(Button47, this, &MainMenu::Button47Click);
    ConnectClick(Button42, this, &MainMenu::Button42Click);
    ConnectClick(Button45, this, &MainMenu::Button45Click);
}

void MainMenu::Button44Click()
{
    AppWindows().Form1->exec();
}

void MainMenu::Button1Click()
{
    AppWindows().Form8->exec();
}

void MainMenu::Button2Click()
{
    AppWindows().Form9->exec();
}

void MainMenu::Button43Click()
{
    AppWindows().Form2->exec();
}

void MainMenu::Button46Click()
{
    AppWindows().Form3->exec();
}

void MainMenu::Button47Click()
{
    AppWindows().Form6->exec();
}

void MainMenu::Button42Click()
{
    AppWindows().Form5->exec();
}

void MainMenu::Button41Click()
{
    AppWindows().Form7->exec();
}

void MainMenu::Button3Click()
{
    AppWindows().Form11->exec();
}

void MainMenu::Button45Click()
{
    // The main menu is the main window: once it has closed, the event loop ends the program.
    const Windows &windows = AppWindows();
    const QList<QWidget *> closingOrder = {windows.Form1, windows.Form2, windows.Form3,
                                           windows.Form4, windows.Form5, windows.Form6,
                                           windows.Form7};
    for (QWidget *window : closingOrder)
        window->close();
}
