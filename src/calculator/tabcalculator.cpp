/*
 * Builds one tab page of a calculator from a design that gives its entries, formula and result.
 * FormOf() turns the design into pieces for a CalculatorForm, at places common to the tabs and
 * under the widget names FrameNames() holds for the tab's position. The TabCalculator constructor
 * makes the sheet, hands it to the tab widget and builds the form on it. It then finds the form's
 * widgets again by those names, to describe the result boxes to a screen reader.
 */
#include "calculator/tabcalculator.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using namespace Fonts;

namespace {

// Places inside the tab sheet.
constexpr int Left = 16;
// Rows start at 60, 100 and 140 with boxes 32 high, so a third row ends at 172, above the opener
// at 184. A fourth would run from 180 to 212, over the opener's place but still above the digit
// group at 224.
constexpr int FirstEntryTop = 60;
constexpr int EntryStep = 40;
constexpr int EditLeft = 392;
constexpr int UnitLeft = 520;
constexpr QRect ResetPlace{Left, 12, 441, 33};
constexpr QRect CalculatorPlace{480, 12, 145, 33};
constexpr QRect OpenerPlace{Left, 184, 409, 29};
constexpr QRect DigitGroupPlace{Left, 224, 521, 81};
constexpr QRect SpinPlace{320, 32, 121, 34};
constexpr QRect CheckPlace{24, 36, 201, 27};
constexpr QRect ComputePlace{552, 224, 105, 41};
constexpr QRect HelpPlace{552, 272, 105, 33};
constexpr QRect ResultGroupPlace{Left, 320, 617, 113};
// From here on, places count from the result group's corner, not the sheet's: the decimal row runs
// from 72 to 104 in a group 113 high.
constexpr int ResultLabelLeft = 16;
constexpr int ResultBoxLeft = 248;
constexpr int ResultBoxWidth = 225;
constexpr int ResultUnitLeft = 488;
constexpr int ScientificTop = 32;
constexpr int DecimalTop = 72;

// A unit, as a plain label or as a symbol label drawn over whatever the tab sheet paints,
// beside a box whose top is at top.
UnitPiece Unit(const TabUnit &unit, int left, int top)
{
    // Only a caption in symbol-label markup needs the symbol piece, which is given a fixed 120 by
    // 24 area. Both kinds start 4 pixels below the top of their box, like the label at the row's
    // other end.
    if (unit.markup)
        return SymbolPiece{unit.name, unit.caption, {left, top + 4, 120, 24}, Bold19, true};
    return LabelPiece{unit.name, unit.caption, {left, top + 4}, Bold19};
}

ResultLabel AsResultLabel(const UnitPiece &unit)
{
    // The two variants are distinct types, so the piece held is taken out and wrapped again. Each
    // kind of piece a UnitPiece can hold must convert to a ResultLabel, or this does not compile.
    return std::visit([](const auto &piece) -> ResultLabel { return piece; }, unit);
}

// What a screen reader says of a unit.
QString UnitText(const QWidget *unit)
{
    // A plain label is read from its text; a unit of another kind answers with its accessible
    // name. The pointer must not be null.
    if (const auto *label = qobject_cast<const QLabel *>(unit))
        return label->text().trimmed();
    return unit->accessibleName();
}

// Shared by the labels drawn in the form and the accessible names, which trim the leading space.
const QString ScientificTitle = QStringLiteral(" en  notation scientifique");
const QString DecimalTitle = QStringLiteral(" en  notation décimale");

// Adds to the design's own entries, opener and result the parts that the tabs have in common: the
// reset, calculator, compute and help buttons and the digit group.
CalculatorSpec FormOf(const TabCalculatorSpec &design)
{
    const TabFrameNames &names = FrameNames(design.position);
    // In the order the eye reads them, which is also the tab order.
    QList<Piece> pieces = {
        ButtonPiece{Action::Reset, names.reset, design.resetCaption, ResetPlace, Bold19},
        ButtonPiece{Action::Calculator, names.calculator, QStringLiteral("calculatrice "),
                    CalculatorPlace, Plain19},
    };
    int top = FirstEntryTop;
    // One top places the whole row: for the second entry it is 100, which puts the box at 100 and
    // the label and unit at 104.
    for (const TabEntry &entry : design.entries) {
        pieces << EntryRow{
            .key = entry.key,
            .label = {entry.labelName, entry.label, {Left, top + 4}, Plain19},
            .boxName = entry.editName,
            .boxPlace = {EditLeft, top, 121, 32},
            .boxFont = Plain19,
            .units = {Unit(entry.unit, UnitLeft, top)},
            .checkRank = entry.checkRank,
        };
        top += EntryStep;
    }
    // The opener's place is fixed and does not follow the number of entries; a design without one
    // leaves the space empty.
    if (design.opener) {
        pieces << ButtonPiece{.action = Action::Open,
                              .name = design.opener->name,
                              .caption = design.opener->caption,
                              .place = OpenerPlace,
                              .font = Bold19,
                              .opens = design.opener->window};
    }
    const ResultHints hints = NotationHints();
    pieces << DigitPiece{{
        .groupName = names.digitGroup,
        .caption = QStringLiteral(" Choisir le nombre de chiffres significatifs  à afficher"),
        .groupPlace = DigitGroupPlace,
        .groupFont = Bold19,
        .groupHint = {},
        .spinName = names.spin,
        .spinPlace = SpinPlace,
        .spinHint =
            QStringLiteral("d'après les données, CHOISIR le nombre de CHIFFRES SIGNIFICATIFS"),
        .buttonName = names.check,
        .buttonPlace = CheckPlace,
        .buttonFont = Bold16,
    }}
           << ButtonPiece{Action::Compute, names.compute, QStringLiteral("VALIDER"), ComputePlace,
                          Bold19}
           << ButtonPiece{.action = Action::Open,
                          .name = names.help,
                          .caption = QStringLiteral("aide"),
                          .place = HelpPlace,
                          .font = Bold19,
                          .opens = design.helpWindow}
           << ResultGroupPiece{
                  .name = names.resultGroup,
                  .caption = design.result.caption,
                  .place = ResultGroupPlace,
                  .font = Plain19,
                  .labels =
                      {
                          RowTitle{
                              {"", ScientificTitle, {ResultLabelLeft, ScientificTop + 4}, Plain19},
                              TabResult,
                              Notation::Scientific},
                          AsResultLabel(
                              Unit(design.result.scientificUnit, ResultUnitLeft, ScientificTop)),
                          RowTitle{{"", DecimalTitle, {ResultLabelLeft, DecimalTop + 4}, Plain19},
                                   TabResult,
                                   Notation::Decimal},
                          AsResultLabel(
                              Unit(design.result.decimalUnit, ResultUnitLeft, DecimalTop)),
                      },
                  .boxFont = Bold19,
                  .results = {{TabResult,
                               {names.scientific,
                                {ResultBoxLeft, ScientificTop, ResultBoxWidth, 32},
                                names.decimal,
                                {ResultBoxLeft, DecimalTop, ResultBoxWidth, 32},
                                hints},
                               {},
                               design.result.scientificUnit.caption}},
              };
    return {
        .pieces = pieces,
        .resetText = QStringLiteral("0"),
        .resetDigits = true,
        .resetLines = design.resetLines,
        .formula =
            [formula = design.formula](Computation &computation) {
                // The closure holds a copy of the formula, because the form calls it after
                // FormOf() has returned and the design is only borrowed. The value is written
                // under TabResult, the key that the result row and both row titles also carry.
                computation.write(TabResult, formula(computation));
            },
        .account = design.account,
        .helpWindow = design.helpWindow,
    };
}

} // namespace

const TabFrameNames &FrameNames(TabPosition position)
{
    // The strings fill the struct in the order of its fields, so they must not be swapped or the
    // fields reordered. Being static, the tables stay valid for callers that keep the reference.
    static const TabFrameNames first = {"TabSheet1", "Button4", "Button10", "GroupBox2",
                                        "SpinEdit2", "Button6", "Button8",  "Button15",
                                        "GroupBox5", "Edit24",  "Edit26"};
    static const TabFrameNames second = {"TabSheet2", "Button3", "Button53", "GroupBox4",
                                         "SpinEdit1", "Button1", "Button2",  "Button14",
                                         "GroupBox6", "Edit2",   "Edit3"};
    static const TabFrameNames third = {"TabSheet3", "Button5", "Button11", "GroupBox3",
                                        "SpinEdit3", "Button7", "Button9",  "Button13",
                                        "GroupBox7", "Edit6",   "Edit7"};
    switch (position) {
    case TabPosition::First:
        return first;
    case TabPosition::Second:
        return second;
    case TabPosition::Third:
        return third;
    }
    // Reached only for a position that matches none of the cases; it falls back on the first tab's
    // names.
    return first;
}

TabCalculator::TabCalculator(QTabWidget *pages, const TabCalculatorSpec &design)
{
    const TabFrameNames &names = FrameNames(design.position);
    m_sheet = new QWidget;
    m_sheet->setObjectName(QString::fromLatin1(names.sheet));
    // Ties this object's life to the sheet, which addTab() then places under the tab widget:
    // deleting the tab widget deletes them all.
    setParent(m_sheet);
    pages->addTab(m_sheet, design.caption);
    // Must come before the searches below, since it is the form that creates the result group, the
    // boxes and the units.
    m_form = new CalculatorForm(m_sheet, nullptr, FormOf(design));

    // Each result box says what it holds: the result, its unit, its row.
    auto *group = m_sheet->findChild<QGroupBox *>(QString::fromLatin1(names.resultGroup));
    const ResultPair result = m_form->result(TabResult);
    // The rows only refer to the design and the two titles, which outlive the loop.
    const struct
    {
        QLineEdit *box;
        const TabUnit &unit;
        const QString &title;
    } rows[] = {
        {result.scientific, design.result.scientificUnit, ScientificTitle},
        {result.decimal, design.result.decimalUnit, DecimalTitle},
    };
    for (const auto &row : rows) {
        // findChild() returns the first match, so the two units need different names, or the
        // decimal box could be described with the scientific box's unit.
        const auto *unit = group->findChild<QWidget *>(QString::fromLatin1(row.unit.name));
        // A group titled " masse " with the unit "g" gives "masse en g, en  notation
        // scientifique"; trimming leaves the inner double space. The three texts go into one arg()
        // call, so a percent sign in one of them is not taken for a placeholder.
        row.box->setAccessibleName(
            QStringLiteral("%1 en %2, %3")
                .arg(group->title().trimmed(), UnitText(unit), row.title.trimmed()));
    }
}

void TabCalculator::lendMemo(QPlainTextEdit *memo)
{
    m_form->lendMemo(memo);
}
