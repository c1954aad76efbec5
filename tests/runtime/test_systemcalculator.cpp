#include "guitest.h"

#include "app/startup.h"
#include "app/windowregistry.h"
#include "runtime/systemcalculator.h"
#include "solutions/solidsolutewindow.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace TestSupport;

// A fake calculator put first on PATH writes one line to a file each time it starts.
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
    qputenv("PATH", m_path);
}

void TestSystemCalculator::eachCallStartsOneMoreCalculator()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("started"));
    QFile script(dir.filePath(QStringLiteral("gnome-calculator")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho started >> '%1'\n").arg(log).toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    qputenv("PATH", dir.path().toUtf8() + ':' + m_path);

    MessageLog messages;
    StartSystemCalculator();
    StartSystemCalculator();
    const auto startedLines = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? file.readAll().count('\n') : 0;
    };
    QTRY_COMPARE_WITH_TIMEOUT(startedLines(), 2, 10000);
    QVERIFY(messages.messages.isEmpty());
    QVERIFY(!Windows().solidSolute->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestSystemCalculator::missingCalculatorReportsNothing()
{
    QTemporaryDir empty;
    qputenv("PATH", empty.path().toUtf8());
    MessageLog messages;
    StartSystemCalculator();
    QTest::qWait(50);
    QVERIFY(messages.messages.isEmpty());
}

QTEST_MAIN(TestSystemCalculator)
#include "test_systemcalculator.moc"
