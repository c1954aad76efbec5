#include "calibration/calibrationwindow.h"

#include "calculator/reportcommands.h"
#include "calibration/assaywriting.h"
#include "calibration/calibrationhelp.h"
#include "calibration/calibrationtable.h"
#include "calibration/resampling.h"
#include "controls/budgetchart.h"
#include "controls/histogramchart.h"
#include "controls/laidoutpieces.h"
#include "metrology/dilutionplan.h"
#include "metrology/glasswarekeys.h"
#include "metrology/resultwriting.h"
#include "metrology/typednumber.h"
#include "preparation/numberfield.h"
#include "preparation/sheetfields.h"
#include "preparation/sheetwriting.h"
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

#include <cmath>

namespace {

constexpr QSize DesignSize{1200, 900};
constexpr int FontPixels = 13;
constexpr int ResultFontPixels = 20;
constexpr int ComboLetters = 14;
// The three drop-down lists of the sample's dilution share one row.
constexpr int DilutionComboLetters = 8;
constexpr double DefaultFlaskMillilitres = 50;
constexpr int FewestStandards = 2;
constexpr int MostStandards = 12;
constexpr int DefaultStandards = 5;

QPushButton *NewPushButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QWidget *FieldRow(QWidget *parent, NumberField *field)
{
    return EntryWithMessage(parent, field->edit(), field->message());
}

// The number a field takes now: none when it is empty or refused.
std::optional<double> Taken(const NumberField *field)
{
    if (!field->message()->text().isEmpty())
        return std::nullopt;
    return ReadDecimal(field->edit()->text());
}

QString AtLeastZero(double value)
{
    return value >= 0 ? QString() : QStringLiteral("Saisissez un nombre positif ou nul.");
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
    const QString chosen = combo->currentData().toString();
    combo->clear();
    for (const Glassware &each : glassware)
        combo->addItem(nameOf(each), each.key());
    int index = combo->findData(chosen);
    for (qsizetype i = 0; index < 0 && i < glassware.size(); ++i)
        if (SameVolume(glassware[i].millilitres, preferred))
            index = int(i);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

template <typename Entry, typename Value>
void FillChoices(QComboBox *combo, const QList<Entry> &entries, Value Entry::*value,
                 QString Entry::*text)
{
    for (const Entry &entry : entries)
        combo->addItem(entry.*text, int(entry.*value));
}

QList<RelativeError> GlasswareErrors(const Glassware &flask, const Glassware &pipette,
                                     const GlassUse &use)
{
    QList<RelativeError> errors;
    for (const ErrorSource &source : FlaskFactor(flask, use).sources)
        errors << RelativeError{flask.name(), source.law, source.width / flask.millilitres, 1};
    errors << RelativeError{pipette.name(), use.toleranceLaw,
                            pipette.tolerance(use.glassClass) / pipette.millilitres, -1};
    return errors;
}

// The material, then the numbered steps.
QStringList ProtocolLines(const RangePlan &plan)
{
    QStringList lines{QStringLiteral("Matériel :")};
    for (const QString &line : plan.material)
        lines << QStringLiteral("- ") + line;
    lines << QStringLiteral("Mode opératoire :");
    for (qsizetype i = 0; i < plan.steps.size(); ++i)
        lines << QStringLiteral("%1. %2").arg(i + 1).arg(plan.steps[i]);
    return lines;
}

QList<BudgetBar> BudgetBarsOf(const QList<AssayBudgetLine> &budget)
{
    QList<BudgetBar> bars;
    for (const AssayBudgetLine &line : budget)
        bars << BudgetBar{line.name,
                          QStringLiteral("u relative : %1").arg(PercentText(line.relative, 2)),
                          line.share};
    return bars;
}

} // namespace

CalibrationWindow::CalibrationWindow(LabEquipment &equipment)
    : Form(QStringLiteral("calibrationWindow"), QStringLiteral("Gamme d'étalonnage"), DesignSize)
    , m_equipment(equipment)
{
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
    scroll->setObjectName(QStringLiteral("calibrationScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);

    connectControls();
    new ReportCommands(
        this,
        {[this] { return report(); }, [this] { showHelp(); }, {warningsMemo, protocolMemo, table}});
    fillGlassware();
    refresh();
    placeScroll();
}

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
    dilutionCombo = NewListCombo(group, "sampleDilution",
                                 QStringLiteral("dilution de l'échantillon"), DilutionComboLetters);
    dilutionCombo->addItem(QStringLiteral("aucune"), false);
    dilutionCombo->addItem(QStringLiteral("pipette jaugée et fiole jaugée"), true);
    pipetteCombo = NewListCombo(group, "samplePipette", QStringLiteral("pipette de la dilution"),
                                DilutionComboLetters);
    sampleFlaskCombo = NewListCombo(group, "sampleFlask", QStringLiteral("fiole de la dilution"),
                                    DilutionComboLetters);
    dilutionMessage = NewTextLabel(group, "sampleDilutionMessage");
    modelCombo = NewListCombo(group, "model", QStringLiteral("modèle"), ComboLetters);
    modelCombo->addItem(QStringLiteral("affine : y = a + b·C"), int(FitModel::Affine));
    modelCombo->addItem(QStringLiteral("proportionnel : y = k·C"), int(FitModel::Proportional));
    referenceField = new NumberField(group, "referenceValue", AtLeastZero, true);
    referenceField->edit()->setPlaceholderText(QStringLiteral("facultative"));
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
    for (QWidget *shown :
         std::initializer_list<QWidget *>{fitLabel, resultLabel, twoDigitsLabel, relativeLabel,
                                          zLabel, warningsMemo, budgetChart})
        layout->addWidget(shown);
    layout->addWidget(chart, 1);
    return group;
}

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

void CalibrationWindow::connectControls()
{
    const auto changed = [this] {
        if (!m_filling)
            refresh();
    };
    connect(sampleEdit, &QLineEdit::textChanged, this, changed);
    connect(referenceField->edit(), &QLineEdit::textChanged, this, changed);
    for (QComboBox *combo : {kindCombo, dilutionCombo, pipetteCombo, sampleFlaskCombo, modelCombo,
                             lowCombo, highCombo, unitCombo})
        connect(combo, &QComboBox::currentIndexChanged, this, changed);
    connect(table, &QTableWidget::itemChanged, this, changed);
    connect(planButton, &QPushButton::clicked, this, &CalibrationWindow::plan);
    connect(simulateButton, &QPushButton::clicked, this, &CalibrationWindow::simulate);
}

void CalibrationWindow::setVisible(bool visible)
{
    // The shelf may have changed on a preparation sheet since the window was last open.
    if (visible)
        fillGlassware();
    Form::setVisible(visible);
}

bool CalibrationWindow::event(QEvent *event)
{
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
    if (scroll)
        scroll->setGeometry(rect());
}

void CalibrationWindow::fillGlassware()
{
    m_filling = true;
    const auto fullName = [](const Glassware &glassware) { return glassware.name(); };
    FillGlassware(flaskCombo, AtHand(m_equipment, GlassKind::Flask), DefaultFlaskMillilitres,
                  fullName);
    FillGlassware(pipetteCombo, AtHand(m_equipment, GlassKind::Pipette), 10, ShortGlasswareName);
    FillGlassware(sampleFlaskCombo, AtHand(m_equipment, GlassKind::Flask), 100, ShortGlasswareName);
    m_filling = false;
    refresh();
}

QString CalibrationWindow::unitChoice() const
{
    return CalibrationUnitTextOf(CalibrationUnit(unitCombo->currentData().toInt())).choice;
}

QString CalibrationWindow::unitWritten() const
{
    return CalibrationUnitTextOf(CalibrationUnit(unitCombo->currentData().toInt())).written;
}

ReadingKind CalibrationWindow::readingKind() const
{
    return ReadingKind(kindCombo->currentData().toInt());
}

void CalibrationWindow::plan()
{
    const std::optional<double> stock = Taken(stockField);
    const std::optional<double> lowest = Taken(lowestField);
    const std::optional<double> highest = Taken(highestField);
    const std::optional<Glassware> flask = GlasswareWithKey(flaskCombo->currentData().toString());
    if (!stock || !lowest || !highest || !flask) {
        planMessage->setText(!flask ? QStringLiteral("Cochez au moins une fiole jaugée sur la "
                                                     "fiche de préparation.")
                                    : QStringLiteral("Saisissez la solution mère et les "
                                                     "concentrations extrêmes de la gamme."));
        return;
    }
    PlanRequest request;
    request.stock = *stock;
    // Empty: half a unit of the last digit typed, rectangular; typed: a standard uncertainty.
    const std::optional<double> typedU = Taken(stockUncertaintyField);
    const double half = HalfUnitOfLastDigit(stockField->edit()->text()).value_or(0);
    const RelativeError stockError =
        typedU ? RelativeError{QStringLiteral("solution mère"), Law::Normal, *typedU / *stock}
               : RelativeError{QStringLiteral("solution mère"), Law::Rectangular, half / *stock};
    request.stockUncertainty = *stock * stockError.relativeUncertainty();
    request.lowest = *lowest;
    request.highest = *highest;
    request.count = countSpin->value();
    request.flask = *flask;
    request.strategy = PlanStrategy(strategyCombo->currentData().toInt());
    request.atHand = m_equipment.atHand;
    request.use = m_equipment.use;
    const RangePlan plan = PlanRange(request);
    planMessage->setText(plan.problem);
    protocolMemo->setPlainText(plan.standards.isEmpty() ? QString()
                                                        : ProtocolLines(plan).join(u'\n'));
    if (plan.standards.isEmpty())
        return;
    m_plan = plan;
    m_stockError = stockError;
    table->showPlan(plan);
    refresh();
}

void CalibrationWindow::addPoint()
{
    table->addRow();
    table->setCurrentCell(table->rowCount() - 1, CalibrationTable::ConcentrationColumn);
}

void CalibrationWindow::removePoint()
{
    const int row = table->currentRow() >= 0 ? table->currentRow() : table->rowCount() - 1;
    if (row < 0)
        return;
    table->removeRow(row);
    refresh();
}

void CalibrationWindow::copyTable()
{
    QApplication::clipboard()->setText(table->tabSeparated());
}

AssayInput CalibrationWindow::assayInput(const QList<TableRow> &rows,
                                         const QList<double> &sampleReadings) const
{
    AssayInput input;
    input.model = FitModel(modelCombo->currentData().toInt());
    input.kind = readingKind();
    bool allPlanned = true;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows[i].usable())
            continue;
        allPlanned = allPlanned && table->planned(int(i));
        for (const double reading : rows[i].readings)
            input.points << CalibrationPoint{*rows[i].concentration, reading};
    }
    // Typed concentrations are exact; the stock's error is common to planned ones only.
    if (allPlanned && m_stockError && !input.points.isEmpty())
        input.common << *m_stockError;
    input.sampleReadings = sampleReadings;
    if (dilutionCombo->currentData().toBool()) {
        const std::optional<Glassware> pipette =
            GlasswareWithKey(pipetteCombo->currentData().toString());
        const std::optional<Glassware> flask =
            GlasswareWithKey(sampleFlaskCombo->currentData().toString());
        if (pipette && flask && flask->millilitres > pipette->millilitres) {
            input.dilutionFactor = flask->millilitres / pipette->millilitres;
            input.dilution = GlasswareErrors(*flask, *pipette, m_equipment.use);
        }
    }
    input.reference = Taken(referenceField);
    return input;
}

void CalibrationWindow::refresh()
{
    if (!table)
        return;
    const ReadingKindText &kind = ReadingKindTextOf(readingKind());
    table->setHeaders(unitChoice(), kind.symbol);
    const bool tint = kind.kind == ReadingKind::Tint;
    bracketRow->setEnabled(tint);
    sampleEdit->setEnabled(!tint);
    modelCombo->setEnabled(!tint);
    const bool diluted = dilutionCombo->currentData().toBool();
    pipetteCombo->setEnabled(diluted);
    sampleFlaskCombo->setEnabled(diluted);
    clearSimulation(QStringLiteral("Cliquez sur « simuler »."));

    const QList<TableRow> rows = table->readRows();
    if (tint) {
        showColourScale(rows);
        return;
    }
    QString sampleProblem;
    const QList<double> sampleReadings = ReadReadings(sampleEdit->text(), &sampleProblem);
    sampleMessage->setText(sampleProblem);
    m_input = assayInput(rows, sampleReadings);
    dilutionMessage->setText(diluted && m_input.dilution.isEmpty()
                                 ? QStringLiteral("Choisissez une fiole plus grande que la "
                                                  "pipette.")
                             : diluted ? QStringLiteral("facteur de dilution F = %1")
                                             .arg(FrenchNumber(m_input.dilutionFactor, 4))
                                       : QString());
    dilutionMessage->setVisible(diluted);
    const Assay assay = AssayOf(m_input);
    m_assay = assay;
    showAssay(assay);
    showPlot(assay, m_input);
}

void CalibrationWindow::showAssay(const Assay &assay)
{
    m_shown = ShownResult{};
    m_shown.fit = assay.fit ? FitText(*assay.fit, ReadingKindTextOf(m_input.kind).symbol)
                            : QStringLiteral("Pas de droite.");
    writeConcentration(assay.concentration, assay.uncertainty);
    m_shown.z = assay.z ? ComparisonLine(*assay.z) : QString();
    m_shown.warnings = assay.warnings;
    if (m_input.sampleReadings.isEmpty() && assay.fit)
        m_shown.warnings << QStringLiteral("Saisissez la mesure de l'échantillon.");
    m_shown.budget = BudgetBarsOf(assay.budget);
    showResult();
}

void CalibrationWindow::writeConcentration(const std::optional<double> &concentration,
                                           const std::optional<double> &uncertainty)
{
    m_shown.result = ConcentrationText(concentration, uncertainty, unitWritten(), 1);
    m_shown.twoDigits = uncertainty
                            ? QStringLiteral("avec deux chiffres : ")
                                  + ConcentrationText(concentration, uncertainty, unitWritten(), 2)
                            : QString();
    m_shown.relative = RelativeUncertaintyText(concentration, uncertainty);
}

void CalibrationWindow::showResult()
{
    fitLabel->setText(m_shown.fit);
    resultLabel->setText(m_shown.result);
    twoDigitsLabel->setText(m_shown.twoDigits);
    relativeLabel->setText(m_shown.relative);
    zLabel->setText(m_shown.z);
    warningsMemo->setPlainText(m_shown.warnings.join(u'\n'));
    budgetChart->setBars(m_shown.budget);
}

void CalibrationWindow::showPlot(const Assay &assay, const AssayInput &input)
{
    if (!assay.fit) {
        chart->clear(QStringLiteral("Saisissez au moins deux étalons."));
        return;
    }
    CalibrationPlot plot;
    for (const CalibrationPoint &point : input.points)
        plot.points << QPointF(point.concentration, point.reading);
    plot.intercept = assay.fit->a;
    plot.slope = assay.fit->b;
    plot.residuals = assay.fit->residuals;
    if (assay.reading && assay.concentration) {
        plot.sampleReading = assay.reading->y0;
        plot.sampleConcentration = assay.reading->x0;
        if (assay.uncertainty)
            plot.sampleUncertainty = *assay.uncertainty / input.dilutionFactor;
    }
    plot.xTitle = QStringLiteral("C (%1)").arg(unitChoice());
    plot.yTitle = ReadingKindTextOf(input.kind).choice;
    chart->setPlot(plot);
}

void CalibrationWindow::fillBrackets(const QList<double> &concentrations)
{
    if (concentrations == m_bracketConcentrations)
        return;
    m_bracketConcentrations = concentrations;
    const QSignalBlocker quietLow(lowCombo);
    const QSignalBlocker quietHigh(highCombo);
    lowCombo->clear();
    highCombo->clear();
    lowCombo->addItem(QStringLiteral("plus clair que le premier tube"), -1);
    for (qsizetype i = 0; i < concentrations.size(); ++i) {
        const QString text =
            QStringLiteral("tube à %1 %2").arg(FrenchNumber(concentrations[i], 3), unitChoice());
        lowCombo->addItem(text, int(i));
        highCombo->addItem(text, int(i));
    }
    highCombo->addItem(QStringLiteral("plus foncé que le dernier tube"), -1);
}

void CalibrationWindow::showColourScale(const QList<TableRow> &rows)
{
    QList<double> concentrations;
    for (const TableRow &row : rows)
        if (row.concentration && row.concentrationProblem.isEmpty()
            && !concentrations.contains(*row.concentration))
            concentrations << *row.concentration;
    std::sort(concentrations.begin(), concentrations.end());
    fillBrackets(concentrations);
    const auto index = [](QComboBox *combo) -> std::optional<int> {
        const int data = combo->currentData().toInt();
        return data >= 0 ? std::optional<int>(data) : std::nullopt;
    };
    const ColourScaleReading reading =
        ReadColourScale(concentrations, index(lowCombo), index(highCombo));
    m_assay.reset();
    m_input = {};
    m_input.kind = ReadingKind::Tint;
    m_shown = ShownResult{};
    m_shown.fit = reading.low ? QStringLiteral("échelle de teintes : entre %1 et %2 %3")
                                    .arg(FrenchNumber(*reading.low, 3),
                                         FrenchNumber(*reading.high, 3), unitChoice())
                              : QStringLiteral("échelle de teintes");
    writeConcentration(reading.concentration, reading.uncertainty);
    if (!reading.message.isEmpty())
        m_shown.warnings << reading.message;
    showResult();
    chart->clear(QStringLiteral("Échelle de teintes : pas de droite."));
}

void CalibrationWindow::clearSimulation(const QString &message)
{
    m_simulation.reset();
    m_simulationText.clear();
    summaryLabel->clear();
    histogram->clear(message);
}

void CalibrationWindow::simulate()
{
    if (!m_assay || !m_assay->fit || !m_assay->reading || !m_assay->uncertainty) {
        clearSimulation(QStringLiteral("Pas de concentration avec une incertitude à simuler."));
        return;
    }
    ResamplingInput input{*m_assay->fit,          {},
                          m_assay->reading->y0,   m_assay->reading->m,
                          m_input.dilutionFactor, m_input.common + m_input.dilution};
    for (const CalibrationPoint &point : m_input.points)
        input.concentrations << point.concentration;
    const std::optional<SimulationSummary> summary =
        Resample(input, m_equipment.draws, DefaultSeed);
    if (!summary) {
        clearSimulation(QStringLiteral("Aucune dispersion à simuler (s = 0)."));
        return;
    }
    m_simulation = summary;
    m_simulationText = ResamplingText(*summary, unitWritten());
    summaryLabel->setText(m_simulationText);
    const double c = *m_assay->concentration;
    const double u = *m_assay->uncertainty;
    histogram->setHistogram(summary->histogram.counts, summary->histogram.low,
                            summary->histogram.high,
                            {{c, QStringLiteral("C"), true},
                             {c - u, QStringLiteral("C − u"), false},
                             {c + u, QStringLiteral("C + u"), false}});
}

std::optional<LabReport> CalibrationWindow::report() const
{
    if (m_input.points.isEmpty() && !m_shown.result.startsWith(u'C'))
        return std::nullopt;
    LabReport report;
    report.title = windowTitle();
    const auto datum = [&report](const QString &label, const QString &typed, const QString &unit) {
        if (!typed.trimmed().isEmpty())
            report.data << ReportDatum{label, typed.trimmed(), unit};
    };
    const QString unit = unitChoice();
    datum(QStringLiteral("solution mère"), stockField->edit()->text(), unit);
    datum(QStringLiteral("mesure(s) de l'échantillon"), sampleEdit->text(), {});
    datum(QStringLiteral("valeur de référence"), referenceField->edit()->text(), unit);
    QStringList &lines = report.account;
    lines << QStringLiteral("Gamme d'étalonnage (%1) :").arg(kindCombo->currentText());
    for (const QString &line : table->reportLines())
        lines << QStringLiteral("  ") + line;
    if (m_plan)
        lines << QStringLiteral("Préparation de la gamme :") << ProtocolLines(*m_plan);
    if (m_input.kind != ReadingKind::Tint)
        lines << QStringLiteral("Modèle : %1").arg(modelCombo->currentText());
    lines << m_shown.fit.split(u'\n');
    if (m_assay && m_assay->reading)
        lines << QStringLiteral("Lecture : moyenne de %1 mesure(s) de l'échantillon, %2")
                     .arg(m_assay->reading->m)
                     .arg(FrenchNumber(m_assay->reading->y0, 4));
    if (m_input.dilutionFactor != 1)
        lines << QStringLiteral("Échantillon dilué : F = %1")
                     .arg(FrenchNumber(m_input.dilutionFactor, 4));
    lines << QStringLiteral("Résultat : ") + m_shown.result;
    for (const QString &line : {m_shown.twoDigits, m_shown.relative, m_shown.z})
        if (!line.isEmpty() && line != QStringLiteral("—"))
            lines << line;
    if (!m_shown.budget.isEmpty()) {
        lines << QStringLiteral("Bilan des incertitudes :");
        for (const BudgetBar &bar : m_shown.budget)
            lines << QStringLiteral("- ") + BudgetBarText(bar);
    }
    if (!m_shown.warnings.isEmpty()) {
        lines << QStringLiteral("Avertissements :");
        for (const QString &warning : m_shown.warnings)
            lines << QStringLiteral("- ") + warning;
    }
    if (!m_simulationText.isEmpty())
        lines << QStringLiteral("Simulation : ") + m_simulationText;
    if (!chart->plot().points.isEmpty())
        report.calibrationChart = chart->plot();
    return report;
}

void CalibrationWindow::showHelp()
{
    ShowInformation(CalibrationHelpLines().join(u'\n'));
}
