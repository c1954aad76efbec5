/*
 * Builds the calibration dialog and keeps its results in step with its entries. A change in a
 * connected control leads to refresh(), which gathers the entries with choices(), has
 * CalibrationOf() work out the content, keeps it in m_content and hands it to render(). The
 * planning button fills the table and remembers which row holds which planned standard; the
 * simulation works from the stored content and is wiped by the next refresh. Copying the table and
 * reporting work the content out again from the current entries. The groups must be built before
 * the signals are connected and the glassware lists filled.
 */
#include "calibration/window/calibrationwindow.h"

#include "calculator/reportcommands.h"
#include "calibration/window/calibrationhelp.h"
#include "calibration/window/calibrationtable.h"
#include "controls/budgetchart.h"
#include "controls/calibrationchart.h"
#include "controls/histogramchart.h"
#include "controls/laidoutpieces.h"
#include "controls/numberfield.h"
#include "metrology/fieldchecks.h"
#include "metrology/glasswarekeys.h"
#include "metrology/resultwriting.h"
#include "runtime/messages.h"
#include "runtime/zoom.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr QSize DesignSize{1200, 900};
constexpr int FontPixels = 13;
constexpr int ResultFontPixels = 20;
constexpr int ComboLetters = 14;
// The three drop-down lists of the sample's dilution share one row.
constexpr int DilutionComboLetters = 8;
constexpr double DefaultFlaskMillilitres = 50;
// EvenlySpaced() needs at least two standards.
constexpr int FewestStandards = 2;
constexpr int MostStandards = 12;
constexpr int DefaultStandards = 5;

QPushButton *NewPushButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog, push buttons are auto-default: Enter typed in a field could otherwise press one
    // of them.
    button->setAutoDefault(false);
    return button;
}

QWidget *FieldRow(QWidget *parent, NumberField *field)
{
    return EntryWithMessage(parent, field->edit(), field->message());
}

// "pipette 10 mL", "fiole 100 mL": the sample's dilution in one row.
QString ShortGlasswareName(const Glassware &glassware)
{
    return QStringLiteral("%1 %2 mL")
        .arg(glassware.kind == GlassKind::Pipette ? QStringLiteral("pipette")
                                                  : QStringLiteral("fiole"),
             ShortestFrench(glassware.millilitres));
}

// Fills a combo with glassware, its key as each item's data, keeping the choice when it is still
// there, otherwise the preferred volume's.
void FillGlassware(QComboBox *combo, const QList<Glassware> &glassware, double preferred,
                   QString (*nameOf)(const Glassware &))
{
    // Read before clear(), which takes the current item and its key away.
    const QString chosen = combo->currentData().toString();
    combo->clear();
    for (const Glassware &each : glassware)
        combo->addItem(nameOf(each), each.key());
    int index = combo->findData(chosen);
    // Runs when the former choice is gone; the first glassware of the preferred volume wins.
    for (qsizetype i = 0; index < 0 && i < glassware.size(); ++i)
        if (SameVolume(glassware[i].millilitres, preferred))
            index = int(i);
    // Neither the former choice nor the preferred volume is there: the first item is taken. An
    // empty list stays without a current item.
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

// Fills a combo from a table of named values, storing each enumerator as an int: choices() reads
// it back with toInt() and casts it, so the order of the items does not matter.
template <typename Entry, typename Value>
void FillChoices(QComboBox *combo, const QList<Entry> &entries, Value Entry::*value,
                 QString Entry::*text)
{
    for (const Entry &entry : entries)
        combo->addItem(entry.*text, int(entry.*value));
}

} // namespace

CalibrationWindow::CalibrationWindow(LabEquipment &equipment)
    : Form(QStringLiteral("calibrationWindow"), QStringLiteral("Gamme d'étalonnage"), DesignSize)
    , m_equipment(equipment)
{
    // Set before the groups are built, because they take the heights of their text boxes, and the
    // large result font, from font().
    QFont base = font();
    base.setPixelSize(FontPixels);
    setFont(base);

    auto *page = new QWidget;
    auto *columns = new QGridLayout(page);
    auto *left = new QVBoxLayout;
    left->addWidget(buildPlanning());
    left->addWidget(buildMeasures(), 1);
    auto *right = new QVBoxLayout;
    right->addWidget(buildResult(), 1);
    right->addWidget(buildSimulation());
    columns->addLayout(left, 0, 0);
    columns->addLayout(right, 0, 1);
    columns->setColumnStretch(0, 1);
    columns->setColumnStretch(1, 1);
    auto *closeButton = NewPushButton(page, "closeCalibration", QStringLiteral("Fermer"));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    columns->addWidget(closeButton, 1, 1, Qt::AlignRight);

    scroll = new QScrollArea(this);
    // The scroll area is in no layout: placeScroll() sizes it by hand.
    scroll->setObjectName(QStringLiteral("calibrationScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page was made without a parent; the scroll area owns it from here on.
    scroll->setWidget(page);

    // Comes after the four groups, since it connects widgets from them and sizes m_plannedRows
    // from the table.
    connectControls();
    // The report is a callback, so it is worked out when asked for, from the entries of that
    // moment.
    new ReportCommands(
        this,
        {[this] { return report(); }, [this] { showHelp(); }, {warningsMemo, protocolMemo, table}});
    fillGlassware();
    refresh();
    placeScroll();
}

// Builds the entries for planning a range. Apart from the unit, they are not connected to
// refresh(): editing them leaves the displayed plan alone until the button is pressed.
QGroupBox *CalibrationWindow::buildPlanning()
{
    auto *group = new QGroupBox(QStringLiteral("Préparer la gamme à partir d'une solution mère"));
    QFormLayout *form = NewWrappingForm(group);
    stockField = new NumberField(group, "stockConcentration", AboveZeroProblem);
    stockUncertaintyField = new NumberField(group, "stockUncertainty", AboveZeroProblem, true);
    stockUncertaintyField->edit()->setPlaceholderText(
        QStringLiteral("vide : une demi-unité du dernier chiffre"));
    unitCombo = NewListCombo(group, "concentrationUnit", QStringLiteral("unité des concentrations"),
                             ComboLetters);
    FillChoices(unitCombo, CalibrationUnits(), &CalibrationUnitText::unit,
                &CalibrationUnitText::choice);
    lowestField = new NumberField(group, "lowestConcentration", AboveZeroProblem);
    highestField = new NumberField(group, "highestConcentration", AboveZeroProblem);
    countSpin = new QSpinBox(group);
    countSpin->setObjectName(QStringLiteral("standardCount"));
    countSpin->setRange(FewestStandards, MostStandards);
    countSpin->setValue(DefaultStandards);
    flaskCombo =
        NewListCombo(group, "standardVolume", QStringLiteral("fioles des étalons"), ComboLetters);
    strategyCombo =
        NewListCombo(group, "strategy", QStringLiteral("méthode de préparation"), ComboLetters);
    FillChoices(strategyCombo, PlanStrategies(), &PlanStrategyText::strategy,
                &PlanStrategyText::choice);
    planButton = NewPushButton(group, "planButton", QStringLiteral("proposer la gamme"));
    planMessage = NewTextLabel(group, "planMessage");
    protocolMemo = new QPlainTextEdit(group);
    protocolMemo->setObjectName(QStringLiteral("planProtocol"));
    protocolMemo->setReadOnly(true);
    protocolMemo->setAccessibleName(QStringLiteral("matériel et mode opératoire"));
    // Six lines high in the window's font; a longer protocol scrolls inside the box, so it cannot
    // push the measures down.
    protocolMemo->setFixedHeight(QFontMetrics(font()).height() * 6);

    form->addRow(QStringLiteral("solution mère :"), FieldRow(group, stockField));
    form->addRow(QStringLiteral("u(solution mère) :"), FieldRow(group, stockUncertaintyField));
    form->addRow(QStringLiteral("unité des concentrations :"), unitCombo);
    form->addRow(QStringLiteral("étalon le moins concentré :"), FieldRow(group, lowestField));
    form->addRow(QStringLiteral("étalon le plus concentré :"), FieldRow(group, highestField));
    form->addRow(QStringLiteral("nombre d'étalons :"), countSpin);
    form->addRow(QStringLiteral("fioles des étalons :"), flaskCombo);
    form->addRow(QStringLiteral("méthode :"), strategyCombo);
    form->addRow(planButton, planMessage);
    form->addRow(protocolMemo);
    return group;
}

// Builds the table, its buttons and the sample's entries. Numeric readings and tints share the
// group: both ways of entering the sample are always there, and render() enables the one that
// suits the kind of quantity.
QGroupBox *CalibrationWindow::buildMeasures()
{
    auto *group = new QGroupBox(QStringLiteral("Mesures"));
    QFormLayout *form = NewWrappingForm(group);
    kindCombo =
        NewListCombo(group, "quantityKind", QStringLiteral("grandeur mesurée"), ComboLetters);
    FillChoices(kindCombo, ReadingKinds(), &ReadingKindText::kind, &ReadingKindText::choice);
    table = new CalibrationTable(group);
    table->setMinimumHeight(QFontMetrics(font()).height() * 10);
    auto *buttons = new QWidget(group);
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    auto *addButton = NewPushButton(buttons, "addPoint", QStringLiteral("ajouter un point"));
    auto *removeButton = NewPushButton(buttons, "removePoint", QStringLiteral("retirer le point"));
    auto *copyButton = NewPushButton(buttons, "copyTable", QStringLiteral("copier le tableau"));
    for (QPushButton *button : {addButton, removeButton, copyButton})
        buttonRow->addWidget(button);
    buttonRow->addStretch();
    connect(addButton, &QPushButton::clicked, this, &CalibrationWindow::addPoint);
    connect(removeButton, &QPushButton::clicked, this, &CalibrationWindow::removePoint);
    connect(copyButton, &QPushButton::clicked, this, &CalibrationWindow::copyTable);

    sampleEdit = new QLineEdit(group);
    sampleEdit->setObjectName(QStringLiteral("sampleMeasure"));
    sampleEdit->setAccessibleName(QStringLiteral("mesure(s) de l'échantillon"));
    sampleEdit->setPlaceholderText(QStringLiteral("une ou plusieurs, séparées par « ; »"));
    sampleMessage = NewTextLabel(group, "sampleMeasureMessage");
    QPalette refused = sampleMessage->palette();
    refused.setColor(QPalette::WindowText, QColor(170, 0, 0));
    sampleMessage->setPalette(refused);
    QWidget *sampleRow = EntryWithMessage(group, sampleEdit, sampleMessage);
    // The lists for the dilution are created here but placed in their common row further down,
    // where the layout moves them from the group to the row's widget.
    dilutionCombo = NewListCombo(group, "sampleDilution",
                                 QStringLiteral("dilution de l'échantillon"), DilutionComboLetters);
    // The item's data is the answer itself, read back with toBool() in choices().
    dilutionCombo->addItem(QStringLiteral("aucune"), false);
    dilutionCombo->addItem(QStringLiteral("pipette jaugée et fiole jaugée"), true);
    pipetteCombo = NewListCombo(group, "samplePipette", QStringLiteral("pipette de la dilution"),
                                DilutionComboLetters);
    sampleFlaskCombo = NewListCombo(group, "sampleFlask", QStringLiteral("fiole de la dilution"),
                                    DilutionComboLetters);
    dilutionMessage = NewTextLabel(group, "sampleDilutionMessage");
    modelCombo = NewListCombo(group, "model", QStringLiteral("modèle"), ComboLetters);
    FillChoices(modelCombo, FitModels(), &FitModelText::model, &FitModelText::choice);
    referenceField = new NumberField(group, "referenceValue", AtLeastZeroProblem, true);
    referenceField->edit()->setPlaceholderText(QStringLiteral("facultative"));
    // The two lists of tubes stay empty until refresh() first meets a colour scale with tubes and
    // calls fillBrackets().
    bracketRow = new QWidget(group);
    auto *brackets = new QHBoxLayout(bracketRow);
    brackets->setContentsMargins(0, 0, 0, 0);
    lowCombo =
        NewListCombo(bracketRow, "bracketLow", QStringLiteral("tube plus clair"), ComboLetters);
    highCombo =
        NewListCombo(bracketRow, "bracketHigh", QStringLiteral("tube plus foncé"), ComboLetters);
    brackets->addWidget(new QLabel(QStringLiteral("entre"), bracketRow));
    brackets->addWidget(lowCombo, 1);
    brackets->addWidget(new QLabel(QStringLiteral("et"), bracketRow));
    brackets->addWidget(highCombo, 1);

    auto *dilution = new QWidget(group);
    auto *dilutionRow = new QHBoxLayout(dilution);
    dilutionRow->setContentsMargins(0, 0, 0, 0);
    dilutionRow->addWidget(dilutionCombo);
    dilutionRow->addWidget(pipetteCombo);
    dilutionRow->addWidget(sampleFlaskCombo);

    form->addRow(QStringLiteral("grandeur mesurée :"), kindCombo);
    form->addRow(table);
    form->addRow(buttons);
    form->addRow(QStringLiteral("mesure(s) de l'échantillon :"), sampleRow);
    form->addRow(QStringLiteral("teinte de l'échantillon :"), bracketRow);
    form->addRow(QStringLiteral("dilution de l'échantillon :"), dilution);
    form->addRow(dilutionMessage);
    form->addRow(QStringLiteral("modèle :"), modelCombo);
    form->addRow(QStringLiteral("valeur de référence :"), FieldRow(group, referenceField));
    return group;
}

// Builds the result column: the fit, the concentration in large type, its other writings, the
// warnings and the two charts. The widgets start empty and get their texts from render().
QGroupBox *CalibrationWindow::buildResult()
{
    auto *group = new QGroupBox(QStringLiteral("Droite d'étalonnage et concentration"));
    auto *layout = new QVBoxLayout(group);
    fitLabel = NewTextLabel(group, "fitResult");
    resultLabel = NewTextLabel(group, "sampleConcentration");
    QFont strong = font();
    strong.setPixelSize(ResultFontPixels);
    strong.setBold(true);
    resultLabel->setFont(strong);
    twoDigitsLabel = NewTextLabel(group, "twoDigits");
    relativeLabel = NewTextLabel(group, "relativeUncertainty");
    zLabel = NewTextLabel(group, "zScore");
    warningsMemo = new QPlainTextEdit(group);
    warningsMemo->setObjectName(QStringLiteral("calibrationWarnings"));
    warningsMemo->setReadOnly(true);
    warningsMemo->setAccessibleName(QStringLiteral("avertissements"));
    warningsMemo->setFixedHeight(QFontMetrics(font()).height() * 4);
    budgetChart = new BudgetChart(group);
    budgetChart->setObjectName(QStringLiteral("calibrationBudget"));
    budgetChart->setAccessibleName(QStringLiteral("bilan des incertitudes"));
    chart = new CalibrationChart(group);
    chart->setObjectName(QStringLiteral("calibrationChart"));
    chart->setAccessibleName(QStringLiteral("droite d'étalonnage et résidus"));
    // The list's type is spelled out because the pointers have different classes, from which the
    // compiler could not deduce one.
    for (QWidget *shown :
         std::initializer_list<QWidget *>{fitLabel, resultLabel, twoDigitsLabel, relativeLabel,
                                          zLabel, warningsMemo, budgetChart})
        layout->addWidget(shown);
    // The chart alone has a stretch factor, so it takes the height left over.
    layout->addWidget(chart, 1);
    return group;
}

// Builds the simulation group, whose label and histogram are filled by simulate() and emptied by
// render().
QGroupBox *CalibrationWindow::buildSimulation()
{
    auto *group = new QGroupBox(QStringLiteral("Simulation de Monte-Carlo (rééchantillonnage)"));
    auto *layout = new QVBoxLayout(group);
    simulateButton = NewPushButton(group, "simulate", QStringLiteral("simuler"));
    summaryLabel = NewTextLabel(group, "simulationSummary");
    histogram = new HistogramChart(group);
    histogram->setObjectName(QStringLiteral("histogram"));
    histogram->setAccessibleName(QStringLiteral("histogramme des tirages"));
    layout->addWidget(simulateButton, 0, Qt::AlignLeft);
    layout->addWidget(summaryLabel);
    layout->addWidget(histogram, 1);
    return group;
}

// Connects the controls once they exist. The order matters for the planned rows: the table already
// has its first rows, so m_plannedRows is sized to them before the row signals start to keep it in
// step.
void CalibrationWindow::connectControls()
{
    // While fillGlassware() rebuilds the lists, their signals must not start a refresh, which
    // would read half-filled lists.
    const auto changed = [this] {
        if (!m_filling)
            refresh();
    };
    connect(sampleEdit, &QLineEdit::textChanged, this, changed);
    connect(referenceField->edit(), &QLineEdit::textChanged, this, changed);
    // The flask and method lists of the plan are absent on purpose of this loop's effect: they
    // count when the planning button is pressed.
    for (QComboBox *combo : {kindCombo, dilutionCombo, pipetteCombo, sampleFlaskCombo, modelCombo,
                             lowCombo, highCombo, unitCombo})
        connect(combo, &QComboBox::currentIndexChanged, this, changed);
    connect(table, &QTableWidget::itemChanged, this, changed);
    // A row's planned standard follows its row wherever rows come and go.
    m_plannedRows = QList<std::optional<PlannedRow>>(table->rowCount());
    // These are the model's signals, not the table's: addRow() and setRows() block the table's
    // own, and the model's still arrive. New rows start without a planned standard.
    connect(table->model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) {
                m_plannedRows.insert(first, last - first + 1, std::nullopt);
            });
    // Removing row 1 of 5 moves the standards of rows 2 to 4 up by one, as in the table. Without
    // this, a standard's figures would end up beside another row's concentration.
    connect(table->model(), &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                m_plannedRows.remove(first, last - first + 1);
            });
    connect(planButton, &QPushButton::clicked, this, &CalibrationWindow::plan);
    connect(simulateButton, &QPushButton::clicked, this, &CalibrationWindow::simulate);
}

void CalibrationWindow::setVisible(bool visible)
{
    // The shelf may have changed on a preparation sheet since the window was last open.
    if (visible)
        fillGlassware();
    // Called after the lists are filled, so the window appears with its content already worked out
    // for the present glassware.
    Form::setVisible(visible);
}

bool CalibrationWindow::event(QEvent *event)
{
    // Form gets the event first, so that rect() is read after whatever it does with a zoom change.
    const bool handled = Form::event(event);
    if (IsZoomChange(event))
        placeScroll();
    return handled;
}

void CalibrationWindow::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    placeScroll();
}

QSize CalibrationWindow::neededSize()
{
    // The scroll area shows whatever does not fit.
    return {};
}

void CalibrationWindow::placeScroll()
{
    // Guards against events that arrive before the constructor has created the scroll area.
    if (scroll)
        scroll->setGeometry(rect());
}

void CalibrationWindow::fillGlassware()
{
    // Raised around the three fillings, because clear() and addItem() change the current index and
    // so send the signal connected to refresh().
    m_filling = true;
    // The lambda captures nothing, so it converts to the plain function pointer that
    // FillGlassware() takes.
    const auto fullName = [](const Glassware &glassware) { return glassware.name(); };
    FillGlassware(flaskCombo, AtHand(m_equipment, GlassKind::Flask), DefaultFlaskMillilitres,
                  fullName);
    FillGlassware(pipetteCombo, AtHand(m_equipment, GlassKind::Pipette), 10, ShortGlasswareName);
    FillGlassware(sampleFlaskCombo, AtHand(m_equipment, GlassKind::Flask), 100, ShortGlasswareName);
    m_filling = false;
    // One refresh for the three lists. It is needed even when the choices look the same, because a
    // chosen item may have gone. Through render() it also erases a simulation already shown.
    refresh();
}

// Rebuilds the two lists of tubes when the names differ from those last used, and tells whether it
// did. A rebuild loses the tubes chosen, so the caller must then read the choices again.
bool CalibrationWindow::fillBrackets(const QStringList &tubes)
{
    if (tubes == m_tubeNames)
        return false;
    m_tubeNames = tubes;
    // Both lists change together, and refresh() is the caller: their signals would start a refresh
    // inside the refresh.
    const QSignalBlocker quietLow(lowCombo);
    const QSignalBlocker quietHigh(highCombo);
    lowCombo->clear();
    highCombo->clear();
    // The data −1 stands for an open end. With three tubes the lighter list holds −1, 0, 1, 2 and
    // the darker one 0, 1, 2, −1, so the first items, current after filling, mean lighter than the
    // first tube.
    lowCombo->addItem(QStringLiteral("plus clair que le premier tube"), -1);
    for (qsizetype i = 0; i < tubes.size(); ++i) {
        lowCombo->addItem(tubes[i], int(i));
        highCombo->addItem(tubes[i], int(i));
    }
    highCombo->addItem(QStringLiteral("plus foncé que le dernier tube"), -1);
    return true;
}

// Plans a range from the entries as they are now and puts it in the table. When no range comes
// out, the table and the former range stay, but the entries asked are kept for the refresh that
// follows.
void CalibrationWindow::plan()
{
    // A copy of the texts: later typing in the planning fields does not alter what was asked.
    m_planningAsked = choices().planning;
    const PlanningOutcome outcome = PlanningOf(*m_planningAsked, m_equipment);
    if (outcome.range) {
        m_range = outcome.range;
        const QList<TableRowTexts> rows = PlannedRows(m_range->plan);
        // Must come before the loop below: replacing the rows resets m_plannedRows to empty
        // entries, one a row, through the model's signals. The table's own signals are blocked, so
        // no refresh sees rows without their standards.
        table->setRows(rows);
        // The concentration is kept as the text written in the cell, which refresh() compares
        // later. The dereference requires PlannedRows() to have given a standard to each of its
        // rows.
        for (qsizetype i = 0; i < rows.size() && i < m_plannedRows.size(); ++i)
            m_plannedRows[i] = PlannedRow{rows[i].concentration, *rows[i].plannedStandard};
    }
    refresh();
}

void CalibrationWindow::addPoint()
{
    table->addRow();
    // Makes the new row the place where a paste will start. No refresh is needed: the table's
    // signals are blocked while it adds the row, and an empty row brings no figures.
    table->setCurrentCell(table->rowCount() - 1, CalibrationTable::ConcentrationColumn);
}

void CalibrationWindow::removePoint()
{
    // Without a current row the last one goes; with an empty table this gives −1 and nothing is
    // removed.
    const int row = table->currentRow() >= 0 ? table->currentRow() : table->rowCount() - 1;
    if (row < 0)
        return;
    table->removeRow(row);
    // Called by hand, since removing a row sends no itemChanged. By now the model's signal has
    // already taken the row out of m_plannedRows.
    refresh();
}

void CalibrationWindow::copyTable()
{
    // Worked out afresh rather than taken from m_content, so planning fields edited since the last
    // refresh are taken as they stand.
    QApplication::clipboard()->setText(CalibrationOf(choices(), m_equipment).copiedTable);
}

// Gathers the window's entries as plain values without changing anything, so that refresh(),
// copying and reporting read them the same way. The numbers stay texts here; reading and refusing
// them is left to the calculation.
CalibrationChoices CalibrationWindow::choices() const
{
    CalibrationChoices choices;
    PlanningTexts &planning = choices.planning;
    planning.stock = stockField->edit()->text();
    planning.stockUncertainty = stockUncertaintyField->edit()->text();
    planning.lowest = lowestField->edit()->text();
    planning.highest = highestField->edit()->text();
    planning.count = countSpin->value();
    planning.flaskKey = flaskCombo->currentData().toString();
    planning.strategy = PlanStrategy(strategyCombo->currentData().toInt());
    // Not the same as choices.planning: this holds the entries at the last press of the planning
    // button, empty before the first, while choices.planning holds those typed now.
    choices.planningAsked = m_planningAsked;
    choices.range = m_range;
    choices.unit = CalibrationUnit(unitCombo->currentData().toInt());
    choices.kind = ReadingKind(kindCombo->currentData().toInt());
    choices.rows = table->typed();
    // A planned standard is attached where the row still shows the text the plan wrote, since its
    // figures hold for that concentration alone. The loop stops at the shorter of the two lists.
    for (qsizetype i = 0; i < choices.rows.size() && i < m_plannedRows.size(); ++i)
        if (m_plannedRows[i] && m_plannedRows[i]->concentration == choices.rows[i].concentration)
            choices.rows[i].plannedStandard = m_plannedRows[i]->standard;
    choices.sampleReadings = sampleEdit->text();
    choices.diluted = dilutionCombo->currentData().toBool();
    choices.pipetteKey = pipetteCombo->currentData().toString();
    choices.sampleFlaskKey = sampleFlaskCombo->currentData().toString();
    choices.model = FitModel(modelCombo->currentData().toInt());
    choices.reference = referenceField->edit()->text();
    // Turns the −1 of an open end into no tube at all; 0 is a real tube, the first.
    const auto tube = [](QComboBox *combo) -> std::optional<int> {
        const int data = combo->currentData().toInt();
        return data >= 0 ? std::optional<int>(data) : std::nullopt;
    };
    choices.lighterTube = tube(lowCombo);
    choices.darkerTube = tube(highCombo);
    return choices;
}

// Works everything out again from the entries and shows it. Planned rows are checked first,
// because choices() attaches their standards, and the tubes last, because their names come out of
// the calculation.
void CalibrationWindow::refresh()
{
    // Does nothing as long as buildMeasures() has not created the table.
    if (!table)
        return;
    // A concentration typed over the plan's is exact: the row is the plan's no more, even if
    // the plan's text comes back.
    const QList<TableRowTexts> typed = table->typed();
    // Texts are compared, not numbers: "0,20" retyped as "0,2" detaches the row from the plan.
    for (qsizetype i = 0; i < typed.size() && i < m_plannedRows.size(); ++i)
        if (m_plannedRows[i] && m_plannedRows[i]->concentration != typed[i].concentration)
            m_plannedRows[i].reset();
    CalibrationChoices shown = choices();
    // Kept before m_content is replaced, to tell below whether the protocol has changed.
    const QString shownProtocol = m_content.protocol;
    m_content = CalibrationOf(shown, m_equipment);
    // New tubes fill the colour scale's lists again, and the tubes chosen with them, while the
    // colour scale is shown: until then the lists stay as they were.
    if (shown.kind == ReadingKind::Tint && fillBrackets(m_content.tubeNames)) {
        // The first pass read the tubes from the old lists, so its result may rest on tubes that
        // are gone. One more pass is enough: the lists are not filled again after it.
        shown = choices();
        m_content = CalibrationOf(shown, m_equipment);
    }
    render(shown);
    // Written again only when it changes, so that a keystroke elsewhere keeps its scrolling.
    if (m_content.protocol != shownProtocol)
        protocolMemo->setPlainText(m_content.protocol);
}

// Writes m_content into the widgets and enables those that suit the choices. It computes nothing,
// so it must follow the content's calculation from the same choices.
void CalibrationWindow::render(const CalibrationChoices &shown)
{
    const bool tint = shown.kind == ReadingKind::Tint;
    // A tint is placed between two tubes; a numeric reading needs the sample's field and a model
    // of line instead. Disabled entries keep their values for when the kind changes back.
    bracketRow->setEnabled(tint);
    sampleEdit->setEnabled(!tint);
    modelCombo->setEnabled(!tint);
    pipetteCombo->setEnabled(shown.diluted);
    sampleFlaskCombo->setEnabled(shown.diluted);

    planMessage->setText(m_content.planMessage);
    table->setHeaders(m_content.tableHeaders);
    // Fills the read-only cells and marks the refused ones; the table blocks its signals
    // meanwhile, so this does not come back to refresh().
    table->showRows(m_content.rows);
    sampleMessage->setText(m_content.sampleProblem);
    dilutionMessage->setText(m_content.dilutionMessage);
    dilutionMessage->setVisible(shown.diluted);

    fitLabel->setText(m_content.fit);
    resultLabel->setText(m_content.result);
    twoDigitsLabel->setText(m_content.twoDigits);
    relativeLabel->setText(m_content.relative);
    zLabel->setText(m_content.z);
    warningsMemo->setPlainText(m_content.warnings.join(u'\n'));
    budgetChart->setBars(m_content.budget);
    // Without a plot the chart shows the reason in its place, so that an earlier line does not
    // stay beside new entries.
    if (m_content.plot)
        chart->setPlot(*m_content.plot);
    else
        chart->clear(m_content.chartMessage);

    // A simulation belongs to the entries it was drawn from: a refresh removes its summary, its
    // histogram and its line in the report together.
    m_simulationLine.clear();
    summaryLabel->clear();
    histogram->clear(QStringLiteral("Cliquez sur « simuler »."));
}

// Runs the resampling on the content of the last refresh and shows its summary and histogram. The
// old result is cleared first, so the early returns leave no line for the report.
void CalibrationWindow::simulate()
{
    m_simulationLine.clear();
    summaryLabel->clear();
    // No input for a simulation: the content carries the reason, shown in the histogram's place.
    if (!m_content.simulation) {
        histogram->clear(m_content.noSimulation);
        return;
    }
    // The fixed seed makes a second press on unchanged entries give the same figures. No progress
    // callback is passed, so the call returns when the draws are done.
    const std::optional<SimulationSummary> summary =
        Resample(*m_content.simulation, m_equipment.draws, DefaultSeed);
    const CalibrationSimulationWriting writing = WriteSimulation(m_content, summary);
    // Resample() may still give nothing, for instance when the points lie exactly on the line (s =
    // 0) and there is no scatter to draw from.
    if (!summary) {
        histogram->clear(writing.message);
        return;
    }
    // Set once there is a summary: report() takes a non-empty line as the sign that a simulation
    // is on show.
    m_simulationLine = writing.reportLine;
    summaryLabel->setText(writing.summary);
    QList<HistogramChart::Mark> marks;
    // as_const keeps the loop from detaching, and so copying, the shared list.
    for (const HistogramMark &mark : std::as_const(m_content.marks))
        marks << HistogramChart::Mark{mark.at, mark.name, mark.main};
    histogram->setHistogram(summary->histogram.counts, summary->histogram.low,
                            summary->histogram.high, marks);
}

std::optional<LabReport> CalibrationWindow::report() const
{
    // Worked out again: the stock as typed since the last change belongs to the report too.
    const std::optional<CalibrationReport> content = CalibrationOf(choices(), m_equipment).report;
    // No report from the calculation means none from the window.
    if (!content)
        return std::nullopt;
    LabReport report;
    report.title = windowTitle();
    for (const CalibrationReportDatum &datum : content->data)
        report.data << ReportDatum{datum.label, datum.typed, datum.unit};
    report.account = content->account;
    // Added after the account, as the report itself is worked out without the simulation.
    if (!m_simulationLine.isEmpty())
        report.account << m_simulationLine;
    report.calibrationChart = content->chart;
    return report;
}

void CalibrationWindow::showHelp()
{
    ShowInformation(CalibrationHelpLines().join(u'\n'));
}
