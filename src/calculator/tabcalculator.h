#pragma once

#include "calculator/calculatorform.h"
#include "runtime/navigation.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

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
    // The tab's name for the entry: its formula and its account ask for it by this key.
    int key;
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

// The key of a tab's one result.
inline constexpr int TabResult = 0;

struct TabCalculatorSpec
{
    TabPosition position;
    QString caption;
    QString resetCaption;
    // Top to bottom.
    QList<TabEntry> entries;
    std::optional<TabOpener> opener;
    TabResultSpec result;
    // The help window that "aide" opens, whose memo for this tab is lent to it.
    WindowName helpWindow;
    // What a reset writes into the memo.
    QStringList resetLines;
    // The result from the entries, read by key; raises the run time's errors.
    std::function<double(Computation &computation)> formula;
    // The account, which finds the result under TabResult.
    std::function<QStringList(const Computation &computation)> account;
};

class TabCalculator : public QObject
{
    Q_OBJECT

public:
    // Builds the tab and adds it to the page control.
    TabCalculator(QTabWidget *pages, const TabCalculatorSpec &design);

    QWidget *sheet() const { return m_sheet; }
    // The memo of the help window's page for this tab, which gets the help text on reset and
    // the account on compute.
    void lendMemo(QPlainTextEdit *memo);

private:
    QWidget *m_sheet = nullptr;
    CalculatorForm *m_form = nullptr;
};
