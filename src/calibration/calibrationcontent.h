#pragma once

#include "calibration/assay.h"
#include "calibration/calibrationplot.h"
#include "calibration/rangeplan.h"
#include "calibration/readingkinds.h"
#include "calibration/resampling.h"
#include "metrology/budgetbar.h"
#include "metrology/simulation.h"
#include "preparation/labequipment.h"
#include "preparation/sheetcontent.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Everything the calibration window shows, worked out at once from what the user gave and the
// lab's equipment: the window, its chart, the simulation and the lab report only render it.

// The planning fields as typed, and the choices beside them.
struct PlanningTexts
{
    QString stock;
    // Empty: half a unit of the stock's last digit, rectangular; typed: a standard uncertainty.
    QString stockUncertainty;
    QString lowest;
    QString highest;
    int count = 5;
    // The standards' flask, by its glassware key.
    QString flaskKey;
    PlanStrategy strategy = PlanStrategy::Pipettes;
};

// A range planned from the stock: its standards, and the stock's error common to them all.
struct PlannedRange
{
    RangePlan plan;
    RelativeError stockError;
};

// What "proposer la gamme" gives: the message beside the button, and the range when it has
// standards.
struct PlanningOutcome
{
    QString message;
    // The fields could not be read (or no flask is at hand): nothing was planned.
    bool refused = false;
    std::optional<PlannedRange> range;
};
PlanningOutcome PlanningOf(const PlanningTexts &texts, const LabEquipment &equipment);

// The material, then the numbered steps, one a line.
QStringList ProtocolLines(const RangePlan &plan);

// A row of the standards' table as typed: the concentration, the reading(s) separated by ";",
// and, while its concentration is still the one the plan wrote, that standard's place in the
// range in use.
struct TableRowTexts
{
    QString concentration;
    QString readings;
    std::optional<int> plannedStandard;
};

// The rows a range puts in the table, readings empty.
QList<TableRowTexts> PlannedRows(const RangePlan &plan);

// The fitting models, in the drop-down list's order.
struct FitModelText
{
    FitModel model;
    QString choice;
};
const QList<FitModelText> &FitModels();

struct CalibrationChoices
{
    // The planning fields as they stand (the report gives the stock as typed).
    PlanningTexts planning;
    // As they were at the last "proposer la gamme", and the range in use (the last that had
    // standards).
    std::optional<PlanningTexts> planningAsked;
    std::optional<PlannedRange> range;

    CalibrationUnit unit = CalibrationUnit::MolPerLitre;
    ReadingKind kind = ReadingKind::Absorbance;
    QList<TableRowTexts> rows;
    // The unknown's readings separated by ";".
    QString sampleReadings;
    // The sample diluted with a pipette into a flask, each by its glassware key.
    bool diluted = false;
    QString pipetteKey;
    QString sampleFlaskKey;
    FitModel model = FitModel::Affine;
    QString reference;
    // A colour scale: the tubes that frame the sample's tint, by their place among the tubes;
    // none: lighter than the first, darker than the last.
    std::optional<int> lighterTube;
    std::optional<int> darkerTube;
};

// A row of the table as shown: why a cell is refused (its tooltip), and for a planned standard
// the tool, the volume drawn and u(C).
struct TableRowContent
{
    QString concentrationProblem;
    QString readingsProblem;
    QString tool;
    QString drawn;
    QString uncertainty;
};

// The lab report: the data as typed, then the account, line by line.
struct CalibrationReportDatum
{
    QString label;
    QString typed;
    QString unit;
};
struct CalibrationReport
{
    QList<CalibrationReportDatum> data;
    QStringList account;
    std::optional<CalibrationPlot> chart;
};

struct CalibrationContent
{
    // The concentration unit as listed ("mol/L") and as a result writes it ("mol·L⁻¹").
    QString unit;
    QString unitWritten;
    QStringList tableHeaders;
    QList<TableRowContent> rows;
    // The table as "copier le tableau" gives it: a line a reading, tab-separated, under a header.
    QString copiedTable;

    // Beside "proposer la gamme", and the material and steps of the range asked.
    QString planMessage;
    QString protocol;

    QString sampleProblem;
    // The sample's dilution factor, or why there is none; empty without a dilution.
    QString dilutionMessage;

    // A colour scale's tubes, increasing and distinct, as the drop-down lists name them.
    QList<double> tubes;
    QStringList tubeNames;

    // The line and its figures, or why there is none; the concentration ("—" without one) and
    // the other lines of the result ("—" or empty without one).
    QString fit;
    QString result;
    QString twoDigits;
    QString relative;
    QString z;
    QStringList warnings;
    QList<BudgetBar> budget;
    // The chart's data, or the message it shows without a line.
    std::optional<CalibrationPlot> plot;
    QString chartMessage;

    // What the simulation draws, or why there is nothing to draw.
    std::optional<ResamplingInput> simulation;
    QString noSimulation;
    // The histogram's marks: C, C − u, C + u.
    QList<HistogramMark> marks;

    // None while the table gives no point and no concentration is read.
    std::optional<CalibrationReport> report;
};

CalibrationContent CalibrationOf(const CalibrationChoices &choices, const LabEquipment &equipment);

// What a simulation of the content's line gives: the summary, or why there is none (no scatter
// to draw from), and the report's line.
struct CalibrationSimulationWriting
{
    QString summary;
    QString message;
    QString reportLine;
};
CalibrationSimulationWriting WriteSimulation(const CalibrationContent &content,
                                             const std::optional<SimulationSummary> &summary);
