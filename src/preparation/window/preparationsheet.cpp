/*
 * Runs the dialog in which a preparation is adjusted and its uncertainty followed. The controls
 * write into m_equipment or m_choices and call refresh, which rebuilds m_content with SheetOf,
 * shows it in the widgets and starts new draws when their input changed. The runner answers by
 * signals, and its figures wait in m_summary for showSimulation. While the widgets are filled from
 * the content, m_filling keeps the combos and the digits box from acting as if the user had
 * changed them. Calling open starts a new case or takes up the one already held, and returns the
 * report's section once the sheet closes.
 */
#include "preparation/window/preparationsheet.h"

#include "controls/budgetchart.h"
#include "controls/histogramchart.h"
#include "controls/laidoutpieces.h"
#include "controls/numberfield.h"
#include "metrology/glasswarekeys.h"
#include "metrology/typednumber.h"
#include "preparation/protocols.h"
#include "preparation/sheetfields.h"
#include "preparation/window/glasswareshelf.h"
#include "preparation/window/simulationrunner.h"
#include "runtime/zoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int FontPixels = 13;
// Letters a drop-down list shows at least.
constexpr int ComboLetters = 16;
constexpr int ResultFontPixels = 20;
// Fills a combo with the glassware, its key as each item's data, and selects the chosen one.
// The same glassware is not filled again: a keystroke does not lay the sheet out anew.
void FillGlassware(QComboBox *combo, const QList<Glassware> &glassware,
                   const std::optional<Glassware> &chosen)
{
    QStringList keys;
    for (int at = 0; at < combo->count(); ++at)
        keys << combo->itemData(at).toString();
    // The sizes are compared first, because std::equal reads as many glassware as there are keys
    // and would run past the end of a shorter list.
    if (keys.size() != glassware.size()
        || !std::equal(
            keys.cbegin(), keys.cend(), glassware.cbegin(),
            [](const QString &key, const Glassware &each) { return key == each.key(); })) {
        combo->clear();
        for (const Glassware &each : glassware)
            combo->addItem(each.name(), each.key());
    }
    // With nothing chosen, or a key the combo does not hold, the index is -1 and the combo shows
    // no selection.
    combo->setCurrentIndex(chosen ? combo->findData(chosen->key()) : -1);
}

// Shows the value the sheet works with in a field, unless the field already holds it as the
// user typed it ("5,8" for 5,80), so that typing is never undone.
void ShowUnlessTyped(NumberField *field, double value, double step)
{
    const std::optional<double> shown = ReadDecimal(field->edit()->text());
    // The tolerance is relative, to absorb the rounding of a decimal conversion: for 250 it is
    // 2.5e-10. For a value of 0 it is 0 too, so only a typed zero is kept.
    if (!shown || std::fabs(*shown - value) > std::fabs(value) * 1e-12)
        field->show(ScaleFigures(value, step));
}

} // namespace

PreparationSheet::PreparationSheet(LabEquipment &equipment, QWidget *parent)
    : QDialog(parent)
    , m_equipment(equipment)
{
    setObjectName(QStringLiteral("preparationSheet"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    QFont base = QApplication::font();
    base.setPixelSize(FontPixels);
    setFont(base);
    // The runner and the shelf are children of the sheet and are destroyed with it. Both must
    // exist before connectControls, which connects to the runner.
    runner = new SimulationRunner(this);
    shelf = new GlasswareShelf(this);
    // The shelf is a window of its own and does not inherit the font set on its parent.
    shelf->setFont(base);

    // The page has no parent yet; the scroll area takes ownership of it in setWidget below. The
    // groups, also built without a parent, become its children when their columns join its layout.
    auto *page = new QWidget;
    auto *columns = new QGridLayout(page);
    subjectLabel = NewTextLabel(page, "preparationSubject");
    QFont strong = base;
    strong.setBold(true);
    subjectLabel->setFont(strong);
    columns->addWidget(subjectLabel, 0, 0, 1, 2);
    auto *left = new QVBoxLayout;
    left->addWidget(buildEquipment());
    left->addWidget(buildPreparation());
    left->addWidget(buildProtocol(), 1);
    auto *right = new QVBoxLayout;
    right->addWidget(buildResult());
    right->addWidget(buildSimulation(), 1);
    right->addWidget(buildComparison());
    columns->addLayout(left, 1, 0);
    columns->addLayout(right, 1, 1);
    columns->setColumnStretch(0, 1);
    columns->setColumnStretch(1, 1);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sheetScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    auto *closeButton = new QPushButton(QStringLiteral("Fermer"), this);
    closeButton->setObjectName(QStringLiteral("closeSheet"));
    // In a dialog, Enter typed in a field can press an auto-default button; here it would close
    // the sheet while a number is being entered.
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addWidget(closeButton, 0, Qt::AlignRight);

    // Connected only once every group is built, since the handlers need the widgets of all of
    // them. It also comes after the combos are filled: adding a first item selects it, and a
    // connected handler could then replace the stored equipment with that first choice.
    connectControls();
    // A sheet built while the program is zoomed takes the level at once.
    ZoomWindow(shelf);
    ZoomWindow(this);
}

PreparationSheet::~PreparationSheet() = default;

QGroupBox *PreparationSheet::buildEquipment()
{
    auto *group = new QGroupBox(QStringLiteral("Verrerie et balance du laboratoire"));
    auto *form = NewWrappingForm(group);
    classCombo = NewListCombo(group, "glasswareClass", QStringLiteral("classe de la verrerie"),
                              ComboLetters);
    // Each item carries its value as data, and both the handlers and showGlassware go by that
    // data. Items can thus be reordered or reworded without touching the rest, as long as the type
    // stored is the one looked up.
    classCombo->addItem(QStringLiteral("A"), QVariant::fromValue(int(GlassClass::A)));
    classCombo->addItem(QStringLiteral("B"), QVariant::fromValue(int(GlassClass::B)));
    form->addRow(QStringLiteral("Classe de la verrerie :"), classCombo);
    balanceCombo =
        NewListCombo(group, "balance", QStringLiteral("résolution de la balance"), ComboLetters);
    for (const double resolution : BalanceResolutions())
        balanceCombo->addItem(MassText(resolution, resolution), resolution);
    // Kept as a member because start hides it together with its combo when the preparation weighs
    // nothing.
    balanceLabel = new QLabel(QStringLiteral("Balance (résolution) :"), group);
    form->addRow(balanceLabel, balanceCombo);
    lawCombo =
        NewListCombo(group, "toleranceLaw", QStringLiteral("loi des tolérances"), ComboLetters);
    lawCombo->addItem(QStringLiteral("rectangulaire : u = a/√3"), int(Law::Rectangular));
    lawCombo->addItem(QStringLiteral("triangulaire : u = a/√6"), int(Law::Triangular));
    form->addRow(QStringLiteral("Loi des tolérances ±a :"), lawCombo);
    temperatureField = new NumberField(group, "labTemperature", TemperatureProblem);
    temperatureField->edit()->setAccessibleName(QStringLiteral("température du laboratoire"));
    form->addRow(QStringLiteral("Température du laboratoire (°C) :"),
                 EntryWithMessage(group, temperatureField->edit(), temperatureField->message()));
    twoDigitsBox =
        new QCheckBox(QStringLiteral("écrire u avec deux chiffres significatifs"), group);
    twoDigitsBox->setObjectName(QStringLiteral("twoDigits"));
    form->addRow(twoDigitsBox);
    shelfButton = new QPushButton(QStringLiteral("verrerie disponible…"), group);
    shelfButton->setObjectName(QStringLiteral("shelfButton"));
    shelfButton->setAutoDefault(false);
    form->addRow(shelfButton);
    return group;
}

QGroupBox *PreparationSheet::buildPreparation()
{
    auto *group = new QGroupBox(QStringLiteral("Préparation"));
    // Kept as a member because start and showAlternatives show and hide its rows.
    preparationForm = NewWrappingForm(group);
    flaskCombo = NewListCombo(group, "flask", QStringLiteral("fiole jaugée"), ComboLetters);
    toolCombo =
        NewListCombo(group, "pipette", QStringLiteral("instrument de prélèvement"), ComboLetters);
    amountLabel = NewTextLabel(group, "amountToMeasure");
    preparationForm->addRow(amountLabel);
    // The check reads m_choices at the moment it runs, not when the field is built, so it follows
    // the plan then in force.
    drawnField = new NumberField(group, "drawnVolume", [this](double millilitres) {
        return DrawnVolumeProblem(m_choices, millilitres);
    });
    drawnField->edit()->setAccessibleName(QStringLiteral("volume prélevé, en mL"));
    weighedField = new NumberField(group, "weighedMass", AboveZeroProblem);
    weighedField->edit()->setAccessibleName(QStringLiteral("masse pesée, en g"));
    purityField = new NumberField(group, "purity", PurityProblem);
    purityField->edit()->setAccessibleName(QStringLiteral("pureté du soluté, en %"));
    preparationForm->addRow(QStringLiteral("Prélèvement :"), toolCombo);
    preparationForm->addRow(QStringLiteral("Volume prélevé (mL) :"),
                            EntryWithMessage(group, drawnField->edit(), drawnField->message()));
    preparationForm->addRow(QStringLiteral("Fiole jaugée :"), flaskCombo);
    preparationForm->addRow(QStringLiteral("Masse pesée (g) :"),
                            EntryWithMessage(group, weighedField->edit(), weighedField->message()));
    preparationForm->addRow(QStringLiteral("Pureté (%) :"),
                            EntryWithMessage(group, purityField->edit(), purityField->message()));
    planLabel = NewTextLabel(group, "planDescription");
    preparationForm->addRow(planLabel);
    alternativesLabel = NewTextLabel(group, nullptr);
    alternativesLabel->setText(
        QStringLiteral("Autres préparations : cliquez pour en choisir une."));
    alternativesList = new QListWidget(group);
    alternativesList->setObjectName(QStringLiteral("alternatives"));
    alternativesList->setAccessibleName(QStringLiteral("autres préparations"));
    preparationForm->addRow(alternativesLabel);
    preparationForm->addRow(alternativesList);
    // Pairs each datum with the object name of its field. All four rows are built once; start
    // shows those the solution uses and hides the others.
    const struct
    {
        UncertainDatum datum;
        const char *name;
    } data[] = {
        {UncertainDatum::MolarMass, "molarMassUncertainty"},
        {UncertainDatum::StockConcentration, "stockUncertainty"},
        {UncertainDatum::Titre, "titreUncertainty"},
        {UncertainDatum::Density, "densityUncertainty"},
    };
    for (const auto &datum : data) {
        auto *field = new NumberField(group, datum.name, AboveZeroProblem, true);
        field->edit()->setPlaceholderText(QStringLiteral("demi-unité du dernier chiffre"));
        uncertaintyFields << std::pair{datum.datum, field};
        // The label is empty for now; start writes the datum's name in it. It must remain a
        // QLabel, because start casts the row's label to that type.
        preparationForm->addRow(new QLabel(group),
                                EntryWithMessage(group, field->edit(), field->message()));
    }
    remarksLabel = NewTextLabel(group, "remarks");
    preparationForm->addRow(remarksLabel);
    return group;
}

QGroupBox *PreparationSheet::buildResult()
{
    auto *group = new QGroupBox(QStringLiteral("Concentration obtenue et incertitude-type"));
    auto *layout = new QVBoxLayout(group);
    resultLabel = NewTextLabel(group, "resultWithUncertainty", false);
    QFont large = font();
    large.setPixelSize(ResultFontPixels);
    large.setBold(true);
    resultLabel->setFont(large);
    raisedLabel = NewTextLabel(group, "roundingRemark");
    relativeLabel = NewTextLabel(group, "relativeUncertainty");
    digitsLabel = NewTextLabel(group, "adviseDigits");
    budgetChart = new BudgetChart(group);
    budgetChart->setObjectName(QStringLiteral("uncertaintyBudget"));
    budgetChart->setAccessibleName(QStringLiteral("bilan des incertitudes"));
    for (QWidget *widget :
         {static_cast<QWidget *>(resultLabel), static_cast<QWidget *>(raisedLabel),
          static_cast<QWidget *>(relativeLabel), static_cast<QWidget *>(digitsLabel)})
        layout->addWidget(widget);
    layout->addWidget(new QLabel(QStringLiteral("Bilan des incertitudes (part de chaque source "
                                                "dans la variance) :"),
                                 group));
    layout->addWidget(budgetChart);
    return group;
}

QGroupBox *PreparationSheet::buildSimulation()
{
    auto *group = new QGroupBox(QStringLiteral("Simulation de Monte-Carlo"));
    auto *layout = new QVBoxLayout(group);
    auto *controls = new QHBoxLayout;
    drawsCombo = NewListCombo(group, "draws", QStringLiteral("nombre de tirages"), ComboLetters);
    const QLocale french(QLocale::French);
    for (const int draws : SimulationDrawChoices())
        drawsCombo->addItem(french.toString(draws), draws);
    simulateButton = new QPushButton(QStringLiteral("simuler"), group);
    simulateButton->setObjectName(QStringLiteral("simulate"));
    newDrawButton = new QPushButton(QStringLiteral("nouveau tirage"), group);
    newDrawButton->setObjectName(QStringLiteral("newDraw"));
    cancelButton = new QPushButton(QStringLiteral("annuler"), group);
    cancelButton->setObjectName(QStringLiteral("cancelSimulation"));
    // Shown by simulateIfChanged for a long run only, and hidden again when the run finishes or is
    // cancelled.
    cancelButton->hide();
    for (QPushButton *button : {simulateButton, newDrawButton, cancelButton})
        button->setAutoDefault(false);
    controls->addWidget(new QLabel(QStringLiteral("Tirages :"), group));
    controls->addWidget(drawsCombo);
    controls->addWidget(simulateButton);
    controls->addWidget(newDrawButton);
    controls->addWidget(cancelButton);
    controls->addStretch();
    layout->addLayout(controls);
    progressBar = new QProgressBar(group);
    progressBar->setObjectName(QStringLiteral("simulationProgress"));
    progressBar->hide();
    layout->addWidget(progressBar);
    summaryLabel = NewTextLabel(group, "simulationSummary");
    flatLabel = NewTextLabel(group, "flatHistogramRemark");
    histogram = new HistogramChart(group);
    histogram->setObjectName(QStringLiteral("histogram"));
    histogram->setAccessibleName(QStringLiteral("histogramme des tirages"));
    layout->addWidget(summaryLabel);
    layout->addWidget(flatLabel);
    // The stretch gives the chart the height the group has to spare, rather than the labels above
    // it.
    layout->addWidget(histogram, 1);
    return group;
}

QGroupBox *PreparationSheet::buildComparison()
{
    auto *group = new QGroupBox(QStringLiteral("Comparaison avec une valeur de référence"));
    auto *form = NewWrappingForm(group);
    referenceField = new NumberField(group, "referenceValue", AboveZeroProblem);
    referenceField->edit()->setAccessibleName(QStringLiteral("valeur de référence, en mol/L"));
    form->addRow(QStringLiteral("C réf (mol/L) :"),
                 EntryWithMessage(group, referenceField->edit(), referenceField->message()));
    zLabel = NewTextLabel(group, "zScore");
    form->addRow(zLabel);
    return group;
}

QGroupBox *PreparationSheet::buildProtocol()
{
    auto *group = new QGroupBox(QStringLiteral("Matériel et mode opératoire"));
    auto *layout = new QVBoxLayout(group);
    protocolText = new QPlainTextEdit(group);
    protocolText->setObjectName(QStringLiteral("protocol"));
    protocolText->setAccessibleName(QStringLiteral("matériel et mode opératoire"));
    protocolText->setReadOnly(true);
    // At least twelve lines of text in the sheet's own font, so the minimum follows the font's
    // size.
    protocolText->setMinimumHeight(fontMetrics().height() * 12);
    layout->addWidget(protocolText);
    return group;
}

void PreparationSheet::connectControls()
{
    // Wraps a combo's handler so that it runs for the user's choices only: changes made while
    // m_filling is set are ignored, and so is the index -1 of a combo without a selection. The
    // combo and the handler are captured by copy, since the connection outlives this method.
    const auto onChoice = [this](QComboBox *combo, auto apply) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, apply] {
            if (!m_filling && combo->currentIndex() >= 0)
                apply();
        });
    };
    onChoice(classCombo, [this] {
        m_equipment.use.glassClass = GlassClass(classCombo->currentData().toInt());
        refresh();
    });
    onChoice(lawCombo, [this] {
        m_equipment.use.toleranceLaw = Law(lawCombo->currentData().toInt());
        refresh();
    });
    onChoice(balanceCombo, [this] {
        m_equipment.balanceResolution = balanceCombo->currentData().toDouble();
        // A mass typed for another balance is not what this one shows.
        m_choices.weighedMass.reset();
        refresh();
    });
    onChoice(flaskCombo, [this] {
        const std::optional<Glassware> flask =
            GlasswareWithKey(flaskCombo->currentData().toString());
        if (!flask || !m_case)
            return;
        // In a dissolution the flask is a choice of its own, and a mass typed for the former
        // volume no longer holds. In a dilution the flask is part of the plan, so the plan is made
        // again around it.
        if (std::holds_alternative<DissolutionCase>(m_case->solution)) {
            m_choices.flask = flask;
            m_choices.weighedMass.reset();
        } else {
            m_choices.plan = PlanWithFlask(m_case->solution, *flask, m_equipment);
        }
        refresh();
    });
    onChoice(toolCombo, [this] {
        const std::optional<Glassware> tool = GlasswareWithKey(toolCombo->currentData().toString());
        // A drawing instrument only has a meaning within a plan; without one there is nothing to
        // change.
        if (!tool || !m_case || !m_choices.plan)
            return;
        m_choices.plan = PlanWithTool(m_case->solution, *m_choices.plan, *tool);
        refresh();
    });
    onChoice(drawsCombo, [this] {
        m_equipment.draws = drawsCombo->currentData().toInt();
        refresh();
    });
    connect(twoDigitsBox, &QCheckBox::toggled, this, [this](bool two) {
        // The box also signals when showGlassware sets it, and that must not start a second
        // refresh inside the first.
        if (m_filling)
            return;
        m_equipment.uncertaintyDigits = two ? 2 : 1;
        refresh();
    });
    connect(temperatureField, &NumberField::taken, this, [this](std::optional<double> celsius) {
        m_equipment.use.celsius = *celsius;
        // Typed numbers refresh at the typing pace, which hands the runner the WhileTyping limit
        // instead of AtOnce. Discrete choices such as a combo or a button use the default pace.
        refresh(Pace::Typing);
    });
    connect(weighedField, &NumberField::taken, this, [this](std::optional<double> grams) {
        m_choices.weighedMass = grams;
        refresh(Pace::Typing);
    });
    connect(purityField, &NumberField::taken, this, [this](std::optional<double> percent) {
        m_choices.purityPercent = *percent;
        // The mass to weigh depends on the purity, so a mass typed before is dropped and the sheet
        // shows the one computed anew.
        m_choices.weighedMass.reset();
        refresh(Pace::Typing);
    });
    connect(drawnField, &NumberField::taken, this, [this](std::optional<double> millilitres) {
        // Taking the first step of an empty list is not allowed, so a plan without steps ends
        // here.
        if (!m_choices.plan || m_choices.plan->steps.isEmpty())
            return;
        // Changes the plan in force directly; the next refresh computes everything that follows
        // from this volume.
        m_choices.plan->steps.first().drawn = *millilitres;
        refresh(Pace::Typing);
    });
    for (const auto &[datum, field] : std::as_const(uncertaintyFields)) {
        // The datum is captured by an explicit copy, because a structured binding cannot be
        // captured by name before C++20.
        connect(field, &NumberField::taken, this,
                [this, datum = datum](std::optional<double> uncertainty) {
                    // An emptied field takes the typed uncertainty away instead of storing a zero,
                    // which leaves the datum to its default, announced in the field's placeholder.
                    if (uncertainty)
                        m_choices.typedUncertainties.insert(datum, *uncertainty);
                    else
                        m_choices.typedUncertainties.remove(datum);
                    refresh(Pace::Typing);
                });
    }
    connect(referenceField, &NumberField::taken, this, [this](std::optional<double> reference) {
        m_choices.reference = reference;
        refresh(Pace::Typing);
    });
    const auto chooseAlternative = [this](QListWidgetItem *item) {
        // The list's rows run parallel to m_content.alternatives, so the row serves as index
        // there. It is read before refresh, which may delete the item.
        const qsizetype row = alternativesList->row(item);
        if (row < 0 || row >= m_content.alternatives.size())
            return;
        // A line without a plan is a heading, and clicking it changes nothing.
        if (const std::optional<DilutionPlan> &plan = m_content.alternatives.at(row).plan) {
            // The plan is copied into the choices before refresh runs, because the reference
            // points into m_content, which refresh replaces.
            m_choices.plan = *plan;
            refresh();
        }
    };
    connect(alternativesList, &QListWidget::itemClicked, this, chooseAlternative);
    // Activation lets the keyboard choose a line as a click does.
    connect(alternativesList, &QListWidget::itemActivated, this, chooseAlternative);
    connect(shelfButton, &QPushButton::clicked, this, &PreparationSheet::chooseShelf);
    // Forced, so that the button runs the draws even when their input is the one already
    // simulated.
    connect(simulateButton, &QPushButton::clicked, this,
            [this] { simulateIfChanged(Pace::AtOnce, true); });
    connect(newDrawButton, &QPushButton::clicked, this, [this] {
        // The upper bound is excluded: the seed lies between 1 and 999999. The new seed goes
        // through refresh rather than straight to the runner, because a run takes its seed from
        // the content.
        m_choices.seed = QRandomGenerator::global()->bounded(1, 1000000);
        refresh();
    });
    connect(cancelButton, &QPushButton::clicked, runner, &SimulationRunner::cancel);
    connect(runner, &SimulationRunner::progressed, this, [this](int done, int draws) {
        progressBar->setMaximum(draws);
        progressBar->setValue(done);
    });
    connect(runner, &SimulationRunner::finished, this, [this](const SimulationSummary &summary) {
        // Kept after it is shown, so that a later refresh with the same draws can write its
        // sentences again without running them.
        m_summary = summary;
        showSimulation();
    });
    // m_simulated is left as it is: a refresh with the same draws does not restart what the user
    // stopped, while the simulate button, being forced, does.
    connect(runner, &SimulationRunner::cancelled, this, [this] {
        progressBar->hide();
        cancelButton->hide();
        summaryLabel->setText(QStringLiteral("Simulation annulée."));
    });
}

ReportPreparation PreparationSheet::open(const PreparationCase &preparation)
{
    // Opening the same case again keeps the choices made in it; a different one starts from the
    // defaults. The refresh is still needed for the same case, since the equipment may have
    // changed and an interrupted simulation has to run again.
    if (!m_case || !(*m_case == preparation))
        start(preparation);
    else
        refresh();
    setWindowTitle(QStringLiteral("Préparation au laboratoire — ") + preparation.subject.trimmed());
    // As large as the screen allows, the scroll bars showing the rest.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() * 0.9;
        // The size is at least 1100 × 760 at the current zoom, then cut to nine tenths of the free
        // screen. Without zoom, 1280 × 720 of free screen leaves 1152 × 648, so a smaller size
        // hint ends as 1100 × 648.
        resize(sizeHint().expandedTo(Zoomed(QSize(1100, 760))).boundedTo(room));
        // The centre of the sheet's own rectangle is half its size, so subtracting it from the
        // screen's centre gives the top left corner. The resize must come first.
        move(screen->availableGeometry().center() - rect().center());
    }
    // Blocks until the sheet closes; the section returned next comes from the content of the last
    // refresh.
    exec();
    return reportSection();
}

// Accepting, rejecting and closing the window all pass through here, which makes it the one place
// to stop the runner.
void PreparationSheet::done(int result)
{
    // A simulation going on ends with the sheet; opened again, the sheet runs it anew.
    if (runner->running()) {
        runner->cancel();
        // Forgotten because these draws never gave figures; otherwise the refresh of the next
        // opening would take them as already simulated and start nothing.
        m_simulated.reset();
    }
    QDialog::done(result);
}

void PreparationSheet::start(const PreparationCase &preparation)
{
    m_case = preparation;
    // Both are cleared so that figures of the former case are not shown for this one and the
    // refresh below starts new draws.
    m_simulated.reset();
    m_summary.reset();
    const bool dissolution = std::holds_alternative<DissolutionCase>(preparation.solution);
    balanceLabel->setVisible(dissolution);
    balanceCombo->setVisible(dissolution);
    // Hiding goes by whole rows, so that the label leaves with its field.
    const auto setRowVisible = [this](QWidget *field, bool visible) {
        preparationForm->setRowVisible(field, visible);
    };
    setRowVisible(toolCombo, !dissolution);
    // The row holds the wrapper that pairs the entry with its message, not the entry itself, hence
    // the parent widget here and in the rows below.
    setRowVisible(drawnField->edit()->parentWidget(), !dissolution);
    setRowVisible(weighedField->edit()->parentWidget(), dissolution);
    setRowVisible(purityField->edit()->parentWidget(), dissolution);
    setRowVisible(planLabel, !dissolution);
    const QList<std::pair<UncertainDatum, QString>> data = UncertainData(preparation.solution);
    for (const auto &[datum, field] : std::as_const(uncertaintyFields)) {
        QWidget *row = field->edit()->parentWidget();
        // A field whose datum is not in this solution's list has its row hidden; the others take
        // their label and accessible name from the list.
        const auto named =
            std::find_if(data.cbegin(), data.cend(),
                         [datum = datum](const auto &each) { return each.first == datum; });
        setRowVisible(row, named != data.cend());
        if (named != data.cend()) {
            auto *label = static_cast<QLabel *>(preparationForm->labelForField(row));
            label->setText(named->second + QStringLiteral(" :"));
            field->edit()->setAccessibleName(named->second);
        }
        // Clears what was typed for the former case, in hidden fields as well, to match the
        // choices made anew below.
        field->show({});
    }
    // No refresh writes the purity field or the reference field. What is shown here therefore has
    // to agree with the values DefaultChoices starts from.
    purityField->show(QStringLiteral("100"));
    referenceField->show(WithComma(Target(preparation.solution)));
    m_choices = DefaultChoices(preparation.solution, m_equipment);
    refresh();
}

void PreparationSheet::chooseShelf()
{
    // Cancelling the shelf gives nothing, and both the equipment and the choices stay as they
    // were.
    if (const std::optional<LabEquipment> chosen = shelf->choose(m_equipment)) {
        m_equipment = *chosen;
        // The choices are worked out again from the former ones, since the plan or the flask in
        // force may use glassware that is no longer ticked.
        if (m_case)
            m_choices = RestartedChoices(m_case->solution, m_choices, m_equipment);
        refresh();
    }
}

void PreparationSheet::refresh(Pace pace)
{
    if (!m_case)
        return;
    // Everything below reads m_content, so it is rebuilt first and as a whole. A control never
    // updates a label itself: it changes the equipment or the choices and lets this method show
    // the outcome.
    m_content = SheetOf(m_case->solution, m_choices, m_equipment);
    subjectLabel->setText(m_content.subject);
    showGlassware();
    showResult();
    showAlternatives();
    // Set again only when it changed: the reader's place in it stays.
    if (protocolText->toPlainText() != m_content.protocolText)
        protocolText->setPlainText(m_content.protocolText);
    amountLabel->setText(m_content.amount);
    remarksLabel->setText(m_content.remarks.join(u'\n'));
    zLabel->setText(m_content.comparison);
    // Last, because writing the simulation's sentences needs the new content.
    simulateIfChanged(pace);
}

void PreparationSheet::showGlassware()
{
    // Must be cleared again at the end: a return added in between would leave the combos and the
    // digits box without effect.
    m_filling = true;
    classCombo->setCurrentIndex(classCombo->findData(int(m_equipment.use.glassClass)));
    lawCombo->setCurrentIndex(lawCombo->findData(int(m_equipment.use.toleranceLaw)));
    // Selected by equality of the stored number; a resolution that is not among the choices leaves
    // the combo without a selection.
    balanceCombo->setCurrentIndex(balanceCombo->findData(m_equipment.balanceResolution));
    drawsCombo->setCurrentIndex(drawsCombo->findData(m_equipment.draws));
    twoDigitsBox->setChecked(m_equipment.uncertaintyDigits == 2);
    ShowUnlessTyped(temperatureField, m_equipment.use.celsius, 0);
    FillGlassware(flaskCombo, m_content.flasks, m_content.flask);
    // Without a drawing there is no tool to select and no volume to show, so the combo loses its
    // selection and the field is emptied.
    if (const std::optional<DilutionStep> &drawing = m_content.drawing) {
        FillGlassware(toolCombo, m_content.tools, drawing->tool);
        // The volume a one-mark pipette draws is its own; a graduated one's is read.
        drawnField->edit()->setReadOnly(!drawing->tool.graduated());
        ShowUnlessTyped(drawnField, drawing->drawn, drawing->tool.division);
    } else {
        FillGlassware(toolCombo, m_content.tools, std::nullopt);
        drawnField->show({});
    }
    // Without a mass in the content the field keeps its text.
    if (m_content.weighedMass)
        ShowUnlessTyped(weighedField, *m_content.weighedMass, m_equipment.balanceResolution);
    planLabel->setText(m_content.plan);
    m_filling = false;
}

void PreparationSheet::showResult()
{
    resultLabel->setText(m_content.result);
    raisedLabel->setText(m_content.roundingRemark);
    // Hidden when empty, so that it leaves no gap under the result.
    raisedLabel->setVisible(!m_content.roundingRemark.isEmpty());
    relativeLabel->setText(m_content.relativeUncertainty);
    digitsLabel->setText(m_content.digitsAdvice);
    // Handed over only when they differ, so a refresh that leaves the budget alone does not
    // disturb the chart.
    if (budgetChart->bars() != m_content.budget)
        budgetChart->setBars(m_content.budget);
}

void PreparationSheet::showAlternatives()
{
    const QList<AlternativeLine> &lines = m_content.alternatives;
    // A plan chosen in the list leaves the list as it is (its item may be the one clicked).
    QStringList texts;
    for (const AlternativeLine &line : lines)
        texts << line.text;
    QStringList shown;
    for (int row = 0; row < alternativesList->count(); ++row)
        shown << alternativesList->item(row)->text();
    // Compared by text alone, which suffices to keep the rows parallel to the lines: equal lists
    // have the same number of rows in the same order.
    if (texts != shown) {
        // Deletes the items, so a handler that caused the refresh must not use its item
        // afterwards.
        alternativesList->clear();
        for (const AlternativeLine &line : lines) {
            auto *item = new QListWidgetItem(line.text, alternativesList);
            if (!line.plan) {
                // Enabled but not selectable: a heading among the plans, set in bold.
                item->setFlags(Qt::ItemIsEnabled);
                QFont bold = alternativesList->font();
                bold.setBold(true);
                item->setFont(bold);
            }
        }
    }
    // The plan in force is the one selected.
    alternativesList->clearSelection();
    for (int row = 0; row < alternativesList->count(); ++row)
        if (lines.at(row).plan && lines.at(row).plan == m_choices.plan)
            alternativesList->item(row)->setSelected(true);
    const bool any = !lines.isEmpty();
    preparationForm->setRowVisible(alternativesLabel, any);
    preparationForm->setRowVisible(alternativesList, any);
}

void PreparationSheet::simulateIfChanged(Pace pace, bool forced)
{
    const std::optional<SimulationInput> &input = m_content.simulation;
    // Nothing to simulate: the run under way is stopped and the former draws forgotten, so that
    // the next valid input starts a run even if it equals the last one.
    if (!input) {
        runner->cancel();
        m_simulated.reset();
        m_summary.reset();
        summaryLabel->clear();
        flatLabel->clear();
        flatLabel->hide();
        histogram->clear(QStringLiteral("Pas de résultat à simuler."));
        return;
    }
    // Also reached while those draws are still running; showSimulation then finds no summary and
    // leaves the progress on show.
    if (!forced && m_simulated && SameDraws(*m_simulated, *input)) {
        // The same draws: the figures stay, their sentences follow the names of the content.
        showSimulation();
        return;
    }
    // Stopped before the new state is set, so that whatever the cancelled handler hides or writes
    // can be replaced by the lines below.
    runner->cancel();
    // A copy, because the input belongs to m_content and the next refresh replaces it while the
    // comparison above still needs the old one.
    m_simulated = input;
    m_summary.reset();
    const int atOnce =
        pace == Pace::AtOnce ? SimulationRunner::AtOnce : SimulationRunner::WhileTyping;
    // Only a long run shows its progress and can be cancelled: the few milliseconds of draws
    // that follow a keystroke do not lay the sheet out twice.
    const bool longRun = input->draws > SimulationRunner::AtOnce;
    progressBar->setVisible(longRun);
    cancelButton->setVisible(longRun);
    progressBar->setValue(0);
    // Uses the limit of the current pace, unlike the progress bar: at the typing pace, a run above
    // WhileTyping but not above AtOnce shows this text alone.
    if (input->draws > atOnce)
        summaryLabel->setText(QStringLiteral("Simulation en cours…"));
    // Called last, with m_simulated set and m_summary cleared: should the run finish inside this
    // call, its summary is not wiped afterwards.
    runner->run(input->model, input->draws, input->seed, atOnce);
}

void PreparationSheet::showSimulation()
{
    // No figures yet: the text of the run under way, or of its cancellation, stays.
    if (!m_summary)
        return;
    progressBar->hide();
    cancelButton->hide();
    // Written from the current content as well as the figures, which is why the same summary can
    // get new sentences after a refresh.
    const SimulationWriting writing = WriteSimulation(m_content, *m_summary);
    summaryLabel->setText(writing.summary);
    flatLabel->setText(writing.flatRemark);
    flatLabel->setVisible(!writing.flatRemark.isEmpty());
    // Without marks there is no finite scale to draw on, so the chart shows a message instead of
    // bars.
    if (writing.marks.isEmpty()) {
        histogram->clear(QStringLiteral("Pas d'histogramme : les tirages ne donnent pas de "
                                        "nombres finis."));
        return;
    }
    QList<HistogramChart::Mark> marks;
    // Translates the marks into the chart's own type, in the same order.
    for (const HistogramMark &mark : writing.marks)
        marks << HistogramChart::Mark{mark.at, mark.name, mark.main};
    const Histogram &drawn = m_summary->histogram;
    histogram->setHistogram(drawn.counts, drawn.low, drawn.high, marks);
}

ReportPreparation PreparationSheet::reportSection() const
{
    // Values are given in the order of ReportPreparation's fields. They come from the last
    // refresh, and none of them depends on the simulation, so a cancelled run does not change the
    // report.
    return {m_content.protocol.material, m_content.protocol.steps, m_content.reportResult,
            m_content.relativeUncertainty, m_content.budget};
}
