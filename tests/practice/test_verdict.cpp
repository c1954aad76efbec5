/*
 * Checks how Judge marks a pupil's typed answer and unit against an exercise of a fixed series. A
 * readable answer gets three separate judgements, on value, unit and significant digits, and a
 * text with one line for each; a wrong value also gets a diagnosis naming the likely mistake. An
 * unreadable answer gets only a message, with read left false. The expected numbers in the tables
 * depend on the exercises Golden generates, so a change in generation breaks them even if the
 * judging is untouched.
 */
#include "practice/exercises.h"
#include "practice/verdict.h"

#include "metrology/resultwriting.h"

#include <QTest>

#include <variant>

namespace {

// Terminale, every kind: 0 a dilution (10,0 mL), 1 a commercial solution (5,1 mL), 2 a quantity
// (0,1217 mol), 3 an uncertainty (3,4 × 10⁻⁵ mol/L), 4 a dissolution (39,9 g), 5 a mass
// concentration (47,9 g/L).
const QString Golden = QStringLiteral("30ZZ-0C1S-K");

// The code must be readable and the exercise must exist, since neither result is checked before
// use. Pupil 0 is the version shared by the class; the tables below use it throughout.
SeriesExercise GoldenExercise(int pupil, int index)
{
    return *SeriesExerciseOf(std::get<SeriesCode>(ReadSeriesCode(Golden)), pupil, index);
}

} // namespace

class TestVerdict : public QObject
{
    Q_OBJECT

private slots:
    void judgesValueUnitAndDigits_data();
    void judgesValueUnitAndDigits();
    void namesTheMistake_data();
    void namesTheMistake();
    void everyUsualMistakeIsNamed();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
};

void TestVerdict::judgesValueUnitAndDigits_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("unitRight");
    QTest::addColumn<bool>("digits");
    // A fragment that the verdict must contain. Any text contains the empty one, so rows with ""
    // check only the three flags and the number of lines.
    QTest::addColumn<QString>("says");
    QTest::newRow("right") << 0 << "10,0"
                           << "mL" << true << true << true
                           << "Valeur : juste.\nUnité : juste.\nChiffres significatifs : 3, juste.";
    QTest::newRow("point") << 0 << "10.0"
                           << "ml" << true << true << true << "";
    // Leading zeros are not significant: 0,0100 has 3 digits, like 10,0, and 0,0100 L is 10,0 mL.
    QTest::newRow("in litres") << 0 << "0,0100"
                               << "L" << true << true << true << "";
    QTest::newRow("power of ten") << 0 << "1,00×10^1"
                                  << "mL" << true << true << true << "";
    QTest::newRow("point as times") << 0 << "1,00.10^1"
                                    << "mL" << true << true << true << "";
    // One digit beyond the data is accepted with a remark, two are not, and one too few is refused
    // at once. The value stays right in all three rows, as digits are judged apart from it.
    QTest::newRow("one more digit")
        << 0 << "10,00"
        << "mL" << true << true << true
        << "Chiffres significatifs : 4, accepté, mais les données n'en justifient que 3.";
    QTest::newRow("two more digits")
        << 0 << "10,000"
        << "mL" << true << true << false
        << "Chiffres significatifs : valeur juste, 5 chiffres significatifs au lieu de 3.";
    QTest::newRow("too few digits") << 0 << "10"
                                    << "mL" << true << true << false
                                    << "Chiffres significatifs : valeur juste, 2 chiffres "
                                       "significatifs au lieu de 3.";
    QTest::newRow("unit missing") << 0 << "10,0"
                                  << "" << true << false << true
                                  << "Unité : manquante (la réponse est un volume, en mL).";
    QTest::newRow("unit of another quantity")
        << 0 << "10,0"
        << "g" << true << false << true
        << "Unité : fausse, « g » mesure une masse et la réponse est un volume (en mL).";
    // The number is the expected one in mL, so the value counts as right and the blame falls on
    // the unit alone.
    QTest::newRow("the number of mL called L")
        << 0 << "10,0"
        << "L" << true << false << true << "Unité : fausse, 10,0 est la valeur en mL, pas en L.";
    // The unit may be typed after the number if its own box is left empty; filling both is refused
    // further down.
    QTest::newRow("unit in the answer") << 5 << "47,9 g.L-1"
                                        << "" << true << true << true << "";
    // 4,79×10^4 mg/L is 47900 mg/L, or 47,9 g/L: the value is compared after conversion to the
    // exercise's unit.
    QTest::newRow("mg/L") << 5 << "4,79×10^4"
                          << "mg/L" << true << true << true << "";
    QTest::newRow("mmol") << 2 << "121,7"
                          << "mmol" << true << true << true << "";
    // The answer 0,1217 has its last digit worth 0,0001. 0,1218 is one such unit away and passes,
    // 0,1219 is two away and fails.
    QTest::newRow("within one unit of the last digit") << 2 << "0,1218"
                                                       << "mol" << true << true << true << "";
    QTest::newRow("two units off") << 2 << "0,1219"
                                   << "mol" << false << true << true << "";
    QTest::newRow("an uncertainty") << 3 << "3,4E-5"
                                    << "mol·L⁻¹" << true << true << true << "";
    QTest::newRow("blank before the power") << 3 << "3,4 10-5"
                                            << "mol/L" << true << true << true << "";
    // 40 is within 0,1 of 39,9, so the value is right, but its final zero may or may not be
    // significant.
    QTest::newRow("whole number ending in zero")
        << 4 << "40"
        << "g" << true << true << false << "Un nombre entier terminé par des zéros est ambigu";
}

void TestVerdict::judgesValueUnitAndDigits()
{
    QFETCH(int, index);
    QFETCH(QString, answer);
    QFETCH(QString, unit);
    QFETCH(bool, value);
    QFETCH(bool, unitRight);
    QFETCH(bool, digits);
    QFETCH(QString, says);
    const Verdict verdict = Judge(GoldenExercise(0, index), answer, unit);
    QVERIFY(verdict.read);
    QCOMPARE(verdict.valueRight, value);
    QCOMPARE(verdict.unitRight, unitRight);
    QCOMPARE(verdict.digitsAccepted, digits);
    // An answer is right as a whole only if all three parts are.
    QCOMPARE(verdict.right(), value && unitRight && digits);
    QVERIFY2(verdict.text.contains(says), qPrintable(verdict.text));
    // Two line breaks mean exactly three lines, whatever the outcome of each part.
    QCOMPARE(verdict.text.count(u'\n'), 2);
}

void TestVerdict::namesTheMistake_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("diagnosis");
    // This row and the next fit 10 mL made up to 250 mL: the inverted ratio gives 250 × 25 = 6250,
    // and the water alone is 250 - 10 = 240.
    QTest::newRow("dilution inverted") << 0 << "6,25×10^3"
                                       << "mL"
                                       << "Erreur probable : Relation inversée";
    QTest::newRow("water for solution") << 0 << "240"
                                        << "mL"
                                        << "Volume d'eau";
    // The same number is accepted with L in the table above; with mL it is a thousand times too
    // small.
    QTest::newRow("litres typed as mL") << 0 << "0,0100"
                                        << "mL"
                                        << "Volume calculé en L";
    QTest::newRow("density forgotten") << 1 << "5,7"
                                       << "mL"
                                       << "Densité oubliée";
    // 0,051 is the right 5,1 divided by 100.
    QTest::newRow("percent not divided") << 1 << "0,051"
                                         << "mL"
                                         << "Pourcentage non divisé";
    QTest::newRow("titre forgotten") << 1 << "1,5"
                                     << "mL"
                                     << "Pourcentage massique oublié";
    QTest::newRow("M multiplied") << 2 << "3038"
                                  << "mol"
                                  << "M multipliée";
    // 5,9 divided by √3 is 3,4, the right value for this exercise.
    QTest::newRow("a for a/√3") << 3 << "5,9×10⁻⁵"
                                << "mol/L"
                                << "Tolérance prise";
    QTest::newRow("n for m") << 4 << "0,250"
                             << "g"
                             << "Quantité de matière n";
    QTest::newRow("mL kept") << 4 << "3,99×10^4"
                             << "g"
                             << "V gardé en mL";
    // 1,217 is ten times 0,1217. No specific mistake of the exercise explains it, so the diagnosis
    // falls back on the power of ten between the two.
    QTest::newRow("bare power of ten")
        << 2 << "1,217"
        << "mol"
        << "Erreur probable : Erreur d'un facteur " + PowerOfTen(1) + " : revoir les conversions";
    // A slip of units goes either way: mL kept where L is wanted gives 1 000 times too little.
    QTest::newRow("power of ten, a thousand times too small")
        << 2 << "1,217×10^-4"
        << "mol"
        << "Erreur probable : Erreur d'un facteur " + PowerOfTen(-3) + " : revoir les conversions";
    // Typed with mmol, this number is right in the first table; only the unit makes it a factor of
    // 1000 here.
    QTest::newRow("power of ten, a thousand times too large")
        << 2 << "121,7"
        << "mol"
        << "Erreur probable : Erreur d'un facteur " + PowerOfTen(3) + " : revoir les conversions";
    // 0,5 is about 4,1 times the answer, neither a listed mistake nor a power of ten, and the text
    // has to say so instead of guessing.
    QTest::newRow("nothing usual") << 2 << "0,5"
                                   << "mol"
                                   << "Aucune erreur habituelle";
}

void TestVerdict::namesTheMistake()
{
    QFETCH(int, index);
    QFETCH(QString, answer);
    QFETCH(QString, unit);
    QFETCH(QString, diagnosis);
    const Verdict verdict = Judge(GoldenExercise(0, index), answer, unit);
    QVERIFY(verdict.read);
    // The value must be judged wrong first, as the diagnosis explains a wrong value.
    QVERIFY(!verdict.valueRight);
    QVERIFY2(verdict.text.contains(diagnosis), qPrintable(verdict.text));
}

void TestVerdict::everyUsualMistakeIsNamed()
{
    // Each mistake's value, as a pupil would write it with the digits asked for, is told apart
    // from the right answer and named.
    for (int pupil = 0; pupil <= 3; ++pupil) {
        // Covers the 16 exercises of the series for the class version and three pupils, 64 in all,
        // so the mistakes are tried with varied data.
        for (int index = 0; index < 16; ++index) {
            const SeriesExercise e = GoldenExercise(pupil, index);
            for (const UsualMistake &mistake : e.mistakes) {
                // Rounding to the digits asked for could bring a mistake close enough to the right
                // answer to be accepted, or too far from its own value to be recognised. Typing
                // the rounded form checks both.
                const QString typed = FrenchNumber(mistake.value, e.exercise.digits);
                // The exercise's own unit is given, so nothing but the value can be at fault.
                const Verdict verdict = Judge(e, typed, e.exercise.unit);
                const QString where = typed + u' ' + e.exercise.unit + u'\n' + verdict.text;
                QVERIFY2(verdict.read && !verdict.valueRight, qPrintable(where));
                QVERIFY2(verdict.text.contains(mistake.what), qPrintable(where));
            }
        }
    }
}

void TestVerdict::refusesWhatItCannotRead_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "mL"
                           << "Tapez une valeur avant de vérifier, par exemple 2,50 ou 2,5×10^-3.";
    // Short input is quoted back so the pupil sees what was read; the rows with ten thousand
    // characters expect a message that does not repeat them.
    QTest::newRow("not a number") << "dix"
                                  << "mL"
                                  << "« dix » n'est pas un nombre : écrivez-le par exemple 2,50 "
                                     "ou 2,5×10^-3.";
    QTest::newRow("ten thousand characters")
        << QString(10000, u'1') << "mL"
        << "La réponse est trop longue : tapez un nombre, par exemple 2,50 ou 2,5×10^-3.";
    QTest::newRow("not a unit") << "10,0"
                                << "mLL"
                                << "« mLL » n'est pas une unité que le programme connaît (g, mg, "
                                   "L, mL, mol, mmol, mol/L, g/L…).";
    QTest::newRow("unit too long") << "10,0" << QString(10000, u'g')
                                   << "L'unité est trop longue : tapez par exemple g, mL ou "
                                      "mol/L.";
    // Refused even though both units agree, so the program never has to choose between two.
    QTest::newRow("unit twice") << "10,0 mL"
                                << "mL"
                                << "L'unité est tapée deux fois : laissez-la dans une seule case.";
}

void TestVerdict::refusesWhatItCannotRead()
{
    QFETCH(QString, answer);
    QFETCH(QString, unit);
    QFETCH(QString, message);
    const Verdict verdict = Judge(GoldenExercise(0, 0), answer, unit);
    QVERIFY(!verdict.read);
    // An unread answer must not count as right either, so a caller that looks only at right() is
    // not misled.
    QVERIFY(!verdict.right());
    // The whole message is compared, not a fragment as in the tables above, so any change of
    // wording has to be made here too.
    QCOMPARE(verdict.text, message);
}

QTEST_GUILESS_MAIN(TestVerdict)
#include "test_verdict.moc"
