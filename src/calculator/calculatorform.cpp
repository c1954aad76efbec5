/*
 * Builds a calculator's controls from a list of pieces and runs its computations. The constructor
 * visits each piece with the matching build overload, which creates the controls, records them for
 * stacking and files the boxes by key; what needs all the pieces, such as the check order, the
 * help panel and the stacking, comes after that loop. Computing gathers the typed texts into a
 * Computation, runs the formula and the account on it, then fills the result boxes and the memo.
 * The last report and computation are kept for the report commands and the sheet, and a reset
 * clears both.
 */
#include "calculator/calculatorform.h"

#include "calculator/accountmemo.h"
#include "calculator/reportcommands.h"
#include "controls/symbollabel.h"
#include "controls/wrappingbutton.h"
#include "runtime/handlerguard.h"
#include "runtime/messages.h"
#include "runtime/standardbuttons.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <utility>

namespace {

QWidget *NewPiece(QWidget *parent, const LabelPiece &piece)
{
    return NewLabel(parent, piece.name, piece.text, piece.at, piece.font);
}

QWidget *NewPiece(QWidget *parent, const SymbolPiece &piece)
{
    SymbolLabel *label = NewSymbolLabel(parent, piece.name, piece.caption, piece.place, piece.font);
    if (piece.transparent)
        label->setTransparent(true);
    return label;
}

QWidget *NewPiece(QWidget *parent, const RowTitle &title)
{
    return NewPiece(parent, title.label);
}

QWidget *NewUnit(QWidget *parent, const UnitPiece &unit)
{
    return std::visit([parent](const auto &piece) { return NewPiece(parent, piece); }, unit);
}

// The return type is spelled out because a lambda with a deduced type would return a copy of the
// layer, and the reference handed on would then dangle.
const Layer &LayerOf(const UnitPiece &unit)
{
    return std::visit([](const auto &piece) -> const Layer & { return piece.layer; }, unit);
}

// What a screen reader says of a unit.
QString UnitText(const QWidget *unit)
{
    if (const auto *label = qobject_cast<const QLabel *>(unit))
        return label->text().trimmed();
    return unit->accessibleName();
}

// The unit the report writes after an entry: the one written with its exponents where the
// entry gives it both ways ("mol/L ou mol.L-1"), otherwise its first.
QString ReportUnit(const QList<UnitPiece> &units)
{
    for (const UnitPiece &unit : units) {
        if (const auto *symbol = std::get_if<SymbolPiece>(&unit))
            return symbol->caption;
    }
    if (units.isEmpty())
        return {};
    // Only a list without symbols gets here, so the first unit is a LabelPiece and std::get cannot
    // throw.
    return std::get<LabelPiece>(units.constFirst()).text.trimmed();
}

QLineEdit *BoxOf(const ResultPair &pair, Notation notation)
{
    return notation == Notation::Scientific ? pair.scientific : pair.decimal;
}

} // namespace

CalculatorForm::CalculatorForm(QWidget *surface, QDialog *window, CalculatorSpec design)
    : QObject(surface)
    , m_design(std::move(design))
    , m_surface(surface)
    , m_window(window)
{
    for (const Piece &piece : std::as_const(m_design.pieces))
        std::visit([this, surface](const auto &each) { build(surface, each); }, piece);

    // "vérifier " judges the entries in their check order.
    QList<const EntryRow *> rows;
    for (const Piece &piece : std::as_const(m_design.pieces)) {
        if (const auto *row = std::get_if<EntryRow>(&piece))
            rows << row;
    }
    // Equal ranks keep the order of the list: ranks 2, 1, 1 put the second and third rows first,
    // in that order, then the first.
    std::stable_sort(rows.begin(), rows.end(), [](const EntryRow *a, const EntryRow *b) {
        return a->checkRank < b->checkRank;
    });
    // The digit group was assigned as a whole while the pieces were built, so its entries can only
    // be filled in after that loop.
    for (const EntryRow *row : std::as_const(rows))
        m_digits.entries << m_entries.value(row->key);

    // The panel is created this late because its list of hidden controls needs every placed piece,
    // including those listed after the help strip.
    if (m_helpPanel) {
        for (const Placed &placed : std::as_const(m_placed)) {
            if (placed.layer.hiddenByHelp)
                m_helpPanel->hiddenWhileEnlarged << placed.control;
        }
        m_help = new HelpPanel(surface, *m_helpPanel);
    }
    stack();
    attachReportCommands();
}

void CalculatorForm::attachReportCommands()
{
    // The strip's panel has precedence over a separate help window; with neither, showHelp stays
    // an empty function.
    std::function<void()> showHelp;
    if (m_help)
        showHelp = [this] { m_help->enlarge(); };
    else if (m_design.helpWindow)
        showHelp = [window = *m_design.helpWindow] { OpenWindow(window); };
    // The memo of a help window lent later stays that window's own.
    QList<QWidget *> boxes;
    if (m_memo)
        boxes << m_memo;
    for (const ResultPair &pair : std::as_const(m_results))
        boxes << pair.scientific << pair.decimal;
    QList<CalculatorCommand> commands;
    if (m_sheet)
        commands << CalculatorCommand{m_sheet->entryText, m_sheet->keys, [this] { openSheet(); }};
    // The report is fetched through a function, so the commands see the one current at the time of
    // use and not the empty one at construction.
    new ReportCommands(m_surface, {[this] { return m_lastReport; }, showHelp, boxes, commands});
}

QLineEdit *CalculatorForm::entry(int key) const
{
    return m_entries.value(key);
}

ResultPair CalculatorForm::result(int key) const
{
    return m_results.value(key);
}

void CalculatorForm::build(QWidget *surface, const ButtonPiece &piece)
{
    // A button of the calculator's own, whose action the switch below connects.
    const auto plainButton = [&] {
        if (!piece.wrapped)
            return NewButton(surface, piece.name, piece.caption, piece.place, piece.font);
        QPushButton *button = new WrappingButton(piece.caption, surface);
        SetUpButton(button, piece.name, piece.place, piece.font);
        return button;
    };
    QPushButton *button = nullptr;
    // plainButton is called inside the cases that need it, so the ready-made buttons for about,
    // quit and calculator do not leave a second, unconnected button on the surface.
    switch (piece.action) {
    case Action::Reset:
        button = plainButton();
        ConnectClick(button, this, &CalculatorForm::reset);
        break;
    case Action::Compute:
        button = plainButton();
        ConnectClick(button, this, &CalculatorForm::compute);
        break;
    case Action::About:
        button = NewAboutButton(surface, piece.name, piece.place, piece.font);
        break;
    case Action::Quit:
        button = NewQuitButton(m_window, surface, piece.name, piece.place, piece.font);
        break;
    case Action::Calculator:
        button = NewCalculatorButton(surface, piece.name, piece.caption, piece.place, piece.font);
        break;
    case Action::Open:
        button = plainButton();
        if (piece.opens)
            ConnectClick(button, [window = *piece.opens] { OpenWindow(window); });
        break;
    case Action::Sheet:
        button = plainButton();
        ConnectClick(button, this, &CalculatorForm::openSheet);
        break;
    }
    place(button, piece.layer);
}

void CalculatorForm::build(QWidget *surface, const LabelPiece &piece)
{
    place(NewPiece(surface, piece), piece.layer);
}

void CalculatorForm::build(QWidget *surface, const SymbolPiece &piece)
{
    place(NewPiece(surface, piece), piece.layer);
}

void CalculatorForm::build(QWidget *surface, const EntryRow &piece)
{
    auto *label = static_cast<QLabel *>(NewPiece(surface, piece.label));
    place(label, piece.label.layer);
    QLineEdit *box =
        NewEdit(surface, piece.boxName, QStringLiteral("0"), piece.boxPlace, piece.boxFont);
    place(box, piece.boxLayer);
    label->setBuddy(box);
    QWidget *firstUnit = nullptr;
    for (const UnitPiece &unit : piece.units) {
        QWidget *control = NewUnit(surface, unit);
        place(control, LayerOf(unit));
        if (!firstUnit)
            firstUnit = control;
    }
    // A name given by the description wins. Otherwise a label "masse" with a first unit "g" is
    // announced as "masse, en g", and a row with neither name nor unit gets no accessible name
    // here.
    if (!piece.accessibleName.isEmpty())
        box->setAccessibleName(piece.accessibleName);
    else if (firstUnit)
        box->setAccessibleName(
            QStringLiteral("%1, en %2").arg(piece.label.text.trimmed(), UnitText(firstUnit)));
    m_entries.insert(piece.key, box);
    m_boxes << box;
}

void CalculatorForm::build(QWidget *surface, const DigitPiece &piece)
{
    m_digits = NewDigitGroup(surface, piece.group, {});
    if (piece.background.isValid()) {
        QPalette palette = m_digits.group->palette();
        palette.setColor(QPalette::Window, piece.background);
        m_digits.group->setPalette(palette);
        m_digits.group->setAutoFillBackground(true);
    }
    ConnectClick(m_digits.check, this, &CalculatorForm::verifyDigits);
    place(m_digits.group, piece.layer);
}

void CalculatorForm::build(QWidget *surface, const ResultGroupPiece &piece)
{
    QGroupBox *group = NewGroupBox(surface, piece.name, piece.caption, piece.place, piece.font);
    place(group, piece.layer);
    // Titles wait here with their specifications because their buddies, the result boxes, are
    // created further down.
    QList<std::pair<QLabel *, const RowTitle *>> titles;
    for (const ResultLabel &label : piece.labels) {
        if (const auto *title = std::get_if<RowTitle>(&label))
            titles << std::pair{static_cast<QLabel *>(NewPiece(group, title->label)), title};
        else
            std::visit([group](const auto &each) { NewPiece(group, each); }, label);
    }
    QList<ResultPair> pairs;
    for (const ResultPiece &result : piece.results) {
        const ResultPair pair = NewResultPair(group, result.pair, piece.boxFont);
        if (!result.quantity.isEmpty())
            NameResultPair(pair, result.quantity);
        m_results.insert(result.key, pair);
        m_boxes << pair.scientific << pair.decimal;
        pairs << pair;
    }
    if (pairs.size() == 2)
        TabAlongRows(pairs[0], pairs[1]);
    // The boxes are looked up by key in the whole form, so a title can also name a result of a
    // group built earlier.
    for (const auto &[label, title] : std::as_const(titles))
        label->setBuddy(BoxOf(m_results.value(title->result), title->notation));
}

void CalculatorForm::build(QWidget *surface, const HelpStripPiece &piece)
{
    QGroupBox *box = NewGroupBox(surface, piece.name, piece.caption, piece.place, piece.font);
    place(box, piece.layer);
    QPushButton *showButton =
        NewButton(box, piece.show.name, piece.show.caption, piece.show.place, piece.show.font);
    QPushButton *hideButton =
        NewButton(box, piece.hide.name, piece.hide.caption, piece.hide.place, piece.hide.font);
    m_memo = piece.newMemo(box);
    WriteLines(m_memo, piece.startLines);
    // Kept as a specification for now: the constructor adds the controls to hide and then creates
    // the panel.
    m_helpPanel = HelpPanelSpec{
        .box = box,
        .memo = m_memo,
        .restoredBox = piece.restoredBox,
        .restoredMemo = piece.restoredMemo,
        .hiddenWhileEnlarged = {},
        .raiseWhenEnlarged = piece.raiseWhenEnlarged,
    };
    // m_help is still null at this point; the handlers read it at the click, after the constructor
    // has created it.
    ConnectClick(showButton, [this] { m_help->enlarge(); });
    ConnectClick(hideButton, [this] { m_help->restore(); });
}

void CalculatorForm::build(QWidget *surface, const SheetPiece &piece)
{
    // The copy supplies the entry text and keys to attachReportCommands and the open function to
    // openSheet; the button itself goes through the ButtonPiece overload.
    m_sheet = piece;
    build(surface, piece.button);
}

void CalculatorForm::openSheet()
{
    if (!m_lastComputation) {
        ShowMessage(QStringLiteral("Aucun calcul : faites d'abord un calcul."));
        return;
    }
    // The sheet is modal: nothing computes or resets while it is open.
    std::optional<ReportPreparation> preparation = m_sheet->open(*m_lastComputation);
    // A sheet that returns nothing leaves an earlier preparation in the report; one that returns a
    // preparation replaces it.
    if (preparation && m_lastReport)
        m_lastReport->preparation = std::move(preparation);
}

void CalculatorForm::place(QWidget *control, const Layer &layer)
{
    m_placed << Placed{control, layer};
}

void CalculatorForm::stack()
{
    QList<Placed> bottomToTop = m_placed;
    // Raising from the lowest rank up leaves the highest on top: ranks 0, 2, 1 are raised as 0, 1,
    // 2. Among equal ranks the piece listed later ends above.
    std::stable_sort(bottomToTop.begin(), bottomToTop.end(),
                     [](const Placed &a, const Placed &b) { return a.layer.rank < b.layer.rank; });
    for (const Placed &placed : std::as_const(bottomToTop))
        placed.control->raise();
}

void CalculatorForm::compute()
{
    // Everything is read and computed before anything is written: an error or a refusal leaves
    // the boxes and the memo as they were; no report is left.
    m_lastReport.reset();
    m_lastComputation.reset();
    QHash<int, QString> typed;
    for (auto entry = m_entries.cbegin(); entry != m_entries.cend(); ++entry)
        typed.insert(entry.key(), entry.value()->text());
    Computation computation(typed, ChosenDigits(m_digits));
    std::optional<Refusal> refused;
    // Only a Refusal is caught; any other exception leaves compute before a box is written, with
    // the last report and computation already cleared.
    try {
        m_design.formula(computation);
    } catch (const Refusal &refusal) {
        refused = refusal;
    }
    if (refused) {
        refuse(*refused);
        return;
    }
    // This also runs before the first box is written, so an error raised in the account leaves the
    // displayed texts alone too.
    const QStringList account = m_design.account(computation);

    for (const Computation::Result &result : computation.results()) {
        const auto pair = m_results.constFind(result.key);
        if (pair == m_results.constEnd())
            continue;
        pair->scientific->setText(result.written.scientific);
        pair->decimal->setText(result.written.decimal);
    }
    writeMemo(account);
    // The report reads the computation, so it has to be made before the next line moves that
    // object away.
    m_lastReport = report(computation, account);
    m_lastComputation = std::move(computation);
}

QString CalculatorForm::reportTitle() const
{
    QString title = m_surface->window()->windowTitle().trimmed();
    // QTabWidget keeps its pages in an inner stack, so it is not the direct parent of a page and
    // the walk has to climb to it. A window "Solutions" with the tab "Dilution" gives "Solutions —
    // Dilution"; without a tab widget above, the window title stands alone.
    for (QWidget *parent = m_surface->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(parent)) {
            title += QStringLiteral(" — ") + tabs->tabText(tabs->indexOf(m_surface)).trimmed();
            break;
        }
    }
    return title;
}

// The entries as typed and the results as written, in the order the calculator shows them.
LabReport CalculatorForm::report(const Computation &computation, const QStringList &account) const
{
    LabReport report{reportTitle(), {}, computation.digits(), {}, account};
    // Indexed by key because the walk below follows the pieces, not the order in which the formula
    // wrote its results. A key written twice would keep its last value.
    QHash<int, Written> written;
    for (const Computation::Result &result : computation.results())
        written.insert(result.key, result.written);
    for (const Piece &piece : m_design.pieces) {
        if (const auto *row = std::get_if<EntryRow>(&piece)) {
            report.data.append(
                {row->label.text.trimmed(), computation.typed(row->key), ReportUnit(row->units)});
        } else if (const auto *group = std::get_if<ResultGroupPiece>(&piece)) {
            for (const ResultPiece &result : group->results) {
                // Results the formula did not write are left out of the report instead of
                // appearing empty.
                if (written.contains(result.key))
                    report.results.append(
                        {group->caption.trimmed(), written.value(result.key), result.unit});
            }
        }
    }
    return report;
}

// Shows the reason while the boxes still hold what was typed, then resets them, and only then
// shows the retry message if there is one.
void CalculatorForm::refuse(const Refusal &refusal)
{
    ShowMessage(refusal.message);
    reset();
    if (refusal.retry)
        ShowMessage(*refusal.retry);
}

// Drops the report and the computation along with the texts, so neither the commands nor the sheet
// can offer results that are no longer displayed.
void CalculatorForm::reset()
{
    m_lastReport.reset();
    m_lastComputation.reset();
    for (QLineEdit *box : std::as_const(m_boxes))
        box->setText(m_design.resetText);
    writeMemo(m_design.resetLines);
    if (m_design.resetDigits)
        m_digits.digits->setValue(m_digits.digits->minimum());
}

void CalculatorForm::verifyDigits()
{
    VerifyDigits(m_digits);
}

// A calculator with neither a help strip nor a lent memo has nowhere to show the lines; its
// account then goes only into the report.
void CalculatorForm::writeMemo(const QStringList &lines) const
{
    if (m_memo)
        WriteLines(m_memo, lines);
}
