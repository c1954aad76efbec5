/*
 * Builds the box of one chemical species inside a parent widget and hands back pointers to its
 * controls. A table of fields drives one loop that creates a label, an entry and, where there is
 * one, a unit per row, and stores each entry through a pointer to member. A single running top
 * coordinate places the rows, then the state frame, then the optional button, so these steps must
 * keep their order.
 */
#include "balance/speciesbox.h"

#include "controls/symbollabel.h"
#include "runtime/widgetfactory.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Rows of the box: the label's left edge, the entries' left edge and width, the units' left
// edge, the first row's top and the step from one row to the next.
constexpr int LabelLeft = 8;
constexpr int EntryLeft = 110;
constexpr int EntryWidth = 72;
constexpr int EntryHeight = 21;
// Entries end at 110 + 72 = 182, which leaves 4 pixels before the unit.
constexpr int UnitLeft = 186;
constexpr int FirstRowTop = 20;
constexpr int RowStep = 26;

enum class UnitKind
{
    None,
    Plain,
    Symbol
};

// The fields in the order of SpeciesBoxDesign::entryNames.
struct Field
{
    QLineEdit *SpeciesBox::*entry;
    QString label;
    QString unit;
    UnitKind unitKind;
};

// Each field pairs a member of SpeciesBox with its texts, so the loop that builds the rows needs
// no case per entry. The order must match entryNames, which is read by the same index.
QList<Field> Fields()
{
    return {
        {&SpeciesBox::name, QStringLiteral("NOM"), {}, UnitKind::None},
        {&SpeciesBox::formula, QStringLiteral("Formule"), {}, UnitKind::None},
        {&SpeciesBox::mass, QStringLiteral("masse"), QStringLiteral("g"), UnitKind::Plain},
        {&SpeciesBox::molarMass, QStringLiteral("masse molaire"), QStringLiteral("g.mol$>-1"),
         UnitKind::Symbol},
        {&SpeciesBox::volume, QStringLiteral("volume"), QStringLiteral("L"), UnitKind::Plain},
        {&SpeciesBox::density, QStringLiteral("masse volumique"), QStringLiteral("g.cm$>-3"),
         UnitKind::Symbol},
        {&SpeciesBox::quantity, QStringLiteral("quantité de matière"), QStringLiteral("mol"),
         UnitKind::Plain},
    };
}

} // namespace

QList<QLineEdit *> SpeciesBox::entries() const
{
    return {name, formula, mass, molarMass, volume, density, quantity};
}

SpeciesBox NewSpeciesBox(QWidget *parent, const SpeciesBoxDesign &design)
{
    SpeciesBox box;
    box.group = NewGroupBox(parent, design.groupName, design.caption, design.place);

    int top = FirstRowTop;
    const QList<Field> fields = Fields();
    for (size_t i = 0; i < design.entryNames.size(); ++i) {
        const Field &field = fields.at(i);
        QLabel *label = NewLabel(box.group, nullptr, field.label, {LabelLeft, top + 4});
        QLineEdit *entry = NewEdit(box.group, design.entryNames[i], QString(),
                                   {EntryLeft, top, EntryWidth, EntryHeight});
        label->setBuddy(entry);
        entry->setAccessibleName(field.label + QStringLiteral(", ") + design.spokenName);
        if (field.unitKind == UnitKind::Plain)
            NewLabel(box.group, nullptr, field.unit, {UnitLeft, top + 4});
        else if (field.unitKind == UnitKind::Symbol)
            NewSymbolLabel(box.group, nullptr, field.unit, {UnitLeft, top + 4, 40, 18})
                ->setTransparent(true);
        // Writes through the field's pointer to member: the row labelled "masse" fills box.mass.
        box.*field.entry = entry;
        top += RowStep;
    }

    // The state: three radio buttons laid over the frame of their group. Being the only radio
    // buttons of the box, they exclude one another and no button of another species.
    NewGroupBox(box.group, design.stateGroup, QStringLiteral("état"),
                {LabelLeft, top, SpeciesBoxWidth - 2 * LabelLeft, 44});
    const QString stateCaptions[] = {QStringLiteral("solide(s)"), QStringLiteral("liquide (l)"),
                                     QStringLiteral("gazeux")};
    const int stateLefts[] = {16, 84, 156};
    for (int i = 0; i < 3; ++i) {
        auto *state = new QRadioButton(stateCaptions[i], box.group);
        state->setObjectName(QString::fromLatin1(design.stateButtons[i]));
        state->move(stateLefts[i], top + 20);
        state->adjustSize();
        state->setAccessibleName(stateCaptions[i] + QStringLiteral(", ") + design.spokenName);
        box.states[i] = state;
    }
    // After seven rows top is 20 + 7 * 26 = 202; the frame ends at 246 and the button starts at
    // 254, ending at 279 within the box height of 288.
    top += 52;

    // Without a button name carry stays null, and code that uses the box has to allow for that.
    if (design.carryButton)
        box.carry = NewButton(box.group, design.carryButton, QStringLiteral("valider"),
                              {(SpeciesBoxWidth - 75) / 2, top, 75, 25});
    return box;
}
