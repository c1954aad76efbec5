#pragma once

#include "calculator/labreport.h"
#include "calibration/assay.h"
#include "calibration/rangeplan.h"
#include "calibration/tableinput.h"
#include "controls/budgetchart.h"
#include "controls/calibrationchart.h"
#include "metrology/simulation.h"
#include "preparation/labequipment.h"
#include "runtime/form.h"

#include <optional>

class BudgetChart;
class CalibrationTable;
class HistogramChart;
class NumberField;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;

// "Gamme d'étalonnage": plans the standards from a stock with the glassware at hand, takes the
// readings, fits the line and reads the unknown's concentration with its uncertainty, with the
// warnings a teacher would give, a chart, a simulation and the lab report. A view over the
// calibration engine: everything is worked out again from what the window holds at every change.
class CalibrationWindow : public Form
{
    Q_OBJECT

public:
    // equipment: the lab's, which the preparation sheets share.
    explicit CalibrationWindow(LabEquipment &equipment);

    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QSize neededSize() override;

private:
    QGroupBox *buildPlanning();
    QGroupBox *buildMeasures();
    QGroupBox *buildResult();
    QGroupBox *buildSimulation();
    void connectControls();
    void placeScroll();

    // The choices the lab's equipment allows, the current ones kept where they still can be.
    void fillGlassware();
    void plan();
    void addPoint();
    void removePoint();
    void copyTable();
    // Works everything out again and shows it.
    void refresh();
    AssayInput assayInput(const QList<TableRow> &rows, const QList<double> &sampleReadings) const;
    void showAssay(const Assay &assay);
    void writeConcentration(const std::optional<double> &concentration,
                            const std::optional<double> &uncertainty);
    void showResult();
    void showColourScale(const QList<TableRow> &rows);
    void fillBrackets(const QList<double> &concentrations);
    void showPlot(const Assay &assay, const AssayInput &input);
    void clearSimulation(const QString &message);
    void simulate();
    std::optional<LabReport> report() const;
    void showHelp();

    QString unitChoice() const;
    QString unitWritten() const;
    ReadingKind readingKind() const;

    LabEquipment &m_equipment;
    // What the last change gave, for the report and the simulation.
    std::optional<Assay> m_assay;
    AssayInput m_input;
    // The texts the result shows, written once and shown as they are.
    struct ShownResult
    {
        QString fit;
        QString result;
        QString twoDigits;
        QString relative;
        QString z;
        QStringList warnings;
        QList<BudgetBar> budget;
    };
    ShownResult m_shown;
    QString m_simulationText;
    std::optional<RangePlan> m_plan;
    // The stock's error, common to the planned standards, as it was when they were planned.
    std::optional<RelativeError> m_stockError;
    std::optional<SimulationSummary> m_simulation;
    QList<double> m_bracketConcentrations;
    bool m_filling = false;

    QScrollArea *scroll = nullptr;
    NumberField *stockField = nullptr;
    NumberField *stockUncertaintyField = nullptr;
    QComboBox *unitCombo = nullptr;
    NumberField *lowestField = nullptr;
    NumberField *highestField = nullptr;
    QSpinBox *countSpin = nullptr;
    QComboBox *flaskCombo = nullptr;
    QComboBox *strategyCombo = nullptr;
    QPushButton *planButton = nullptr;
    QLabel *planMessage = nullptr;
    QPlainTextEdit *protocolMemo = nullptr;

    QComboBox *kindCombo = nullptr;
    CalibrationTable *table = nullptr;
    // The unknown's readings, separated by ";", and what is wrong with them.
    QLineEdit *sampleEdit = nullptr;
    QLabel *sampleMessage = nullptr;
    QComboBox *dilutionCombo = nullptr;
    QComboBox *pipetteCombo = nullptr;
    QComboBox *sampleFlaskCombo = nullptr;
    QLabel *dilutionMessage = nullptr;
    QComboBox *modelCombo = nullptr;
    NumberField *referenceField = nullptr;
    QWidget *bracketRow = nullptr;
    QComboBox *lowCombo = nullptr;
    QComboBox *highCombo = nullptr;

    QLabel *fitLabel = nullptr;
    QLabel *resultLabel = nullptr;
    QLabel *twoDigitsLabel = nullptr;
    QLabel *relativeLabel = nullptr;
    QLabel *zLabel = nullptr;
    QPlainTextEdit *warningsMemo = nullptr;
    BudgetChart *budgetChart = nullptr;
    CalibrationChart *chart = nullptr;

    QPushButton *simulateButton = nullptr;
    QLabel *summaryLabel = nullptr;
    HistogramChart *histogram = nullptr;
};
