/*
 * Checks the program as StartProgram leaves it: its display name, the look of the twelve windows
 * built at the start, the main menu's controls, and the contents of the About box and the
 * conversions window. Slots with a _data twin run once per row of it and look windows and controls
 * up by object name. All slots share one set of windows and run in the order declared. That order
 * matters: the count of built windows must come before the last slot, whose two menu buttons each
 * add a window that stays built.
 */
#include "guitest.h"

#include "app/aboutbox.h"
#include "app/mainmenu.h"
#include "app/startup.h"
#include "app/windowregistry.h"
#include "conversions/conversionswindow.h"
#include "practice/window/practicewindow.h"
#include "runtime/form.h"
#include "runtime/zoom.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace TestSupport;

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void title();
    void windows_data();
    void windows();
    void onlyTheMainMenuIsShown();
    void mainMenuControls_data();
    void mainMenuControls();
    void aboutBox();
    void conversionsWindow();
    void windowsBeyondTheDesignWaitForTheirOpening_data();
    void windowsBeyondTheDesignWaitForTheirOpening();
};

void TestStartup::initTestCase()
{
    StartProgram();
}

void TestStartup::title()
{
    // The comparison is exact, so the two spaces before the version count.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Tavorine  1.3"));
}

// Captions are compared character by character: doubled spaces, trailing spaces and lower-case
// first letters are all part of the expected text.
void TestStartup::windows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("main menu") << "Form4"
                               << "Tavorine : un utilitaire  pour  laboratoire  d'enseignement";
    QTest::newRow("solid solute") << "Form2"
                                  << "préparation d'une solution de concentration donnée";
    QTest::newRow("molar mass") << "Form1"
                                << "calcul d'une masse molaire  ";
    QTest::newRow("dilution") << "Form3"
                              << "Dilution d'une solution aqueuse ";
    QTest::newRow("about") << "Form5"
                           << "à propos";
    QTest::newRow("conversions") << "Form7"
                                 << "conversions  en  mol/L ou en degrés divers(°Cl,°B,......)";
    QTest::newRow("commercial") << "Form6"
                                << "préparation d'une solution aqueuse à partir d'une solution "
                                   "commerciale";
    QTest::newRow("quantity") << "Form8"
                              << "calculer des quantités  de matière";
    QTest::newRow("concentrations") << "Form9"
                                    << "calculer des concentrations ";
    QTest::newRow("quantity help") << "Form10"
                                   << "aide pour calculer des quantités de matière";
    QTest::newRow("balance") << "Form11"
                             << "effectuer un bilan de matière";
    QTest::newRow("concentration help") << "Form12"
                                        << "aide concentration";
}

void TestStartup::windows()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // TopLevel gives null for a name no window has, so the check that follows ends the row before
    // the pointer is used.
    QWidget *window = TopLevel(name);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->palette().color(QPalette::Window), QColor(0, 128, 128));
    // The dilution window's own font is bold 19 px: its controls are bold unless they say not.
    const bool boldDilution = name == QStringLiteral("Form3");
    // These are sizes at a zoom of 100 %. At 150 % the 11 would read 17, so no slot may leave
    // another level behind.
    QCOMPARE(window->font().pixelSize(), boldDilution ? 19 : 11);
    QCOMPARE(window->font().bold(), boldDilution);
    QCOMPARE(window->font().family(), QStringLiteral("MS Sans Serif"));
    // A QIcon can exist although its image failed to load; asking for a pixmap shows that there is
    // something to draw.
    QVERIFY(!window->windowIcon().pixmap(32).isNull());
    // The About box keeps a fixed size. The other windows carry the maximised flag while still
    // hidden, so it can be read before any of them is opened.
    if (name != QStringLiteral("Form5"))
        QVERIFY(window->windowState() & Qt::WindowMaximized);
}

void TestStartup::onlyTheMainMenuIsShown()
{
    int shown = 0;
    // Top-level widgets of every class are looked at, not only forms, so a stray popup or dialog
    // that is visible fails here and is named by the comparison.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible()) {
            ++shown;
            QCOMPARE(widget->objectName(), QStringLiteral("Form4"));
        }
    QCOMPARE(shown, 1);
    QVERIFY(Windows().mainMenu->isMaximized());
    // The design's twelve windows are built; those beyond them wait for their first opening.
    int built = 0;
    // The list holds hidden windows too, and helpers that are no Form; the cast leaves the helpers
    // out and adds 1 for each form.
    for (QWidget *widget : QApplication::topLevelWidgets())
        built += qobject_cast<Form *>(widget) != nullptr;
    QCOMPARE(built, 12);
}

void TestStartup::mainMenuControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // Places are relative to the button's parent. "Button44" at (16, 40) in a group at (24, 72)
    // stands at (40, 112) in the coordinates the group itself is placed in.
    QTest::addColumn<QRect>("place");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("molar mass") << "Button44"
                                << "calculer une masse molaire" << QRect(16, 40, 569, 57) << 19
                                << true;
    QTest::newRow("quantity") << "Button1"
                              << "calculer des quantités de matière" << QRect(16, 112, 569, 57)
                              << 19 << true;
    QTest::newRow("concentrations")
        << "Button2"
        << "calculer des concentrations" << QRect(16, 184, 569, 57) << 19 << true;
    QTest::newRow("solution") << "Button43"
                              << "préparer une solution de concentration donnée"
                              << QRect(16, 256, 569, 57) << 19 << true;
    QTest::newRow("dilution") << "Button46"
                              << "diluer une solution aqueuse" << QRect(16, 320, 569, 65) << 19
                              << true;
    QTest::newRow("commercial") << "Button47"
                                << "préparer une solution à partir d'une solution commerciale"
                                << QRect(16, 400, 569, 73) << 19 << true;
    QTest::newRow("about") << "Button42"
                           << "à propos" << QRect(648, 62, 88, 25) << 19 << false;
    QTest::newRow("quit") << "Button45"
                          << "Quitter" << QRect(653, 110, 84, 25) << 19 << false;
}

void TestStartup::mainMenuControls()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    auto *button = Control<QPushButton>(Windows().mainMenu, name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), place);
    QCOMPARE(button->font().pixelSize(), pixels);
    QCOMPARE(button->font().bold(), bold);
    // Qt hands a tool tip request on to the parent when a widget has no text of its own, so a
    // button in the group shows the group's hint as long as its own is empty.
    QVERIFY(button->toolTip().isEmpty());

    auto *group = Control<QGroupBox>(Windows().mainMenu, QStringLiteral("GroupBox41"));
    QCOMPARE(group->title(), QStringLiteral("  MENU"));
    QCOMPARE(group->geometry(), QRect(24, 72, 601, 481));
    QCOMPARE(group->toolTip(), QStringLiteral("CLIQUER sur un des boutons pour choisir "));
    // The bold column serves a second time here: the six bold buttons must be children of the
    // group, while "à propos" and "Quitter", which are not bold, must not be.
    QCOMPARE(button->parentWidget() == group, bold);
}

void TestStartup::aboutBox()
{
    AboutBox *about = Windows().about;
    QCOMPARE(Control<QLabel>(about, QStringLiteral("Version1"))->text(),
             QStringLiteral("Version3"));
    QCOMPARE(Control<QLabel>(about, QStringLiteral("Label2"))->text(),
             QStringLiteral("utilitaire de chimie destiné à l'enseignement"));
    auto *ok = Control<QPushButton>(about, QStringLiteral("OKButton"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // The default button is the one Enter presses in a dialog.
    QVERIFY(ok->isDefault());
    QCOMPARE(about->size(), QSize(589, 289));
    QVERIFY(!(about->windowState() & Qt::WindowMaximized));
    QVERIFY(Control<QWidget>(about, QStringLiteral("Panel1")));
    // Only the beginning is compared; the rest of the text can change without touching this test.
    QVERIFY(Control<QLabel>(about, QStringLiteral("Label3"))->text().startsWith("contact"));
}

void TestStartup::conversionsWindow()
{
    auto *pages = Control<QTabWidget>(Windows().conversions, QStringLiteral("PageControl1"));
    QCOMPARE(pages->count(), 7);
    // Indexes count from 0, so the window starts on its last page.
    QCOMPARE(pages->currentIndex(), 6);
    const QStringList captions = {"historique",     "°f  Dureté de l'eau", "%volume EAU OXYGENEE",
                                  "°Beaumé",        "°Alcoolique",         "°Acétique",
                                  "°Chlorométrique"};
    // Paired with the pages by index. The first two are crossed: page 0 holds Label2 and page 1
    // holds Label1.
    const QStringList labels = {"Label2", "Label1", "Label3", "Label4",
                                "Label5", "Label6", "Label7"};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(pages->tabText(i), captions[i]);
        // Object names count from 1: the page at index 6 is TabSheet7.
        QCOMPARE(pages->widget(i)->objectName(), QStringLiteral("TabSheet%1").arg(i + 1));
        auto *label = Control<QLabel>(pages->widget(i), labels[i]);
        QCOMPARE(label->text(), QStringLiteral("en travaux"));
        QCOMPARE(label->font().pixelSize(), 40);
        QVERIFY(label->font().bold());
    }
}

void TestStartup::windowsBeyondTheDesignWaitForTheirOpening_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("calibration") << "calibrationButton"
                                 << "calibrationWindow";
    QTest::newRow("practice") << "practiceButton"
                              << "practiceWindow";
}

// A window beyond the design's twelve is built when the menu first opens it, at the zoom level of
// that moment, and is the same window ever after.
void TestStartup::windowsBeyondTheDesignWaitForTheirOpening()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    // Holds only before the first opening, as the window stays built afterwards. Opening it in an
    // earlier slot would make this row fail.
    QVERIFY(!TopLevel(name));
    // Has to come before the click, so that the window is built at 150 % and not merely rescaled
    // later.
    SetZoomPercent(150);
    int fontPixels = 0;
    QRect newSeries;
    QWidget *opened =
        OpenModal([&] { Click(Windows().mainMenu, button); },
                  [&](QWidget *window) {
                      // Measured while the window is open, because the reset below brings every
                      // size back to 100 %.
                      fontPixels = window->font().pixelSize();
                      if (auto *draw = window->findChild<QWidget *>(QStringLiteral("newSeries")))
                          newSeries = draw->geometry();
                  });
    // Comes before the checks: a failing check leaves the function at once, and 150 % would then
    // stay on for the next row.
    ResetZoom();
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), name);
    // What showed at 150 % was the drawing times 1,5: back at 100 %, as drawn.
    QCOMPARE(fontPixels, ZoomedAt(opened->font().pixelSize(), 150));
    if (name == u"practiceWindow") {
        // The drawn place below times 1.5: 16 gives 24, 274 gives 411, 280 gives 420 and 34 gives
        // 51.
        QCOMPARE(newSeries, QRect(24, 411, 420, 51));
        QCOMPARE(Control(opened, QStringLiteral("newSeries"))->geometry(), QRect(16, 274, 280, 34));
        QCOMPARE(static_cast<QWidget *>(Windows().practice), opened);
    }
    QCOMPARE(TopLevel(name), opened);
    // The same pointer after a second click shows that the menu reopened the window and did not
    // build another.
    QCOMPARE(OpenModal([&] { Click(Windows().mainMenu, button); }), opened);
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
