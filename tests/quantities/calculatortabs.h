#pragma once

// What the tests of a tabbed calculator window (quantities, concentrations) share: the controls of
// one tab by role, and the steps a test takes on them. Each test file defines Window() and Help(),
// the calculator window and the help window whose memos it writes.
#include "guitest.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QString>
#include <QStringList>

QWidget *Window();
QWidget *Help();

namespace CalculatorTabs {

using namespace TestSupport;

// The controls of one tab, by role.
struct Tab
{
    QString reset;
    QStringList entries; // in the tab's order
    QString spin;
    QString check;
    QString compute;
    QString help;
    QString scientific;
    QString decimal;
    QString memo;
};

inline QSpinBox *Spin(const Tab &tab)
{
    return Control<QSpinBox>(Window(), tab.spin);
}

inline QPlainTextEdit *Memo(const Tab &tab)
{
    return Control<QPlainTextEdit>(Help(), tab.memo);
}

inline QStringList MemoLines(const Tab &tab)
{
    return Memo(tab)->toPlainText().split(u'\n');
}

inline void Enter(const Tab &tab, const QStringList &values, int digits)
{
    for (int i = 0; i < values.size(); ++i)
        Type(Window(), tab.entries[i], values[i]);
    Spin(tab)->setValue(digits);
}

inline QStringList Boxes(const Tab &tab)
{
    QStringList texts;
    for (const QString &name : tab.entries + QStringList{tab.scientific, tab.decimal})
        texts << TextOf(Window(), name);
    return texts;
}

inline QStringList Results(const Tab &tab)
{
    return {TextOf(Window(), tab.scientific), TextOf(Window(), tab.decimal)};
}

inline const QString Heading =
    QStringLiteral("voici le détail des calculs effectués par l 'ordinateur");
inline const QString Rule46(46, u'_');
inline const QString Rule45 = QString(45, u'_') + u' ';

// Opens the window, clicks each of these buttons in turn and gives the window each one opened
// (an empty name where none did); then checks that "Quitter" closes the window and that no
// message was shown.
inline QStringList WindowsOpenedBy(const QStringList &buttons)
{
    MessageLog log;
    QStringList opened;
    bool closed = false;
    OpenModal([] { static_cast<QDialog *>(Window())->exec(); },
              [&](QWidget *window) {
                  for (const QString &button : buttons) {
                      QWidget *shown = OpenModal([window, button] { Click(window, button); });
                      opened << (shown ? shown->objectName() : QString());
                  }
                  QVERIFY(window->isVisible());
                  Click(window, QStringLiteral("Button45"));
                  closed = !window->isVisible();
              });
    if (!closed)
        QTest::qFail("Quitter left the window open", __FILE__, __LINE__);
    if (!log.messages.isEmpty())
        QTest::qFail("a message was shown", __FILE__, __LINE__);
    return opened;
}

} // namespace CalculatorTabs
