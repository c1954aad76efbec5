/*
 * Builds the menu window and turns clicks into window changes. A table gives the grouped buttons
 * their caption, place and target; the constructor walks it and ties each button to OpenWindow,
 * while two more calculators get buttons above the group. Quitting goes through the window
 * registry and closes a fixed list of windows, the menu among them.
 */
#include "app/mainmenu.h"

#include "app/aboutbox.h"
#include "app/windowregistry.h"
#include "conversions/conversionswindow.h"
#include "molar/molarmasswindow.h"
#include "runtime/handlerguard.h"
#include "runtime/navigation.h"
#include "runtime/standardbuttons.h"
#include "runtime/widgetfactory.h"
#include "solutions/commercialsolutionwindow.h"
#include "solutions/dilutionwindow.h"
#include "solutions/solidsolutewindow.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

// The menu's buttons, top to bottom, each opening one calculator. Places are inside the group.
struct MenuEntry
{
    const char *name;
    QString caption;
    QRect place;
    // Adding a calculator to the group takes one more row in the table below and a free place for
    // it.
    WindowName opens;
};

// The last button ends at 400 + 73 = 473, just inside the group's height of 481, so a further row
// needs a taller group.
QList<MenuEntry> MenuEntries()
{
    return {
        {"Button44",
         QStringLiteral("calculer une masse molaire"),
         {16, 40, 569, 57},
         WindowName::MolarMass},
        {"Button1",
         QStringLiteral("calculer des quantités de matière"),
         {16, 112, 569, 57},
         WindowName::Quantity},
        {"Button2",
         QStringLiteral("calculer des concentrations"),
         {16, 184, 569, 57},
         WindowName::Concentration},
        {"Button43",
         QStringLiteral("préparer une solution de concentration donnée"),
         {16, 256, 569, 57},
         WindowName::SolidSolute},
        {"Button46",
         QStringLiteral("diluer une solution aqueuse"),
         {16, 320, 569, 65},
         WindowName::Dilution},
        {"Button47",
         QStringLiteral("préparer une solution à partir d'une solution commerciale"),
         {16, 400, 569, 73},
         WindowName::CommercialSolution},
    };
}

} // namespace

MainMenu::MainMenu()
    : Form(QStringLiteral("Form4"),
           QStringLiteral("Tavorine : un utilitaire  pour  laboratoire  d'enseignement"),
           QSize(760, 580))
{
    QGroupBox *menu = NewGroupBox(this, "GroupBox41", QStringLiteral("  MENU"), {24, 72, 601, 481},
                                  Fonts::Bold19);
    menu->setToolTip(QStringLiteral("CLIQUER sur un des boutons pour choisir "));
    for (const MenuEntry &entry : MenuEntries()) {
        QPushButton *button = NewButton(menu, entry.name, entry.caption, entry.place);
        // The target is copied into the handler: entry refers to an element of a temporary list
        // that is gone once the loop ends, long before a click.
        ConnectClick(button, [window = entry.opens] { OpenWindow(window); });
    }
    NewAboutButton(this, "Button42", {648, 62, 88, 25}, Fonts::Plain19);
    QPushButton *quitButton =
        NewButton(this, "Button45", QStringLiteral("Quitter"), {653, 110, 84, 25}, Fonts::Plain19);
    ConnectClick(quitButton, this, &MainMenu::quit);
    // Beyond the design, in the free space above the menu, after its controls in Tab order: the
    // calibration range and the exercise series.
    QPushButton *calibrationButton =
        NewButton(this, "calibrationButton", QStringLiteral("gamme d'étalonnage"),
                  {24, 14, 290, 44}, Fonts::Plain19);
    // The two buttons fill the band above the group: they end at 14 + 44 = 58, before its top at
    // 72, and the second ends at 335 + 290 = 625, level with the group's right edge.
    ConnectClick(calibrationButton, [] { OpenWindow(WindowName::Calibration); });
    QPushButton *practiceButton = NewButton(this, "practiceButton", QStringLiteral("s'entraîner"),
                                            {335, 14, 290, 44}, Fonts::Plain19);
    ConnectClick(practiceButton, [] { OpenWindow(WindowName::Practice); });
}

void MainMenu::openConversions()
{
    OpenWindow(WindowName::Conversions);
}

void MainMenu::openMaterialBalance()
{
    OpenWindow(WindowName::MaterialBalance);
}

void MainMenu::quit()
{
    // The other windows are hidden while the menu can be used; they are asked to close all the
    // same, the first seven in the order they were made.
    const WindowRegistry &windows = Windows();
    // Each entry is used without a null test, so a window listed here must exist by the time the
    // user quits.
    const QList<QWidget *> closingOrder = {
        windows.molarMass, windows.solidSolute,        windows.dilution,    this,
        windows.about,     windows.commercialSolution, windows.conversions,
    };
    // The menu closes fourth, yet the remaining windows still get their turn: the event loop can
    // end only after this handler has returned.
    for (QWidget *window : closingOrder)
        window->close();
}
