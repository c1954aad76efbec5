#pragma once

#include "calculator/labreport.h"
#include "calibration/calibrationcontent.h"
#include "preparation/labequipment.h"
#include "runtime/form.h"

#include <optional>

class BudgetChart;
class CalibrationChart;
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
// calibration engine: at every change the window gathers its choices, and renders what
// CalibrationOf() makes of them.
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
    // The drop-down lists of a colour scale's tubes; whether they changed.
    bool fillBrackets(const QStringList &tubes);
    void plan();
    void addPoint();
    void removePoint();
    void copyTable();
    // What the widgets hold, as the engine takes it.
    CalibrationChoices choices() const;
    // Works everything out again and shows it.
    void refresh();
    void render(const CalibrationChoices &shown);
    void simulate();
    std::optional<LabReport> report() const;
    void showHelp();

    LabEquipment &m_equipment;
    // The range in use and the planning asked last.
    std::optional<PlannedRange> m_range;
    std::optional<PlanningTexts> m_planningAsked;
    // A row's planned standard, while its concentration is the text the plan wrote.
    struct PlannedRow
    {
        QString concentration;
        int standard = 0;
    };
    QList<std::optional<PlannedRow>> m_plannedRows;
    CalibrationContent m_content;
    // The last simulation's report line, until the next change.
    QString m_simulationLine;
    QStringList m_tubeNames;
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
