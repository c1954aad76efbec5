// The keys of a calculator in the windows of tabs: Ctrl+Shift+C, Ctrl+P and F1 act on the current
// tab wherever the focus is in the window, exactly as they do from inside the tab.

#include "guitest.h"

#include "app/mainmenu.h"
#include "app/windowregistry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

using namespace TestSupport;

namespace {

const QString NothingToCopy = QStringLiteral("Aucun calcul à copier : faites d'abord un calcul.");
const QString NothingToPrint =
    QStringLiteral("Aucun calcul à imprimer : faites d'abord un calcul.");

// What the three keys did, pressed in one control.
struct Outcome
{
    QStringList messages;
    QString copied;
    QString printDialog;
    QString helpWindow;
};

Outcome PressKeys(QWidget *control)
{
    Outcome outcome;
    const QString before = QStringLiteral("avant");
    QGuiApplication::clipboard()->setText(before);
    MessageLog log;
    control->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    outcome.copied = QGuiApplication::clipboard()->text();
    OpenModal([control] { QTest::keyClick(control, Qt::Key_P, Qt::ControlModifier); },
              [&outcome](QWidget *dialog) {
                  if (qobject_cast<QPrintDialog *>(dialog))
                      outcome.printDialog = dialog->windowTitle();
              });
    OpenModal([control] { QTest::keyClick(control, Qt::Key_F1); },
              [&outcome](QWidget *help) { outcome.helpWindow = help->objectName(); });
    outcome.messages = log.texts();
    if (outcome.copied == before)
        outcome.copied.clear();
    return outcome;
}

} // namespace

class TestTabbedWindowKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysActOnTheCurrentTab_data();
    void keysActOnTheCurrentTab();
};

void TestTabbedWindowKeys::initTestCase()
{
    StartProgram();
}

void TestTabbedWindowKeys::keysActOnTheCurrentTab_data()
{
    QTest::addColumn<QString>("menuButton");
    QTest::addColumn<QString>("helpWindow");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("computed");
    const struct
    {
        const char *name;
        const char *menuButton;
        const char *helpWindow;
    } windows[] = {
        {"quantities", "Button1", "Form10"},
        {"concentrations", "Button2", "Form12"},
    };
    // Where the focus is: the tab bar, "à propos", the window itself.
    const struct
    {
        const char *name;
        const char *control;
    } focuses[] = {{"the tab bar", "tab bar"}, {"à propos", "Button42"}, {"the window", "window"}};
    for (const auto &window : windows)
        for (const auto &focus : focuses)
            for (bool computed : {true, false})
                QTest::addRow("%s, from %s, %s", window.name, focus.name,
                              computed ? "computed" : "nothing computed")
                    << QString::fromLatin1(window.menuButton)
                    << QString::fromLatin1(window.helpWindow) << QString::fromLatin1(focus.control)
                    << computed;
}

// The first tab computes; the second was just reset, so it has nothing to report. Pressed on
// the tab bar, on "à propos" or on the window itself, the keys do what they do in the tab's
// result box: the block of the current tab, or the message that nothing was computed, and its
// help window.
void TestTabbedWindowKeys::keysActOnTheCurrentTab()
{
    QFETCH(QString, menuButton);
    QFETCH(QString, helpWindow);
    QFETCH(QString, focus);
    QFETCH(bool, computed);

    Outcome inside;
    Outcome outside;
    QString tabCaption;
    QVERIFY(OpenModal([&] { Click(Windows().mainMenu, menuButton); },
                      [&](QWidget *window) {
                          window->activateWindow();
                          QVERIFY(QTest::qWaitForWindowActive(window));
                          auto *pages = Control<QTabWidget>(window, QStringLiteral("PageControl1"));
                          // The two first tabs of both windows are drawn on the same frame.
                          if (computed) {
                              pages->setCurrentWidget(Control(window, QStringLiteral("TabSheet1")));
                              Type(window, QStringLiteral("Edit9"), QStringLiteral("0.50"));
                              Type(window, QStringLiteral("Edit1"), QStringLiteral("2.0"));
                              Control<QSpinBox>(window, QStringLiteral("SpinEdit2"))->setValue(2);
                              Click(window, QStringLiteral("Button8"));
                          } else {
                              pages->setCurrentWidget(Control(window, QStringLiteral("TabSheet2")));
                              Click(window, QStringLiteral("Button3"));
                          }
                          tabCaption = pages->tabText(pages->currentIndex());
                          inside = PressKeys(Control(window, computed ? QStringLiteral("Edit24")
                                                                      : QStringLiteral("Edit2")));
                          QWidget *control = focus == u"tab bar"  ? pages->tabBar()
                                             : focus == u"window" ? window
                                                                  : Control(window, focus);
                          outside = PressKeys(control);
                      }));

    QCOMPARE(outside.messages, inside.messages);
    QCOMPARE(outside.copied, inside.copied);
    QCOMPARE(outside.printDialog, inside.printDialog);
    QCOMPARE(outside.helpWindow, helpWindow);
    QCOMPARE(inside.helpWindow, helpWindow);
    if (computed) {
        QCOMPARE(outside.messages, QStringList());
        QVERIFY2(outside.copied.contains(tabCaption), qPrintable(outside.copied));
        QCOMPARE(outside.printDialog, QStringLiteral("Imprimer le compte rendu"));
    } else {
        QCOMPARE(outside.messages, (QStringList{NothingToCopy, NothingToPrint}));
        QCOMPARE(outside.copied, QString());
        QCOMPARE(outside.printDialog, QString());
    }
}

QTEST_MAIN(TestTabbedWindowKeys)
#include "test_tabbed_window_keys.moc"
