/*
 * Checks that the system calculator is started as a separate process on each call, and that a
 * missing one causes no message. Both tests steer the search by changing PATH, which is saved once
 * at the start and restored after each test. The started program reports back only through its log
 * file, whose path it inherits in the environment.
 */
#include "guitest.h"

#include "app/startup.h"
#include "app/windowregistry.h"
#include "runtime/platform.h"
#include "runtime/systemcalculator.h"
#include "solutions/solidsolutewindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace TestSupport;

namespace {

// The first calculator the program looks for on PATH, with this system's suffix for programs
// (that of the fake, built here).
QString CalculatorFileName()
{
    const QString suffix = QFileInfo(QStringLiteral(FAKE_CALCULATOR_FILE)).suffix();
    // Absolute entries are skipped, since a copy in a temporary directory can be found only by a
    // bare name looked up on PATH.
    for (const QString &name : CalculatorPrograms())
        if (!QDir::isAbsolutePath(name))
            return suffix.isEmpty() ? name : name + u'.' + suffix;
    return {};
}

} // namespace

// A fake calculator put first on PATH, under that name, writes one line to a file each time it
// starts.
class TestSystemCalculator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void eachCallStartsOneMoreCalculator();
    void missingCalculatorReportsNothing();

private:
    QByteArray m_path;
};

void TestSystemCalculator::initTestCase()
{
    StartProgram();
    m_path = qgetenv("PATH");
}

void TestSystemCalculator::cleanup()
{
    // Qt Test calls this after each test, even a failed one, so a changed PATH does not reach the
    // next.
    qputenv("PATH", m_path);
}

void TestSystemCalculator::eachCallStartsOneMoreCalculator()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("started"));
    const QString fake = dir.filePath(CalculatorFileName());
    QVERIFY(
        QFile::copy(QCoreApplication::applicationDirPath() + u'/' + FAKE_CALCULATOR_FILE, fake));
    QFile(fake).setPermissions(QFile(fake).permissions() | QFileDevice::ExeOwner);
    qputenv("TAVORINE_FAKE_CALCULATOR_LOG", QDir::toNativeSeparators(log).toLocal8Bit());
    // The directory goes in front so that the fake is found before a real calculator.
    qputenv("PATH", QDir::toNativeSeparators(dir.path()).toLocal8Bit()
                        + QDir::listSeparator().toLatin1() + m_path);

    MessageLog messages;
    StartSystemCalculator();
    StartSystemCalculator();
    // Until the first process has created the file it cannot be opened, which counts as no lines.
    const auto startedLines = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
    };
    // The processes run on their own, so the count is polled for up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(startedLines(), 2, 10000);
    QVERIFY(messages.messages.isEmpty());
    QVERIFY(!Windows().solidSolute->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestSystemCalculator::missingCalculatorReportsNothing()
{
    QTemporaryDir empty;
    // PATH is replaced here, not extended, so no program can be found through it.
    qputenv("PATH", empty.path().toUtf8());
    MessageLog messages;
    StartSystemCalculator();
    // Runs the event loop briefly, so that a message shown with a delay would also be caught.
    QTest::qWait(50);
    QVERIFY(messages.messages.isEmpty());
}

QTEST_MAIN(TestSystemCalculator)
#include "test_systemcalculator.moc"
