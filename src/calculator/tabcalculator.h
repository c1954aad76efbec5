#pragma once

#include "calculator/digitgroup.h"
#include "calculator/resultpair.h"
#include "runtime/navigation.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QWidget;

// One tab of a calculator window that computes one result from a few entries, every tab laid
// out the same way: a reset button, the entries with their units, a button opening another
// window, the digit group, "VALIDER" and "aide", the result in both notations. The tab has no
// memo of its own: it writes its help text and its account into a memo that a help window
// lends it, and "aide" opens that window.

// The unit written after a box: a plain label, or a symbol label when the caption is markup.
struct TabUnit
{
    const char *name;
    QString caption;
    bool markup = false;
};

struct TabEntry
{
    const char *labelName;
    QString label;
    const char *editName;
    TabUnit unit;
    // Where "vérifier " judges this entry, from 1.
    int checkRank;
};

// A button that opens another window over this one.
struct TabOpener
{
    const char *name;
    QString caption;
    WindowName window;
};

struct TabResultSpec
{
    QString caption;
    TabUnit scientificUnit;
    TabUnit decimalUnit;
};

// The tabbed windows were drawn with one frame per tab: the first, second and third tab of each
// name their sheet, buttons, digit group and result boxes the same way.
enum class TabPosition
{
    First,
    Second,
    Third,
};

struct TabFrameNames
{
    const char *sheet;
    const char *reset;
    const char *calculator;
    const char *digitGroup;
    const char *spin;
    const char *check;
    const char *compute;
    const char *help;
    const char *resultGroup;
    const char *scientific;
    const char *decimal;
};

const TabFrameNames &FrameNames(TabPosition position);

// What a computation gives its account.
struct TabReading
{
    // The entries' texts as typed, in the tab's order.
    QStringList entries;
    int digits = 1;
    // The texts written into the scientific and the decimal result box.
    QString scientific;
    QString decimal;
};

struct TabCalculatorSpec
{
    TabPosition position;
    QString caption;
    QString resetCaption;
    // Top to bottom; the computation reads them in this order.
    QList<TabEntry> entries;
    std::optional<TabOpener> opener;
    TabResultSpec result;
    // The help window that "aide" opens, and the memo of it that this tab writes.
    WindowName helpWindow;
    std::function<QPlainTextEdit *()> helpMemo;
    // What a reset writes into the memo.
    QStringList resetLines;
    // The result from the entries' values, in the tab's order; raises the run time's errors.
    std::function<double(const QList<double> &values)> formula;
    std::function<QStringList(const TabReading &reading)> account;
};

class TabCalculator : public QObject
{
    Q_OBJECT

public:
    // Builds the tab and adds it to the page control.
    TabCalculator(QTabWidget *pages, const TabCalculatorSpec &design);

    QWidget *sheet() const { return m_sheet; }

private:
    void reset();
    void verifyDigits();
    void compute();
    void showHelp();
    void openOther();
    void writeMemo(const QStringList &lines) const;

    TabCalculatorSpec m_design;
    QWidget *m_sheet = nullptr;
    QList<QLineEdit *> m_entries;
    DigitGroup m_digits;
    ResultPair m_result;
};
