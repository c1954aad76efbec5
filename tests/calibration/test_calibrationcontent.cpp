/*
 * Runs CalibrationOf on prepared sets of user choices and compares the texts and figures it works
 * out, without opening a window. The builders give a base case (read standards, a planned range, a
 * colour scale), and the table changes one choice at a time. Part then turns the piece of content
 * under test into a string, so that one test function serves all the rows. Two further tests cover
 * the uncertainty taken for the stock solution and the writing of a simulation's summary.
 */
#include "calibration/calibrationcontent.h"

#include "metrology/resultwriting.h"

#include <QTest>

// What the calibration window, its chart, its simulation and its report show, worked out from
// the user's choices: a table of choices and the part of the content each rule writes.

namespace {

// The equipment is built on the first call and kept for the whole run, so the returned reference
// stays valid and the plans and contents of the tests share the same set.
const LabEquipment &Equipment()
{
    static const LabEquipment equipment = UsualEquipment();
    return equipment;
}

// Finds the key under which the choices refer to a piece of glassware. Exact comparison of the
// volumes works because callers pass whole numbers of millilitres. The first entry that matches
// wins, and an empty key means that the table has none.
QString KeyOf(GlassKind kind, double millilitres)
{
    for (const Glassware &glassware : GlasswareTable())
        if (glassware.kind == kind && glassware.millilitres == millilitres)
            return glassware.key();
    return {};
}

// QUAM A5: cadmium in mg/L, five standards read three times each, the sample read twice.
CalibrationChoices Cadmium()
{
    CalibrationChoices choices;
    choices.unit = CalibrationUnit::MilligramPerLitre;
    // Cells are texts as a user types them, with decimal commas and semicolons between readings.
    // The fifteen readings give a line of about A = 0,0087 + 0,2410·C; the sample's mean of 0,0714
    // then gives C = (0,0714 − 0,0087)/0,2410, about 0,260 mg/L. Many expected values below rest
    // on these figures.
    choices.rows = {{"0,1", "0,028; 0,029; 0,029", {}},
                    {"0,3", "0,084; 0,083; 0,081", {}},
                    {"0,5", "0,135; 0,131; 0,133", {}},
                    {"0,7", "0,180; 0,181; 0,183", {}},
                    {"0,9", "0,215; 0,230; 0,216", {}}};
    choices.sampleReadings = QStringLiteral("0,0712; 0,0716");
    return choices;
}

// Works on a copy, so the base choices stay undiluted. The volumes are in millilitres and the
// factor is flask over pipette: 10 and 100 give F = 10.
CalibrationChoices Diluted(const CalibrationChoices &choices, double pipette, double flask)
{
    CalibrationChoices diluted = choices;
    diluted.diluted = true;
    diluted.pipetteKey = KeyOf(GlassKind::Pipette, pipette);
    diluted.sampleFlaskKey = KeyOf(GlassKind::Flask, flask);
    return diluted;
}

// Only the stock and its uncertainty vary between tests; the range from 1e-4 to 5e-4, the five
// standards, the 50 mL flask and the burette are fixed. An empty uncertainty is a valid choice: it
// is then taken from the last digit of the stock.
PlanningTexts Planning(const QString &stock, const QString &stockUncertainty)
{
    PlanningTexts texts;
    texts.stock = stock;
    texts.stockUncertainty = stockUncertainty;
    texts.lowest = QStringLiteral("1e-4");
    texts.highest = QStringLiteral("5e-4");
    texts.count = 5;
    texts.flaskKey = KeyOf(GlassKind::Flask, 50);
    texts.strategy = PlanStrategy::Burette;
    return texts;
}

// Five standards planned from a 1,00·10⁻³ mol/L stock with a burette, then read.
CalibrationChoices Planned()
{
    CalibrationChoices choices;
    choices.planning = Planning(QStringLiteral("1,00e-3"), {});
    // The texts now in the fields and the texts last submitted are kept apart. They start equal
    // here, and later rows change only the submitted ones.
    choices.planningAsked = choices.planning;
    choices.range = PlanningOf(choices.planning, Equipment()).range;
    // Without a range there is no plan to make rows from; the incomplete choices are returned and
    // the rows that expect a protocol fail on it.
    if (!choices.range)
        return choices;
    choices.rows = PlannedRows(choices.range->plan);
    const QStringList readings{"0,101", "0,205", "0,298", "0,405", "0,502"};
    // Readings are matched to the planned rows by position. The plan must therefore have no more
    // than five standards, which the count set in Planning asks for; a sixth would read past the
    // end of the list.
    for (qsizetype i = 0; i < choices.rows.size(); ++i)
        choices.rows[i].readings = readings[i];
    choices.sampleReadings = QStringLiteral("0,250");
    return choices;
}

// The planned range with one concentration typed over the plan's.
CalibrationChoices Retyped()
{
    CalibrationChoices choices = Planned();
    // The third row is replaced as a whole, its last field left empty. The other four rows remain
    // those of the plan.
    choices.rows[2] = {QStringLiteral("0,0003"), QStringLiteral("0,298"), {}};
    return choices;
}

CalibrationChoices ColourScale(std::optional<int> lighter, std::optional<int> darker)
{
    CalibrationChoices choices;
    choices.unit = CalibrationUnit::GramPerLitre;
    choices.kind = ReadingKind::Tint;
    // The rows are out of order on purpose, with 3,0 twice, a blank and a text that is not a
    // number. The usable tubes are thus 1,0, 2,0, 3,0 and 5,0.
    choices.rows = {{"3,0", "", {}}, {"1,0", "", {}}, {"", "", {}},   {"2,0", "", {}},
                    {"3,0", "", {}}, {"abc", "", {}}, {"5,0", "", {}}};
    // These are positions in the sorted and merged list of tubes, counted from 0, not row numbers:
    // 1 and 2 mean the tubes at 2,0 and 3,0. No value means that there is no tube on that side.
    choices.lighterTube = lighter;
    choices.darkerTube = darker;
    return choices;
}

// One part of the content as text, by name.
QString Part(const CalibrationContent &content, const QString &part)
{
    // Each name used in the table's "part" column leads to one field or to a short text built from
    // several. Lists are joined with line ends or separators, so that a row can compare them whole
    // or look for a fragment.
    if (part == u"planMessage")
        return content.planMessage;
    if (part == u"protocol")
        return content.protocol;
    if (part == u"fit")
        return content.fit;
    if (part == u"result")
        return content.result;
    if (part == u"twoDigits")
        return content.twoDigits;
    if (part == u"relative")
        return content.relative;
    if (part == u"z")
        return content.z;
    if (part == u"warnings")
        return content.warnings.join(u'\n');
    if (part == u"budget") {
        QStringList bars;
        for (const BudgetBar &bar : content.budget)
            bars << BudgetBarText(bar);
        return bars.join(u'\n');
    }
    if (part == u"dilution")
        return content.dilutionMessage;
    if (part == u"tubes")
        return content.tubeNames.join(QStringLiteral(" / "));
    if (part == u"rows") {
        QStringList rows;
        // One line per table row, with five fields between four separators. A row with nothing to
        // say is therefore " |  |  |  | ", a form that the expected texts below rely on.
        for (const TableRowContent &row : content.rows)
            rows << QStringList{row.concentrationProblem, row.readingsProblem, row.tool, row.drawn,
                                row.uncertainty}
                        .join(QStringLiteral(" | "));
        return rows.join(u'\n');
    }
    if (part == u"copied")
        return content.copiedTable;
    if (part == u"chart") {
        // Without a plot the chart shows a message instead, and the test sees that message under
        // the same part name.
        if (!content.plot)
            return content.chartMessage;
        const CalibrationPlot &plot = *content.plot;
        // The count fills %1 first, then a single call fills the three others. Numbers have four
        // significant digits, and a word replaces a concentration or an uncertainty that does not
        // exist.
        return QStringLiteral("%1 points ; b = %2 ; x0 = %3 ; u = %4")
            .arg(plot.points.size())
            .arg(FrenchNumber(plot.slope, 4),
                 plot.sampleConcentration ? FrenchNumber(*plot.sampleConcentration, 4)
                                          : QStringLiteral("aucun"),
                 plot.sampleUncertainty ? FrenchNumber(*plot.sampleUncertainty, 4)
                                        : QStringLiteral("aucune"));
    }
    if (part == u"marks") {
        QStringList marks;
        for (const HistogramMark &mark : content.marks)
            marks << QStringLiteral("%1 %2%3").arg(mark.name, FrenchNumber(mark.at, 4),
                                                   mark.main ? QStringLiteral(" *") : QString());
        return marks.join(QStringLiteral(" ; "));
    }
    if (part == u"simulation") {
        // Either there is an input for the simulation or there is a sentence saying why not; the
        // test reads whichever applies.
        if (!content.simulation)
            return content.noSimulation;
        const ResamplingInput &input = *content.simulation;
        return QStringLiteral("%1 points, m = %2, F = %3, %4 facteurs")
            .arg(input.concentrations.size())
            .arg(input.m)
            .arg(FrenchNumber(input.dilutionFactor, 3))
            .arg(input.factors.size());
    }
    // No report is a regular outcome, so it has a text of its own that rows can expect.
    if (part == u"report")
        return content.report ? content.report->account.join(u'\n')
                              : QStringLiteral("pas de compte rendu");
    if (part == u"reportData") {
        if (!content.report)
            return QStringLiteral("pas de compte rendu");
        QStringList data;
        for (const CalibrationReportDatum &datum : content.report->data)
            data
                << QStringLiteral("%1 = %2 %3").arg(datum.label, datum.typed, datum.unit).trimmed();
        return data.join(u'\n');
    }
    // A misspelt part name shows up in the failure message instead of passing for an empty text.
    return QStringLiteral("(partie inconnue : %1)").arg(part);
}

// How the found text is held against the expected one: whole, as a fragment, or as a fragment that
// must be absent.
enum class Match
{
    Equal,
    Contains,
    Lacks,
};

} // namespace

class CalibrationContentTest : public QObject
{
    Q_OBJECT

private slots:
    void stockError_data();
    void stockError();
    void content_data();
    void content();
    void simulationWriting();
};

// Gives the stock and its uncertainty as typed, then the law and the relative uncertainty
// expected. A row with a message expects a refusal, and its law and number are not read.
void CalibrationContentTest::stockError_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("uncertainty");
    QTest::addColumn<Law>("law");
    QTest::addColumn<double>("relative");
    QTest::addColumn<QString>("message");
    // Half a unit of the last digit, rectangular: 0,005·10⁻³/(1,00·10⁻³·√3).
    QTest::newRow("empty u: last digit") << "1,00e-3"
                                         << "" << Law::Rectangular << 0.0028868 << "";
    // Writing fewer digits claims less: half a unit of the last digit of 1e-3 is 0,5·10⁻³, and
    // divided by 1·10⁻³·√3 it gives 0,28868.
    QTest::newRow("fewer digits, larger u") << "1e-3"
                                            << "" << Law::Rectangular << 0.28868 << "";
    // A typed uncertainty is used as it stands, with the normal law: 2e-6/1,00e-3 = 0,002.
    QTest::newRow("typed u: normal") << "1,00e-3"
                                     << "2e-6" << Law::Normal << 0.002 << "";
    // A zero uncertainty does not refuse the plan; the last digit is used, as if the field were
    // empty.
    QTest::newRow("refused u: last digit") << "1,00e-3"
                                           << "0" << Law::Rectangular << 0.0028868 << "";
    QTest::newRow("u not a number") << "1,00e-3"
                                    << "abc" << Law::Rectangular << 0.0028868 << "";
    QTest::newRow("stock refused") << "-1"
                                   << "" << Law::Rectangular << 0.0 << "Saisissez la solution mère";
    QTest::newRow("stock empty") << ""
                                 << "" << Law::Rectangular << 0.0 << "Saisissez la solution mère";
}

// Plans a range from the typed stock and looks at the error attached to it. A refusal must come
// with a message and without a range; otherwise the error's name, law and size are checked, then
// its effect on the planned standards.
void CalibrationContentTest::stockError()
{
    QFETCH(QString, stock);
    QFETCH(QString, uncertainty);
    QFETCH(Law, law);
    QFETCH(double, relative);
    QFETCH(QString, message);
    const PlanningOutcome outcome = PlanningOf(Planning(stock, uncertainty), Equipment());
    // The refused case ends here, because the checks that follow read the range.
    if (!message.isEmpty()) {
        QVERIFY(outcome.refused);
        QVERIFY(!outcome.range);
        QVERIFY2(outcome.message.startsWith(message), qPrintable(outcome.message));
        return;
    }
    // QVERIFY2 leaves the test when there is no range, so the accesses below are reached only with
    // one.
    QVERIFY2(outcome.range, qPrintable(outcome.message));
    QCOMPARE(outcome.range->stockError.name, QStringLiteral("solution mère"));
    QCOMPARE(outcome.range->stockError.law, law);
    const double found = outcome.range->stockError.relativeUncertainty();
    // The expected numbers have at most five significant digits, so the tolerance is relative:
    // 0.0028868 may differ by about 3e-7.
    QVERIFY2(qAbs(found - relative) <= relative * 1e-4, qPrintable(QString::number(found)));
    // Every standard carries it: its u(C) is at least the stock's part.
    for (const PlannedStandard &standard : outcome.range->plan.standards)
        QVERIFY(standard.uncertainty >= standard.concentration * found * (1 - 1e-9));
}

// Each row names a set of choices, the part of the content to read and the text it must equal,
// contain or lack. A value streamed into a row is copied, so choices can be changed afterwards for
// the next row.
void CalibrationContentTest::content_data()
{
    QTest::addColumn<CalibrationChoices>("choices");
    QTest::addColumn<QString>("part");
    QTest::addColumn<Match>("match");
    QTest::addColumn<QString>("expected");
    // This name appears in the budget only when the stock's error is counted, so its presence or
    // absence tells whether the range is still treated as the plan's.
    const QString common = QStringLiteral("erreurs communes aux étalons");

    // The line and the unknown.
    QTest::newRow("O1 result") << Cadmium() << "result" << Match::Equal
                               << "C = (0,26 ± 0,02) mg·L⁻¹";
    // The number of digits of the uncertainty sets the decimals of C: 0,01785 is written 0,018
    // with two digits, hence 0,260, and 0,02 with one, hence 0,26.
    QTest::newRow("O1 two digits") << Cadmium() << "twoDigits" << Match::Equal
                                   << "avec deux chiffres : C = (0,260 ± 0,018) mg·L⁻¹";
    // 0,01785/0,2602 is 0,0686, written 6,9 %.
    QTest::newRow("O1 relative") << Cadmium() << "relative" << Match::Equal
                                 << "incertitude relative : u(C)/C = 6,9 %";
    QTest::newRow("O1 budget: the line alone")
        << Cadmium() << "budget" << Match::Equal
        << "droite d'étalonnage (u relative : 6,9 %) : 100,0 %";
    CalibrationChoices noSample = Cadmium();
    noSample.sampleReadings.clear();
    QTest::newRow("no sample: asked for")
        << noSample << "warnings" << Match::Contains << "Saisissez la mesure de l'échantillon.";
    CalibrationChoices badSample = Cadmium();
    // 1e999 is beyond the range of a double and is refused. The good reading beside it is not used
    // alone: the whole sample gives no concentration.
    badSample.sampleReadings = QStringLiteral("0,07; 1e999");
    QTest::newRow("sample refused: no concentration")
        << badSample << "result" << Match::Equal << "—";
    // The dilution brings C to 2,602 with u about 0,1785, so against 2,5 the score is 0,102/0,1785
    // = 0,57.
    CalibrationChoices withReference = Diluted(Cadmium(), 10, 100);
    withReference.reference = QStringLiteral("2,5");
    QTest::newRow("z against a reference")
        << withReference << "z" << Match::Contains << " = 0,57 : compatible";
    // The row above keeps its own copy with 2,5. A negative reference gives no score at all.
    withReference.reference = QStringLiteral("-2,5");
    QTest::newRow("negative reference refused") << withReference << "z" << Match::Equal << "";

    // Rows: a refused cell says why, half a point is refused.
    CalibrationChoices refused = Cadmium();
    // One concentration is not a number and another is empty while its readings remain; the two
    // cases have different messages, both in the first field of their row.
    refused.rows[1].concentration = QStringLiteral("abc");
    refused.rows[3].concentration.clear();
    QTest::newRow("refused rows")
        << refused << "rows" << Match::Equal
        << " |  |  |  | \n« abc » n'est pas un nombre (virgule ou point, par exemple 0,25). |  |  "
           "|  | \n |  |  |  | \nSaisissez la concentration de cet étalon. |  |  |  | \n |  |  |  "
           "| ";
    // The two refused rows take their three readings each with them: 15 − 6 = 9.
    QTest::newRow("refused rows leave the fit") << refused << "fit" << Match::Contains << "n = 9";
    // The copy repeats the concentration for each reading and keeps a refused cell as typed, so
    // "abc" is still there.
    QTest::newRow("copied: a line a reading")
        << refused << "copied" << Match::Contains
        << "C (mg/L)\tA\n0,1\t0,028\n0,1\t0,029\n0,1\t0,029\nabc\t0,084\n";

    // The planned range: its protocol, its figures, and the stock's error while every standard
    // is the plan's.
    QTest::newRow("planned: protocol")
        << Planned() << "protocol" << Match::Contains << "Matériel :\n- 5 fioles jaugées de 50 mL";
    QTest::newRow("planned: steps numbered") << Planned() << "protocol" << Match::Contains
                                             << "\nMode opératoire :\n1. Verser un peu de "
                                                "solution mère";
    // The two empty fields say that neither cell is refused. The 5 is the volume in mL for the
    // lowest standard: 5 mL of 1,00e-3 mol/L in 50 mL gives 1e-4 mol/L.
    QTest::newRow("planned: the plan's figures")
        << Planned() << "rows" << Match::Contains
        << " |  | burette de 25 mL, graduée au 0,05 mL | 5 | ";
    QTest::newRow("planned: stock in the budget")
        << Planned() << "budget" << Match::Contains << common;
    // Each standard and the sample were read once, so there are five points and m = 1; the single
    // factor is the stock's error, and F = 1 because nothing is diluted.
    QTest::newRow("planned: stock drawn")
        << Planned() << "simulation" << Match::Equal << "5 points, m = 1, F = 1,00, 1 facteurs";
    // One retyped concentration among five is enough to drop the stock's error for the whole
    // range.
    QTest::newRow("retyped: no stock error") << Retyped() << "budget" << Match::Lacks << common;
    // The row between two line ends is the retyped one: it has lost its tool, its volume and its
    // uncertainty.
    QTest::newRow("retyped: the plan's figures gone")
        << Retyped() << "rows" << Match::Contains << "\n |  |  |  | \n";
    // A row left blank is not a standard, so it does not break the link with the plan; the typed
    // sixth standard further down does.
    CalibrationChoices extraEmpty = Planned();
    extraEmpty.rows << TableRowTexts{};
    QTest::newRow("an empty row: still the plan's")
        << extraEmpty << "budget" << Match::Contains << common;
    CalibrationChoices extraTyped = Planned();
    extraTyped.rows << TableRowTexts{QStringLiteral("0,0006"), QStringLiteral("0,6"), {}};
    QTest::newRow("a typed standard: no stock error")
        << extraTyped << "budget" << Match::Lacks << common;
    // Only the submitted texts change. The message then speaks of the new request, while the
    // protocol still comes from the range kept from the earlier, accepted one.
    CalibrationChoices refusedPlan = Planned();
    refusedPlan.planningAsked->highest = QStringLiteral("x");
    QTest::newRow("refused planning: its message")
        << refusedPlan << "planMessage" << Match::Equal
        << "Saisissez la solution mère et les concentrations extrêmes de la gamme.";
    QTest::newRow("refused planning: the range in use")
        << refusedPlan << "protocol" << Match::Contains << "Matériel :";
    // Dilution can only lower a concentration: 2e-3 mol/L cannot be made from a stock of 1,00e-3.
    CalibrationChoices beyondStock = Planned();
    beyondStock.planningAsked->highest = QStringLiteral("2e-3");
    QTest::newRow("range beyond the stock: why")
        << beyondStock << "planMessage" << Match::Contains << "plus concentrée";

    // The sample's dilution.
    QTest::newRow("diluted ×10: C")
        << Diluted(Cadmium(), 10, 100) << "result" << Match::Equal << "C = (2,6 ± 0,2) mg·L⁻¹";
    QTest::newRow("diluted ×10: F") << Diluted(Cadmium(), 10, 100) << "dilution" << Match::Equal
                                    << "facteur de dilution F = 10,00";
    // The glassware adds 0,13 % to the 6,9 % of the line, too little to change the written result.
    QTest::newRow("diluted ×10: glassware in the budget")
        << Diluted(Cadmium(), 10, 100) << "budget" << Match::Contains
        << "dilution de l'échantillon (u relative : 0,13 %)";
    // The chart keeps the concentration read on the line, before the factor: 0,2602, although the
    // result is 2,6.
    QTest::newRow("diluted ×10: the band on the line")
        << Diluted(Cadmium(), 10, 100) << "chart" << Match::Equal
        << "15 points ; b = 0,2410 ; x0 = 0,2602 ; u = 0,01785";
    QTest::newRow("diluted ×10: drawn") << Diluted(Cadmium(), 10, 100) << "simulation"
                                        << Match::Equal << "15 points, m = 2, F = 10,0, 2 facteurs";
    // Equal volumes would give a factor of 1, so the flask must be strictly larger. The choice is
    // then set aside, and the next row finds the undiluted result.
    QTest::newRow("flask no larger than the pipette")
        << Diluted(Cadmium(), 20, 20) << "dilution" << Match::Equal
        << "Choisissez une fiole plus grande que la pipette.";
    QTest::newRow("flask no larger: not diluted")
        << Diluted(Cadmium(), 20, 20) << "result" << Match::Equal << "C = (0,26 ± 0,02) mg·L⁻¹";
    QTest::newRow("not diluted: no message") << Cadmium() << "dilution" << Match::Equal << "";

    // The histogram's marks and the chart.
    QTest::newRow("marks") << Cadmium() << "marks" << Match::Equal
                           << "C 0,2602 * ; C − u 0,2423 ; C + u 0,2780";
    QTest::newRow("no line: the chart says why")
        << CalibrationChoices{} << "chart" << Match::Equal << "Saisissez au moins deux étalons.";
    QTest::newRow("no u: nothing to simulate")
        << noSample << "simulation" << Match::Equal
        << "Pas de concentration avec une incertitude à simuler.";

    // The colour scale: tubes sorted, equal ones merged, refused ones left out.
    QTest::newRow("tubes") << ColourScale(1, 2) << "tubes" << Match::Equal
                           << "tube à 1,00 g/L / tube à 2,00 g/L / tube à 3,00 g/L / tube à "
                              "5,00 g/L";
    // The result is the middle of the interval, and u is its width over √12: (3,0 − 2,0)/3,464 =
    // 0,289, written 0,3 here, 0,29 with two digits, and 12 % of 2,5.
    QTest::newRow("between 2,0 and 3,0")
        << ColourScale(1, 2) << "result" << Match::Equal << "C = (2,5 ± 0,3) g·L⁻¹";
    QTest::newRow("colour scale: its line") << ColourScale(1, 2) << "fit" << Match::Equal
                                            << "échelle de teintes : entre 2,00 et 3,00 g/L";
    // Position 3 is the last tube, at 5,0, with none darker. There is then no upper bound, so a
    // warning takes the place of a value.
    QTest::newRow("darker than the last")
        << ColourScale(3, std::nullopt) << "warnings" << Match::Equal
        << "Plus foncé que le dernier tube : diluer l'échantillon.";
    QTest::newRow("colour scale: no line drawn")
        << ColourScale(1, 2) << "chart" << Match::Equal << "Échelle de teintes : pas de droite.";
    // The report lists the rows in the order typed, with the repeated 3,0 and the refused "abc",
    // unlike the sorted tube names. Only the blank row is left out.
    QTest::newRow("colour scale: reported without points")
        << ColourScale(1, 2) << "report" << Match::Contains
        << "Gamme d'étalonnage (teinte (échelle de teintes)) :\n  C (g/L) | teinte mesuré(s) | "
           "instrument | prélevé (mL) | u(C) (g/L)\n  3,0\n  1,0\n  2,0\n  3,0\n  abc\n  5,0\n"
           "échelle de teintes : entre 2,00 et 3,00 g/L\nRésultat : C = (2,5 ± 0,3) g·L⁻¹\n"
           "avec deux chiffres : C = (2,50 ± 0,29) g·L⁻¹\nincertitude relative : u(C)/C = 12 %";
    QTest::newRow("colour scale without a value: no report")
        << ColourScale(3, std::nullopt) << "report" << Match::Equal << "pas de compte rendu";

    // The report.
    QTest::newRow("report") << Diluted(Cadmium(), 10, 100) << "report" << Match::Contains
                            << "\nModèle : affine : y = a + b·C\nA = 0,0087 + 0,2410·C\n"
                               "u(a) = 0,0029 ; u(b) = 0,0050 ; s = 0,0055 ; n = 15 ; "
                               "r = 0,99721 ; R² = 0,994418\nLecture : moyenne de 2 mesure(s) "
                               "de l'échantillon, 0,07140\nÉchantillon dilué : F = 10,00\n"
                               "Résultat : C = (2,6 ± 0,2) mg·L⁻¹\navec deux chiffres : "
                               "C = (2,60 ± 0,18) mg·L⁻¹\nincertitude relative : u(C)/C = 6,9 %\n"
                               "Bilan des incertitudes :\n- droite d'étalonnage";
    QTest::newRow("report: the table")
        << Cadmium() << "report" << Match::Contains
        << "Gamme d'étalonnage (absorbance A) :\n  C (mg/L) | A mesuré(s) | instrument | "
           "prélevé (mL) | u(C) (mg/L)\n  0,1 | 0,028; 0,029; 0,029\n";
    QTest::newRow("report: the plan") << Planned() << "report" << Match::Contains
                                      << "\nPréparation de la gamme :\nMatériel :\n- ";
    // The data repeat the typed text rather than a converted number: "1,00e-3" keeps its digits,
    // which matter here since they set the stock's uncertainty.
    QTest::newRow("report: data as typed") << Planned() << "reportData" << Match::Equal
                                           << "solution mère = 1,00e-3 mol/L\nmesure(s) de "
                                              "l'échantillon = 0,250";
    // A fitted line without a sample is still worth a report, with the warning in it; an empty
    // table, in the next row, gives none.
    QTest::newRow("report: warnings")
        << noSample << "report" << Match::Contains << "\nAvertissements :\n- Saisissez la mesure";
    QTest::newRow("empty table: no report")
        << CalibrationChoices{} << "report" << Match::Equal << "pas de compte rendu";
}

// Works out the whole content for the row's choices, then reduces it to the one part under test. A
// failed search prints the text that was found, since QVERIFY2 would otherwise show only the
// condition.
void CalibrationContentTest::content()
{
    QFETCH(CalibrationChoices, choices);
    QFETCH(QString, part);
    QFETCH(Match, match);
    QFETCH(QString, expected);
    const QString found = Part(CalibrationOf(choices, Equipment()), part);
    switch (match) {
    case Match::Equal:
        QCOMPARE(found, expected);
        break;
    case Match::Contains:
        QVERIFY2(found.contains(expected), qPrintable(found));
        break;
    case Match::Lacks:
        QVERIFY2(!found.contains(expected), qPrintable(found));
        break;
    }
}

// A simulation's summary and the report's line; none without scatter.
void CalibrationContentTest::simulationWriting()
{
    // The content supplies the unit for the writing. The summary is filled in by hand, so no draw
    // takes place and the expected text does not depend on random numbers.
    const CalibrationContent content = CalibrationOf(Cadmium(), Equipment());
    SimulationSummary summary;
    summary.draws = 100000;
    summary.seed = DefaultSeed;
    // The figures have more digits than are shown, to check the rounding to three significant
    // digits: 0.26004 gives 0,260, 0.017834 gives 0,0178 and 0.2247 gives 0,225.
    summary.mean = 0.26004;
    summary.standardDeviation = 0.017834;
    summary.low95 = 0.2247;
    summary.high95 = 0.2949;
    const CalibrationSimulationWriting writing = WriteSimulation(content, summary);
    // The thousands of the number of draws are set apart by U+202F, a narrow no-break space,
    // written as an escape because it looks like an ordinary blank in the source.
    QCOMPARE(writing.summary, QStringLiteral("moyenne 0,260 mg·L⁻¹ ; écart-type 0,0178 mg·L⁻¹ ; "
                                             "intervalle à 95 % [0,225 ; 0,295] mg·L⁻¹ "
                                             "(100\u202F000 tirages, graine 2019)"));
    QCOMPARE(writing.reportLine, QStringLiteral("Simulation : ") + writing.summary);
    // An absent summary stands for a simulation that had nothing to scatter; a message is then
    // expected.
    QCOMPARE(WriteSimulation(content, std::nullopt).message,
             QStringLiteral("Aucune dispersion à simuler (s = 0)."));
}

// The tests handle only texts and numbers, so an application object without a graphical interface
// is enough and no display is needed.
QTEST_GUILESS_MAIN(CalibrationContentTest)
#include "test_calibrationcontent.moc"
