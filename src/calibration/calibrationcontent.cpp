/*
 * Computes what the calibration window and its report show from the texts and choices typed so
 * far. PlanningOf turns planning texts into a range, and PlannedRows turns its plan into table
 * rows that carry an index back to their standard. CalibrationOf reads the whole table again on
 * each call, fits the line or reads the tint scale, and fills one CalibrationContent. Its later
 * steps use what earlier ones stored there: units first, tubes before tints, result before report.
 * The simulation is only prepared here; WriteSimulation words its summary afterwards.
 */
#include "calibration/calibrationcontent.h"

#include "calibration/assaywriting.h"
#include "calibration/tableinput.h"
#include "metrology/dilutionplan.h"
#include "metrology/fieldchecks.h"
#include "metrology/glasswarekeys.h"
#include "metrology/resultwriting.h"
#include "metrology/typednumber.h"
#include "preparation/sheetwriting.h"

#include <algorithm>

namespace {

// The number a field takes: none when it is empty or refused by its check.
std::optional<double> Taken(const QString &typed, QString (*check)(double))
{
    const std::optional<double> value = ReadDecimal(typed);
    // A check answers with an empty text when it accepts the value. Callers get the same answer
    // for an empty field and a refused one.
    if (!value || !check(*value).isEmpty())
        return std::nullopt;
    return value;
}

// The stock's error as a relative one, so stock must not be zero. A typed uncertainty is taken as
// a standard one: 0.02 beside a stock of 2 gives 0.01. Without it the half-width comes from the
// text as typed, since a number keeps no trailing zeros and 2 and 2,00 would look the same.
RelativeError StockError(const PlanningTexts &texts, double stock)
{
    const QString name = QStringLiteral("solution mère");
    if (const std::optional<double> typed = Taken(texts.stockUncertainty, AboveZeroProblem))
        return {name, Law::Normal, *typed / stock};
    const double half = HalfUnitOfLastDigit(texts.stock).value_or(0);
    return {name, Law::Rectangular, half / stock};
}

// The sample's dilution: the flask's errors, and the pipette's as a divisor of C.
QList<RelativeError> GlasswareErrors(const Glassware &flask, const Glassware &pipette,
                                     const GlassUse &use)
{
    QList<RelativeError> errors;
    // Widths are divided by the nominal volume to become relative: 0.1 mL on a 100 mL flask gives
    // 0.001. The flask may bring several sources, the pipette brings its tolerance alone.
    for (const ErrorSource &source : FlaskFactor(flask, use).sources)
        errors << RelativeError{flask.name(), source.law, source.width / flask.millilitres, 1};
    errors << RelativeError{pipette.name(), use.toleranceLaw,
                            pipette.tolerance(use.glassClass) / pipette.millilitres, -1};
    return errors;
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

// A table row read, a reading without its concentration refused as half a point.
TableRow ReadRow(const TableRowTexts &texts)
{
    TableRow row = ReadTableRow(texts.concentration, texts.readings);
    // A row left wholly blank gets no message, and a problem already found in the concentration is
    // not overwritten.
    if (row.concentrationProblem.isEmpty() && !row.concentration && !row.readings.isEmpty())
        row.concentrationProblem = QStringLiteral("Saisissez la concentration de cet étalon.");
    return row;
}

// Null for a typed row, without a range, or when the row's index does not fit the plan. The
// pointer leads into the range passed in, so it must not outlive it.
const PlannedStandard *StandardOf(const TableRowTexts &row,
                                  const std::optional<PlannedRange> &range)
{
    if (!row.plannedStandard || !range || *row.plannedStandard < 0
        || *row.plannedStandard >= range->plan.standards.size())
        return nullptr;
    return &range->plan.standards[*row.plannedStandard];
}

// choices.rows and rows must match index by index, and the cells must follow the order of headers.
QStringList TableReportLines(const QStringList &headers, const CalibrationChoices &choices,
                             const QList<TableRowContent> &rows)
{
    QList<QStringList> table{headers};
    for (qsizetype i = 0; i < rows.size(); ++i)
        table << QStringList{choices.rows[i].concentration, choices.rows[i].readings, rows[i].tool,
                             rows[i].drawn, rows[i].uncertainty};
    QStringList lines;
    for (QStringList cells : table) {
        for (QString &cell : cells)
            cell = cell.trimmed();
        // Only trailing blanks go, so inner columns keep their place: a typed row ends after its
        // readings, as in "0,1 | 0,05", and a blank row leaves no line.
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        if (!cells.isEmpty())
            lines << cells.join(QStringLiteral(" | "));
    }
    return lines;
}

// One line per reading, with the concentration repeated: "0,1" with "0,05 ; 0,06" gives two lines.
// The typed texts are copied, not the numbers read from them, and a row without readings leaves
// nothing.
QString CopiedTable(const CalibrationChoices &choices, const QString &unit, const QString &symbol)
{
    QStringList lines{QStringLiteral("C (%1)\t%2").arg(unit, symbol)};
    for (const TableRowTexts &row : choices.rows)
        for (const QString &reading : row.readings.split(u';'))
            if (!reading.trimmed().isEmpty())
                lines << row.concentration.trimmed() + u'\t' + reading.trimmed();
    return lines.join(u'\n') + u'\n';
}

// What is read of the concentration, whichever way: the figures and the texts written of them.
struct Reading
{
    std::optional<double> concentration;
    std::optional<double> uncertainty;
    // Comes from the calibration line only; the colour scale leaves it unset.
    std::optional<double> z;
};

// Needs content.unitWritten to be set. Without an uncertainty the two-digit text stays empty, as
// it would repeat the result.
void WriteReading(const Reading &reading, CalibrationContent &content)
{
    content.result =
        ConcentrationText(reading.concentration, reading.uncertainty, content.unitWritten, 1);
    content.twoDigits = reading.uncertainty
                            ? QStringLiteral("avec deux chiffres : ")
                                  + ConcentrationText(reading.concentration, reading.uncertainty,
                                                      content.unitWritten, 2)
                            : QString();
    content.relative = RelativeUncertaintyText(reading.concentration, reading.uncertainty);
    content.z = reading.z ? ComparisonLine(*reading.z) : QString();
}

// A colour scale's tubes: the table's concentrations, increasing and distinct.
void ListTubes(const QList<TableRow> &rows, CalibrationContent &content)
{
    // Readings are not asked for: a concentration alone makes a tube, and makes it once however
    // many rows repeat it.
    for (const TableRow &row : rows)
        if (row.concentration && row.concentrationProblem.isEmpty()
            && !content.tubes.contains(*row.concentration))
            content.tubes << *row.concentration;
    // ReadColourScale takes the index order as the order of tint, and the chosen tubes are indexes
    // into this list, so the names are built after the sort to match it.
    std::sort(content.tubes.begin(), content.tubes.end());
    for (const double tube : std::as_const(content.tubes))
        content.tubeNames
            << QStringLiteral("tube à %1 %2").arg(FrenchNumber(tube, 3), content.unit);
}

// The colour scale: the interval between the tubes the pupil chose.
Reading ReadTubes(const CalibrationChoices &choices, CalibrationContent &content)
{
    const ColourScaleReading reading =
        ReadColourScale(content.tubes, choices.lighterTube, choices.darkerTube);
    // low and high are set together, so testing low covers both.
    content.fit = reading.low ? QStringLiteral("échelle de teintes : entre %1 et %2 %3")
                                    .arg(FrenchNumber(*reading.low, 3),
                                         FrenchNumber(*reading.high, 3), content.unit)
                              : QStringLiteral("échelle de teintes");
    if (!reading.message.isEmpty())
        content.warnings << reading.message;
    content.chartMessage = QStringLiteral("Échelle de teintes : pas de droite.");
    return {reading.concentration, reading.uncertainty, std::nullopt};
}

CalibrationPlot PlotOf(const Assay &assay, const AssayInput &input,
                       const CalibrationContent &content)
{
    CalibrationPlot plot;
    for (const CalibrationPoint &point : input.points)
        plot.points << QPointF(point.concentration, point.reading);
    plot.intercept = assay.fit->a;
    plot.slope = assay.fit->b;
    plot.residuals = assay.fit->residuals;
    // A negative reading leaves assay.reading set without a concentration, and the sample is then
    // not drawn. What is drawn is x0, not C, so that the point falls on the line through the
    // standards.
    if (assay.reading && assay.concentration) {
        plot.sampleReading = assay.reading->y0;
        plot.sampleConcentration = assay.reading->x0;
        // The band is drawn on the line, before the sample's dilution.
        if (assay.uncertainty)
            plot.sampleUncertainty = *assay.uncertainty / input.dilutionFactor;
    }
    plot.xTitle = QStringLiteral("C (%1)").arg(content.unit);
    plot.yTitle = ReadingKindTextOf(input.kind).choice;
    return plot;
}

} // namespace

PlanningOutcome PlanningOf(const PlanningTexts &texts, const LabEquipment &equipment)
{
    const std::optional<double> stock = Taken(texts.stock, AboveZeroProblem);
    const std::optional<double> lowest = Taken(texts.lowest, AboveZeroProblem);
    const std::optional<double> highest = Taken(texts.highest, AboveZeroProblem);
    const std::optional<Glassware> flask = GlasswareWithKey(texts.flaskKey);
    // This refusal and the next one set refused, which makes CalibrationOf go on showing the
    // protocol of the range in use.
    if (!flask)
        return {QStringLiteral("Cochez au moins une fiole jaugée sur la fiche de préparation."),
                true,
                {}};
    if (!stock || !lowest || !highest)
        return {QStringLiteral("Saisissez la solution mère et les concentrations extrêmes de la "
                               "gamme."),
                true,
                {}};
    const RelativeError stockError = StockError(texts, *stock);
    PlanRequest request;
    request.stock = *stock;
    // Back to an absolute standard uncertainty in the stock's unit: a rectangular half-width of
    // 0.05 on a stock of 2 gives about 0.029.
    request.stockUncertainty = *stock * stockError.relativeUncertainty();
    request.lowest = *lowest;
    request.highest = *highest;
    request.count = texts.count;
    request.flask = *flask;
    request.strategy = texts.strategy;
    request.atHand = equipment.atHand;
    request.use = equipment.use;
    const RangePlan plan = PlanRange(request);
    PlanningOutcome outcome{plan.problem, false, {}};
    // A plan without standards is not a refusal: its message is passed on and range stays empty,
    // so CalibrationOf shows no protocol instead of the former one.
    if (!plan.standards.isEmpty())
        outcome.range = PlannedRange{plan, stockError};
    return outcome;
}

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

QList<TableRowTexts> PlannedRows(const RangePlan &plan)
{
    QList<TableRowTexts> rows;
    // The index i is what StandardOf later uses to find the standard. The concentration becomes
    // text with four digits, and it is this text, not the plan's number, that CalibrationOf reads
    // for the fit.
    for (qsizetype i = 0; i < plan.standards.size(); ++i)
        rows << TableRowTexts{FrenchNumber(plan.standards[i].concentration, 4), {}, int(i)};
    return rows;
}

const QList<FitModelText> &FitModels()
{
    static const QList<FitModelText> models = {
        {FitModel::Affine, QStringLiteral("affine : y = a + b·C")},
        {FitModel::Proportional, QStringLiteral("proportionnel : y = k·C")},
    };
    return models;
}

CalibrationContent CalibrationOf(const CalibrationChoices &choices, const LabEquipment &equipment)
{
    CalibrationContent content;
    const CalibrationUnitText &unit = CalibrationUnitTextOf(choices.unit);
    const ReadingKindText &kind = ReadingKindTextOf(choices.kind);
    content.unit = unit.choice;
    content.unitWritten = unit.written;

    // The plan asked last; a refused one leaves the protocol of the range in use.
    if (choices.planningAsked) {
        const PlanningOutcome asked = PlanningOf(*choices.planningAsked, equipment);
        content.planMessage = asked.message;
        const std::optional<PlannedRange> &shown = asked.refused ? choices.range : asked.range;
        if (shown)
            content.protocol = ProtocolLines(shown->plan).join(u'\n');
    }

    content.tableHeaders = {QStringLiteral("C (%1)").arg(unit.choice),
                            QStringLiteral("%1 mesuré(s)").arg(kind.symbol),
                            QStringLiteral("instrument"), QStringLiteral("prélevé (mL)"),
                            QStringLiteral("u(C) (%1)").arg(unit.choice)};
    QList<TableRow> rows;
    AssayInput input;
    input.model = choices.model;
    input.kind = choices.kind;
    // Starts true, so a table without usable rows leaves it true; the test on input.points below
    // covers that case. One usable typed row is enough to drop the stock's error.
    bool allPlanned = true;
    for (const TableRowTexts &texts : choices.rows) {
        const TableRow row = ReadRow(texts);
        TableRowContent shown{row.concentrationProblem, row.readingsProblem, {}, {}, {}};
        if (const PlannedStandard *standard = StandardOf(texts, choices.range)) {
            shown.tool = standard->tool;
            shown.drawn = ShortestFrench(standard->drawn);
            shown.uncertainty = FrenchNumber(standard->uncertainty, 2);
        }
        content.rows << shown;
        rows << row;
        // The row is already shown with its problems, and its concentration may still serve as a
        // tube; it gives no point and does not touch allPlanned.
        if (!row.usable())
            continue;
        allPlanned = allPlanned && texts.plannedStandard;
        // Each reading is a point of its own: five standards read three times give n = 15.
        for (const double reading : row.readings)
            input.points << CalibrationPoint{*row.concentration, reading};
    }
    content.copiedTable = CopiedTable(choices, unit.choice, kind.symbol);
    ListTubes(rows, content);

    input.sampleReadings = ReadReadings(choices.sampleReadings, &content.sampleProblem);
    // The stock's error is common to the standards only while every one is a planned one: a
    // typed concentration is exact.
    if (allPlanned && choices.range && !input.points.isEmpty())
        input.common << choices.range->stockError;
    if (choices.diluted) {
        const std::optional<Glassware> pipette = GlasswareWithKey(choices.pipetteKey);
        const std::optional<Glassware> flask = GlasswareWithKey(choices.sampleFlaskKey);
        // A flask of 100 mL and a pipette of 10 mL give F = 10. In the other case F keeps 1, no
        // glassware error enters, and the message says what to choose.
        if (pipette && flask && flask->millilitres > pipette->millilitres) {
            input.dilutionFactor = flask->millilitres / pipette->millilitres;
            input.dilution = GlasswareErrors(*flask, *pipette, equipment.use);
            content.dilutionMessage = QStringLiteral("facteur de dilution F = %1")
                                          .arg(FrenchNumber(input.dilutionFactor, 4));
        } else {
            content.dilutionMessage =
                QStringLiteral("Choisissez une fiole plus grande que la pipette.");
        }
    }
    input.reference = Taken(choices.reference, AtLeastZeroProblem);

    Reading reading;
    std::optional<Assay> assay;
    if (choices.kind == ReadingKind::Tint) {
        // A colour scale reads no line: the table gives the tubes only.
        input = AssayInput{};
        // The fresh input also puts F back to 1 and empties the points, so the report further down
        // writes no dilution and depends on the tubes giving a concentration.
        input.kind = ReadingKind::Tint;
        reading = ReadTubes(choices, content);
    } else {
        assay = AssayOf(input);
        content.fit =
            assay->fit ? FitText(*assay->fit, kind.symbol) : QStringLiteral("Pas de droite.");
        content.warnings = assay->warnings;
        // Added after the assay's own warnings, and only when there is a line to read the sample
        // on.
        if (input.sampleReadings.isEmpty() && assay->fit)
            content.warnings << QStringLiteral("Saisissez la mesure de l'échantillon.");
        content.budget = BudgetBarsOf(assay->budget);
        if (assay->fit)
            content.plot = PlotOf(*assay, input, content);
        else
            content.chartMessage = QStringLiteral("Saisissez au moins deux étalons.");
        reading = {assay->concentration, assay->uncertainty, assay->z};
    }
    WriteReading(reading, content);

    // ReadSample sets the concentration before the uncertainty, so testing the uncertainty also
    // covers the concentration used below.
    if (assay && assay->fit && assay->reading && assay->uncertainty) {
        // The stock's and the glassware's errors are joined in one list, beside the mean and the
        // number of the sample's readings. The empty list receives the standards' concentrations
        // just after, one per point.
        ResamplingInput draws{*assay->fit,          {},
                              assay->reading->y0,   assay->reading->m,
                              input.dilutionFactor, input.common + input.dilution};
        for (const CalibrationPoint &point : std::as_const(input.points))
            draws.concentrations << point.concentration;
        content.simulation = draws;
        const double c = *assay->concentration;
        const double u = *assay->uncertainty;
        // With C = 2.6 and u = 0.18 the marks stand at 2.6, 2.42 and 2.78; the flag sets the
        // centre apart from the bounds.
        content.marks = {{c, QStringLiteral("C"), true},
                         {c - u, QStringLiteral("C − u"), false},
                         {c + u, QStringLiteral("C + u"), false}};
    } else {
        content.noSimulation =
            QStringLiteral("Pas de concentration avec une incertitude à simuler.");
    }

    // With nothing to report, content.report stays unset. The second test matters for a tint,
    // whose points were emptied above but whose tubes may give a concentration.
    if (input.points.isEmpty() && !reading.concentration)
        return content;
    CalibrationReport report;
    // Data go in as typed, only trimmed, and a blank field leaves no entry.
    const auto datum = [&report](const QString &label, const QString &typed, const QString &unit) {
        if (!typed.trimmed().isEmpty())
            report.data << CalibrationReportDatum{label, typed.trimmed(), unit};
    };
    datum(QStringLiteral("solution mère"), choices.planning.stock, unit.choice);
    datum(QStringLiteral("mesure(s) de l'échantillon"), choices.sampleReadings, {});
    datum(QStringLiteral("valeur de référence"), choices.reference, unit.choice);
    QStringList &lines = report.account;
    lines << QStringLiteral("Gamme d'étalonnage (%1) :").arg(kind.choice);
    for (const QString &line : TableReportLines(content.tableHeaders, choices, content.rows))
        lines << QStringLiteral("  ") + line;
    // The range in use, even when another plan has just been asked and is the one shown in
    // content.protocol.
    if (choices.range)
        lines << QStringLiteral("Préparation de la gamme :") << ProtocolLines(choices.range->plan);
    if (choices.kind != ReadingKind::Tint)
        for (const FitModelText &model : FitModels())
            if (model.model == choices.model)
                lines << QStringLiteral("Modèle : %1").arg(model.choice);
    // The equation and its figures are two lines of one text; each becomes a line of the account.
    lines << content.fit.split(u'\n');
    if (assay && assay->reading)
        lines << QStringLiteral("Lecture : moyenne de %1 mesure(s) de l'échantillon, %2")
                     .arg(assay->reading->m)
                     .arg(FrenchNumber(assay->reading->y0, 4));
    // F is 1 only when no dilution was taken, since the flask must be larger than the pipette.
    if (input.dilutionFactor != 1)
        lines << QStringLiteral("Échantillon dilué : F = %1")
                     .arg(FrenchNumber(input.dilutionFactor, 4));
    lines << QStringLiteral("Résultat : ") + content.result;
    // Without an uncertainty the two-digit text is empty, and at C = 0 the relative one is a mere
    // dash, so neither is written.
    if (reading.concentration && reading.uncertainty) {
        lines << content.twoDigits;
        if (*reading.concentration > 0)
            lines << content.relative;
    }
    if (reading.z)
        lines << content.z;
    if (!content.budget.isEmpty()) {
        lines << QStringLiteral("Bilan des incertitudes :");
        for (const BudgetBar &bar : std::as_const(content.budget))
            lines << QStringLiteral("- ") + BudgetBarText(bar);
    }
    if (!content.warnings.isEmpty()) {
        lines << QStringLiteral("Avertissements :");
        for (const QString &warning : std::as_const(content.warnings))
            lines << QStringLiteral("- ") + warning;
    }
    // A colour scale fills no plot, so its report has no chart.
    report.chart = content.plot;
    content.report = report;
    return content;
}

CalibrationSimulationWriting WriteSimulation(const CalibrationContent &content,
                                             const std::optional<SimulationSummary> &summary)
{
    // Without a summary the message stands alone, and both the sentence and its report line stay
    // empty.
    if (!summary)
        return {{}, QStringLiteral("Aucune dispersion à simuler (s = 0)."), {}};
    const QString text = ResamplingText(*summary, content.unitWritten);
    return {text, {}, QStringLiteral("Simulation : ") + text};
}
