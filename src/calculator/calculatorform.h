#pragma once

#include "calculator/computation.h"
#include "calculator/digitgroup.h"
#include "calculator/helppanel.h"
#include "calculator/labreport.h"
#include "calculator/resultpair.h"
#include "runtime/navigation.h"
#include "runtime/widgetfactory.h"

#include <QColor>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

class QDialog;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Every calculator (a window or a tab) is one form, described by data: its entry rows, its
// digit group, its result groups, its help strip where it has one, its buttons. The form builds
// them, reads the entries, hands a Computation to the calculator's formula, and only when the
// formula has returned writes the results and the account. A description gives only what is
// the calculator's own: names, texts, places, formula, refusals and account.

// Where a piece stands among the controls of its surface.
struct Layer
{
    // Pieces are stacked by rank, the highest on top; equal ranks keep the order of the list.
    int rank = 0;
    // Hidden while the help fills the window.
    bool hiddenByHelp = false;
};

// A plain label, sized to its text.
struct LabelPiece
{
    const char *name;
    QString text;
    QPoint at;
    FontSpec font = {};
    Layer layer = {};
};

// A symbol label: a unit written with raised or lowered runs.
struct SymbolPiece
{
    const char *name;
    QString caption;
    QRect place;
    FontSpec font = {};
    // Drawn over whatever is beneath it.
    bool transparent = false;
    Layer layer = {};
};

// What stands beside a box: a unit as text, the red "ou", a unit as symbols.
using UnitPiece = std::variant<LabelPiece, SymbolPiece>;

// A typed number: its label, its box (holding "0" at start) and its units.
struct EntryRow
{
    // The calculator's name for the entry: its formula and its account ask for it by this key.
    int key;
    LabelPiece label;
    const char *boxName;
    QRect boxPlace;
    FontSpec boxFont = {};
    Layer boxLayer = {};
    QList<UnitPiece> units = {};
    // Where "vérifier " judges this entry, from 1.
    int checkRank = 0;
    // What a screen reader says of the box; "label, en unit" (the first unit) when empty.
    QString accessibleName = {};
};

enum class Action
{
    Reset,
    Compute,
    About,
    Quit,
    Calculator,
    // Opens another window over this one.
    Open,
    // Opens the calculator's sheet (the button of a SheetPiece).
    Sheet,
};

struct ButtonPiece
{
    Action action;
    const char *name;
    // Not used by "à propos" and "Quitter", whose captions are fixed.
    QString caption;
    QRect place;
    FontSpec font = {};
    Layer layer = {};
    // The window an Open button opens.
    std::optional<WindowName> opens = std::nullopt;
    // The caption goes on as many lines as the width needs, for a narrow free space.
    bool wrapped = false;
};

// The group where N is chosen and checked.
struct DigitPiece
{
    DigitGroupSpec group;
    Layer layer = {};
    // A colour the group paints its background in, when not its window's.
    QColor background = {};
};

enum class Notation
{
    Scientific,
    Decimal,
};

// A row title in a result group, naming one box of its row for a screen reader.
struct RowTitle
{
    LabelPiece label;
    int result;
    Notation notation;
};

// One result of a group, in its pair of boxes.
struct ResultPiece
{
    int key;
    ResultPairSpec pair;
    // What the value is, with its unit ("masse de soluté solide en g"); each box adds its
    // notation. Left empty, the boxes are named by the calculator itself.
    QString quantity = {};
    // The unit the lab report writes after the result, as symbol-label markup.
    QString unit = {};
};

using ResultLabel = std::variant<LabelPiece, SymbolPiece, RowTitle>;

struct ResultGroupPiece
{
    const char *name;
    QString caption;
    QRect place;
    FontSpec font = {};
    Layer layer = {};
    // Row titles and units.
    QList<ResultLabel> labels = {};
    FontSpec boxFont = {};
    // One result, or two side by side (a value in two units): Tab then goes along each row.
    QList<ResultPiece> results = {};
};

// A button of the help strip.
struct HelpButton
{
    const char *name;
    QString caption;
    QRect place;
    FontSpec font = {};
};

// The help box: "Afficher l'aide" makes it fill the window, "Quitter l'aide" puts it back. Its
// memo holds the help text at start, then each account.
struct HelpStripPiece
{
    const char *name;
    QString caption;
    QRect place;
    FontSpec font = {};
    Layer layer = {};
    HelpButton show;
    HelpButton hide;
    // Builds the memo, of its kind and with its settings, in the box.
    std::function<QPlainTextEdit *(QWidget *box)> newMemo;
    QStringList startLines = {};
    // Where "Quitter l'aide" puts the box and the memo.
    QRect restoredBox = {};
    QRect restoredMemo = {};
    // Whether the enlarged box is brought in front of every other control.
    bool raiseWhenEnlarged = false;
};

// A window opened over the calculator on its last computation (the preparation sheet): by its
// button, by its keys and by an entry in the context menus of the memo and the result boxes.
// Without a computation it says so instead.
struct SheetPiece
{
    // Its action is Action::Sheet.
    ButtonPiece button;
    QKeySequence keys;
    QString entryText;
    // Opens the window on the computation and returns once it is closed, with what the lab
    // report of that computation gains.
    std::function<std::optional<ReportPreparation>(const Computation &)> open;
};

using Piece = std::variant<ButtonPiece, LabelPiece, SymbolPiece, EntryRow, DigitPiece,
                           ResultGroupPiece, HelpStripPiece, SheetPiece>;

struct CalculatorSpec
{
    // Built in this order, which is the order Tab goes through them; stacked by their layers.
    QList<Piece> pieces;
    // What a reset writes into the entries and the result boxes.
    QString resetText;
    // Whether a reset puts N back to its smallest value.
    bool resetDigits = false;
    // What a reset writes into the memo.
    QStringList resetLines;
    // Reads the entries it needs and writes the results, in order; raises a Refusal or the run
    // time's error, which leave the calculator as it was.
    std::function<void(Computation &)> formula;
    // The account of a computation the formula finished.
    std::function<QStringList(const Computation &)> account;
    // The window F1 opens, for a calculator whose help is a window of its own; F1 enlarges the
    // help strip where there is one.
    std::optional<WindowName> helpWindow = std::nullopt;
};

class CalculatorForm : public QObject
{
public:
    // Builds the pieces on surface, which the help fills when enlarged. window: what "Quitter"
    // closes.
    CalculatorForm(QWidget *surface, QDialog *window, CalculatorSpec design);

    QLineEdit *entry(int key) const;
    ResultPair result(int key) const;
    // The memo the account is written into: the help strip's, or one a help window lends.
    QPlainTextEdit *memo() const { return m_memo; }
    void lendMemo(QPlainTextEdit *memo) { m_memo = memo; }

    void compute();
    void reset();
    void verifyDigits();
    // Opens the sheet on the last computation, or says there is none.
    void openSheet();

    // The lab report of the last computation the formula finished; none before the first one,
    // after a reset and after a refusal or an error.
    const std::optional<LabReport> &lastReport() const { return m_lastReport; }
    // The last computation the formula finished, under the same conditions.
    const std::optional<Computation> &lastComputation() const { return m_lastComputation; }

private:
    void build(QWidget *surface, const ButtonPiece &piece);
    void build(QWidget *surface, const LabelPiece &piece);
    void build(QWidget *surface, const SymbolPiece &piece);
    void build(QWidget *surface, const EntryRow &piece);
    void build(QWidget *surface, const DigitPiece &piece);
    void build(QWidget *surface, const ResultGroupPiece &piece);
    void build(QWidget *surface, const HelpStripPiece &piece);
    void build(QWidget *surface, const SheetPiece &piece);
    void place(QWidget *control, const Layer &layer);
    void stack();
    void refuse(const Refusal &refusal);
    void writeMemo(const QStringList &lines) const;
    // The caption of the window, and of the tab when the surface is one.
    QString reportTitle() const;
    LabReport report(const Computation &computation, const QStringList &account) const;
    void attachReportCommands();

    CalculatorSpec m_design;
    QWidget *m_surface;
    QDialog *m_window;
    QHash<int, QLineEdit *> m_entries;
    // The entries and the result boxes, in the order built.
    QList<QLineEdit *> m_boxes;
    QHash<int, ResultPair> m_results;
    DigitGroup m_digits;
    QPlainTextEdit *m_memo = nullptr;
    HelpPanel *m_help = nullptr;
    std::optional<LabReport> m_lastReport;
    std::optional<Computation> m_lastComputation;
    // The sheet piece, where the calculator has one.
    std::optional<SheetPiece> m_sheet;
    std::optional<HelpPanelSpec> m_helpPanel;
    struct Placed
    {
        QWidget *control;
        Layer layer;
    };
    QList<Placed> m_placed;
};
