/*
 * Builds the models and plans that the worked-example tests evaluate. Glassware is looked up in
 * the program's own table and typed data pass through the program's own number readers, so a
 * change in either shows up in the examples. Each model is a constant times factors raised to an
 * exponent, with every factor carrying its sources of error. CommercialExample extends
 * CommercialStockExample and takes its volume from CommercialStockMillilitres, so those three
 * change together.
 */
#include "workedexamples.h"

#include "metrology/glassware.h"
#include "metrology/typednumber.h"

#include <cmath>

namespace {

// The default glass use; the tests pass the same thing as GlassUse{}.
const GlassUse ClassA;

} // namespace

// Returns a copy of the first match in table order, so when the division is left at 0 the order of
// the table decides between sizes of equal volume. A size that is not there ends the program, as
// no example could go on without it.
Glassware TableGlass(GlassKind kind, double millilitres, double division)
{
    for (const Glassware &glass : GlasswareTable())
        if (glass.kind == kind && SameVolume(glass.millilitres, millilitres)
            && (division == 0 || SameVolume(glass.division, division)))
            return glass;
    qFatal("no such glassware in the table");
}

QList<Glassware> UsualSet()
{
    QList<Glassware> usual;
    for (const Glassware &glass : GlasswareTable())
        if (glass.usual)
            usual << glass;
    return usual;
}

// Value and width come from the same text and so cannot drift apart: "36.5" gives 36.5 with a
// width of 0.05. A text that does not read makes value() throw. Divisors take exponent -1.
Factor TypedFactor(const QString &name, const QString &typed, int exponent, const QString &unit)
{
    return Factor{name,
                  ReadDecimal(typed).value(),
                  exponent,
                  unit,
                  {ErrorSource{QStringLiteral("dernier chiffre écrit"), Law::Rectangular,
                               HalfUnitOfLastDigit(typed).value()}}};
}

ProductModel DilutionExample()
{
    const DilutionPlan plan{
        {DilutionStep{TableGlass(GlassKind::Pipette, 25), TableGlass(GlassKind::Flask, 250), 25}}};
    ProductModel model;
    model.factors << TypedFactor(QStringLiteral("concentration de la solution mère"),
                                 QStringLiteral("1.0"), 1, QStringLiteral("mol/L"))
                  << GlasswareFactors(plan, ClassA);
    return model;
}

ProductModel SolidExample()
{
    // The width of the weighing is the full resolution, not half of it as for typed data.
    const double resolution = UsualBalanceResolution;
    ProductModel model;
    model.factors << Factor{QStringLiteral("masse pesée"),
                            5.84,
                            1,
                            QStringLiteral("g"),
                            {ErrorSource{QStringLiteral("balance au 0,01 g"), Law::Rectangular,
                                         resolution}}}
                  << TypedFactor(QStringLiteral("masse molaire"), QStringLiteral("58.44"), -1,
                                 QStringLiteral("g/mol"))
                  << FlaskFactor(TableGlass(GlassKind::Flask, 1000), ClassA);
    // V in litres: the flask's mL over 1000.
    model.constant = 1000;
    return model;
}

ProductModel CommercialStockExample()
{
    ProductModel model;
    model.factors << TypedFactor(QStringLiteral("titre"), QStringLiteral("37"), 1,
                                 QStringLiteral("%"))
                  << TypedFactor(QStringLiteral("densité"), QStringLiteral("1.19"), 1, {})
                  << TypedFactor(QStringLiteral("masse molaire"), QStringLiteral("36.5"), -1,
                                 QStringLiteral("g/mol"));
    // (t/100)·d·1000/M, d as g/mL times 1000 mL/L.
    model.constant = 1000.0 / 100.0;
    return model;
}

// Millilitres, from 0.1 mol/L · 1000 mL divided by the stock's concentration.
double CommercialStockMillilitres()
{
    return 0.1 * 1000 / Evaluate(CommercialStockExample());
}

ProductModel CommercialExample()
{
    // The exact volume, 8,29 mL, chooses the tool, and the plan then uses what that tool can
    // really draw, 8,3 mL. Concentration and uncertainty are those of the volume drawn, not the
    // one wished for. value() throws if no tool of the usual set suits.
    const double wanted = CommercialStockMillilitres();
    const Glassware tool = ToolFor(wanted, UsualSet()).value();
    const DilutionPlan plan{
        {DilutionStep{tool, TableGlass(GlassKind::Flask, 1000), DrawnWith(tool, wanted)}}};
    ProductModel model = CommercialStockExample();
    // Appended behind the three stock factors; the tests index into this order.
    model.factors << GlasswareFactors(plan, ClassA);
    return model;
}

ProductModel QuamExample()
{
    ProductModel model;
    model.constant = 1000;
    // The volume stays a single factor with three sources, so it takes one entry in the budget and
    // its exponent -1 applies to their combined uncertainty.
    model.factors << Factor{QStringLiteral("masse"),
                            100.28,
                            1,
                            QStringLiteral("mg"),
                            {ErrorSource{QStringLiteral("pesée"), Law::Normal, 0.05}}}
                  << Factor{QStringLiteral("pureté"),
                            0.9999,
                            1,
                            {},
                            {ErrorSource{QStringLiteral("certificat"), Law::Rectangular, 0.0001}}}
                  << Factor{QStringLiteral("volume"),
                            100,
                            -1,
                            QStringLiteral("mL"),
                            {ErrorSource{QStringLiteral("étalonnage"), Law::Triangular, 0.1},
                             ErrorSource{QStringLiteral("répétabilité"), Law::Normal, 0.02},
                             ErrorSource{QStringLiteral("température"), Law::Rectangular, 0.084}}};
    return model;
}

DilutionPlan OnePipetteTwicePlan()
{
    // The same step stands twice, so both name the same pipette, which the glassware factors then
    // merge into one input of exponent 2.
    const DilutionStep step{TableGlass(GlassKind::Pipette, 10), TableGlass(GlassKind::Flask, 100),
                            10};
    return DilutionPlan{{step, step}};
}
