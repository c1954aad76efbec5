#include "guitest.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

using namespace TestSupport;

// One invariant of every calculator's description: at the design size, no control the user
// types into or clicks overlaps another one of the same parent, so a place copied wrong shows.
class TestCalculatorLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void controlsDoNotOverlap_data();
    void controlsDoNotOverlap();
};

namespace {

bool IsControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QPlainTextEdit *>(widget);
}

// The surfaces whose controls are checked: the window, or each page of its page control.
QList<QWidget *> Surfaces(QWidget *window)
{
    if (auto *pages = window->findChild<QTabWidget *>(QStringLiteral("PageControl1"))) {
        QList<QWidget *> sheets;
        for (int i = 0; i < pages->count(); ++i)
            sheets << pages->widget(i);
        return sheets;
    }
    return {window};
}

} // namespace

void TestCalculatorLayout::initTestCase()
{
    StartProgram();
}

void TestCalculatorLayout::controlsDoNotOverlap_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name : {"Form1", "Form2", "Form3", "Form6", "Form8", "Form9"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestCalculatorLayout::controlsDoNotOverlap()
{
    QFETCH(QString, window);
    for (QWidget *surface : Surfaces(TopLevel(window))) {
        QList<QWidget *> controls;
        for (QWidget *widget : surface->findChildren<QWidget *>()) {
            if (IsControl(widget) && !IsControl(widget->parentWidget()))
                controls << widget;
        }
        QVERIFY(controls.size() > 5);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QWidget *a = controls[i];
                const QWidget *b = controls[j];
                if (a->parentWidget() != b->parentWidget())
                    continue;
                QVERIFY2(
                    !a->geometry().intersects(b->geometry()),
                    qPrintable(
                        QStringLiteral("%1 overlaps %2").arg(a->objectName(), b->objectName())));
            }
        }
    }
}

QTEST_MAIN(TestCalculatorLayout)
#include "test_calculatorlayout.moc"
