#include "app/startup.h"

#include "app/aboutbox.h"
#include "app/mainmenu.h"
#include "balance/materialbalancewindow.h"
#include "conversions/conversionswindow.h"
#include "molar/molarmasswindow.h"
#include "quantities/concentrationhelpwindow.h"
#include "quantities/concentrationwindow.h"
#include "quantities/quantityhelpwindow.h"
#include "quantities/quantitywindow.h"
#include "solutions/commercialsolutionwindow.h"
#include "solutions/dilutionwindow.h"
#include "solutions/solidsolutewindow.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

namespace {

Windows &Registry()
{
    static Windows windows;
    return windows;
}

// The windows were drawn with Windows faces; these have the same widths here.
void MapWindowsFonts()
{
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Small Fonts"), sans);
}

} // namespace

const Windows &AppWindows()
{
    return Registry();
}

void StartUp()
{
    FillElementTable();
    MapWindowsFonts();
    QApplication::setApplicationName(QStringLiteral("tavorine"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.3.4"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavorine  1.3"));
    QApplication::setDesktopFileName(QStringLiteral("org.tavorine.Tavorine"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.tavorine.Tavorine.svg")));

    Windows &windows = Registry();
    windows.Form4 = new MainMenu;
    windows.Form2 = new SolidSoluteWindow;
    windows.Form1 = new MolarMassWindow;
    windows.Form3 = new DilutionWindow;
    windows.Form5 = new AboutBox;
    windows.Form7 = new ConversionsWindow;
    windows.Form6 = new CommercialSolutionWindow;
    windows.Form8 = new QuantityWindow;
    windows.Form9 = new ConcentrationWindow;
    windows.Form10 = new QuantityHelpWindow;
    windows.Form11 = new MaterialBalanceWindow;
    windows.Form12 = new ConcentrationHelpWindow;
    windows.Form4->showMaximized();
}
