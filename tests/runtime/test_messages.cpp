/*
 * Checks the message boxes and the guard that turns an error raised in a click handler into a box.
 * A MessageLog created at the start of a test collects the text, icon and title of the boxes
 * shown, which the test then compares. The application display name set in initTestCase, which Qt
 * Test runs first, is the title expected for plain messages and errors.
 */
#include "guitest.h"

#include "runtime/handlerguard.h"
#include "runtime/messages.h"
#include "runtime/runtimeerror.h"

#include <QApplication>
#include <QPushButton>

using TestSupport::MessageLog;

class TestMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void errorBoxText_data();
    void errorBoxText();
    void boxes();
    void guardShowsTheErrorAndGoesOn();
};

void TestMessages::initTestCase()
{
    QApplication::setApplicationDisplayName(QStringLiteral("Tavorine  1.3"));
}

void TestMessages::errorBoxText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter last") << "Floating point overflow"
                                 << "Floating point overflow.";
    QTest::newRow("quote last") << "'x' is not a valid floating point value"
                                << "'x' is not a valid floating point value.";
    QTest::newRow("digit last") << "error 1"
                                << "error 1.";
    QTest::newRow("full stop last") << "done."
                                    << "done.";
    // The rows fit a split by character code: texts ending in '!' (0x21), ')' (0x29) or '.' (0x2E)
    // stay as they are, while '/' (0x2F), digits and letters gain a full stop.
    QTest::newRow("before the stop") << "oops!"
                                     << "oops!";
    QTest::newRow("bracket last") << "(x)"
                                  << "(x)";
    QTest::newRow("slash last") << "a/"
                                << "a/.";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMessages::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
}

void TestMessages::boxes()
{
    MessageLog log;
    ShowMessage(QStringLiteral(" recommencez avec des valeurs positives"));
    ShowInformation(QStringLiteral("info"));
    ShowErrorBox(QStringLiteral("Floating point division by zero"));
    // A wrong count ends the test here, before the entries are indexed.
    QCOMPARE(log.messages.size(), 3);
    // The leading blank must survive, and no full stop is added; only the error box completes its
    // text.
    QCOMPARE(log.messages[0].text, QStringLiteral(" recommencez avec des valeurs positives"));
    QCOMPARE(log.messages[0].icon, QMessageBox::NoIcon);
    QCOMPARE(log.messages[0].title, QStringLiteral("Tavorine  1.3"));
    QCOMPARE(log.messages[1].icon, QMessageBox::Information);
    QCOMPARE(log.messages[1].title, QStringLiteral("Information"));
    QCOMPARE(log.messages[2].text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(log.messages[2].icon, QMessageBox::Critical);
    QCOMPARE(log.messages[2].title, QStringLiteral("Tavorine  1.3"));
}

namespace {

struct Window : QWidget
{
    int reached = 0;
    void failingHandler()
    {
        throw RuntimeError(QStringLiteral("'a' is not a valid integer value"));
    }
    void workingHandler() { ++reached; }
};

} // namespace

void TestMessages::guardShowsTheErrorAndGoesOn()
{
    MessageLog log;
    // The window is declared before its buttons so that they are destroyed first. In the reverse
    // order it would delete its children, which live on the stack.
    Window window;
    QPushButton failing(&window);
    QPushButton working(&window);
    ConnectClick(&failing, &window, &Window::failingHandler);
    ConnectClick(&working, &window, &Window::workingHandler);
    // click() emits its signal at once, so the log can be read on the next line without running an
    // event loop.
    failing.click();
    QCOMPARE(log.texts(), QStringList{"'a' is not a valid integer value."});
    QCOMPARE(log.messages[0].icon, QMessageBox::Critical);
    // A second handler must still run after the first one failed.
    working.click();
    QCOMPARE(window.reached, 1);
}

QTEST_MAIN(TestMessages)
#include "test_messages.moc"
