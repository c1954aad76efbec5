#pragma once

#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>

// Helpers for tests that drive the program's windows in process.
namespace TestSupport {

// Starts the whole program once in this test process (element table, title, twelve windows),
// its settings in settingsFolder or, by default, in a new empty folder of the process.
void StartProgram(const QString &settingsFolder = {});

// The settings file of the program in the folder given to StartProgram, relative to it:
// "tavorine/tavorine.conf", or "tavorine/tavorine.ini" on Windows, whose own settings live in
// the registry, which no folder isolates.
QString SettingsFileInFolder();

// The top-level window with this objectName (for instance "Form2"), or nullptr.
QWidget *TopLevel(const QString &objectName);

// The named control of a window; fails the running test when it is missing.
template <typename T = QWidget> T *Control(QWidget *window, const QString &name)
{
    T *control = window ? window->findChild<T *>(name) : nullptr;
    if (!control)
        QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(name)), __FILE__, __LINE__);
    return control;
}

struct ShownMessage
{
    QString text;
    QMessageBox::Icon icon;
    QString title;
};

// While it lives, answers every message box with OK and records it, in order. It is also the
// watchdog: a modal window that no OpenModal call is waiting for fails the test and is closed
// after a few seconds, instead of hanging the run.
class MessageLog : public QObject
{
public:
    MessageLog();
    ~MessageLog() override;

    QList<ShownMessage> messages;
    QStringList texts() const;

private:
    void timerEvent(QTimerEvent *event) override;

    int m_timer = 0;
    QWidget *m_unexpected = nullptr;
    int m_unexpectedTicks = 0;
};

// Runs trigger, which is to open a window with exec(); once that window is the active modal
// widget, runs inside(window) in its modal loop, then closes the window if it is still open.
// Gives the window that opened, or nullptr when none did.
QWidget *OpenModal(const std::function<void()> &trigger,
                   const std::function<void(QWidget *)> &inside = {});

// What a control shows: a window's title, a button's caption, a label's or an edit box's text, a
// group box's title, a spin box's value, a symbol label's caption markup; empty for anything else.
QString ShownText(QWidget *control);

// Clicks the named button of a window.
void Click(QWidget *window, const QString &buttonName);
// Replaces the text of the named edit box as typing would.
void Type(QWidget *window, const QString &editName, const QString &text);
// The text of the named edit box.
QString TextOf(QWidget *window, const QString &editName);

// Puts a regular file "fichier" holding "garde" in the folder and gives its path: nothing can be
// written below it, even as root, so a path under it is one the program cannot write.
QString FileInTheWay(const QString &folder);

} // namespace TestSupport
