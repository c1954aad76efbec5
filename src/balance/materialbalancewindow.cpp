/*
 * Builds the material balance window, a set of tabs for the initial state, the final state, the
 * chemical equation and the progress table, and moves species between them. The page builders
 * create the controls and keep in members the ones needed later: species boxes, condition entries,
 * equation names and formulas. Those members are the shared state, so the constructor builds the
 * pages before it wires the buttons that read them. A carry button copies one species' name and
 * formula onward as text; the reset button empties the kept entries. No chemistry is computed
 * here.
 */
#include "balance/materialbalancewindow.h"

#include "calculator/entries.h"
#include "controls/numericspinedit.h"
#include "controls/symbollabel.h"
#include "runtime/handlerguard.h"
#include "runtime/widgetfactory.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <limits>

namespace {

// The background given to each formula label, on the equation page and in the progress table.
const QColor Aqua(0, 255, 255);
const FontSpec EquationSign{24, true};
const FontSpec TableSign{16, true};
// The formulas' main font, and the small fonts of their indices.
const FontSpec FormulaFont{16, true, {}, QStringLiteral("MS Sans Serif")};
// The equation page sets the indices of the first two formulas with this font and those of the
// last two with the plain one below.
const FontSpec BoldSmallFonts{11, true, {}, QStringLiteral("Small Fonts")};
const FontSpec PlainSmallFonts{8, false, {}, QStringLiteral("Small Fonts")};

// A tab of the page control. Its controls stand on the system's face colour, as the tabs are
// drawn, rather than on the window's teal.
QWidget *NewPage(QTabWidget *pages, const char *name, const QString &caption)
{
    // The parent given here owns the page, and addTab() then places it in the tab widget, so
    // callers need not delete it.
    auto *page = new QWidget(pages);
    page->setObjectName(QString::fromLatin1(name));
    // Works on a copy of the page's palette and replaces one role, so the other colours stay as
    // inherited. The new colour comes from the application's palette because the page's own may
    // already carry the window's.
    QPalette face = page->palette();
    face.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Window));
    page->setPalette(face);
    // Without this a plain child widget paints no background, and the colour set above would not
    // show.
    page->setAutoFillBackground(true);
    pages->addTab(page, caption);
    return page;
}

// A stoichiometric coefficient: 0 at start, any whole number.
QSpinBox *NewCoefficientSpin(QWidget *parent, const char *name, QRect place, int species,
                             const FontSpec &font = {})
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    // A QSpinBox starts with the range 0 to 99, which would clamp larger or negative coefficients;
    // the full range of int lifts that limit.
    spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    spin->setValue(0);
    // Takes the species number as the user reads it, from 1; callers that loop from 0 pass i + 1.
    spin->setAccessibleName(
        QStringLiteral("coefficient stoechiométrique de l'espèce %1").arg(species));
    ApplyFont(spin, font);
    spin->setGeometry(place);
    return spin;
}

// A formula of the equation: an aqua box of 100 x 25 pixels, empty at start, whose caption a
// formula typed with its markup (H$<2$O) fills. A longer formula is cut at its right edge.
SymbolLabel *NewFormulaLabel(QWidget *parent, const char *name, QPoint at,
                             const FontSpec &mainFont = {}, const FontSpec &smallFont = {})
{
    SymbolLabel *label = NewSymbolLabel(parent, name, QString(), {at, QSize(100, 25)}, mainFont);
    // Minimum and maximum size become equal, so a new caption cannot stretch the box over the sign
    // or the coefficient beside it.
    label->setFixedSize(100, 25);
    label->setColor(Aqua);
    // Only a spec with a positive pixel size replaces the index font; otherwise the label keeps
    // the one it made for itself.
    if (smallFont.pixels > 0) {
        // Starts from the label's present index font and changes family, size and weight only, so
        // its other attributes are kept.
        QFont small = label->smallFont();
        small.setFamily(smallFont.family);
        small.setPixelSize(smallFont.pixels);
        small.setBold(smallFont.bold);
        label->setSmallFont(small);
    }
    return label;
}

// A condition of a state (pressure, temperature, molar volume): an entry, with a drop-down list
// of units or a fixed unit, and on the initial state a "valider" button.
struct ConditionDesign
{
    const char *groupName;
    QString caption;
    QRect place;
    const char *entryName;
    QString spokenName;
    // Null means no drop-down list, and units and shownUnit are then not read.
    const char *listName = nullptr;
    QStringList units = {};
    QString shownUnit = {};
    const char *buttonName = nullptr;
    // Drawn at x = 106, where the drop-down list would start, so a condition gives either a list
    // or a fixed unit, not both.
    QString fixedUnit = {};
};

// Builds the group from the design and returns its entry alone. The list, button and unit label
// are reached afterwards only as children of the group, which owns them.
QLineEdit *NewCondition(QWidget *parent, const ConditionDesign &design)
{
    QGroupBox *group = NewGroupBox(parent, design.groupName, design.caption, design.place);
    QLineEdit *entry = NewEdit(group, design.entryName, QString(), {10, 24, 90, 21});
    entry->setAccessibleName(design.spokenName);
    if (design.listName) {
        auto *units = new QComboBox(group);
        units->setObjectName(QString::fromLatin1(design.listName));
        // Editable, so the user can also type a unit that is not in the list.
        units->setEditable(true);
        units->addItems(design.units);
        // The unit shown must be one of the listed ones: "hPa" among the pressure units gives
        // index 1, while a text not found gives -1 and leaves nothing selected.
        units->setCurrentIndex(units->findText(design.shownUnit));
        units->setAccessibleName(QStringLiteral("unité, ") + design.spokenName);
        units->setGeometry(106, 24, 64, 21);
    }
    if (design.buttonName) // its click does nothing
        NewButton(group, design.buttonName, QStringLiteral("valider"), {176, 22, 62, 25});
    // The unit is written with the label's markup, as in "L.mol$>-1", hence a symbol label rather
    // than a plain one; transparent, it lets the group's background through.
    if (!design.fixedUnit.isEmpty())
        NewSymbolLabel(group, nullptr, design.fixedUnit, {106, 28, 50, 18})->setTransparent(true);
    return entry;
}

// Shared by the initial and the final state, so that both offer the same units in the same order.
const QStringList PressureUnits = {QStringLiteral("bar"), QStringLiteral("hPa"),
                                   QStringLiteral("atm")};
const QStringList TemperatureUnits = {QStringLiteral("°C"), QStringLiteral("K")};

// The species boxes stand side by side in their group.
QRect SpeciesPlace(int index)
{
    // Index counts from 0. Each step is a box width plus a gap of 8, so box 1 starts at 8 +
    // SpeciesBoxWidth + 8. The 20 pixels above leave room for the group's title.
    return {8 + index * (SpeciesBoxWidth + 8), 20, SpeciesBoxWidth, SpeciesBoxHeight};
}

QRect SpeciesGroupPlace(int count)
{
    // Sized to fit SpeciesPlace(): the last box is followed by the same gap of 8 as the others,
    // and the 28 extra pixels of height are the 20 above the boxes and 8 below. A change to one
    // function needs the same change in the other.
    return {8, 8, 8 + count * (SpeciesBoxWidth + 8), SpeciesBoxHeight + 28};
}

// The conditions stand in a row below the species.
constexpr int ConditionsTop = SpeciesBoxHeight + 44;

// The progress table: its columns (the state of the system, the progress, the four species)
// and its rows (the equation, the heads, the initial, intermediate and final states).
constexpr int StateColumnLeft = 8;
constexpr int ProgressColumnLeft = 168;
constexpr int FirstSpeciesColumnLeft = 278;
// Must hold a coefficient, a formula and a sign side by side: the sign starts 150 pixels into the
// column.
constexpr int SpeciesColumnWidth = 165;
// 278 + 4 * 165 = 938, the right edge of the last species column.
constexpr int TableRight = FirstSpeciesColumnLeft + 4 * SpeciesColumnWidth;
// Edges rather than rows: row r runs from RowTops[r] to RowTops[r + 1], so five rows need six
// values. Row 3, for example, runs from 176 to 228.
constexpr int RowTops[] = {24, 72, 136, 176, 228, 268};
// Must stay one less than the number of edges above, because RowTops[RowCount], here 268, is read
// as the bottom of the table.
constexpr int RowCount = 5;

// The numeric spin edit of the first species' column: right-aligned, as many decimals as its
// value needs, 0 to 100 in steps of 0.00001, no wrapping.
NumericSpinEdit *NewProgressSpin(QWidget *parent, QRect place)
{
    auto *spin = new NumericSpinEdit(parent);
    spin->setObjectName(QStringLiteral("PBSuperSpin1"));
    spin->setAlignment(Qt::AlignRight);
    spin->setShownDecimals(-1);
    // The maximum is 100 moles, unlike the three line edits beside it, which take free text.
    spin->setMaximum(100);
    spin->setIncrement(0.00001);
    spin->setRoundValues(true);
    spin->setWrapping(false);
    spin->setGeometry(place);
    return spin;
}

int SpeciesColumn(int species)
{
    // Species count from 0 here: species 2, the third column, starts at 278 + 2 * 165 = 608.
    return FirstSpeciesColumnLeft + species * SpeciesColumnWidth;
}

} // namespace

MaterialBalanceWindow::MaterialBalanceWindow()
    : Form(QStringLiteral("Form11"), QStringLiteral("effectuer un bilan de matière"),
           QSize(1000, 660))
{
    QGroupBox *workbench = NewGroupBox(
        this, "GroupBox1", QStringLiteral("bilan de matière lors d'une transformation chimique  "),
        {8, 4, 984, 648});
    // Placed on the workbench above the tabs, so it can be reached whichever page is showing.
    QPushButton *clearButton =
        NewButton(workbench, "Button7", QStringLiteral("initialiser"), {16, 20, 113, 25});

    auto *pages = new QTabWidget(workbench);
    pages->setObjectName(QStringLiteral("PageControl1"));
    pages->setGeometry(8, 52, 968, 588);
    // The order of these calls is the order of the tabs. It also fixes the order of
    // conditionEntries, to which both state pages append: the initial state's three entries, then
    // the final state's two.
    buildInitialStatePage(pages);
    buildFinalStatePage(pages);
    buildEquationPage(pages);
    QWidget *progressTable = buildProgressTablePage(pages);
    NewPage(pages, "TabSheet6", QStringLiteral("simulation graphique")); // empty
    // Opens on the fourth tab; a QTabWidget would otherwise show the first one added.
    pages->setCurrentWidget(progressTable);

    // The reactants reach the equation and the final state; the products, typed on the final
    // state, reach the equation.
    const SpeciesCarry carries[] = {
        {&initialSpecies[0], equationFormulas[0], equationNames[0], &finalSpecies[0]},
        {&initialSpecies[1], equationFormulas[1], equationNames[1], &finalSpecies[1]},
        {&finalSpecies[2], equationFormulas[2], equationNames[2]},
        {&finalSpecies[3], equationFormulas[3], equationNames[3]},
    };
    // Each connection captures its carry by value, because the array is gone when the constructor
    // returns. The pointers inside lead to members and child widgets of this window, which outlive
    // the clicks. The four sources are exactly the species whose designs name a carry button, so a
    // species added here needs one too.
    for (const SpeciesCarry &carry : carries)
        ConnectClick(carry.from->carry, [this, carry] { carrySpecies(carry); });
    ConnectClicks(this, {{clearButton, &MaterialBalanceWindow::clear}});
}

QWidget *MaterialBalanceWindow::buildInitialStatePage(QTabWidget *pages)
{
    QWidget *page = NewPage(pages, "TabSheet3", QStringLiteral("état initial"));
    QGroupBox *present = NewGroupBox(
        page, "GroupBox2", QStringLiteral("espèces chimiques présentes"), SpeciesGroupPlace(2));
    // One design for each slot of initialSpecies, in the same order: the loop below pairs them by
    // index. The entry names are also given by position, so their order matters.
    const SpeciesBoxDesign designs[] = {
        {.groupName = "GroupBox5",
         .caption = QStringLiteral("espèce chimique 1 "),
         .place = SpeciesPlace(0),
         .spokenName = QStringLiteral("espèce chimique 1 de l'état initial"),
         .entryNames = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"},
         .stateGroup = "RadioGroup1",
         .stateButtons = {"RadioButton1", "RadioButton2", "RadioButton3"},
         .carryButton = "Button1"},
        {.groupName = "GroupBox6",
         .caption = QStringLiteral("espèce chimique 2 "),
         .place = SpeciesPlace(1),
         .spokenName = QStringLiteral("espèce chimique 2 de l'état initial"),
         .entryNames = {"Edit47", "Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Edit46"},
         .stateGroup = "RadioGroup2",
         .stateButtons = {"RadioButton4", "RadioButton5", "RadioButton6"},
         .carryButton = "Button2"},
    };
    for (size_t i = 0; i < initialSpecies.size(); ++i)
        initialSpecies[i] = NewSpeciesBox(present, designs[i]);

    const ConditionDesign conditions[] = {
        {.groupName = "GroupBox3",
         .caption = QStringLiteral("pression"),
         .place = {8, ConditionsTop, 248, 60},
         .entryName = "Edit13",
         .spokenName = QStringLiteral("pression de l'état initial"),
         .listName = "ComboBox1",
         .units = PressureUnits,
         .shownUnit = QStringLiteral("hPa"),
         .buttonName = "Button3"},
        {.groupName = "GroupBox4",
         .caption = QStringLiteral("température"),
         .place = {264, ConditionsTop, 248, 60},
         .entryName = "Edit14",
         .spokenName = QStringLiteral("température de l'état initial"),
         .listName = "ComboBox2",
         .units = TemperatureUnits,
         .shownUnit = QStringLiteral("°C"),
         .buttonName = "Button4"},
        {.groupName = "GroupBox7",
         .caption =
             QStringLiteral("volume molaire  en fonction de la pression et de la température"),
         .place = {520, ConditionsTop, 400, 60},
         .entryName = "Edit15",
         .spokenName = QStringLiteral("volume molaire"),
         .fixedUnit = QStringLiteral("L.mol$>-1")},
    };
    // Keeping the entries lets clear() empty them without knowing which page they are on.
    for (const ConditionDesign &condition : conditions)
        conditionEntries.append(NewCondition(page, condition));
    return page;
}

QWidget *MaterialBalanceWindow::buildFinalStatePage(QTabWidget *pages)
{
    QWidget *page = NewPage(pages, "TabSheet4", QStringLiteral("état final"));
    QGroupBox *present = NewGroupBox(
        page, "GroupBox8", QStringLiteral("espèces chimiques présentes"), SpeciesGroupPlace(4));
    // Four designs, matched by index to finalSpecies. Only species 3 and 4 name a carry button:
    // species 1 and 2 are filled from the initial state.
    const SpeciesBoxDesign designs[] = {
        {.groupName = "GroupBox9",
         .caption = QStringLiteral("espèce chimique 1 "),
         .place = SpeciesPlace(0),
         .spokenName = QStringLiteral("espèce chimique 1 de l'état final"),
         .entryNames = {"Edit16", "Edit17", "Edit18", "Edit19", "Edit20", "Edit21", "Edit40"},
         .stateGroup = "RadioGroup3",
         .stateButtons = {"RadioButton7", "RadioButton8", "RadioButton9"}},
        {.groupName = "GroupBox10",
         .caption = QStringLiteral("espèce chimique 2 "),
         .place = SpeciesPlace(1),
         .spokenName = QStringLiteral("espèce chimique 2 de l'état final"),
         .entryNames = {"Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27", "Edit28"},
         .stateGroup = "RadioGroup4",
         .stateButtons = {"RadioButton10", "RadioButton11", "RadioButton12"}},
        {.groupName = "GroupBox11",
         .caption = QStringLiteral("espèce chimique 3 "),
         .place = SpeciesPlace(2),
         .spokenName = QStringLiteral("espèce chimique 3 de l'état final"),
         .entryNames = {"Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34", "Edit35"},
         .stateGroup = "RadioGroup5",
         .stateButtons = {"RadioButton13", "RadioButton14", "RadioButton15"},
         .carryButton = "Button8"},
        {.groupName = "GroupBox12",
         .caption = QStringLiteral("espèce chimique 4 "),
         .place = SpeciesPlace(3),
         .spokenName = QStringLiteral("espèce chimique 4 de l'état final"),
         .entryNames = {"Edit36", "Edit37", "Edit38", "Edit39", "Edit41", "Edit42", "Edit43"},
         .stateGroup = "RadioGroup6",
         .stateButtons = {"RadioButton16", "RadioButton17", "RadioButton18"},
         .carryButton = "Button9"},
    };
    for (size_t i = 0; i < finalSpecies.size(); ++i)
        finalSpecies[i] = NewSpeciesBox(present, designs[i]);

    const ConditionDesign conditions[] = {
        {.groupName = "GroupBox13",
         .caption = QStringLiteral("pression"),
         .place = {8, ConditionsTop, 248, 60},
         .entryName = "Edit44",
         .spokenName = QStringLiteral("pression de l'état final"),
         .listName = "ComboBox3",
         .units = PressureUnits,
         .shownUnit = QStringLiteral("hPa")},
        {.groupName = "GroupBox14",
         .caption = QStringLiteral("température"),
         .place = {264, ConditionsTop, 248, 60},
         .entryName = "Edit45",
         .spokenName = QStringLiteral("température de l'état final"),
         .listName = "ComboBox4",
         .units = TemperatureUnits,
         .shownUnit = QStringLiteral("°C")},
    };
    // Appended to the list that the initial state's page started, so one reset covers both states.
    // With no buttonName, these conditions get no "valider" button.
    for (const ConditionDesign &condition : conditions)
        conditionEntries.append(NewCondition(page, condition));
    return page;
}

QWidget *MaterialBalanceWindow::buildEquationPage(QTabWidget *pages)
{
    QWidget *page = NewPage(pages, "TabSheet5", QStringLiteral("équation chimique"));
    page->setToolTip(QStringLiteral("choisir les bons coefficients stoechiométriques pour  "
                                    "équilibrer votre équation chimique "));

    // The reaction in words.
    NewLabel(page, nullptr,
             QStringLiteral("en toute lettres , le bilan de la réaction  chimique peut s'écrire"),
             {16, 16});
    const char *nameEdits[] = {"Edit48", "Edit49", "Edit50", "Edit51"};
    // Sign i stands after species i, which gives 1 + 2 = 3 + 4: two reactants on the left, two
    // products on the right.
    const QString signs[] = {QStringLiteral("+"), QStringLiteral("="), QStringLiteral("+")};
    for (int i = 0; i < 4; ++i) {
        // The names start at 16, 244, 472 and 700. Each is 190 wide and its sign starts 198 along,
        // so 8 pixels separate them and 30 remain for the sign before the next name.
        const int left = 16 + i * 228;
        equationNames[i] =
            NewEdit(page, nameEdits[i], QString(), {left, 48, 190, 28}, Fonts::Bold16);
        equationNames[i]->setAccessibleName(
            QStringLiteral("nom de l'espèce %1 dans l'équation").arg(i + 1));
        // Four terms need three signs; the test also keeps the index inside the array.
        if (i < 3)
            NewLabel(page, nullptr, signs[i], {left + 198, 44}, EquationSign);
    }

    // The reaction in formulas, each after its coefficient.
    NewLabel(page, nullptr,
             QStringLiteral("avec les formules et les coefficients stoechiométriques"), {16, 100});
    NewLabel(page, nullptr, QStringLiteral("l'équation chimique s'écrit :"), {16, 120});
    struct Term
    {
        const char *coefficient;
        const char *formula;
        FontSpec smallFont;
    };
    const Term terms[] = {
        {"SpinEdit1", "QLSymbLabel14", BoldSmallFonts},
        {"SpinEdit2", "QLSymbLabel15", BoldSmallFonts},
        {"SpinEdit3", "QLSymbLabel16", PlainSmallFonts},
        {"SpinEdit4", "QLSymbLabel17", PlainSmallFonts},
    };
    for (int i = 0; i < 4; ++i) {
        // A term takes 192 pixels: the coefficient 56, the formula from 60 to 160, the sign from
        // 166. The second term therefore starts at 208.
        const int left = 16 + i * 192;
        // The spin box is not kept in a member, so neither a carry nor a reset touches its value.
        // The formula label is kept, as both of them write to it.
        NewCoefficientSpin(page, terms[i].coefficient, {left, 150, 56, 25}, i + 1, Fonts::Bold16);
        equationFormulas[i] = NewFormulaLabel(page, terms[i].formula, {left + 60, 150}, FormulaFont,
                                              terms[i].smallFont);
        if (i < 3)
            NewLabel(page, nullptr, signs[i], {left + 166, 146}, EquationSign);
    }

    // Its click does nothing.
    QPushButton *transfer = NewButton(
        page, "Button5", QStringLiteral("transférer les données vers le tableau d'avancement"),
        {16, 200, 360, 25});
    transfer->setToolTip(QStringLiteral(
        "Attention , le logiciel ne vérifie pas si votre équation chimique est équilibrée"));
    return page;
}

QWidget *MaterialBalanceWindow::buildProgressTablePage(QTabWidget *pages)
{
    QWidget *page = NewPage(pages, "TabSheet8", QStringLiteral("tableau d'avancement"));
    // The height follows the rows: the last edge, 268, plus 12 pixels of margin gives 280.
    QGroupBox *table = NewGroupBox(page, "GroupBox23", QStringLiteral("Tableau descriptif"),
                                   {8, 8, 948, RowTops[RowCount] + 12}, {13});

    // The cells' frames, under everything else.
    const int columnLefts[] = {StateColumnLeft,  ProgressColumnLeft, SpeciesColumn(0),
                               SpeciesColumn(1), SpeciesColumn(2),   SpeciesColumn(3),
                               TableRight};
    // Six columns need the seven edges listed above, just as the rows need six. The frames are
    // created first because later siblings are drawn over earlier ones.
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < 6; ++column) {
            auto *cell = new QFrame(table);
            cell->setFrameStyle(QFrame::Box | QFrame::Plain);
            // One pixel wider and higher than the cell, so that neighbours share an edge and the
            // grid shows single lines: column 0 starts at 8 and is 161 wide, so it ends on pixel
            // 168, where column 1 begins.
            cell->setGeometry(columnLefts[column], RowTops[row],
                              columnLefts[column + 1] - columnLefts[column] + 1,
                              RowTops[row + 1] - RowTops[row] + 1);
        }
    }
    auto *rightEdge = new QFrame(table);
    rightEdge->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A narrow strip that starts on the last column's right edge, at 938, and spans all the rows.
    rightEdge->setGeometry(TableRight, RowTops[0], 6, RowTops[RowCount] - RowTops[0] + 1);

    // The equation.
    NewLabel(table, nullptr, QStringLiteral("Equation  de la réaction"),
             {StateColumnLeft + 6, RowTops[0] + 16});
    NewFormulaLabel(table, "QLSymbLabel18", {ProgressColumnLeft + 5, RowTops[0] + 12}, FormulaFont,
                    BoldSmallFonts);
    struct Term
    {
        const char *coefficient;
        const char *formula;
    };
    const Term terms[] = {{"SpinEdit5", "QLSymbLabel19"},
                          {"SpinEdit6", "QLSymbLabel20"},
                          {"SpinEdit7", "QLSymbLabel21"},
                          {"SpinEdit8", "QLSymbLabel22"}};
    const QString signs[] = {QStringLiteral("+"), QStringLiteral("="), QStringLiteral("+")};
    // Inside each column of 165 pixels the coefficient takes 4 to 44, the formula 46 to 146, and
    // the sign starts at 150.
    for (int i = 0; i < 4; ++i) {
        const int left = SpeciesColumn(i);
        NewCoefficientSpin(table, terms[i].coefficient, {left + 4, RowTops[0] + 12, 40, 25}, i + 1);
        // The label is not kept in equationFormulas, so carrySpecies() fills the equation page's
        // formulas and leaves these as they are.
        NewFormulaLabel(table, terms[i].formula, {left + 46, RowTops[0] + 12});
        if (i < 3)
            NewLabel(table, nullptr, signs[i], {left + 150, RowTops[0] + 14}, TableSign);
    }

    // The heads: the state of the system, the progress, the quantities of the species.
    QGroupBox *systemHead =
        NewGroupBox(table, "GroupBox24", QStringLiteral("état du "),
                    {StateColumnLeft + 1, RowTops[1] + 1, 159, RowTops[2] - RowTops[1] - 1});
    systemHead->setFlat(true);
    NewLabel(systemHead, nullptr, QStringLiteral(" système"), {8, 30});
    NewLabel(table, nullptr, QStringLiteral("avancement"),
             {ProgressColumnLeft + 10, RowTops[1] + 24});
    // Three names for four columns: the first species has the spin edit instead, so species i
    // takes name i - 1.
    const char *quantityEdits[] = {"Edit65", "Edit66", "Edit67"};
    for (int i = 0; i < 4; ++i) {
        const int left = SpeciesColumn(i) + 8;
        NewLabel(table, nullptr, QStringLiteral("moles de"), {left, RowTops[1] + 6});
        const QRect place(left, RowTops[1] + 28, 148, 25);
        // The two branches have unrelated pointer types; the cast gives them QWidget as a common
        // one, which is all the accessible name needs.
        QWidget *quantity = i == 0 ? static_cast<QWidget *>(NewProgressSpin(table, place))
                                   : NewEdit(table, quantityEdits[i - 1], QString(), place);
        quantity->setAccessibleName(QStringLiteral("moles de l'espèce %1").arg(i + 1));
    }

    // The states of the system.
    struct StateRow
    {
        // An index into RowTops. Rows 0 and 1 are the equation and the heads, so the states begin
        // at 2.
        int row;
        std::array<const char *, 4> edits;
        QString spokenName;
    };
    const StateRow states[] = {
        {2, {"Edit52", "Edit53", "Edit54", "Edit55"}, QStringLiteral("état initial")},
        {3, {"Edit56", "Edit57", "Edit58", "Edit59"}, QStringLiteral("état intermédiaire")},
        {4, {"Edit60", "Edit61", "Edit62", "Edit63"}, QStringLiteral("état final")},
    };
    for (const StateRow &state : states) {
        const int top = RowTops[state.row];
        // Halfway between the row's edges, to centre its controls. The initial state gives (136 +
        // 176) / 2 = 156, so its entries, 25 high, start at 144.
        const int middle = (top + RowTops[state.row + 1]) / 2;
        // The intermediate state's name is split over two lines, the group's title and a label
        // inside it; the other two states fit on one.
        if (state.row == 3) {
            QGroupBox *head =
                NewGroupBox(table, "GroupBox25", QStringLiteral("état"),
                            {StateColumnLeft + 1, top + 1, 159, RowTops[4] - top - 1});
            head->setFlat(true);
            NewLabel(head, nullptr, QStringLiteral("intermédiaire"), {8, 26});
        } else {
            NewLabel(table, nullptr, state.spokenName, {StateColumnLeft + 6, middle - 7});
        }
        for (int i = 0; i < 4; ++i) {
            QLineEdit *edit = NewEdit(table, state.edits[i], QString(),
                                      {SpeciesColumn(i) + 8, middle - 12, 148, 25});
            edit->setAccessibleName(
                QStringLiteral("%1, moles de l'espèce %2").arg(state.spokenName).arg(i + 1));
        }
    }

    // None of these does anything yet.
    const int buttonsTop = RowTops[RowCount] + 32;
    // These are children of the page, not of the table, so their places count from the page's
    // corner. At 268 + 32 = 300 they start 12 pixels below the table's box, which ends at 8 + 280
    // = 288.
    NewButton(page, "Button10", QStringLiteral("valider les données"), {8, buttonsTop, 150, 25});
    NewButton(page, "Button11", QStringLiteral("simulation"), {166, buttonsTop, 100, 25});
    NewButton(page, "Button12", QStringLiteral("arrêt de la simulation"),
              {274, buttonsTop, 150, 25});
    NewButton(page, "Button14", QStringLiteral("remise à zéro"), {432, buttonsTop, 110, 25});
    NewButton(page, "Button13", QStringLiteral("aide"), {550, buttonsTop, 75, 25});
    return page;
}

void MaterialBalanceWindow::carrySpecies(const SpeciesCarry &carry)
{
    // Both texts are taken as typed, with no check, so an empty source entry empties its targets
    // too.
    const QString name = carry.from->name->text();
    const QString formula = carry.from->formula->text();
    // The label draws the markup, so H$<2$O shows with its index, while the final state's entry
    // below receives the same raw text and can be edited or carried again.
    carry.equationFormula->setCaption(formula);
    carry.equationName->setText(name);
    // Set for the two reactants only. The products are typed on the final state itself, so their
    // carries stop at the equation.
    if (carry.finalState) {
        carry.finalState->name->setText(name);
        carry.finalState->formula->setText(formula);
    }
}

void MaterialBalanceWindow::clear()
{
    // Every entry of the states and of the equation, and the equation's formulas. The
    // coefficients, states, units and the progress table keep what they hold.
    QList<QLineEdit *> entries;
    for (const SpeciesBox &species : initialSpecies)
        entries += species.entries();
    for (const SpeciesBox &species : finalSpecies)
        entries += species.entries();
    // Holds the conditions of both states, the molar volume included.
    entries += conditionEntries;
    entries += QList<QLineEdit *>(equationNames.begin(), equationNames.end());
    SetTexts(entries, QString());
    // The formulas are labels, not line edits, so they cannot join the list above and are emptied
    // on their own.
    for (SymbolLabel *formula : equationFormulas)
        formula->setCaption(QString());
}
