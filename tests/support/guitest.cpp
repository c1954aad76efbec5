/*
 * Drives the program's windows from tests in the same process, where a modal exec() would
 * otherwise block the calling test. Two timers work from inside that modal loop: MessageLog polls
 * for message boxes and answers them, while OpenModal polls for other modal windows and hands them
 * to the test. Both consult the set kept by AwaitedWindows, by which the log's watchdog tells an
 * expected window from a stray one. The remaining helpers find windows and controls by object
 * name, then read or change them.
 */
#include "guitest.h"

#include <QLineEdit>

#include <QSpinBox>

#include <QLabel>

#include <QGroupBox>

#include "app/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

namespace TestSupport {

namespace {

// The pointers serve as keys and are not dereferenced through this set. OpenModal must take its
// entry out again, or a later window at the same address would escape the watchdog.
QSet<QWidget *> &AwaitedWindows()
{
    static QSet<QWidget *> windows;
    return windows;
}

// Windows keeps the program's settings in the registry, shared by every process: there, a test's
// settings go to an INI file, which a folder of the test's own can hold.
QSettings::Format IsolatedSettingsFormat()
{
#ifdef Q_OS_WIN
    return QSettings::IniFormat;
#else
    return QSettings::NativeFormat;
#endif
}

constexpr int TickMs = 10;
constexpr int WatchdogTicks = 500; // five seconds

} // namespace

void StartProgram(const QString &settingsFolder)
{
    // Later calls do nothing, even with another settingsFolder: the first one decides for the
    // whole process.
    static bool started = false;
    if (!started) {
        started = true;
        // The settings the program reads at start and writes when its event loop ends, in a
        // folder of this process: each run starts from the defaults and no user's are touched.
        static QTemporaryDir fresh;
        // Format and path must be set before StartUp, since setPath does not affect QSettings
        // objects that already exist.
        QSettings::setDefaultFormat(IsolatedSettingsFormat());
        QSettings::setPath(IsolatedSettingsFormat(), QSettings::UserScope,
                           settingsFolder.isEmpty() ? fresh.path() : settingsFolder);
        StartUp();
    }
}

QString SettingsFileInFolder()
{
    return IsolatedSettingsFormat() == QSettings::IniFormat
               ? QStringLiteral("tavorine/tavorine.ini")
               : QStringLiteral("tavorine/tavorine.conf");
}

QWidget *TopLevel(const QString &objectName)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == objectName)
            return widget;
    return nullptr;
}

MessageLog::MessageLog()
{
    // Timer events also arrive in the nested loop of exec(), which is how the log can answer a box
    // that blocks the test.
    m_timer = startTimer(TickMs);
}

MessageLog::~MessageLog()
{
    killTimer(m_timer);
}

QStringList MessageLog::texts() const
{
    QStringList result;
    for (const ShownMessage &message : messages)
        result << message.text;
    return result;
}

void MessageLog::timerEvent(QTimerEvent *)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        if (!box->isVisible())
            return;
        // Recorded before the click, which ends the box's exec() and may let its owner destroy it.
        messages.append({box->text(), box->icon(), box->windowTitle()});
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->done(0);
        return;
    }
    if (!modal || AwaitedWindows().contains(modal)) {
        m_unexpected = nullptr;
        return;
    }
    // Another window restarts the count, so the five seconds are counted for one window and not
    // summed over several.
    if (modal != m_unexpected) {
        m_unexpected = modal;
        m_unexpectedTicks = 0;
        return;
    }
    if (++m_unexpectedTicks >= WatchdogTicks) {
        // The name is read before close(), which may delete the window.
        const QString name = modal->objectName();
        modal->close();
        m_unexpected = nullptr;
        QTest::qFail(qPrintable(QStringLiteral("unexpected modal window %1").arg(name)), __FILE__,
                     __LINE__);
    }
}

QWidget *OpenModal(const std::function<void()> &trigger,
                   const std::function<void(QWidget *)> &inside)
{
    // A modal window already open is remembered, so that a nested OpenModal does not take its
    // caller's window for the new one.
    QWidget *before = QApplication::activeModalWidget();
    QPointer<QWidget> opened;
    QTimer poll;
    poll.setInterval(TickMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // Message boxes are left to MessageLog.
        if (!modal || modal == before || qobject_cast<QMessageBox *>(modal) || opened)
            return;
        // inside may run event loops of its own; stopping the timer first keeps this handler from
        // being entered again.
        poll.stop();
        opened = modal;
        AwaitedWindows().insert(modal);
        if (inside)
            inside(modal);
        // The QPointer is null if inside led to the window's deletion, so close() is not called on
        // a dead object.
        if (opened && opened->isVisible())
            opened->close();
        AwaitedWindows().remove(modal);
    });
    poll.start();
    trigger();
    poll.stop();
    return opened;
}

void Click(QWidget *window, const QString &buttonName)
{
    if (auto *button = Control<QAbstractButton>(window, buttonName))
        button->click();
}

void Type(QWidget *window, const QString &editName, const QString &text)
{
    if (auto *edit = Control<QLineEdit>(window, editName)) {
        edit->selectAll();
        edit->del();
        QTest::keyClicks(edit, text);
        // A validator, an input mask or a length limit can refuse keys; setText then imposes the
        // text, without the textEdited signal that typing emits.
        if (edit->text() != text)
            edit->setText(text);
    }
}

QString TextOf(QWidget *window, const QString &editName)
{
    auto *edit = Control<QLineEdit>(window, editName);
    return edit ? edit->text() : QString();
}

QString ShownText(QWidget *control)
{
    // Tested first, so a label or group box shown as a window gives its title.
    if (control->isWindow())
        return control->windowTitle();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *group = qobject_cast<QGroupBox *>(control))
        return group->title();
    if (auto *spin = qobject_cast<QSpinBox *>(control))
        return QString::number(spin->value());
    if (control->inherits("SymbolLabel"))
        return control->property("Caption").toString();
    return {};
}

QString FileInTheWay(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("fichier"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("garde") != 5)
        QTest::qFail("cannot make the file in the way", __FILE__, __LINE__);
    return path;
}

} // namespace TestSupport
