/*
 * Draws practice exercises at random and works out for each the statement, the unrounded answer,
 * the worked account and the values usual mistakes lead to. A builder for the wanted kind picks
 * from the tables, may refuse its figures by giving nothing, fills in data and answer, then calls
 * Finish for digits, expected writing and tolerance. DrawExercise repeats this until a draw also
 * passes ApartEnough, so that a typed value can point to one mistake. Builders calculate from the
 * figures as the statement shows them, which keeps the answer in line with what the pupil reads.
 */
#include "practice/dilutionuncertainty.h"
#include "practice/exercises.h"
#include "practice/substances.h"

#include "metrology/resultwriting.h"
#include "metrology/typednumber.h"
#include "numbers/significantdigits.h"

#include <QLocale>

#include <cmath>

namespace {

// Serves also as the 1000 g/L of water in Commercial.
constexpr double MillilitresPerLitre = 1000;
constexpr int MostDraws = 200;

// The one-mark glassware of a lycée lab: flasks (with their volume in L as a statement writes
// it, to the flask's digits) and pipettes.
struct Flask
{
    int millilitres;
    QString litres;
};
// Each text counts four significant digits (0,05000 drops its leading zeros), one more than the
// concentrations below, so the flask does not limit the digits of a result. Each volume needs a
// flask of that size in GlasswareTable, where Glass looks it up.
const QList<Flask> Flasks = {
    {50, QStringLiteral("0,05000")}, {100, QStringLiteral("0,1000")},
    {250, QStringLiteral("0,2500")}, {500, QStringLiteral("0,5000")},
    {1000, QStringLiteral("1,000")},
};
// Each volume needs a pipette of that size in GlasswareTable, for the same reason.
const QList<int> Pipettes = {1, 2, 5, 10, 20, 25};

// Concentrations as teachers write them, in mol/L.
const QStringList Concentrations = {
    QStringLiteral("0,0100"), QStringLiteral("0,0200"), QStringLiteral("0,0250"),
    QStringLiteral("0,0500"), QStringLiteral("0,100"),  QStringLiteral("0,150"),
    QStringLiteral("0,200"),  QStringLiteral("0,250"),  QStringLiteral("0,300"),
    QStringLiteral("0,500"),  QStringLiteral("1,00"),
};
const QStringList StockConcentrations = {
    QStringLiteral("2,00"),  QStringLiteral("1,00"),  QStringLiteral("0,500"),
    QStringLiteral("0,200"), QStringLiteral("0,100"),
};
const QStringList MassConcentrations = {
    QStringLiteral("1,00"), QStringLiteral("2,00"), QStringLiteral("5,00"), QStringLiteral("9,00"),
    QStringLiteral("10,0"), QStringLiteral("20,0"), QStringLiteral("25,0"), QStringLiteral("50,0"),
};
// Stock concentrations of the uncertainty exercises: some to two digits, whose half digit then
// weighs most.
const QStringList LabelledStocks = {
    QStringLiteral("1,0"),   QStringLiteral("1,00"),  QStringLiteral("0,50"),
    QStringLiteral("0,500"), QStringLiteral("0,100"), QStringLiteral("2,00"),
};

// The value is read back from the typed text, so calculations use the rounded figure on show and
// not the one it came from. A text that does not read gives 0.
ExerciseDatum Datum(const QString &name, const QString &typed, const QString &unit)
{
    return {name, typed, ReadDecimal(typed).value_or(0), unit};
}

// "C = 0,100 mol/L".
QString Said(const ExerciseDatum &datum)
{
    return datum.name + QStringLiteral(" = ") + datum.typed
           + (datum.unit.isEmpty() ? QString() : u' ' + datum.unit);
}

// An intermediate figure, one digit more than the result.
QString Step(double value, int digits)
{
    return FrenchNumber(value, digits + 1);
}

// The data rule: the fewest significant digits among the data as written.
int DataDigits(const QList<ExerciseDatum> &data)
{
    int digits = 0;
    for (const ExerciseDatum &datum : data) {
        // The comma becomes a point because SignificantDigitsOf reads no other separator. A digits
        // of 0 means that nothing has been counted yet, so the first datum is taken as it is.
        const int count = SignificantDigitsOf(QString(datum.typed).replace(u',', u'.'));
        if (digits == 0 || count < digits)
            digits = count;
    }
    return digits;
}

// Fills in what follows from the data and the answer: digits, expected writing, tolerance, and
// the closing line of the account.
void Finish(SeriesExercise &e, const QString &symbol)
{
    // Needs the kind, data, answer and unit already set. The digits come first because the
    // expected writing and the tolerance are both worked out from them.
    Exercise &x = e.exercise;
    x.kind = KindKey(e.kind);
    x.digits = DataDigits(x.data);
    e.expected = FrenchNumber(x.answer, x.digits);
    // One unit of the last digit kept: an answer of 2.9222 with 3 digits is expected as 2,92, with
    // a tolerance of 0.01.
    e.tolerance = LastDigitUnit(x.answer, x.digits);
    e.account << QStringLiteral("Résultat avec %1 chiffre%2 significatif%2, comme la donnée la "
                                "moins précise : %3 = %4 %5.")
                     .arg(x.digits)
                     .arg(x.digits > 1 ? QStringLiteral("s") : QString())
                     .arg(symbol, e.expected, x.unit);
}

// Values closer than twice the tolerance could not be told apart: the right one from a
// mistake's, or two mistakes' from each other.
bool ApartEnough(const SeriesExercise &e)
{
    // Twice, because each of two values has its own tolerance around it. An answer of 5 with
    // tolerance 0.01 gives a width of 0.004, so a mistake worth 5.015 is too close: 0.015 is below
    // 0.004 × 5.015, about 0.02.
    const double width = 2 * RelativeTolerance(e);
    QList<double> values{e.exercise.answer};
    for (const UsualMistake &mistake : e.mistakes)
        values << mistake.value;
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Zero, negative, infinite and NaN values are refused, so a mistake whose formula breaks
        // down costs the whole draw.
        if (!(std::isfinite(values[i]) && values[i] > 0))
            return false;
        for (qsizetype j = 0; j < i; ++j)
            if (std::fabs(values[i] - values[j]) <= width * std::max(values[i], values[j]))
                return false;
    }
    return true;
}

// Whether a typed figure holds the value exactly (a concentration divided by a factor).
bool Exact(const QString &typed, double value)
{
    // The margin is relative, so it works alike for 0.002 and 2, and it expects a value above
    // zero.
    return std::fabs(ReadDecimal(typed).value_or(0) - value) <= 1e-9 * value;
}

// Mass of solid to weigh, m = C × V × M.
std::optional<SeriesExercise> Dissolution(Generator &g)
{
    const Solid &solid = g.pick(Solids());
    const Flask &flask = g.pick(Flasks);
    SeriesExercise e;
    e.kind = ExerciseKind::Dissolution;
    const ExerciseDatum v = Datum(QStringLiteral("V"), flask.litres, QStringLiteral("L"));
    const ExerciseDatum c =
        Datum(QStringLiteral("C"), g.pick(Concentrations), QStringLiteral("mol/L"));
    const ExerciseDatum m =
        Datum(QStringLiteral("M"), MolarMassText(solid.formula), QStringLiteral("g/mol"));
    const double mass = c.value * v.value * m.value;
    // Keeps masses from 0.5 g to 60 g and solutions at no more than half the solubility, compared
    // in g/L. With M = 200 g/mol, 0,0100 mol/L in 0,05000 L needs 0.1 g and is redrawn; 0,100
    // mol/L in 0,2500 L needs 5 g and stays if the solubility is at least 40.
    if (mass < 0.5 || mass > 60 || c.value * m.value > solid.solubility / 2)
        return std::nullopt;
    Exercise &x = e.exercise;
    x.data = {v, c, m};
    x.answer = mass;
    x.unit = QStringLiteral("g");
    x.statement = QStringLiteral("On veut préparer un volume %1 de solution aqueuse de %2 (%3) de "
                                 "concentration molaire %4. Donnée : %5. Quelle masse m de "
                                 "solide faut-il peser ?")
                      .arg(Said(v), solid.name, solid.written, Said(c), Said(m));
    const int d = DataDigits(x.data);
    e.account << QStringLiteral("Quantité de matière de soluté : n = C × V = %1 mol/L × %2 L = "
                                "%3 mol.")
                     .arg(c.typed, v.typed, Step(c.value * v.value, d))
              << QStringLiteral("Masse à peser : m = n × M = C × V × M = %1 × %2 × %3 = %4 g.")
                     .arg(c.typed, v.typed, m.typed, Step(mass, d));
    // Each value is what the pupil would find by making that mistake, written as a number to
    // compare with the answer. For the 5 g above they are 5000, 0.000125 and 0.025.
    e.mistakes << UsualMistake{QStringLiteral("V gardé en mL : convertir le volume en L avant "
                                              "de calculer."),
                               mass * MillilitresPerLitre}
               << UsualMistake{QStringLiteral("M divisée au lieu de multipliée : m = C × V × M."),
                               c.value * v.value / m.value}
               << UsualMistake{QStringLiteral("Quantité de matière n donnée au lieu de la "
                                              "masse : il reste à multiplier par M."),
                               c.value * v.value};
    // Added just for a solid that has an anhydrous form to be confused with.
    if (!solid.anhydrous.isEmpty())
        e.mistakes << UsualMistake{QStringLiteral("Masse molaire du sel anhydre : on pèse "
                                                  "l'hydrate, M est celle de l'hydrate."),
                                   c.value * v.value * MolarMassOf(solid.anhydrous)};
    // Comes last: it reads the data and the answer, and its closing line must follow the steps of
    // the account.
    Finish(e, QStringLiteral("m"));
    return e;
}

// Volume of stock to draw, V0 = C × V / C0. Flask, pipette and stock are drawn first and the
// daughter concentration follows from them, so the answer is a volume that a real pipette
// delivers.
std::optional<SeriesExercise> Dilution(Generator &g)
{
    const Flask &flask = g.pick(Flasks);
    const int pipette = g.pick(Pipettes);
    const QString stock = g.pick(StockConcentrations);
    // The conversion avoids a whole division: 50 mL over 20 mL is 2.5, not 2.
    const double factor = double(flask.millilitres) / pipette;
    const double daughter = ReadDecimal(stock).value_or(0) / factor;
    const QString daughterText = FrenchNumber(daughter, 3);
    // The statement shows the daughter to three digits. If that text did not hold the value
    // exactly, V0 worked out from it would no longer be the pipette's volume. The lower bound
    // refuses 1 mL of 0,100 mol/L in 250 mL, which gives 0.0004.
    if (daughter < 0.001 || !Exact(daughterText, daughter))
        return std::nullopt;
    SeriesExercise e;
    e.kind = ExerciseKind::Dilution;
    const ExerciseDatum v = Datum(QStringLiteral("V"), flask.litres, QStringLiteral("L"));
    const ExerciseDatum c = Datum(QStringLiteral("C"), daughterText, QStringLiteral("mol/L"));
    const ExerciseDatum c0 = Datum(QStringLiteral("C0"), stock, QStringLiteral("mol/L"));
    Exercise &x = e.exercise;
    x.data = {v, c, c0};
    // Stock 0,500 with 20 mL in 250 mL has a factor of 12.5 and a daughter of 0,0400, so V0 = 0.04
    // × 0.25 / 0.5 × 1000 = 20 mL.
    x.answer = c.value * v.value / c0.value * MillilitresPerLitre;
    x.unit = QStringLiteral("mL");
    x.statement = QStringLiteral("On dispose d'une solution mère de concentration %1. On veut "
                                 "préparer un volume %2 de solution fille de concentration %3. "
                                 "Quel volume V0 de solution mère faut-il prélever, en mL ?")
                      .arg(Said(c0), Said(v), Said(c));
    const int d = DataDigits(x.data);
    e.account << QStringLiteral("La quantité de soluté prélevée se retrouve dans la solution "
                                "fille : C0 × V0 = C × V.")
              << QStringLiteral("V0 = C × V / C0 = %1 × %2 / %3 = %4 L, soit %5 mL.")
                     .arg(c.typed, v.typed, c0.typed, Step(x.answer / MillilitresPerLitre, d),
                          Step(x.answer, d))
              << QStringLiteral("Facteur de dilution F = C0 / C = %1 : pipette jaugée de %2 mL, "
                                "fiole jaugée de %3 mL.")
                     .arg(ShortestFrench(factor))
                     .arg(pipette)
                     .arg(flask.millilitres);
    // For the 20 mL above, the mistakes give 3125, 0.02 and 230. With 25 mL in 50 mL the water to
    // add equals V0, and ApartEnough refuses the draw.
    e.mistakes << UsualMistake{QStringLiteral("Relation inversée : de C0 × V0 = C × V on tire "
                                              "V0 = C × V / C0."),
                               c0.value * v.value / c.value * MillilitresPerLitre}
               << UsualMistake{QStringLiteral("Volume calculé en L : le convertir en mL "
                                              "(× 1000)."),
                               x.answer / MillilitresPerLitre}
               << UsualMistake{QStringLiteral("Volume d'eau à ajouter donné au lieu du volume "
                                              "de solution mère à prélever."),
                               v.value * MillilitresPerLitre - x.answer};
    Finish(e, QStringLiteral("V0"));
    return e;
}

// Volume of a commercial solution to draw. Its molar concentration is worked out first from the
// label, then the dilution relation gives V0.
std::optional<SeriesExercise> Commercial(Generator &g)
{
    const CommercialSolution &solution = g.pick(CommercialSolutions());
    const Flask &flask = g.pick(Flasks);
    SeriesExercise e;
    e.kind = ExerciseKind::Commercial;
    const ExerciseDatum v = Datum(QStringLiteral("V"), flask.litres, QStringLiteral("L"));
    const ExerciseDatum c =
        Datum(QStringLiteral("C"), g.pick(Concentrations), QStringLiteral("mol/L"));
    const ExerciseDatum titre = Datum(QStringLiteral("titre"), solution.titre, QStringLiteral("%"));
    // A density has no unit, and Said then leaves out the blank as well.
    const ExerciseDatum density = Datum(QStringLiteral("d"), solution.density, QString());
    const ExerciseDatum m =
        Datum(QStringLiteral("M"), MolarMassText(solution.formula), QStringLiteral("g/mol"));
    // C₀ = (t/100)·d·ρ_eau/M, with ρ_eau = 1000 g/L.
    const double stock = titre.value / 100 * density.value * MillilitresPerLitre / m.value;
    // With a titre of 30 %, a density of 1.2 and M = 36 g/mol, the stock is 0.3 × 1.2 × 1000 / 36
    // = 10 mol/L; 0,100 mol/L in 0,2500 L then takes 2.5 mL.
    const double drawn = c.value * v.value / stock * MillilitresPerLitre;
    // Keeps volumes from 1 mL to 50 mL and dilutions of at least two.
    if (drawn < 1 || drawn > 50 || c.value > stock / 2)
        return std::nullopt;
    Exercise &x = e.exercise;
    x.data = {v, c, titre, density, m};
    x.answer = drawn;
    x.unit = QStringLiteral("mL");
    // The lone % after %3 is printed as it stands, since arg replaces a % only when a number
    // follows it.
    x.statement =
        QStringLiteral("L'étiquette d'une solution commerciale (%1, %2) indique : pourcentage "
                       "massique %3 %, densité %4. Donnée : %5. On veut préparer un volume %6 de "
                       "solution de concentration %7. Quel volume V0 de solution commerciale "
                       "faut-il prélever, en mL ?")
            .arg(solution.name, solution.written, titre.typed, Said(density), Said(m), Said(v),
                 Said(c));
    const int d = DataDigits(x.data);
    e.account << QStringLiteral("Un litre de solution commerciale pèse d × 1000 g, dont %1 % de "
                                "soluté : C0 = (titre/100) × d × 1000 / M = %2 × %3 × 1000 / %4 "
                                "= %5 mol/L.")
                     .arg(titre.typed, FrenchNumber(titre.value / 100, 3), density.typed, m.typed,
                          Step(stock, d))
              << QStringLiteral("V0 = C × V / C0 = %1 × %2 / %3 = %4 L, soit %5 mL.")
                     .arg(c.typed, v.typed, Step(stock, d), Step(drawn / MillilitresPerLitre, d),
                          Step(drawn, d));
    // V0 varies as the inverse of the stock concentration, so each error on C0 is applied to the
    // drawn volume the other way round: a forgotten density makes C0 smaller by d and V0 larger by
    // d. The 2.5 mL above become 3, 3.6, 0.025, 0.75 and 0.0025. With a density close to 1 the
    // first two fall near the answer, and ApartEnough refuses the draw.
    e.mistakes << UsualMistake{QStringLiteral("Densité oubliée : un litre de solution "
                                              "commerciale pèse d × 1000 g, pas 1000 g."),
                               drawn * density.value}
               << UsualMistake{QStringLiteral("Densité divisée au lieu de multipliée : "
                                              "C0 = (titre/100) × d × 1000 / M."),
                               drawn * density.value * density.value}
               << UsualMistake{QStringLiteral("Pourcentage non divisé par 100."), drawn / 100}
               << UsualMistake{QStringLiteral("Pourcentage massique oublié : seule une part "
                                              "titre/100 de la masse est du soluté."),
                               drawn * titre.value / 100}
               << UsualMistake{QStringLiteral("Volume calculé en L : le convertir en mL "
                                              "(× 1000)."),
                               drawn / MillilitresPerLitre};
    Finish(e, QStringLiteral("V0"));
    return e;
}

// Amount in a weighed mass, n = m / M. It refuses no figures itself; ApartEnough alone can have it
// redrawn.
std::optional<SeriesExercise> Quantity(Generator &g)
{
    const Solid &solid = g.pick(Solids());
    // A mass the usual balance weighs, from 0,50 g to 20,00 g.
    const int cents = 50 + g.below(1951);
    SeriesExercise e;
    e.kind = ExerciseKind::Quantity;
    // Two decimals are kept whatever the mass, so its digit count varies: 0,50 counts 2, 2,50
    // counts 3 and 12,34 counts 4. The result may follow it.
    const ExerciseDatum mass =
        Datum(QStringLiteral("m"), FrenchDecimals(cents / 100.0, 2), QStringLiteral("g"));
    const ExerciseDatum m =
        Datum(QStringLiteral("M"), MolarMassText(solid.formula), QStringLiteral("g/mol"));
    Exercise &x = e.exercise;
    x.data = {mass, m};
    x.answer = mass.value / m.value;
    x.unit = QStringLiteral("mol");
    x.statement = QStringLiteral("On pèse une masse %1 de %2 (%3). Donnée : %4. Quelle quantité "
                                 "de matière n a-t-on pesée ?")
                      .arg(Said(mass), solid.name, solid.written, Said(m));
    e.account << QStringLiteral("n = m / M = %1 g / %2 g/mol = %3 mol.")
                     .arg(mass.typed, m.typed, Step(x.answer, DataDigits(x.data)));
    // For 5 g at 200 g/mol the answer is 0.025 mol, and these mistakes give 1000 and 40.
    e.mistakes << UsualMistake{QStringLiteral("M multipliée au lieu de divisée : n = m / M."),
                               mass.value * m.value}
               << UsualMistake{QStringLiteral("Division inversée : n = m / M, pas M / m."),
                               m.value / mass.value};
    // The anhydrous salt has the smaller molar mass, so this value lies above the answer.
    if (!solid.anhydrous.isEmpty())
        e.mistakes << UsualMistake{QStringLiteral("Masse molaire du sel anhydre : le solide "
                                                  "pesé est l'hydrate."),
                                   mass.value / MolarMassOf(solid.anhydrous)};
    Finish(e, QStringLiteral("n"));
    return e;
}

// Converts between mass and molar concentration, in a direction drawn at random. The two branches
// mirror each other: data, answer, account and mistakes are swapped, and each ends with its own
// Finish because the symbol differs.
std::optional<SeriesExercise> Concentration(Generator &g)
{
    const Solid &solid = g.pick(Solids());
    const bool fromMass = g.below(2) == 0;
    SeriesExercise e;
    e.kind = ExerciseKind::Concentration;
    const ExerciseDatum m =
        Datum(QStringLiteral("M"), MolarMassText(solid.formula), QStringLiteral("g/mol"));
    // Holds the formula of the anhydrous salt, and is empty for a solid without one; both branches
    // test it before adding the mistake about the anhydrous molar mass.
    const QString hydrate = solid.anhydrous;
    Exercise &x = e.exercise;
    if (fromMass) {
        const ExerciseDatum cm =
            Datum(QStringLiteral("Cm"), g.pick(MassConcentrations), QStringLiteral("g/L"));
        // There is no lower bound here because the smallest value in the table is 1,00 g/L.
        if (cm.value > solid.solubility / 2)
            return std::nullopt;
        x.data = {cm, m};
        x.answer = cm.value / m.value;
        x.unit = QStringLiteral("mol/L");
        x.statement = QStringLiteral("Une solution aqueuse de %1 (%2) a une concentration "
                                     "massique %3. Donnée : %4. Quelle est sa concentration "
                                     "molaire C ?")
                          .arg(solid.name, solid.written, Said(cm), Said(m));
        e.account << QStringLiteral("C = Cm / M = %1 g/L / %2 g/mol = %3 mol/L.")
                         .arg(cm.typed, m.typed, Step(x.answer, DataDigits(x.data)));
        // With Cm = 5 g/L and M = 200 g/mol the answer is 0.025 mol/L, against 1000 and 5 for
        // these mistakes.
        e.mistakes << UsualMistake{QStringLiteral("M multipliée au lieu de divisée : "
                                                  "C = Cm / M."),
                                   cm.value * m.value}
                   << UsualMistake{QStringLiteral("Concentration massique recopiée : la "
                                                  "convertir avec M (C = Cm / M)."),
                                   cm.value};
        if (!hydrate.isEmpty())
            e.mistakes << UsualMistake{QStringLiteral("Masse molaire du sel anhydre : le "
                                                      "soluté dissous est l'hydrate."),
                                       cm.value / MolarMassOf(hydrate)};
        Finish(e, QStringLiteral("C"));
    } else {
        const ExerciseDatum c =
            Datum(QStringLiteral("C"), g.pick(Concentrations), QStringLiteral("mol/L"));
        // Here the mass concentration is a product, so it needs both limits: 0,0100 mol/L at 40
        // g/mol gives 0.4 g/L and is redrawn.
        if (c.value * m.value > solid.solubility / 2 || c.value * m.value < 0.5)
            return std::nullopt;
        x.data = {c, m};
        x.answer = c.value * m.value;
        x.unit = QStringLiteral("g/L");
        x.statement = QStringLiteral("Une solution aqueuse de %1 (%2) a une concentration "
                                     "molaire %3. Donnée : %4. Quelle est sa concentration "
                                     "massique Cm ?")
                          .arg(solid.name, solid.written, Said(c), Said(m));
        e.account << QStringLiteral("Cm = C × M = %1 mol/L × %2 g/mol = %3 g/L.")
                         .arg(c.typed, m.typed, Step(x.answer, DataDigits(x.data)));
        // With C = 0,100 mol/L and M = 200 g/mol the answer is 20 g/L, against 0.0005 and 0.1 for
        // these mistakes.
        e.mistakes << UsualMistake{QStringLiteral("M divisée au lieu de multipliée : "
                                                  "Cm = C × M."),
                                   c.value / m.value}
                   << UsualMistake{QStringLiteral("Concentration molaire recopiée : la "
                                                  "convertir avec M (Cm = C × M)."),
                                   c.value};
        if (!hydrate.isEmpty())
            e.mistakes << UsualMistake{QStringLiteral("Masse molaire du sel anhydre : le "
                                                      "soluté dissous est l'hydrate."),
                                       c.value * MolarMassOf(hydrate)};
        Finish(e, QStringLiteral("Cm"));
    }
    return e;
}

// Finds the table's row for a kind and a volume, and gives a reference to it, not a copy.
const Glassware &Glass(GlassKind kind, int millilitres)
{
    for (const Glassware &glass : GlasswareTable())
        if (glass.kind == kind && SameVolume(glass.millilitres, millilitres))
            return glass;
    // Reaching this is undefined behaviour, so a volume added to Pipettes or Flasks must have its
    // row in GlasswareTable.
    Q_UNREACHABLE();
}

// Standard uncertainty of a diluted concentration. The right answer comes from
// DilutionPropagation; this function words the exercise around it and derives the mistakes from
// the lines of its budget.
std::optional<SeriesExercise> Uncertainty(Generator &g)
{
    const Glassware &pipette = Glass(GlassKind::Pipette, g.pick(Pipettes));
    const Glassware &flask = Glass(GlassKind::Flask, g.pick(Flasks).millilitres);
    // One draw in three is of class B. The same class goes to the pipette and the flask, which is
    // why the statement uses %3 twice.
    const GlassClass glassClass = g.below(3) == 0 ? GlassClass::B : GlassClass::A;
    const QString className =
        glassClass == GlassClass::A ? QStringLiteral("A") : QStringLiteral("B");
    const QString stock = g.pick(LabelledStocks);
    SeriesExercise e;
    e.kind = ExerciseKind::Uncertainty;
    const ExerciseDatum c0 = Datum(QStringLiteral("C0"), stock, QStringLiteral("mol/L"));
    const ExerciseDatum v0 =
        Datum(QStringLiteral("V0"), FrenchDecimals(pipette.millilitres, 2), QStringLiteral("mL"));
    const ExerciseDatum v =
        Datum(QStringLiteral("V"), FrenchDecimals(flask.millilitres, 1), QStringLiteral("mL"));
    // The tolerances are data too, so they enter the digit count: one written 0,02 counts a single
    // digit and brings the whole result down to one digit.
    const ExerciseDatum a0 =
        Datum(QStringLiteral("a(V0)"), ShortestFrench(pipette.tolerance(glassClass)),
              QStringLiteral("mL"));
    const ExerciseDatum a = Datum(
        QStringLiteral("a(V)"), ShortestFrench(flask.tolerance(glassClass)), QStringLiteral("mL"));
    const std::optional<Propagation> sheets =
        DilutionPropagation(stock, pipette, flask, glassClass);
    if (!sheets)
        return std::nullopt;
    const Propagation &p = *sheets;
    Exercise &x = e.exercise;
    x.data = {c0, v0, v, a0, a};
    x.answer = p.uncertainty;
    x.unit = QStringLiteral("mol/L");
    x.statement =
        QStringLiteral("On dilue une solution mère de concentration %1, valeur connue à une "
                       "demi-unité de son dernier chiffre : on prélève %2 à la pipette jaugée "
                       "de classe %3 (tolérance ±%4 mL) et on complète à %5 en fiole jaugée de "
                       "classe %3 (tolérance ±%6 mL). Chaque erreur suit une loi rectangulaire "
                       "(u = a/√3). Quelle est l'incertitude-type u(C) de la concentration "
                       "C = C0 × V0 / V obtenue ?")
            .arg(Said(c0), Said(v0), className, a0.typed, Said(v), a.typed);
    // Two wrong ways of combining the relative terms: a plain sum, and a sum of squares without
    // the stock, whose line is known by its unit, mol/L. Terms of 0.003 for the stock and 0.001
    // and 0.0005 for the glassware give 0.0045 and √(1.25e-6) ≈ 0.0011, where the right
    // combination gives about 0.0032.
    double linear = 0;
    double withoutStock = 0;
    for (const BudgetLine &line : p.budget) {
        const double term = std::fabs(line.exponent * line.relative);
        linear += term;
        if (line.unit != QStringLiteral("mol/L"))
            withoutStock += term * term;
    }
    const int d = DataDigits(x.data);
    // The account follows the budget: the concentration, the three uncertainties, their relative
    // combination, then u(C). For a stock typed 0,50 the half unit is 0.005.
    e.account << QStringLiteral("C = C0 × V0 / V = %1 × %2 / %3 = %4 mol/L.")
                     .arg(c0.typed, v0.typed, v.typed, Step(p.value, 3))
              << QStringLiteral("u(C0) = %1 / √3 (demi-unité du dernier chiffre), u(V0) = %2 / "
                                "√3, u(V) = %3 / √3.")
                     .arg(ShortestFrench(HalfUnitOfLastDigit(stock).value_or(0)), a0.typed, a.typed)
              << QStringLiteral("u(C)/C = √((u(C0)/C0)² + (u(V0)/V0)² + (u(V)/V)²) = %1.")
                     .arg(PercentText(p.relative, 3))
              << QStringLiteral(
                     "u(C) = C × u(C)/C = %1 mol/L ; avec u arrondie par excès à un chiffre : %2.")
                     .arg(Step(p.uncertainty, d),
                          ResultText(QStringLiteral("C"), RoundResult(p.value, p.uncertainty),
                                     QStringLiteral("mol/L")));
    // The first mistake differs from the answer by a factor √3, that is 42 % of the larger value.
    // With a one-digit result, u = 3e-4 has a tolerance of 1e-4 and a width of 2/3, so the draw is
    // refused; u = 6e-4 has a width of 1/3 and passes this comparison.
    e.mistakes << UsualMistake{QStringLiteral("Tolérance prise pour l'incertitude-type : une "
                                              "tolérance ±a donne u = a/√3."),
                               p.uncertainty * std::sqrt(3.0)}
               << UsualMistake{QStringLiteral("Incertitude relative u(C)/C donnée au lieu de "
                                              "u(C) : multiplier par C."),
                               p.relative}
               << UsualMistake{QStringLiteral("Incertitudes relatives ajoutées : elles se "
                                              "composent au carré, sous une racine."),
                               p.value * linear}
               << UsualMistake{QStringLiteral("Incertitude de C0 oubliée : la demi-unité de son "
                                              "dernier chiffre compte aussi."),
                               p.value * std::sqrt(withoutStock)};
    Finish(e, QStringLiteral("u(C)"));
    return e;
}

// Each kind needs its case here: one without would give nothing at every draw, and the last loop
// of DrawExercise ends only once it has an exercise.
std::optional<SeriesExercise> DrawOnce(ExerciseKind kind, Generator &g)
{
    switch (kind) {
    case ExerciseKind::Dissolution:
        return Dissolution(g);
    case ExerciseKind::Dilution:
        return Dilution(g);
    case ExerciseKind::Commercial:
        return Commercial(g);
    case ExerciseKind::Quantity:
        return Quantity(g);
    case ExerciseKind::Concentration:
        return Concentration(g);
    case ExerciseKind::Uncertainty:
        return Uncertainty(g);
    }
    return std::nullopt;
}

} // namespace

// The value of one unit in the last of the given significant digits. For 0.0292 with 3 digits the
// text is 2.92e-02, so the unit is 10^(-2 - 3 + 1) = 0.0001. Digits must be at least 1.
double LastDigitUnit(double value, int digits)
{
    // The exponent is read from the rounded text because rounding can raise it: 9.996 with 3
    // digits is written 1.00e+01, so the unit is 0.1, as in 10,0, and not 0.01.
    const QString written = QLocale::c().toString(value, 'e', digits - 1);
    const int exponent = written.mid(written.indexOf(u'e') + 1).toInt();
    return std::pow(10.0, exponent - digits + 1);
}

// The tolerance as a share of the answer, which must not be zero. It relies on Finish having set
// the tolerance.
double RelativeTolerance(const SeriesExercise &exercise)
{
    return exercise.tolerance / std::fabs(exercise.exercise.answer);
}

// Draws until an exercise passes both its builder's own limits and ApartEnough, within MostDraws
// tries. The generator is taken by reference, so its state moves on with each try.
SeriesExercise DrawExercise(ExerciseKind kind, Generator &generator)
{
    // Keeps the latest try, and is empty when the builder refused its figures.
    std::optional<SeriesExercise> last;
    for (int draw = 0; draw < MostDraws; ++draw) {
        last = DrawOnce(kind, generator);
        if (last && ApartEnough(*last))
            return *last;
    }
    // Every kind has many draws that pass; this is never reached with the tables above.
    while (!last)
        last = DrawOnce(kind, generator);
    return *last;
}
