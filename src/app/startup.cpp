#include "app/startup.h"

#include "app/aboutbox.h"
#include "app/designstyle.h"
#include "app/frenchqttexts.h"
#include "app/mainmenu.h"
#include "app/preferences.h"
#include "app/windowregistry.h"
#include "app/windowsfonts.h"
#include "balance/materialbalancewindow.h"
#include "calibration/window/calibrationwindow.h"
#include "conversions/conversionswindow.h"
#include "molar/elementtable.h"
#include "molar/molarmasswindow.h"
#include "practice/window/practicewindow.h"
#include "quantities/concentrationhelpwindow.h"
#include "quantities/concentrationwindow.h"
#include "quantities/quantityhelpwindow.h"
#include "quantities/quantitywindow.h"
#include "runtime/navigation.h"
#include "runtime/zoom.h"
#include "runtime/zoomkeys.h"
#include "solutions/commercialsolutionwindow.h"
#include "solutions/dilutionwindow.h"
#include "solutions/solidsolutewindow.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>

namespace {

WindowRegistry &Registry()
{
    static WindowRegistry windows;
    return windows;
}

QDialog *WindowNamed(WindowName name)
{
    const WindowRegistry &windows = Registry();
    switch (name) {
    case WindowName::MolarMass:
        return windows.molarMass;
    case WindowName::SolidSolute:
        return windows.solidSolute;
    case WindowName::Dilution:
        return windows.dilution;
    case WindowName::CommercialSolution:
        return windows.commercialSolution;
    case WindowName::Quantity:
        return windows.quantity;
    case WindowName::Concentration:
        return windows.concentration;
    case WindowName::QuantityHelp:
        return windows.quantityHelp;
    case WindowName::ConcentrationHelp:
        return windows.concentrationHelp;
    case WindowName::About:
        return windows.about;
    case WindowName::Conversions:
        return windows.conversions;
    case WindowName::MaterialBalance:
        return windows.materialBalance;
    case WindowName::Calibration:
        return windows.calibration;
    case WindowName::Practice:
        return windows.practice;
    }
    return nullptr;
}

} // namespace

const WindowRegistry &Windows()
{
    return Registry();
}

void StartUp()
{
    FillElementTable();
    // The style first: setting it resets the fonts given to classes of widgets.
    QApplication::setStyle(new DesignStyle);
    MapWindowsFonts();
    LoadFrenchQtTexts();
    QApplication::setOrganizationName(QStringLiteral("tavorine"));
    QApplication::setApplicationName(QStringLiteral("tavorine"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.3.4"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavorine  1.3"));
    QApplication::setDesktopFileName(QStringLiteral("org.tavorine.Tavorine"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.tavorine.Tavorine.svg")));
    SetWindowOpener([](WindowName name) {
        if (QDialog *window = WindowNamed(name))
            window->exec();
    });

    // What the last run left: the sheets share the equipment, the windows take the zoom level
    // once they exist. Written back when the program ends normally; Qt Test never sends
    // aboutToQuit, so a test run writes nothing.
    QSettings settings;
    const Preferences preferences = ReadPreferences(settings);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        QSettings settings;
        WritePreferences(settings, {Registry().equipment, ZoomPercent()});
    });

    WindowRegistry &windows = Registry();
    windows.equipment = preferences.equipment;
    windows.mainMenu = new MainMenu;
    windows.solidSolute = new SolidSoluteWindow(windows.equipment);
    windows.molarMass = new MolarMassWindow;
    windows.dilution = new DilutionWindow(windows.equipment);
    windows.about = new AboutBox;
    windows.conversions = new ConversionsWindow;
    windows.commercialSolution = new CommercialSolutionWindow(windows.equipment);
    windows.quantity = new QuantityWindow;
    windows.concentration = new ConcentrationWindow;
    windows.quantityHelp = new QuantityHelpWindow;
    windows.materialBalance = new MaterialBalanceWindow;
    windows.concentrationHelp = new ConcentrationHelpWindow;
    // Beyond the design's twelve, built when first opened: the calibration range, on the lab's
    // shared glassware, and the exercise series.
    windows.calibration.buildWith([&windows] { return new CalibrationWindow(windows.equipment); });
    windows.practice.buildWith([] { return new PracticeWindow; });

    // Each calculator tab writes its help text and its account into the memo of its page in
    // the help window that its "aide" button opens.
    for (QuantityHelpPage page :
         {QuantityHelpPage::Solid, QuantityHelpPage::Liquid, QuantityHelpPage::Gas})
        windows.quantity->lendMemo(page, windows.quantityHelp->memo(page));
    for (ConcentrationHelpPage page : {ConcentrationHelpPage::Molar, ConcentrationHelpPage::Mass,
                                       ConcentrationHelpPage::MolarFromMass})
        windows.concentration->lendMemo(page, windows.concentrationHelp->memo(page));

    InstallZoomKeys();
    SetZoomPercent(preferences.zoomPercent);
    windows.mainMenu->showMaximized();
}
