/*
 * Drives the running program through its main menu: an opener is triggered, the window it brings
 * up is examined while it is open, and the return to the menu is checked. The program is started
 * once and the tests share its windows through Windows(), so what one test leaves in a window is
 * there for the next. OpenModal takes the action that opens a window and a callback that runs
 * while it is open. Findings are carried out of the callback in locals and checked after it.
 */
#include "guitest.h"

#include "app/mainmenu.h"
#include "app/startup.h"
#include "app/windowregistry.h"
#include "conversions/conversionswindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace TestSupport;

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menuOpensModally_data();
    void menuOpensModally();
    void aboutBoxClosesOnEnter();
    void unboundOpenersOpenTheirWindows();
    void windowKeepsWhatItHolds();
    // Qt Test runs the slots in the order declared here. These rows stay last because they run the
    // application's event loop to its end.
    void quitEndsTheProgram_data();
    void quitEndsTheProgram();
};

void TestNavigation::initTestCase()
{
    StartProgram();
}

void TestNavigation::menuOpensModally_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::newRow("molar mass") << "Button44"
                                << "Form1";
    QTest::newRow("quantity") << "Button1"
                              << "Form8";
    QTest::newRow("concentrations") << "Button2"
                                    << "Form9";
    QTest::newRow("solid solute") << "Button43"
                                  << "Form2";
    QTest::newRow("dilution") << "Button46"
                              << "Form3";
    QTest::newRow("commercial") << "Button47"
                                << "Form6";
    QTest::newRow("about") << "Button42"
                           << "Form5";
}

void TestNavigation::menuOpensModally()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    // Declared before the click, so that it is in place for the whole opening; the last check
    // wants it empty.
    MessageLog log;
    QWidget *menu = Windows().mainMenu;
    bool wasModal = false;
    // The modal state has to be read inside the callback: once OpenModal returns, the window is
    // hidden again.
    QWidget *opened = OpenModal([&] { Click(menu, button); },
                                [&](QWidget *w) { wasModal = w->isModal() && w->isVisible(); });
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), window);
    QVERIFY(wasModal);
    QVERIFY(!opened->isVisible());
    QVERIFY(menu->isVisible());
    QVERIFY(log.messages.isEmpty());
}

void TestNavigation::aboutBoxClosesOnEnter()
{
    bool closedByEnter = false;
    QWidget *opened = OpenModal([] { Click(Windows().mainMenu, QStringLiteral("Button42")); },
                                [&](QWidget *about) {
                                    QTest::keyClick(about, Qt::Key_Return);
                                    // Read straight after the key press, because the window is
                                    // hidden in the end even when no key is sent.
                                    closedByEnter = !about->isVisible();
                                });
    QVERIFY(opened);
    QVERIFY(closedByEnter);
}

void TestNavigation::unboundOpenersOpenTheirWindows()
{
    MainMenu *menu = Windows().mainMenu;
    QWidget *conversions = OpenModal([menu] { menu->openConversions(); });
    QVERIFY(conversions);
    QCOMPARE(conversions->objectName(), QStringLiteral("Form7"));
    QWidget *balance = OpenModal([menu] { menu->openMaterialBalance(); });
    QVERIFY(balance);
    QCOMPARE(balance->objectName(), QStringLiteral("Form11"));
    // The conversions and the balance have no button: the main menu holds the six menu buttons,
    // "à propos", "Quitter" and the buttons of the calibration range and the exercises.
    QStringList buttons;
    for (const QPushButton *button : menu->findChildren<QPushButton *>())
        buttons << button->objectName();
    // findChildren follows the object tree; sorting makes the comparison independent of the order
    // in which the buttons were created.
    buttons.sort();
    QCOMPARE(buttons,
             (QStringList{"Button1", "Button2", "Button42", "Button43", "Button44", "Button45",
                          "Button46", "Button47", "calibrationButton", "practiceButton"}));
}

void TestNavigation::windowKeepsWhatItHolds()
{
    MainMenu *menu = Windows().mainMenu;
    auto *pages = Control<QTabWidget>(Windows().conversions, QStringLiteral("PageControl1"));
    OpenModal([menu] { menu->openConversions(); },
              [pages](QWidget *) { pages->setCurrentIndex(2); });
    // No page has the index -1, so the comparison also fails if the second callback never runs.
    int shown = -1;
    OpenModal([menu] { menu->openConversions(); },
              [&](QWidget *) { shown = pages->currentIndex(); });
    QCOMPARE(shown, 2);
}

void TestNavigation::quitEndsTheProgram_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Quitter") << false;
    QTest::newRow("close box") << true;
}

void TestNavigation::quitEndsTheProgram()
{
    QFETCH(bool, closeBox);
    MainMenu *menu = Windows().mainMenu;
    menu->showMaximized();
    // Queued now, run by the first turn of the loop that exec starts below; quitting before exec
    // would have no loop to end.
    QTimer::singleShot(0, menu, [menu, closeBox] {
        if (closeBox)
            menu->close();
        else
            Control<QPushButton>(menu, QStringLiteral("Button45"))->click();
    });
    // If quitting fails to end the loop, this ends it after 10 seconds with code 1, and the
    // comparison with 0 fails instead of the test hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(1); });
    watchdog.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!menu->isVisible());
    // Quitting hid the menu; it is shown again so that the program is left as it was found.
    menu->showMaximized();
}

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
