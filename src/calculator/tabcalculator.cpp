#include "calculator/tabcalculator.h"

#include "calculator/accountmemo.h"
#include "calculator/entries.h"
#include "controls/symbollabel.h"
#include "runtime/conversions.h"
#include "runtime/handlerguard.h"
#include "runtime/standardbuttons.h"
#include "runtime/widgetfactory.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

using namespace Fonts;

namespace {

// Places inside the tab sheet.
constexpr int Left = 16;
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
constexpr int ResultLabelLeft = 16;
constexpr int ResultBoxLeft = 248;
constexpr int ResultBoxWidth = 225;
constexpr int ResultUnitLeft = 488;
constexpr int ScientificTop = 32;
constexpr int DecimalTop = 72;

// A unit, as a plain label or as a symbol label, beside a box whose top is at top.
QWidget *NewUnit(QWidget *parent, const TabUnit &unit, int left, int top)
{
    if (unit.markup) {
        // Drawn over whatever the tab sheet paints.
        SymbolLabel *label =
            NewSymbolLabel(parent, unit.name, unit.caption, {left, top + 4, 120, 24}, Bold19);
        label->setTransparent(true);
        return label;
    }
    return NewLabel(parent, unit.name, unit.caption, {left, top + 4}, Bold19);
}

// What a screen reader says of a unit.
QString UnitText(const QWidget *unit)
{
    if (const auto *label = qobject_cast<const QLabel *>(unit))
        return label->text().trimmed();
    return unit->accessibleName();
}

QLineEdit *NewResultBox(QGroupBox *group, const char *name, const QString &label, int top,
                        const TabUnit &unit, const QString &hint)
{
    QLabel *caption = NewLabel(group, "", label, {ResultLabelLeft, top + 4}, Plain19);
    QLineEdit *box =
        NewEdit(group, name, QStringLiteral("0"), {ResultBoxLeft, top, ResultBoxWidth, 32}, Bold19);
    box->setToolTip(hint);
    caption->setBuddy(box);
    QWidget *unitLabel = NewUnit(group, unit, ResultUnitLeft, top);
    box->setAccessibleName(
        QStringLiteral("%1 en %2, %3")
            .arg(group->title().trimmed(), UnitText(unitLabel), label.trimmed()));
    return box;
}

} // namespace

const TabFrameNames &FrameNames(TabPosition position)
{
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
    return first;
}

TabCalculator::TabCalculator(QTabWidget *pages, const TabCalculatorSpec &design)
    : m_design(design)
{
    const TabFrameNames &names = FrameNames(design.position);
    m_sheet = new QWidget;
    m_sheet->setObjectName(QString::fromLatin1(names.sheet));
    setParent(m_sheet);
    pages->addTab(m_sheet, design.caption);

    // Created in the order the eye reads them, which is also the tab order.
    QPushButton *resetButton =
        NewButton(m_sheet, names.reset, design.resetCaption, ResetPlace, Bold19);
    NewCalculatorButton(m_sheet, names.calculator, QStringLiteral("calculatrice "), CalculatorPlace,
                        Plain19);

    int top = FirstEntryTop;
    for (const TabEntry &entry : design.entries) {
        QLabel *label = NewLabel(m_sheet, entry.labelName, entry.label, {Left, top + 4}, Plain19);
        QLineEdit *edit = NewEdit(m_sheet, entry.editName, QStringLiteral("0"),
                                  {EditLeft, top, 121, 32}, Plain19);
        label->setBuddy(edit);
        QWidget *unit = NewUnit(m_sheet, entry.unit, UnitLeft, top);
        edit->setAccessibleName(
            QStringLiteral("%1, en %2").arg(entry.label.trimmed(), UnitText(unit)));
        m_entries << edit;
        top += EntryStep;
    }

    QPushButton *openerButton = nullptr;
    if (design.opener)
        openerButton =
            NewButton(m_sheet, design.opener->name, design.opener->caption, OpenerPlace, Bold19);

    QList<QLineEdit *> checkOrder = m_entries;
    std::stable_sort(checkOrder.begin(), checkOrder.end(),
                     [this](const QLineEdit *a, const QLineEdit *b) {
                         return m_design.entries[m_entries.indexOf(a)].checkRank
                                < m_design.entries[m_entries.indexOf(b)].checkRank;
                     });
    m_digits = NewDigitGroup(
        m_sheet,
        {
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
        },
        checkOrder);

    QPushButton *computeButton =
        NewButton(m_sheet, names.compute, QStringLiteral("VALIDER"), ComputePlace, Bold19);
    QPushButton *helpButton =
        NewButton(m_sheet, names.help, QStringLiteral("aide"), HelpPlace, Bold19);

    QGroupBox *results =
        NewGroupBox(m_sheet, names.resultGroup, design.result.caption, ResultGroupPlace, Plain19);
    const ResultHints hints = NotationHints();
    m_result.scientific =
        NewResultBox(results, names.scientific, QStringLiteral(" en  notation scientifique"),
                     ScientificTop, design.result.scientificUnit, hints.scientific);
    m_result.decimal =
        NewResultBox(results, names.decimal, QStringLiteral(" en  notation décimale"), DecimalTop,
                     design.result.decimalUnit, hints.decimal);

    ConnectClicks(this, {
                            {resetButton, &TabCalculator::reset},
                            {m_digits.check, &TabCalculator::verifyDigits},
                            {computeButton, &TabCalculator::compute},
                            {helpButton, &TabCalculator::showHelp},
                        });
    if (openerButton)
        ConnectClick(openerButton, this, &TabCalculator::openOther);
}

void TabCalculator::reset()
{
    writeMemo(m_design.resetLines);
    SetTexts(m_entries + QList<QLineEdit *>{m_result.scientific, m_result.decimal},
             QStringLiteral("0"));
    m_digits.digits->setValue(m_digits.digits->minimum());
}

void TabCalculator::verifyDigits()
{
    VerifyDigits(m_digits);
}

void TabCalculator::compute()
{
    // Everything is read and computed before anything is written: an error leaves the tab and
    // the memo as they were.
    const int digits = ChosenDigits(m_digits);
    TabReading reading;
    reading.digits = digits;
    QList<double> values;
    for (const QLineEdit *entry : m_entries) {
        reading.entries << entry->text();
        values << StrToFloat(entry->text());
    }
    const double result = m_design.formula(values);

    ShowResult(m_result, result, digits);
    reading.scientific = m_result.scientific->text();
    reading.decimal = m_result.decimal->text();
    writeMemo(m_design.account(reading));
}

void TabCalculator::showHelp()
{
    OpenWindow(m_design.helpWindow);
}

void TabCalculator::openOther()
{
    if (m_design.opener)
        OpenWindow(m_design.opener->window);
}

void TabCalculator::writeMemo(const QStringList &lines) const
{
    if (QPlainTextEdit *memo = m_design.helpMemo ? m_design.helpMemo() : nullptr)
        WriteLines(memo, lines);
}
