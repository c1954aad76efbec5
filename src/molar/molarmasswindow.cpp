/*
 * Runs the molar mass window, which computes either from the boxes of the formula row or from a
 * formula typed on one line. Both paths clear lastReport, read all their input, compute a total
 * and its account lines, then write the result box, append to the memo and store a new report. The
 * typed path also fills the row when FitInRow accepts the formula. The row path handles its pairs
 * one by one, so a pair that fails does not stop the others. The report commands read lastReport,
 * which therefore has to match the last computation or be empty.
 */
#include "molar/molarmasswindow.h"

#include "calculator/accountmemo.h"
#include "calculator/reportcommands.h"
#include "molar/elementtable.h"
#include "molar/formulareader.h"
#include "molar/formularow.h"
#include "molar/molarmassaccount.h"
#include "molar/totaltext.h"
#include "runtime/checkedmath.h"
#include "runtime/conversions.h"
#include "runtime/handlerguard.h"
#include "runtime/limitedmemo.h"
#include "runtime/messages.h"
#include "runtime/runtimeerror.h"
#include "runtime/standardbuttons.h"
#include "runtime/widgetfactory.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <limits>
#include <tuple>
#include <variant>

namespace {

constexpr int MemoMaxLength = 1000;

// showInRow indexes FormulaRow's pairs with PairCount, so the window and the row type must agree
// on their size or that loop would miss pairs or run past the array.
static_assert(MolarMassWindow::PairCount == RowPairCount);

// n × g as the 32-bit count of a grouped pair; a product that does not fit is an error of
// that pair.
int GroupedCount(int n, int g)
{
    // The product of two 32-bit integers fits in 64 bits, so it can be formed first and checked
    // afterwards. For example 1000000 × 5000 gives 5000000000, above the limit of 2147483647, and
    // throws; compute catches that for the pair concerned.
    const long long product = static_cast<long long>(n) * g;
    if (product < std::numeric_limits<int>::min() || product > std::numeric_limits<int>::max())
        throw RuntimeError(QStringLiteral("Integer overflow"));
    return static_cast<int>(product);
}

// The five element/count pairs of the formula row, each count box below and to the right of
// its symbol box, like a subscript.
struct FormulaPair
{
    const char *symbolName;
    QString symbol;
    // The constructor derives the count box's position from this left edge by adding 64, so the
    // count needs no coordinate here. Moving a symbol box moves its count box with it.
    int symbolLeft;
    int symbolWidth;
    QString symbolHint;
    const char *countName;
    QString count;
    QString countHint;
};

const std::array<FormulaPair, MolarMassWindow::PairCount> &FormulaPairs()
{
    // Built once, on the first call, and returned by reference. These starting texts spell
    // CuSO4(H2O)5 together with the multiplier 5 that the constructor sets, and they match its
    // initial result of 249.6. Nothing is computed at that point, so there is no report yet.
    static const std::array<FormulaPair, MolarMassWindow::PairCount> pairs = {{
        {"Edit1", QStringLiteral("Cu"), 40, 65, QStringLiteral("entrer le premier  élément"),
         "Edit2", QStringLiteral("1"),
         QStringLiteral("entrer le nombre d'entités  de ce premier élément")},
        {"Edit3", QStringLiteral("S"), 136, 64, QStringLiteral("entrer  le second élément"),
         "Edit4", QStringLiteral("1"),
         QStringLiteral("entrer le nombre d'entités  de ce second élément")},
        {"Edit5", QStringLiteral("O"), 232, 65, QStringLiteral("entrer le troisieme élément"),
         "Edit6", QStringLiteral("4"),
         QStringLiteral("entrer le nombre d'entités  de ce troisieme élément ")},
        {"Edit7", QStringLiteral("H"), 368, 65, QStringLiteral("entrer le quatrieme élément"),
         "Edit8", QStringLiteral("2"),
         QStringLiteral("entrer le nombre d'entités de ce quatrieme élément")},
        {"Edit10", QStringLiteral("O"), 472, 65, QStringLiteral("entrer le cinquième élément"),
         "Edit11", QStringLiteral("1"),
         QStringLiteral("entrer le nombre d'entités de ce cinquième élément")},
    }};
    return pairs;
}

// What each box of the formula row holds, as a screen reader says it and the report lists it;
// pairs are numbered from 1.
QString SymbolBoxName(int pair)
{
    return QStringLiteral("symbole de l'élément %1").arg(pair);
}
QString CountBoxName(int pair)
{
    return QStringLiteral("nombre d'entités de l'élément %1").arg(pair);
}
const QString MultiplierBoxName = QStringLiteral("nombre de groupes entre parenthèses");
const QString MolarMassName = QStringLiteral("masse molaire de l'entité");
const QString MolarMassUnit = QStringLiteral("g/mol");
const QString FormulaName = QStringLiteral("formule tapée");

// Where a mistake's character (from 1) stands in the typed text, counted in UTF-16 units.
int TextIndex(const QString &text, int position)
{
    int index = 0;
    // A character outside the basic plane takes two UTF-16 units but counts as one position. If
    // the text begins with such a character, position 3 is reached by steps of 2 and 1, giving
    // index 3 instead of 2. Position 1 gives index 0, and the loop stops at the end of the text.
    for (int i = 1; i < position && index < text.size(); ++i)
        index += text.at(index).isHighSurrogate() ? 2 : 1;
    return index;
}

} // namespace

MolarMassWindow::MolarMassWindow()
    : Form(QStringLiteral("Form1"), QStringLiteral("calcul d'une masse molaire  "), QSize(720, 620))
{
    const FontSpec symbol{40};
    const FontSpec count{24};
    const FontSpec bracket{96, false, {}, QStringLiteral("Nashville Medium")};

    QPushButton *resetButton =
        NewButton(this, "Button1", QStringLiteral("commencer un calcul de masse molaire"),
                  {120, 40, 393, 41}, Fonts::Bold19);

    for (int i = 0; i < PairCount; ++i) {
        const FormulaPair &pair = FormulaPairs()[i];
        symbolEdits[i] = NewEdit(this, pair.symbolName, pair.symbol,
                                 {pair.symbolLeft, 136, pair.symbolWidth, 54}, symbol);
        symbolEdits[i]->setToolTip(pair.symbolHint);
        // The array index starts at 0 while the spoken names start at 1, hence the + 1; compute
        // uses the same numbering for the report's labels.
        symbolEdits[i]->setAccessibleName(SymbolBoxName(i + 1));
        countEdits[i] =
            NewEdit(this, pair.countName, pair.count, {pair.symbolLeft + 64, 192, 33, 37}, count);
        countEdits[i]->setToolTip(pair.countHint);
        countEdits[i]->setAccessibleName(CountBoxName(i + 1));
    }
    for (const auto &[name, text, left] :
         {std::tuple{"Label4", u"(", 336}, {"Label5", u")", 568}}) {
        QLabel *bracketLabel = NewLabel(this, name, QString::fromUtf16(text), {left, 96}, bracket);
        // This replaces the label's geometry with a fixed box 32 wide. The opening bracket then
        // ends at 336 + 32 = 368, where the fourth symbol box starts, and the closing one at 568 +
        // 32 = 600, where the multiplier box starts.
        bracketLabel->setGeometry(left, 96, 32, 125);
        bracketLabel->setAlignment(Qt::AlignCenter);
    }
    groupMultiplierEdit = NewEdit(this, "Edit12", QStringLiteral("5"), {600, 192, 33, 37}, count);
    groupMultiplierEdit->setAccessibleName(MultiplierBoxName);

    QPushButton *computeButton =
        NewButton(this, "Button2", QStringLiteral("VALIDER"), {440, 240, 113, 25}, Fonts::Bold16);
    computeButton->setToolTip(QStringLiteral("cliquer ici pour calculer la masse molaire "));
    QLabel *molarMassLabel = NewLabel(
        this, "Label2", QStringLiteral("la masse molaire de cette entité   si elle existe est:"),
        {8, 288}, Fonts::Plain19);
    molarMassEdit =
        NewEdit(this, "Edit9", QStringLiteral("249.6"), {432, 288, 121, 32}, Fonts::Plain19);
    molarMassLabel->setBuddy(molarMassEdit);
    molarMassEdit->setAccessibleName(MolarMassName + QStringLiteral(", en ") + MolarMassUnit);
    NewLabel(this, "Label3", MolarMassUnit, {568, 288}, {24});
    NewCalculatorButton(this, "Button53", QStringLiteral("calculatrice WINDOWS"),
                        {64, 328, 313, 25}, Fonts::Plain19);

    QGroupBox *accountBox = NewGroupBox(this, "GroupBox1", QStringLiteral("détail des calculs "),
                                        {16, 368, 625, 217}, {11});
    accountMemo = new LimitedMemo(accountBox, MemoMaxLength);
    accountMemo->setObjectName(QStringLiteral("Memo1"));
    accountMemo->setReadOnly(true);
    accountMemo->setAccessibleName(QStringLiteral("détail des calculs"));
    accountMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    accountMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ApplyFont(accountMemo, Fonts::Bold16);
    accountMemo->setGeometry(48, 32, 489, 169);
    WriteLines(accountMemo,
               {QStringLiteral("déroulement des calculs de cette masse molaire"), QString()});

    QPushButton *aboutButton = NewAboutButton(this, "Button4", {600, 24, 89, 25}, Fonts::Bold16);
    QPushButton *quitButton =
        NewQuitButton(this, this, "Button3", {600, 72, 89, 25}, Fonts::Bold16);

    // The typed formula takes the free strip between the row and the result, left of
    // "VALIDER".
    QLabel *formulaLabel =
        NewLabel(this, "formulaLabel", QStringLiteral("formule :"), {8, 241}, Fonts::Plain19);
    formulaEdit = NewEdit(this, "formulaEdit", QString(), {88, 238, 240, 29}, Fonts::Plain19);
    formulaEdit->setPlaceholderText(QStringLiteral("CuSO4,5H2O"));
    formulaEdit->setToolTip(
        QStringLiteral("taper une formule, par exemple CuSO4,5H2O, Ca(OH)2 ou K4[Fe(CN)6]"));
    formulaEdit->setAccessibleName(QStringLiteral("formule"));
    formulaLabel->setBuddy(formulaEdit);
    QPushButton *formulaButton = NewButton(this, "formulaButton", QStringLiteral("calculer"),
                                           {336, 240, 89, 25}, Fonts::Bold16);
    formulaButton->setToolTip(
        QStringLiteral("cliquer ici pour calculer la masse molaire de la formule tapée"));
    formulaButton->setAccessibleName(QStringLiteral("calculer la masse molaire de la formule"));

    // Tab follows the eye: "à propos" and "Quitter" stand beside the reset button, above the
    // formula; the typed formula, which the design does not have, comes last.
    SetTabOrder({resetButton, aboutButton, quitButton, symbolEdits[0]});
    SetTabOrder({accountMemo, formulaEdit, formulaButton});

    ConnectClicks(this, {
                            {resetButton, &MolarMassWindow::reset},
                            {computeButton, &MolarMassWindow::compute},
                            {formulaButton, &MolarMassWindow::computeFormula},
                        });
    // Return in the formula box does the same as its button. This connection does not go through
    // ConnectClicks, so it wraps the call in RunGuarded itself.
    connect(formulaEdit, &QLineEdit::returnPressed, this,
            [this] { RunGuarded([this] { computeFormula(); }); });
    // The lambda reads lastReport when it is called, not now, so the commands get the report as it
    // stands at that moment, or none.
    new ReportCommands(this, {[this] { return lastReport; }, {}, {accountMemo, molarMassEdit}});
}

// Drops the report along with the figures it described. The counts and the multiplier go back to 0
// and not to an empty text, so that each still holds a whole number for compute to read.
void MolarMassWindow::reset()
{
    lastReport.reset();
    WriteLines(accountMemo, {QStringLiteral(" vous trouverez ici le détail des calculs "),
                             QStringLiteral("effectués par l ordinateur")});
    for (QLineEdit *symbolEdit : symbolEdits)
        symbolEdit->setText(QString());
    for (QLineEdit *countEdit : countEdits)
        countEdit->setText(QStringLiteral("0"));
    groupMultiplierEdit->setText(QStringLiteral("0"));
    molarMassEdit->setText(QStringLiteral("0"));
    formulaEdit->clear();
}

void MolarMassWindow::compute()
{
    // Every count is read before anything is written: a box that is not a whole number ends
    // the computation here, and the window keeps what it shows; it has no report then.
    lastReport.reset();
    std::array<int, PairCount> counts{};
    for (int i = 0; i < PairCount; ++i)
        counts[i] = StrToInt(countEdits[i]->text());
    // The multiplier is read even when the last two pairs are unused, so its box too must hold a
    // whole number for the computation to go on.
    const int multiplier = StrToInt(groupMultiplierEdit->text());

    double total = 0;
    QStringList lines;
    for (int i = 0; i < PairCount; ++i) {
        const QString symbol = symbolEdits[i]->text();
        const std::optional<int> slot = FindElementSlot(symbol);
        if (!slot) {
            // Leaving an element out of the total without a word would give a wrong mass.
            ShowMessage(QStringLiteral("élément inconnu : ") + symbol);
            continue;
        }
        // A failure in one pair is reported and the other pairs are still computed.
        try {
            // Indices 3 and 4 are the bracketed pairs, the same places FitInRow gives a group. The
            // multiplier applies from 2 upwards; with 1, or the 0 left by a reset, their counts
            // are used as written. With the starting values, H counts 2 × 5 = 10 and O counts 1 ×
            // 5 = 5.
            const bool grouped = i >= 3 && multiplier >= 2;
            const int entities = grouped ? GroupedCount(counts[i], multiplier) : counts[i];
            const QString entitiesText = QString::number(entities);
            const double partial =
                CheckedMultiply(StrToFloat(entitiesText), ElementTable(*slot).mass);
            // The total changes only once both checked operations have succeeded, and the line is
            // added after that. A pair that throws thus adds neither mass nor a line to the
            // account.
            total = CheckedAdd(total, partial);
            // The first form of the line depends on the pair's index and not on how many lines
            // exist, so no line takes it if the first pair was skipped. A grouped pair shows the
            // multiplied count, while the others repeat the text of their box.
            lines << PartialLine(i == 0, symbol, grouped ? entitiesText : countEdits[i]->text(),
                                 partial);
        } catch (const RuntimeError &) {
            ShowMessage(QStringLiteral("attention erreur"));
        }
    }

    const QString totalText = TotalText(total);
    // The closing lines join the same list, so the memo and the report receive an identical
    // account.
    lines << ClosingLines(totalText);
    molarMassEdit->setText(totalText);
    AppendLines(accountMemo, lines);
    QList<ReportDatum> data;
    // The report lists the boxes as they are filled, including pairs that were skipped: five
    // symbols, five counts and the multiplier make eleven entries.
    for (int i = 0; i < PairCount; ++i) {
        data.append({SymbolBoxName(i + 1), symbolEdits[i]->text(), {}});
        data.append({CountBoxName(i + 1), countEdits[i]->text(), {}});
    }
    data.append({MultiplierBoxName, groupMultiplierEdit->text(), {}});
    lastReport = report(data, MolarMassName, lines, totalText);
}

void MolarMassWindow::computeFormula()
{
    // The formula is read and computed whole before anything is written: a mistake leaves
    // the row, the result and the account as they were.
    lastReport.reset();
    const QString typed = formulaEdit->text();
    const std::variant<Formula, FormulaMistake> reading = ReadFormula(typed);
    if (const auto *mistake = std::get_if<FormulaMistake>(&reading)) {
        ShowMessage(MistakeText(*mistake));
        // The cursor waits before the character that is wrong.
        formulaEdit->setFocus();
        // Positions count from 1, so a mistake with position 0 has no character to point at and
        // only the focus moves.
        if (mistake->position > 0)
            formulaEdit->setCursorPosition(TextIndex(typed, mistake->position));
        return;
    }
    // The mistake branch has returned, so the variant holds a Formula here. The reference stays
    // valid because reading lives until the end of the method.
    const Formula &formula = std::get<Formula>(reading);
    const FormulaMass mass = MassOf(formula);
    const QString totalText = TotalText(mass.total);
    const QStringList lines = FormulaAccount(typed, mass, totalText);

    // A formula that does not fit, such as K4[Fe(CN)6] with three elements inside brackets, leaves
    // the row untouched; its mass and account are still written below.
    if (const std::optional<FormulaRow> row = FitInRow(formula))
        showInRow(*row);
    molarMassEdit->setText(totalText);
    AppendLines(accountMemo, lines);
    lastReport = report({{FormulaName, typed, {}}},
                        QStringLiteral("masse molaire de ") + formula.caption, lines, totalText);
}

// Overwrites all five pairs, so unused ones become an empty symbol with the count 0 and nothing
// from an earlier formula remains. Setting these texts does not start compute, which is connected
// to its button alone.
void MolarMassWindow::showInRow(const FormulaRow &row)
{
    for (int i = 0; i < PairCount; ++i) {
        symbolEdits[i]->setText(row.pairs[i].symbol);
        countEdits[i]->setText(QString::number(row.pairs[i].count));
    }
    // Without a group this writes 1, which compute does not apply, so pressing the button
    // afterwards uses the last two counts as shown.
    groupMultiplierEdit->setText(QString::number(row.multiplier));
}

LabReport MolarMassWindow::report(const QList<ReportDatum> &data, const QString &resultLabel,
                                  const QStringList &account, const QString &totalText) const
{
    // The window title ends in two spaces, which trimmed() removes for the report.
    return {windowTitle().trimmed(),
            data,
            std::nullopt,
            {{resultLabel, {{}, totalText}, MolarMassUnit}},
            account};
}
