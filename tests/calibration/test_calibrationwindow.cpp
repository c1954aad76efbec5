/*
 * Drives the calibration window of the running program through its controls: the tests fill the
 * table, type readings, choose list entries and click buttons, then compare the sentences and
 * figures the window writes. One window serves the whole run. initTestCase starts the program, and
 * init puts the main choices back before each test. The table, the sample reading and the plan's
 * fields keep what the last test left, so a test sets up what it reads. FillTable, Type and Choose
 * feed the window; Shown and BudgetLabels read it back, with no recalculation asked for in
 * between.
 */
#include "guitest.h"

#include "app/windowregistry.h"
#include "calculator/reportcommands.h"
#include "controls/budgetchart.h"
#include "runtime/windowscroller.h"
#include "runtime/zoom.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace TestSupport;

// The calibration window as a teacher and a pupil drive it, by the names of its controls.

namespace {

QWidget *Window()
{
    return TopLevel(QStringLiteral("calibrationWindow"));
}

QTableWidget *Table()
{
    return Control<QTableWidget>(Window(), QStringLiteral("calibrationTable"));
}

// Picks the entry by its full visible text, case included, so a reworded entry fails here with the
// text that was looked for. QVERIFY2 returns from this function only: the failure is recorded, but
// the calling test goes on with the old choice.
void Choose(const QString &combo, const QString &text)
{
    auto *box = Control<QComboBox>(Window(), combo);
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

// A memo gives its whole plain text; a control of another kind goes through ShownText, so callers
// need not know which kind a name stands for.
QString Shown(const QString &name)
{
    if (auto *memo = Window()->findChild<QPlainTextEdit *>(name))
        return memo->toPlainText();
    return ShownText(Control(Window(), name));
}

// Rows of (concentration, readings), the rest of the table emptied.
void FillTable(const QList<QPair<QString, QString>> &rows)
{
    QTableWidget *table = Table();
    table->setRowCount(0);
    for (const auto &[concentration, readings] : rows) {
        // The rows come from the window's own button, not from setRowCount, because item() returns
        // null for a cell that was given no item. The new row is taken to be the last one, with
        // items in columns 0 and 1.
        Click(Window(), QStringLiteral("addPoint"));
        const int row = table->rowCount() - 1;
        table->item(row, 0)->setText(concentration);
        table->item(row, 1)->setText(readings);
    }
}

// Five standards of three readings each, 15 points in all, with semicolons between the replicates.
// The two sample readings have a mean of 0.0714. Model, quantity and dilution are not set here:
// the results expected from this table rest on the choices made by init.
void FillCadmium()
{
    Choose(QStringLiteral("concentrationUnit"), QStringLiteral("mg/L"));
    FillTable({{"0,1", "0,028; 0,029; 0,029"},
               {"0,3", "0,084; 0,083; 0,081"},
               {"0,5", "0,135; 0,131; 0,133"},
               {"0,7", "0,180; 0,181; 0,183"},
               {"0,9", "0,215; 0,230; 0,216"}});
    Type(Window(), QStringLiteral("sampleMeasure"), QStringLiteral("0,0712; 0,0716"));
}

// The budget's bars, by their labels.
QStringList BudgetLabels()
{
    // The labels keep the order in which the chart holds its bars, so a comparison with a list
    // checks order as well as content.
    QStringList labels;
    for (const BudgetBar &bar :
         Control<BudgetChart>(Window(), QStringLiteral("calibrationBudget"))->bars())
        labels << bar.label;
    return labels;
}

// Looks for the letters anywhere in the text, whatever their case, as a number that failed would
// be written. A word such as "inférieur" counts too, so the texts checked must not hold one.
bool Readable(const QString &text)
{
    return !text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)
           && !text.contains(QStringLiteral("inf"), Qt::CaseInsensitive);
}

} // namespace

// Qt Test runs the private slots in the order declared here: initTestCase once, then init before
// each test and before each row of a test that has a _data slot. The order matters where a test
// reads values that init does not reset.
class TestCalibrationWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void openedFromTheMainMenu();
    void menuButtonCoversNothing_data();
    void menuButtonCoversNothing();
    void namedControls_data();
    void namedControls();
    void cadmiumRead();
    void dilutedSampleAndReference();
    void proportionalModel();
    void planFillsTheTable();
    void typedConcentrationIsExact();
    void badInput_data();
    void badInput();
    void degenerateTablesDraw_data();
    void degenerateTablesDraw();
    void pasteAndCopy();
    void colourScale();
    void simulation();
    void labReport();
    void calculatorKeys();
};

// The result of get() is not used; what counts is that a top-level widget named calibrationWindow
// can be found afterwards, since the helpers rely on it. When this check fails, Qt Test runs none
// of the tests.
void TestCalibrationWindow::initTestCase()
{
    StartProgram();
    Windows().calibration.get();
    QVERIFY(Window());
}

// Every test starts from the window's defaults.
void TestCalibrationWindow::init()
{
    // Only these six controls are reset. The unit, model and dilution chosen here decide how the
    // same table is read, so a choice left over from the test before would change the expected
    // figures.
    Choose(QStringLiteral("concentrationUnit"), QStringLiteral("mol/L"));
    Choose(QStringLiteral("quantityKind"), QStringLiteral("absorbance A"));
    Choose(QStringLiteral("model"), QStringLiteral("affine : y = a + b·C"));
    Choose(QStringLiteral("sampleDilution"), QStringLiteral("aucune"));
    Choose(QStringLiteral("strategy"), QStringLiteral("pipettes jaugées et fioles"));
    Type(Window(), QStringLiteral("referenceValue"), QString());
}

// Checks the button's text and place on the menu, then opens the window with a real click. The
// second function given to OpenModal runs while the window is open, the only time it can be the
// active modal widget.
void TestCalibrationWindow::openedFromTheMainMenu()
{
    QWidget *menu = TopLevel(QStringLiteral("Form4"));
    auto *button = Control<QPushButton>(menu, QStringLiteral("calibrationButton"));
    QCOMPARE(button->text(), QStringLiteral("gamme d'étalonnage"));
    QCOMPARE(button->geometry(), QRect(24, 14, 290, 44));
    QCOMPARE(button->parentWidget(), menu);
    QWidget *opened =
        OpenModal([menu] { Click(menu, QStringLiteral("calibrationButton")); },
                  [](QWidget *window) { QCOMPARE(QApplication::activeModalWidget(), window); });
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), QStringLiteral("calibrationWindow"));
    QCOMPARE(opened->windowTitle(), QStringLiteral("Gamme d'étalonnage"));
    // The window is hidden on closing but not destroyed, which lets the other tests go on using it
    // while it is closed.
    QVERIFY(!opened->isVisible());
}

void TestCalibrationWindow::menuButtonCoversNothing_data()
{
    QTest::addColumn<int>("percent");
    // One row for each zoom level the program offers, so a level added to ZoomLevels is tested
    // without a change here.
    for (const int percent : ZoomLevels())
        QTest::addRow("%d %%", percent) << percent;
}

void TestCalibrationWindow::menuButtonCoversNothing()
{
    QFETCH(int, percent);
    SetZoomPercent(percent);
    QWidget *menu = TopLevel(QStringLiteral("Form4"));
    auto *button = Control<QPushButton>(menu, QStringLiteral("calibrationButton"));
    // Only direct children share the button's coordinates, so their geometries can be compared as
    // they are. isVisibleTo(menu) tells whether a child would show with the menu, even while the
    // menu itself is hidden; hidden children and the scroller's own parts may overlap the button.
    for (QWidget *other : menu->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (other != button && other->isVisibleTo(menu) && !WindowScroller::IsPart(other))
            QVERIFY2(!button->geometry().intersects(other->geometry()),
                     qPrintable(other->objectName()));
    // The same rectangle as in openedFromTheMainMenu, scaled: the button must follow the zoom
    // exactly, not merely keep clear of its neighbours.
    QCOMPARE(button->geometry(), Zoomed(QRect(24, 14, 290, 44)));
    QWidget *opened = OpenModal([menu] { Click(menu, QStringLiteral("calibrationButton")); });
    QCOMPARE(opened, Window());
    // The zoom outlasts a row, so it is put back for the tests that follow.
    ResetZoom();
}

void TestCalibrationWindow::namedControls_data()
{
    // Each row pairs an object name with the class the control must have. The other tests find
    // controls by these names, so a renamed control shows up here under its own row.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    for (const char *edit : {"stockConcentration", "stockUncertainty", "lowestConcentration",
                             "highestConcentration", "sampleMeasure", "referenceValue"})
        QTest::newRow(edit) << edit << "QLineEdit";
    for (const char *combo :
         {"concentrationUnit", "standardVolume", "strategy", "quantityKind", "sampleDilution",
          "samplePipette", "sampleFlask", "model", "bracketLow", "bracketHigh"})
        QTest::newRow(combo) << combo << "QComboBox";
    for (const char *button : {"planButton", "addPoint", "removePoint", "copyTable", "simulate"})
        QTest::newRow(button) << button << "QPushButton";
    for (const char *memo : {"planProtocol", "calibrationWarnings"})
        QTest::newRow(memo) << memo << "QPlainTextEdit";
    QTest::newRow("standardCount") << "standardCount"
                                   << "QSpinBox";
    QTest::newRow("calibrationTable") << "calibrationTable"
                                      << "QTableWidget";
    for (const char *shown : {"fitResult", "sampleConcentration", "twoDigits",
                              "relativeUncertainty", "zScore", "simulationSummary"})
        QTest::newRow(shown) << shown << "QLabel";
    QTest::newRow("calibrationBudget") << "calibrationBudget"
                                       << "BudgetChart";
    QTest::newRow("calibrationChart") << "calibrationChart"
                                      << "CalibrationChart";
    QTest::newRow("histogram") << "histogram"
                               << "HistogramChart";
}

void TestCalibrationWindow::namedControls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    const QList<QWidget *> found = Window()->findChildren<QWidget *>(name);
    // Exactly one: a missing name and a name used twice both fail, as a lookup by name would
    // otherwise take whichever control came first.
    QCOMPARE(found.size(), 1);
    // inherits() also accepts a subclass, so a control may become a more special kind without a
    // change to the table. It goes by the meta-object, so a chart class needs Q_OBJECT to be known
    // by its own name.
    QVERIFY2(found.first()->inherits(kind.toLatin1()), qPrintable(kind));
}

void TestCalibrationWindow::cadmiumRead()
{
    // Defaults first: mol/L, five standards, 50 mL flasks, pipettes.
    QCOMPARE(Control<QComboBox>(Window(), QStringLiteral("concentrationUnit"))->currentText(),
             QStringLiteral("mol/L"));
    // init does not reset the number of standards or the flask volume, so these checks need the
    // tests declared earlier to leave both alone.
    QCOMPARE(Control<QSpinBox>(Window(), QStringLiteral("standardCount"))->value(), 5);
    QCOMPARE(Control<QComboBox>(Window(), QStringLiteral("standardVolume"))->currentText(),
             QStringLiteral("fiole jaugée de 50 mL"));
    QCOMPARE(Control<QComboBox>(Window(), QStringLiteral("strategy"))->currentText(),
             QStringLiteral("pipettes jaugées et fioles"));
    FillCadmium();
    // By hand: (0.0714 − 0.0087) / 0.2410 = 0.260. The main result keeps one digit of the
    // uncertainty, 0,02, and cuts the value to the same decimal place; twoDigits keeps two, 0,018.
    QCOMPARE(Shown(QStringLiteral("sampleConcentration")),
             QStringLiteral("C = (0,26 ± 0,02) mg·L⁻¹"));
    QVERIFY(
        Shown(QStringLiteral("twoDigits")).endsWith(QStringLiteral("C = (0,260 ± 0,018) mg·L⁻¹")));
    // 0.018 / 0.260 = 0.069, hence 6,9 %.
    QCOMPARE(Shown(QStringLiteral("relativeUncertainty")),
             QStringLiteral("incertitude relative : u(C)/C = 6,9 %"));
    const QString fit = Shown(QStringLiteral("fitResult"));
    QVERIFY2(fit.startsWith(QStringLiteral("A = 0,0087 + 0,2410·C")), qPrintable(fit));
    QVERIFY2(fit.contains(QStringLiteral("n = 15")), qPrintable(fit));
    // Other warnings may stand in the memo; only one about the range, "gamme :", would be wrong,
    // as 0,26 lies between the standards 0,1 and 0,9.
    QVERIFY(Shown(QStringLiteral("calibrationWarnings")).isEmpty()
            || !Shown(QStringLiteral("calibrationWarnings")).contains(QStringLiteral("gamme :")));
}

void TestCalibrationWindow::dilutedSampleAndReference()
{
    FillCadmium();
    // 10 mL made up to 100 mL is a tenfold dilution, so the 0,26 read on the line becomes 2,6 in
    // the sample as it was.
    Choose(QStringLiteral("sampleDilution"), QStringLiteral("pipette jaugée et fiole jaugée"));
    Choose(QStringLiteral("samplePipette"), QStringLiteral("pipette 10 mL"));
    Choose(QStringLiteral("sampleFlask"), QStringLiteral("fiole 100 mL"));
    QCOMPARE(Shown(QStringLiteral("sampleConcentration")),
             QStringLiteral("C = (2,6 ± 0,2) mg·L⁻¹"));
    QVERIFY(Shown(QStringLiteral("twoDigits")).endsWith(QStringLiteral("(2,60 ± 0,18) mg·L⁻¹")));
    Type(Window(), QStringLiteral("referenceValue"), QStringLiteral("2,5"));
    // The gap to the reference divided by the uncertainty: 0.102 / 0.18 = 0.57. The rounded
    // figures on screen would give 0.10 / 0.18 = 0.56, so the expected text also checks that the
    // digits behind them are used.
    QVERIFY2(Shown(QStringLiteral("zScore")).contains(QStringLiteral(" = 0,57 : compatible")),
             qPrintable(Shown(QStringLiteral("zScore"))));
    // Taking the dilution away must bring back the first result, with nothing of the factor left
    // behind.
    Choose(QStringLiteral("sampleDilution"), QStringLiteral("aucune"));
    QCOMPARE(Shown(QStringLiteral("sampleConcentration")),
             QStringLiteral("C = (0,26 ± 0,02) mg·L⁻¹"));
}

void TestCalibrationWindow::proportionalModel()
{
    Choose(QStringLiteral("concentrationUnit"), QStringLiteral("mol/L"));
    FillTable({{"0", "0"},
               {"2e-5", "0,057"},
               {"4e-5", "0,085"},
               {"8e-5", "0,185"},
               {"10e-5", "0,210"},
               {"20e-5", "0,430"}});
    Type(Window(), QStringLiteral("sampleMeasure"), QStringLiteral("0,131"));
    Choose(QStringLiteral("model"), QStringLiteral("proportionnel : y = k·C"));
    // By hand, for a line through the origin: the sum of C·A over the sum of C² gives k = 2163
    // L/mol, and 0.131 / 2163 = 6.06 × 10⁻⁵, shown as 6,1.
    QCOMPARE(Shown(QStringLiteral("sampleConcentration")),
             QStringLiteral("C = (6,1 ± 0,5) × 10⁻⁵ mol·L⁻¹"));
    QVERIFY(Shown(QStringLiteral("fitResult")).contains(QStringLiteral("R²₀")));
    // A density line never goes through the origin.
    Choose(QStringLiteral("quantityKind"), QStringLiteral("masse volumique ρ (g/mL)"));
    // A dash is what the window writes when it has no concentration to give; the reason is then
    // found in the warnings.
    QCOMPARE(Shown(QStringLiteral("sampleConcentration")), QStringLiteral("—"));
    QVERIFY(
        Shown(QStringLiteral("calibrationWarnings")).contains(QStringLiteral("masse volumique")));
}

// Plans five standards from a stock of 1,00e-3 mol/L with a burette, adds readings, then asks for
// a plan that cannot be made. typedConcentrationIsExact calls this test to set up its table, so
// the rows left at the end matter.
void TestCalibrationWindow::planFillsTheTable()
{
    Choose(QStringLiteral("concentrationUnit"), QStringLiteral("mol/L"));
    Type(Window(), QStringLiteral("stockConcentration"), QStringLiteral("1,00e-3"));
    // Left empty on purpose: the stock's uncertainty then comes from the way its concentration is
    // written. Half a unit of the last digit of 1,00 is 0.005, or 0.5 %.
    Type(Window(), QStringLiteral("stockUncertainty"), QString());
    Type(Window(), QStringLiteral("lowestConcentration"), QStringLiteral("1e-4"));
    Type(Window(), QStringLiteral("highestConcentration"), QStringLiteral("5e-4"));
    Choose(QStringLiteral("strategy"), QStringLiteral("burette et fioles"));
    Click(Window(), QStringLiteral("planButton"));
    QTableWidget *table = Table();
    QCOMPARE(table->rowCount(), 5);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("0,0001000"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("burette de 25 mL, graduée au 0,05 mL"));
    // Volume of stock for a 50 mL flask: 50 × 1e-4 / 1e-3 = 5 mL for the first standard and 50 ×
    // 5e-4 / 1e-3 = 25 mL for the last.
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("5"));
    QCOMPARE(table->item(4, 3)->text(), QStringLiteral("25"));
    // The glassware is the plan's own statement and cannot be edited in the table, unlike the
    // concentration and the readings.
    QVERIFY(!(table->item(0, 2)->flags() & Qt::ItemIsEditable));
    const QString protocol = Shown(QStringLiteral("planProtocol"));
    QVERIFY2(protocol.contains(QStringLiteral("Matériel :\n- 5 fioles jaugées de 50 mL")),
             qPrintable(protocol));
    QVERIFY(protocol.contains(
        QStringLiteral("\nMode opératoire :\n1. Verser un peu de solution mère")));

    // Readings of a real lab: the stock's error (half a unit of "1,00e-3") joins the budget.
    const QStringList readings{"0,101", "0,205", "0,298", "0,405", "0,502"};
    for (int row = 0; row < 5; ++row)
        table->item(row, 1)->setText(readings[row]);
    Type(Window(), QStringLiteral("sampleMeasure"), QStringLiteral("0,250"));
    QVERIFY(Shown(QStringLiteral("sampleConcentration")).startsWith(QStringLiteral("C = (")));
    // The second bar is there because the planned standards share one stock: its error shifts them
    // together and is not seen in the scatter about the line.
    QCOMPARE(BudgetLabels(), (QStringList{"droite d'étalonnage", "erreurs communes aux étalons"}));

    // A range beyond the stock says why and changes nothing.
    Type(Window(), QStringLiteral("highestConcentration"), QStringLiteral("2e-3"));
    Click(Window(), QStringLiteral("planButton"));
    QVERIFY(ShownText(Control(Window(), QStringLiteral("planMessage")))
                .contains(QStringLiteral("plus concentrée")));
    QCOMPARE(table->rowCount(), 5);
}

void TestCalibrationWindow::typedConcentrationIsExact()
{
    planFillsTheTable();
    QTableWidget *table = Table();
    // Typing over a planned concentration cuts that row's link with the plan: its glassware and
    // column 4 are emptied, while the row above keeps its burette.
    table->item(2, 0)->setText(QStringLiteral("0,0003"));
    QVERIFY(table->item(2, 2)->text().isEmpty());
    QVERIFY(table->item(2, 4)->text().isEmpty());
    QVERIFY(table->item(1, 2)->text().startsWith(QStringLiteral("burette")));
    // One typed row is enough to drop the bar of common errors, though the other four rows are
    // still planned.
    QCOMPARE(BudgetLabels(), QStringList{"droite d'étalonnage"});
    // Typed back, the plan's text is still a typed concentration; removing a row above keeps
    // each planned row its own figures.
    table->item(2, 0)->setText(QStringLiteral("0,0003000"));
    QCOMPARE(BudgetLabels(), QStringList{"droite d'étalonnage"});
    // removePoint works on the current row, so it is set first.
    table->setCurrentCell(0, 0);
    Click(Window(), QStringLiteral("removePoint"));
    // The planned volumes were 5, 10, none for the typed row, 20 and 25. With the first row gone,
    // 10 must move up to row 0 and the typed row, still without a volume, to row 1.
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("10"));
    QVERIFY(table->item(1, 3)->text().isEmpty());
}

void TestCalibrationWindow::badInput_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    // Column 0 is the concentration and column 1 the readings. The rows cover text that is no
    // number, a number out of bounds and numbers too large for a double, such as 1e999; in "one
    // bad replicate" a good reading shares the cell with a bad one.
    QTest::newRow("concentration not a number") << 0 << "abc";
    QTest::newRow("negative concentration") << 0 << "-0,3";
    QTest::newRow("1e999") << 0 << "1e999";
    QTest::newRow("reading not a number") << 1 << "0,13x";
    QTest::newRow("one bad replicate") << 1 << "0,135; ;; zz";
    QTest::newRow("10000 digits") << 1 << QString(10000, u'9');
}

void TestCalibrationWindow::badInput()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    FillCadmium();
    QTableWidget *table = Table();
    table->item(2, column)->setText(text);
    // The reason for the refusal is given as the cell's tooltip, while the text typed is kept for
    // correction.
    QVERIFY(!table->item(2, column)->toolTip().isEmpty());
    // The row is left out: four standards, twelve points; the text stays as typed.
    const QString fit = Shown(QStringLiteral("fitResult"));
    // One bad replicate takes its whole row with it: 15 − 3 = 12 points.
    QVERIFY2(fit.contains(QStringLiteral("n = 12")), qPrintable(fit));
    QCOMPARE(table->item(2, column)->text(), text);
    for (const QString name : {"fitResult", "sampleConcentration", "twoDigits",
                               "relativeUncertainty", "calibrationWarnings"})
        QVERIFY2(Readable(Shown(name)), qPrintable(Shown(name)));

    // A bad unknown's reading or reference says so beside it and writes no concentration.
    FillCadmium();
    Type(Window(), QStringLiteral("sampleMeasure"), QStringLiteral("1e999"));
    QVERIFY(!ShownText(Control(Window(), QStringLiteral("sampleMeasureMessage"))).isEmpty());
    QCOMPARE(Shown(QStringLiteral("sampleConcentration")), QStringLiteral("—"));
    Type(Window(), QStringLiteral("stockConcentration"), QStringLiteral("0"));
    QVERIFY(!ShownText(Control(Window(), QStringLiteral("stockConcentrationMessage"))).isEmpty());
}

using Rows = QList<QPair<QString, QString>>;

// The alias Rows also serves QFETCH below: it is a macro, and the comma in the full type would
// split it into two arguments.
void TestCalibrationWindow::degenerateTablesDraw_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("warning");
    // Equal readings at five concentrations give a slope of zero, and a reading cannot be turned
    // into a concentration by dividing by it.
    Rows flat;
    for (const char *c : {"0,1", "0,2", "0,3", "0,4", "0,5"})
        flat << qMakePair(QString::fromLatin1(c), QStringLiteral("0,123456789"));
    QTest::newRow("flat line") << flat << "0,123456789"
                               << "—"
                               << "La pente est nulle";
    QTest::newRow("one point") << Rows{{"0,1", "0,2"}} << "0,15"
                               << "—"
                               << "deux concentrations différentes";
    QTest::newRow("equal concentrations")
        << Rows{{"0,2", "0,1"}, {"0,2", "0,2"}, {"0,2", "0,3"}} << "0,2"
        << "—"
        << "deux concentrations différentes";
    // These readings are finite, but their squares, about 1e600, are past the largest double,
    // about 1.8e308. Such a table must end in a warning, not in a result made of infinities.
    QTest::newRow("readings of 1e300")
        << Rows{{"1", "1e300"}, {"2", "2e300"}, {"3", "3,1e300"}} << "2e300"
        << "—"
        << "trop grands";
    // Here a mere difference overflows: 1e308 − (−1e308) = 2e308.
    QTest::newRow("readings of ±1e308")
        << Rows{{"1", "-1e308"}, {"2", "1e308"}, {"3", "1,7e308"}} << "1e308"
        << "—"
        << "trop grands";
    // The one row with a result: a reading of 300 lies far above the standards' 0,230, yet the
    // line still gives a concentration, written together with a warning.
    QTest::newRow("sample far outside the range")
        << Rows{{"0,1", "0,028; 0,029"}, {"0,5", "0,135; 0,131"}, {"0,9", "0,215; 0,230"}} << "300"
        << "C = ("
        << "hors de la gamme";
}

// Whatever the table, the window writes a sentence and its charts draw, finish and warn of
// nothing (no place that is not a number).
void TestCalibrationWindow::degenerateTablesDraw()
{
    QFETCH(Rows, rows);
    QFETCH(QString, sample);
    QFETCH(QString, result);
    QFETCH(QString, warning);
    // Turns any Qt warning into a failure, except those that begin with "This plugin does not
    // support", which come from the platform plugin and not from the charts.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
    FillTable(rows);
    Type(Window(), QStringLiteral("sampleMeasure"), sample);
    QVERIFY2(Shown(QStringLiteral("sampleConcentration")).startsWith(result),
             qPrintable(Shown(QStringLiteral("sampleConcentration"))));
    QVERIFY2(Shown(QStringLiteral("calibrationWarnings")).contains(warning),
             qPrintable(Shown(QStringLiteral("calibrationWarnings"))));
    // Clicked even when there is no concentration to simulate: the histogram must then cope with
    // having nothing to show.
    Click(Window(), QStringLiteral("simulate"));
    for (const char *name : {"calibrationChart", "histogram", "calibrationBudget"}) {
        QWidget *chart = Control(Window(), QString::fromLatin1(name));
        chart->resize(600, 400);
        QImage image(chart->size(), QImage::Format_RGB32);
        // render() paints at once, whether or not the chart is on screen. The image is not looked
        // at: the check is that painting ends and gives no warning.
        chart->render(&image);
    }
}

void TestCalibrationWindow::pasteAndCopy()
{
    FillTable({});
    QTableWidget *table = Table();
    Click(Window(), QStringLiteral("addPoint"));
    table->setCurrentCell(0, 0);
    // Mixes both line endings and both decimal separators, and ends with a blank line, as text
    // from other programs may. The first line goes into the current row, two rows are added for
    // the others and the blank line adds none.
    QApplication::clipboard()->setText(QStringLiteral("0,1\t0,028\r\n0.3\t0.084\n0,5\t0,135\n\n"));
    QTest::keySequence(table, QKeySequence::Paste);
    QCOMPARE(table->rowCount(), 3);
    // The text is kept as pasted, point included, and is not rewritten with the program's comma.
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("0.3"));
    QCOMPARE(table->item(2, 1)->text(), QStringLiteral("0,135"));
    table->item(0, 1)->setText(QStringLiteral("0,028; 0,029"));
    Click(Window(), QStringLiteral("copyTable"));
    // One line for each reading: the first row's two replicates become two lines that repeat its
    // concentration. The heading takes its unit and quantity from the choices made by init.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("C (mol/L)\tA\n0,1\t0,028\n0,1\t0,029\n0.3\t0.084\n0,5\t0,135\n"));
    table->setCurrentCell(1, 0);
    Click(Window(), QStringLiteral("removePoint"));
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("0,5"));
}

void TestCalibrationWindow::colourScale()
{
    // A scale of hues has no readings, so the second column stays empty. The concentrations go in
    // before the brackets are chosen, because the bracket lists name the tubes by them and Choose
    // needs the entry to be there.
    Choose(QStringLiteral("concentrationUnit"), QStringLiteral("g/L"));
    FillTable({{"1,0", ""}, {"2,0", ""}, {"3,0", ""}, {"4,0", ""}, {"5,0", ""}});
    Choose(QStringLiteral("quantityKind"), QStringLiteral("teinte (échelle de teintes)"));
    Choose(QStringLiteral("bracketLow"), QStringLiteral("tube à 2,00 g/L"));
    Choose(QStringLiteral("bracketHigh"), QStringLiteral("tube à 3,00 g/L"));
    // The middle of the two tubes, 2,5, with half their gap divided by √3 as the uncertainty: 0.5
    // / 1.732 = 0.29, shown as 0,3 with one digit.
    QCOMPARE(Shown(QStringLiteral("sampleConcentration")), QStringLiteral("C = (2,5 ± 0,3) g·L⁻¹"));
    QVERIFY(Shown(QStringLiteral("twoDigits")).endsWith(QStringLiteral("(2,50 ± 0,29) g·L⁻¹")));
    // Darker than the last tube leaves no upper bound, so there is no middle to give; the window
    // advises dilution instead.
    Choose(QStringLiteral("bracketHigh"), QStringLiteral("plus foncé que le dernier tube"));
    QCOMPARE(Shown(QStringLiteral("sampleConcentration")), QStringLiteral("—"));
    QVERIFY(Shown(QStringLiteral("calibrationWarnings")).contains(QStringLiteral("diluer")));
}

// The simulation draws from a fixed seed, which it names, so its figures can be compared as text.
// The spread it finds, 0,017, is close to the 0,018 computed in cadmiumRead.
void TestCalibrationWindow::simulation()
{
    FillCadmium();
    Click(Window(), QStringLiteral("simulate"));
    const QString first = Shown(QStringLiteral("simulationSummary"));
    QVERIFY2(first.contains(QStringLiteral("graine 2019")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("écart-type 0,017")), qPrintable(first));
    // A second run must start again from the seed, not carry on with the numbers that follow.
    Click(Window(), QStringLiteral("simulate"));
    QCOMPARE(Shown(QStringLiteral("simulationSummary")), first);
    // A change of the data makes the last simulation stale.
    Type(Window(), QStringLiteral("sampleMeasure"), QStringLiteral("0,0712"));
    QVERIFY(Shown(QStringLiteral("simulationSummary")).isEmpty());
}

void TestCalibrationWindow::labReport()
{
    FillCadmium();
    auto *commands = Window()->findChild<ReportCommands *>();
    QVERIFY(commands);
    // Emptied first, so that text left by pasteAndCopy cannot be taken for the report.
    QApplication::clipboard()->clear();
    commands->copyReport();
    const QString report = QApplication::clipboard()->text();
    QVERIFY2(report.startsWith(QStringLiteral("Gamme d'étalonnage\n")), qPrintable(report));
    for (const QString part : {"0,1 | 0,028; 0,029; 0,029", "A = 0,0087 + 0,2410·C",
                               "Résultat : C = (0,26 ± 0,02) mg·L⁻¹", "0,0712; 0,0716"})
        QVERIFY2(report.contains(part), qPrintable(part));

    // Printed on one A4 page with the chart: the PDF is written whole.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("gamme.pdf"));
    // Gives the path in place of a file dialog, which would wait for a user and hang the test.
    commands->setPdfPathChooser([&path](QWidget *, const QString &) { return path; });
    commands->saveReportAsPdf();
    QProcess pdfinfo;
    // pdfinfo, one of the Poppler tools, must be installed and on the path. If it cannot be
    // started, waitForFinished returns false and the test fails there.
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    QVERIFY(pdfinfo.waitForFinished());
    QVERIFY(QString::fromUtf8(pdfinfo.readAllStandardOutput())
                .contains(QStringLiteral("Pages:           1")));
}

// Ctrl+Shift+C copies the report and F1 shows the help, wherever the cursor is in the window.
void TestCalibrationWindow::calculatorKeys()
{
    // The log is created before the window opens, so the message brought up by F1 is recorded in
    // it. The keys are sent to the sample's entry, a line edit that handles copying itself, to
    // show that the window's shortcuts still work from inside it.
    FillCadmium();
    MessageLog log;
    OpenModal([] { Click(TopLevel(QStringLiteral("Form4")), QStringLiteral("calibrationButton")); },
              [](QWidget *window) {
                  QWidget *entry = Control(window, QStringLiteral("sampleMeasure"));
                  entry->setFocus();
                  QApplication::clipboard()->clear();
                  QTest::keyClick(entry, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
                  QVERIFY(QApplication::clipboard()->text().startsWith(
                      QStringLiteral("Gamme d'étalonnage\n")));
                  QTest::keyClick(entry, Qt::Key_F1);
              });
    // Just one message: the help. Copying the report is silent.
    QCOMPARE(log.messages.size(), 1);
    QVERIFY(log.messages.first().text.startsWith(QStringLiteral("Gamme d'étalonnage\n")));
    QCOMPARE(log.messages.first().icon, QMessageBox::Information);
}

QTEST_MAIN(TestCalibrationWindow)
#include "test_calibrationwindow.moc"
