/*
 * Checks the exercises that a series code yields: that the same code, pupil and index give the
 * same text again, that answers agree with their data, and that bad arguments give nothing.
 * ExerciseOf supplies the exercises; Summary flattens one into a line to compare with pinned rows,
 * and Recomputed works its answer out a second time from the data alone. The uncertainty of a
 * dilution is also compared with the figure from the preparation sheet's model, and molar masses
 * with their expected texts. The tests share only the constant code and change nothing in common,
 * so none depends on another having run.
 */
#include "practice/dilutionuncertainty.h"
#include "practice/exercises.h"
#include "practice/series.h"
#include "practice/substances.h"

#include "metrology/resultwriting.h"
#include "metrology/typednumber.h"
#include "numbers/significantdigits.h"
#include "preparation/sheetmodel.h"
#include "workedexamples.h"

#include <QHash>
#include <QTest>

#include <cmath>

namespace {

// Every kind, at terminale, sixteen exercises: the code the golden rows are pinned to.
const QString Golden = QStringLiteral("30ZZ-0C1S-K");

// "dilution|V=0,2500 L;C=0,0800 mol/L;C0=2,00 mol/L|10|mL|3".
QString Summary(const Exercise &e)
{
    // Texts go in as typed, with their decimal comma and trailing zeros, so a change from 2,00 to
    // 2,0 shows up as a difference. The answer is printed to 12 significant digits with a decimal
    // point, and the 'g' format drops trailing zeros: 10 mL reads "10".
    QStringList data;
    // A datum without a unit, such as the density d=1,11, must not leave a trailing space, or its
    // pinned row would no longer match.
    for (const ExerciseDatum &datum : e.data)
        data << datum.name + u'=' + datum.typed
                    + (datum.unit.isEmpty() ? QString() : u' ' + datum.unit);
    return QStringList{e.kind, data.join(u';'), QString::number(e.answer, 'g', 12), e.unit,
                       QString::number(e.digits)}
        .join(u'|');
}

// The answer worked out again from the data, by name, with the textbook formulas.
double Recomputed(const Exercise &e)
{
    // Looking up a missing name with operator[] inserts 0, so a datum that is renamed leads to a
    // wrong, infinite or NaN result and the comparison in the caller fails.
    QHash<QString, double> v;
    for (const ExerciseDatum &datum : e.data)
        v.insert(datum.name, datum.value);
    if (e.kind == u"dissolution")
        return v["C"] * v["V"] * v["M"];
    // V is in litres and the answer in millilitres, hence the 1000: 0,0800 × 0,2500 / 2,00 =
    // 0,0100 L, which is 10 mL.
    if (e.kind == u"dilution")
        return v["C"] * v["V"] / v["C0"] * 1000;
    // The bracket is the concentration of the commercial bottle, from its mass percentage and
    // density. With titre 30 %, d 1,11 and M 34,0 it is 0,30 × 1110 / 34,0 = 9,79 mol/L, so 0,5000
    // L at 0,100 mol/L takes 5,105 mL.
    if (e.kind == u"commercial")
        return v["C"] * v["V"] / (v["titre"] / 100 * v["d"] * 1000 / v["M"]) * 1000;
    if (e.kind == u"quantity")
        return v["m"] / v["M"];
    // The exercise runs in either direction: given a mass concentration Cm it asks for the molar
    // one, otherwise it goes from C to grams per litre.
    if (e.kind == u"concentration")
        return v.contains("Cm") ? v["Cm"] / v["M"] : v["C"] * v["M"];
    // Each tolerance is a half-width divided by √3, as for a rectangular distribution, then made
    // relative and added in quadrature. For C0=1,00, V0=5,00 ±0,015 and V=500,0 ±0,25 the relative
    // terms are 0,00289, 0,00173 and 0,00029, together 0,00338; times 0,0100 mol/L this gives
    // 3,38e-05.
    if (e.kind == u"uncertainty") {
        // C0 has to be the first datum: its typed text, not its value, tells the last digit
        // written. "1,00" gives a half unit of 0,005, where "1,0" gives 0,05.
        const QString typed = e.data.first().typed;
        const double stock = HalfUnitOfLastDigit(typed).value() / std::sqrt(3.0) / v["C0"];
        const double pipette = v["a(V0)"] / std::sqrt(3.0) / v["V0"];
        const double flask = v["a(V)"] / std::sqrt(3.0) / v["V"];
        return v["C0"] * v["V0"] / v["V"]
               * std::sqrt(stock * stock + pipette * pipette + flask * flask);
    }
    // An unknown kind gives NaN, and a comparison with NaN is false, so a new kind without a
    // formula here fails the test instead of passing unnoticed.
    return qQNaN();
}

const Glassware &TableGlassOf(GlassKind kind, double millilitres)
{
    return *std::find_if(
        GlasswareTable().cbegin(), GlasswareTable().cend(), [&](const Glassware &glass) {
            // The kind is tested as well as the volume, so a flask cannot stand in for a pipette
            // of the same size. Volumes are doubles and go through SameVolume, not through ==.
            return glass.kind == kind && SameVolume(glass.millilitres, millilitres);
        });
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds each test the rows of the slot
// that has its name plus _data.
class TestExercises : public QObject
{
    Q_OBJECT

private slots:
    void goldenSeries_data();
    void goldenSeries();
    void everyAnswerFollowsFromItsData_data();
    void everyAnswerFollowsFromItsData();
    void pupilsShareTheKindsNotTheNumbers();
    void secondeHasDilutionsOnly();
    void nothingForABadCodeIndexOrPupil_data();
    void nothingForABadCodeIndexOrPupil();
    void uncertaintyIsTheSheetsFigure_data();
    void uncertaintyIsTheSheetsFigure();
    void molarMassesComeFromTheElementTable_data();
    void molarMassesComeFromTheElementTable();
};

// Pins eight places of the series for pupils 0, 7 and 40, where 0 and 40 are the ends of the
// accepted range. At a given index the kind is the same for the three pupils and only the data
// move. A change in how numbers are drawn or written breaks these rows, and a code already given
// to a class would then yield other exercises.
void TestExercises::goldenSeries_data()
{
    QTest::addColumn<int>("pupil");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("summary");
    QTest::newRow("pupil 0, exercise 0")
        << 0 << 0 << QStringLiteral("dilution|V=0,2500 L;C=0,0800 mol/L;C0=2,00 mol/L|10|mL|3");
    QTest::newRow("pupil 0, exercise 1")
        << 0 << 1
        << QStringLiteral("commercial|V=0,5000 L;C=0,100 mol/L;titre=30 %;d=1,11;M=34,0 "
                          "g/mol|5.10510510511|mL|2");
    QTest::newRow("pupil 0, exercise 2")
        << 0 << 2 << QStringLiteral("quantity|m=19,23 g;M=158,0 g/mol|0.121708860759|mol|4");
    QTest::newRow("pupil 0, exercise 3")
        << 0 << 3
        << QStringLiteral("uncertainty|C0=1,00 mol/L;V0=5,00 mL;V=500,0 mL;a(V0)=0,015 "
                          "mL;a(V)=0,25 mL|3.37885582212e-05|mol/L|2");
    QTest::newRow("pupil 0, exercise 4")
        << 0 << 4 << QStringLiteral("dissolution|V=1,000 L;C=0,250 mol/L;M=159,6 g/mol|39.9|g|3");
    QTest::newRow("pupil 0, exercise 5")
        << 0 << 5 << QStringLiteral("concentration|C=0,300 mol/L;M=159,6 g/mol|47.88|g/L|3");
    QTest::newRow("pupil 0, exercise 10")
        << 0 << 10 << QStringLiteral("quantity|m=13,41 g;M=180,0 g/mol|0.0745|mol|4");
    QTest::newRow("pupil 0, exercise 13")
        << 0 << 13
        << QStringLiteral("uncertainty|C0=1,00 mol/L;V0=5,00 mL;V=250,0 mL;a(V0)=0,015 "
                          "mL;a(V)=0,15 mL|6.7685547448e-05|mol/L|2");
    QTest::newRow("pupil 7, exercise 0")
        << 7 << 0 << QStringLiteral("dilution|V=0,2500 L;C=0,00200 mol/L;C0=0,100 mol/L|5|mL|3");
    QTest::newRow("pupil 7, exercise 1")
        << 7 << 1
        << QStringLiteral("commercial|V=0,1000 L;C=0,500 mol/L;titre=28 %;d=0,90;M=17,0 "
                          "g/mol|3.37301587302|mL|2");
    QTest::newRow("pupil 7, exercise 2")
        << 7 << 2 << QStringLiteral("quantity|m=9,36 g;M=158,0 g/mol|0.0592405063291|mol|3");
    QTest::newRow("pupil 7, exercise 3")
        << 7 << 3
        << QStringLiteral("uncertainty|C0=1,00 mol/L;V0=5,00 mL;V=250,0 mL;a(V0)=0,015 "
                          "mL;a(V)=0,15 mL|6.7685547448e-05|mol/L|2");
    QTest::newRow("pupil 7, exercise 4")
        << 7 << 4 << QStringLiteral("dissolution|V=0,5000 L;C=0,300 mol/L;M=249,6 g/mol|37.44|g|3");
    QTest::newRow("pupil 7, exercise 5")
        << 7 << 5 << QStringLiteral("concentration|C=0,200 mol/L;M=58,5 g/mol|11.7|g/L|3");
    QTest::newRow("pupil 7, exercise 10")
        << 7 << 10 << QStringLiteral("quantity|m=1,68 g;M=58,5 g/mol|0.0287179487179|mol|3");
    QTest::newRow("pupil 7, exercise 13")
        << 7 << 13
        << QStringLiteral("uncertainty|C0=0,50 mol/L;V0=5,00 mL;V=250,0 mL;a(V0)=0,015 "
                          "mL;a(V)=0,15 mL|6.03765959071e-05|mol/L|2");
    QTest::newRow("pupil 40, exercise 0")
        << 40 << 0 << QStringLiteral("dilution|V=0,2500 L;C=0,00800 mol/L;C0=0,100 mol/L|20|mL|3");
    QTest::newRow("pupil 40, exercise 1")
        << 40 << 1
        << QStringLiteral("commercial|V=0,5000 L;C=0,300 mol/L;titre=99,5 %;d=1,05;M=60,0 "
                          "g/mol|8.61450107681|mL|3");
    QTest::newRow("pupil 40, exercise 2")
        << 40 << 2 << QStringLiteral("quantity|m=7,49 g;M=249,6 g/mol|0.0300080128205|mol|3");
    QTest::newRow("pupil 40, exercise 3")
        << 40 << 3
        << QStringLiteral("uncertainty|C0=0,50 mol/L;V0=5,00 mL;V=500,0 mL;a(V0)=0,015 "
                          "mL;a(V)=0,25 mL|3.01731116504e-05|mol/L|2");
    QTest::newRow("pupil 40, exercise 4")
        << 40 << 4 << QStringLiteral("dissolution|V=1,000 L;C=0,200 mol/L;M=58,5 g/mol|11.7|g|3");
    QTest::newRow("pupil 40, exercise 5")
        << 40 << 5 << QStringLiteral("concentration|C=0,0250 mol/L;M=158,0 g/mol|3.95|g/L|3");
    QTest::newRow("pupil 40, exercise 10")
        << 40 << 10 << QStringLiteral("quantity|m=6,92 g;M=158,0 g/mol|0.0437974683544|mol|3");
    // C0 is written 1,0 here, so its half unit of 0,05 dominates: the relative terms are 0,0289,
    // 0,0087 and 0,0014, together 0,0302, times 0,0200 mol/L.
    QTest::newRow("pupil 40, exercise 13")
        << 40 << 13
        << QStringLiteral("uncertainty|C0=1,0 mol/L;V0=1,00 mL;V=50,0 mL;a(V0)=0,015 mL;a(V)=0,12 "
                          "mL|0.000603408098498|mol/L|2");
}

void TestExercises::goldenSeries()
{
    QFETCH(int, pupil);
    QFETCH(int, index);
    QFETCH(QString, summary);
    const std::optional<Exercise> exercise = ExerciseOf(Golden, pupil, index);
    // QVERIFY leaves the test on failure, so the optional is dereferenced only when it holds an
    // exercise.
    QVERIFY(exercise);
    QCOMPARE(Summary(*exercise), summary);
}

void TestExercises::everyAnswerFollowsFromItsData_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("terminale, every kind") << Golden;
    // One more code for each level, with the kinds taught there and a fixed seed so that a failure
    // can be repeated. The count must stay at 16, because the test walks sixteen indexes and
    // expects nothing at the next.
    for (Level level : AllLevels()) {
        QList<ExerciseKind> kinds;
        for (ExerciseKind kind : AllKinds())
            if (KindTaught(level, kind))
                kinds << kind;
        QTest::newRow(qPrintable(LevelTitle(level)))
            << CodeText(SeriesCode{CurrentCodeVersion, level, kinds, 16, 777777});
    }
}

void TestExercises::everyAnswerFollowsFromItsData()
{
    QFETCH(QString, code);
    // Covers 41 pupils by 16 exercises, 656 for each code, as a rare draw could break a rule that
    // the pinned rows satisfy.
    for (int pupil = 0; pupil <= 40; ++pupil) {
        for (int index = 0; index < 16; ++index) {
            const Exercise e = ExerciseOf(code, pupil, index).value();
            const QString where =
                QStringLiteral("pupil %1, exercise %2: %3").arg(pupil).arg(index).arg(Summary(e));
            // The tolerance is relative, so it suits answers from 1e-05 mol/L to tens of grams:
            // for 10 mL it is 1e-8. It also demands an answer that is not negative.
            QVERIFY2(std::fabs(Recomputed(e) - e.answer) <= 1e-9 * e.answer, qPrintable(where));
            // Starts above any digit count the data can have, so the first datum replaces it.
            int fewest = 99;
            for (const ExerciseDatum &datum : e.data) {
                // The pupil must be able to read each datum in the statement with the very digits
                // that decide the precision of the answer, and that text must read back as the
                // value used in the calculation.
                QVERIFY2(e.statement.contains(datum.typed), qPrintable(where));
                QCOMPARE(ReadDecimal(datum.typed).value(), datum.value);
                // The count is made on a copy with a decimal point, because replace changes the
                // string it is called on. For 0,2500, 0,0800 and 2,00 the counts are 4, 3 and 3,
                // so the answer is due with 3 digits.
                fewest =
                    std::min(fewest, SignificantDigitsOf(QString(datum.typed).replace(u',', u'.')));
            }
            QCOMPARE(e.digits, fewest);
            // What a lab does: masses a balance weighs, volumes a pipette or a burette draws.
            if (e.kind == u"dissolution")
                QVERIFY2(e.answer >= 0.5 && e.answer <= 60, qPrintable(where));
            if (e.kind == u"commercial")
                QVERIFY2(e.answer >= 1 && e.answer <= 50, qPrintable(where));
        }
        QVERIFY(!ExerciseOf(code, pupil, 16));
    }
}

void TestExercises::pupilsShareTheKindsNotTheNumbers()
{
    int differing = 0;
    for (int index = 0; index < 16; ++index) {
        const Exercise classs = ExerciseOf(Golden, 0, index).value();
        // Asks for the same exercise twice: the draw may depend on nothing but the code, the pupil
        // and the index.
        QCOMPARE(Summary(ExerciseOf(Golden, 0, index).value()), Summary(classs));
        for (int pupil = 1; pupil <= 3; ++pupil) {
            const Exercise own = ExerciseOf(Golden, pupil, index).value();
            QCOMPARE(own.kind, classs.kind);
            differing += Summary(own) != Summary(classs);
        }
    }
    // Three pupils by sixteen exercises make 48 comparisons. Up to 8 may coincide, since the data
    // come from short lists of values and two pupils can draw the same ones.
    QVERIFY(differing >= 40);
}

void TestExercises::secondeHasDilutionsOnly()
{
    // With a single kind in the code, that kind has to fill the sixteen places.
    const QString code =
        CodeText(SeriesCode{CurrentCodeVersion, Level::Seconde, {ExerciseKind::Dilution}, 16, 5});
    for (int index = 0; index < 16; ++index)
        QCOMPARE(ExerciseOf(code, 0, index)->kind, QStringLiteral("dilution"));
}

// Each row spoils one argument and leaves the other two valid. The first code differs from the
// golden one only in its last character; the numeric rows sit just outside 0 to 15 for the index
// and 0 to 40 for the pupil.
void TestExercises::nothingForABadCodeIndexOrPupil_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("pupil");
    QTest::addColumn<int>("index");
    QTest::newRow("check character wrong") << "30ZZ-0C1S-M" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("index below") << Golden << 0 << -1;
    QTest::newRow("index past the count") << Golden << 0 << 16;
    QTest::newRow("pupil below") << Golden << -1 << 0;
    QTest::newRow("pupil past 40") << Golden << 41 << 0;
}

void TestExercises::nothingForABadCodeIndexOrPupil()
{
    QFETCH(QString, code);
    QFETCH(int, pupil);
    QFETCH(int, index);
    QVERIFY(!ExerciseOf(code, pupil, index));
}

void TestExercises::uncertaintyIsTheSheetsFigure_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<double>("pipette");
    QTest::addColumn<double>("flask");
    QTest::addColumn<bool>("classA");
    // The test looks for this row by its name to make an extra comparison, so the two texts must
    // change together.
    QTest::newRow("worked example") << "1,0" << 25.0 << 250.0 << true;
    QTest::newRow("three digits, class B") << "0,100" << 10.0 << 100.0 << false;
    QTest::newRow("large factor") << "2,00" << 1.0 << 1000.0 << true;
}

void TestExercises::uncertaintyIsTheSheetsFigure()
{
    QFETCH(QString, stock);
    QFETCH(double, pipette);
    QFETCH(double, flask);
    QFETCH(bool, classA);
    const GlassClass glassClass = classA ? GlassClass::A : GlassClass::B;
    const Glassware pipetteGlass = TableGlassOf(GlassKind::Pipette, pipette);
    const Glassware flaskGlass = TableGlassOf(GlassKind::Flask, flask);
    const std::optional<Propagation> found =
        DilutionPropagation(stock, pipetteGlass, flaskGlass, glassClass);
    QVERIFY(found);
    const Propagation &ours = *found;

    // The preparation sheet's own model of the same dilution.
    LabEquipment equipment = UsualEquipment();
    // DilutionPropagation receives the class as an argument, while the sheet takes it from the
    // equipment; both must get the same one or the tolerances differ.
    equipment.use.glassClass = glassClass;
    const double stockValue = ReadDecimal(stock).value();
    const double daughter = stockValue * pipette / flask;
    // Volumes go in as litres, 250 mL as 0,25, and the worked example asks for 1,0 × 25 / 250 =
    // 0,1 mol/L. The stock keeps the text as typed, because its last digit carries the
    // uncertainty.
    const SolutionCase solution = DilutionCase{{QString::number(flask / 1000), flask / 1000},
                                               {QString::number(daughter), daughter},
                                               {stock, stockValue}};
    SheetChoices choices = DefaultChoices(solution, equipment);
    // Replaces the default plan with one step using the pipette and flask of the row; otherwise
    // the sheet could work with other glassware and the two figures would not be comparable.
    choices.plan = DilutionPlan{{DilutionStep{pipetteGlass, flaskGlass, pipette}}};
    const SheetOutcome sheet = Outcome(solution, choices, equipment);
    QVERIFY(sheet.model);
    const Propagation sheets = Propagate(*sheet.model);
    QVERIFY(std::fabs(ours.uncertainty - sheets.uncertainty) <= 1e-12 * sheets.uncertainty);

    // The tag is a plain char pointer; wrapping the other side in a QByteArray compares the
    // characters and not the addresses.
    if (QTest::currentDataTag() == QByteArray("worked example")) {
        const Propagation example = Propagate(DilutionExample());
        QVERIFY(std::fabs(ours.uncertainty - example.uncertainty) <= 1e-12 * example.uncertainty);
        // The half unit of "1,0" is 0,05, which over √3 is already 2,887 %; the glassware adds so
        // little that three digits read 2,89 %.
        QCOMPARE(PercentText(ours.relative, 3), QStringLiteral("2,89 %"));
    }
}

// Masses are written with one decimal and a comma, and 158,0 keeps its zero because it counts as a
// significant digit in an exercise. In the hydrate's formula the comma separates the salt from its
// water: 249,6 is 159,6 plus five times 18,0.
void TestExercises::molarMassesComeFromTheElementTable_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("written");
    QTest::newRow("NaCl") << "NaCl"
                          << "58,5";
    QTest::newRow("hydrate") << "CuSO4,5H2O"
                             << "249,6";
    QTest::newRow("anhydrous") << "CuSO4"
                               << "159,6";
    QTest::newRow("KMnO4") << "KMnO4"
                           << "158,0";
    QTest::newRow("HCl") << "HCl"
                         << "36,5";
    QTest::newRow("H2SO4") << "H2SO4"
                           << "98,1";
    QTest::newRow("H2O2") << "H2O2"
                          << "34,0";
}

void TestExercises::molarMassesComeFromTheElementTable()
{
    QFETCH(QString, formula);
    QFETCH(QString, written);
    QCOMPARE(MolarMassText(formula), written);
}

// No widget is used, so a core application without a display is enough. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestExercises)
#include "test_exercises.moc"
