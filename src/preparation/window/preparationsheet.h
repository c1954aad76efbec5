#pragma once

#include "calculator/labreport.h"
#include "preparation/labequipment.h"
#include "preparation/preparationcase.h"
#include "preparation/sheetcontent.h"
#include "preparation/sheetmodel.h"

#include <QDialog>

#include <optional>

class BudgetChart;
class GlasswareShelf;
class HistogramChart;
class NumberField;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class SimulationRunner;

// "Préparation au laboratoire": for a solution window's last computation, the glassware to use
// and how, the protocol, and how well the solution prepared is known: its concentration with
// its uncertainty as the lycée writes it, the budget of that uncertainty, a Monte-Carlo
// simulation and the comparison with a reference value. Everything on it is worked out again by
// SheetOf() from the computation, the lab's equipment and the user's choices whenever one of them
// changes; the sheet renders that content, and runs the simulation again only when what it draws
// changes.
class PreparationSheet : public QDialog
{
    Q_OBJECT

public:
    // equipment: the lab's, shared by every sheet for the run.
    PreparationSheet(LabEquipment &equipment, QWidget *parent = nullptr);
    ~PreparationSheet() override;

    // Shows the sheet on the computation and returns once it is closed, with what the lab report
    // of that computation gains. Opened again on the same computation, it keeps the user's
    // choices; on another one it starts from the defaults.
    ReportPreparation open(const PreparationCase &preparation);

protected:
    void done(int result) override;

private:
    QGroupBox *buildEquipment();
    QGroupBox *buildPreparation();
    QGroupBox *buildResult();
    QGroupBox *buildSimulation();
    QGroupBox *buildComparison();
    QGroupBox *buildProtocol();
    void connectControls();

    // A new computation: the defaults, and the fields emptied of what the user typed for the
    // last one.
    void start(const PreparationCase &preparation);
    void chooseShelf();
    // How a change waits for the simulation it brings: a choice or a click shows the figures at
    // once (up to SimulationRunner::AtOnce draws); typing never waits for more than a few
    // milliseconds of draws.
    enum class Pace
    {
        AtOnce,
        Typing,
    };
    // Works everything out again and shows it.
    void refresh(Pace pace = Pace::AtOnce);
    void showGlassware();
    void showResult();
    void showAlternatives();
    // Runs the simulation when what it draws changed since the last run, or when forced.
    void simulateIfChanged(Pace pace, bool forced = false);
    void showSimulation();
    ReportPreparation reportSection() const;

    LabEquipment &m_equipment;
    std::optional<PreparationCase> m_case;
    SheetChoices m_choices;
    SheetContent m_content;
    // What the last simulation drew, and its figures once it finished.
    std::optional<SimulationInput> m_simulated;
    std::optional<SimulationSummary> m_summary;
    // Set while the program fills controls, whose signals then mean nothing.
    bool m_filling = false;

    QLabel *subjectLabel = nullptr;
    QComboBox *classCombo = nullptr;
    QComboBox *balanceCombo = nullptr;
    QLabel *balanceLabel = nullptr;
    QComboBox *lawCombo = nullptr;
    NumberField *temperatureField = nullptr;
    QCheckBox *twoDigitsBox = nullptr;
    QPushButton *shelfButton = nullptr;
    GlasswareShelf *shelf = nullptr;

    QFormLayout *preparationForm = nullptr;
    QLabel *amountLabel = nullptr;
    QComboBox *flaskCombo = nullptr;
    QComboBox *toolCombo = nullptr;
    NumberField *drawnField = nullptr;
    NumberField *weighedField = nullptr;
    NumberField *purityField = nullptr;
    QList<std::pair<UncertainDatum, NumberField *>> uncertaintyFields;
    QLabel *planLabel = nullptr;
    QLabel *alternativesLabel = nullptr;
    QListWidget *alternativesList = nullptr;
    QLabel *remarksLabel = nullptr;

    QLabel *resultLabel = nullptr;
    QLabel *raisedLabel = nullptr;
    QLabel *relativeLabel = nullptr;
    QLabel *digitsLabel = nullptr;
    BudgetChart *budgetChart = nullptr;

    QComboBox *drawsCombo = nullptr;
    QPushButton *simulateButton = nullptr;
    QPushButton *newDrawButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *summaryLabel = nullptr;
    QLabel *flatLabel = nullptr;
    HistogramChart *histogram = nullptr;
    SimulationRunner *runner = nullptr;

    NumberField *referenceField = nullptr;
    QLabel *zLabel = nullptr;

    QPlainTextEdit *protocolText = nullptr;
};
