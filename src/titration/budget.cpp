/*
 * Turns the errors of a titration into a product of factors, each with its own list of sources,
 * and passes it to Propagate. EquivalenceVolumeSources describes the errors of V_E both for the
 * whole budget and for EquivalenceVolumeUncertainty, so the two rest on the same list. ShareOf
 * reads the propagated budget back by the factor names that TitrationModel sets, so those names
 * must stay in step.
 */
#include "titration/budget.h"

#include "metrology/resultwriting.h"
#include "metrology/typednumber.h"

#include <cmath>

QList<ErrorSource> EquivalenceVolumeSources(const EquivalenceVolumeErrors &errors)
{
    const Law law = errors.use.toleranceLaw;
    QList<ErrorSource> sources;
    const double tolerance = errors.burette.tolerance(errors.use.glassClass);
    sources << ErrorSource{
        QStringLiteral("tolérance ±%1 mL (classe %2)")
            .arg(ShortestFrench(tolerance), errors.use.glassClass == GlassClass::A ? "A" : "B"),
        law, tolerance};
    if (errors.readings) {
        // Two independent readings: one source of √2 times the u of one.
        const double oneReading = StandardUncertainty(law, errors.burette.division / 2);
        // Law::Normal goes with figures that are already standard uncertainties, as here after the
        // conversion above; half-widths keep their own law. With 0.1 mL divisions and a
        // rectangular law, the half-width 0.05 gives about 0.029 for one reading and 0.041 for
        // two.
        sources << ErrorSource{QStringLiteral("deux lectures à ±%1 mL")
                                   .arg(ShortestFrench(errors.burette.division / 2)),
                               Law::Normal, std::sqrt(2.0) * oneReading};
    }
    // The colour end point wins: methodUncertainty is ignored while this flag is set, and it is
    // set by default, so a V_E read on a curve must clear it.
    if (errors.colourEndPoint) {
        sources << ErrorSource{QStringLiteral("repérage du virage à une goutte près (%1 mL)")
                                   .arg(ShortestFrench(DropVolume)),
                               law, DropVolume};
    } else if (errors.methodUncertainty > 0) {
        sources << ErrorSource{QStringLiteral("lecture de V_E sur la courbe"), Law::Normal,
                               errors.methodUncertainty};
    }
    if (errors.indicatorBiasUncertainty > 0) {
        sources << ErrorSource{QStringLiteral("biais de l'indicateur"), Law::Normal,
                               errors.indicatorBiasUncertainty};
    }
    return sources;
}

double EquivalenceVolumeUncertainty(const EquivalenceVolumeErrors &errors)
{
    // A bare factor that carries just the sources, to combine them by the same rule as a factor of
    // the full model.
    Factor volume;
    volume.sources = EquivalenceVolumeSources(errors);
    return volume.standardUncertainty();
}

ProductModel TitrationModel(const TitrationBudgetInput &input)
{
    ProductModel model;
    model.constant = input.ratio;
    const TitrantConcentration &titrant = input.titrant;
    ErrorSource titrantError;
    if (titrant.uncertainty) {
        titrantError = {QStringLiteral("incertitude donnée"), Law::Normal, *titrant.uncertainty};
    } else {
        // The typed text gives the half unit and the label, while the factor takes titrant.value
        // as it stands. Text without a usable last digit adds a zero error.
        const double half = HalfUnitOfLastDigit(titrant.typed).value_or(0);
        titrantError = {
            QStringLiteral("écrite « %1 » : ±%2").arg(titrant.typed, ShortestFrench(half)),
            Law::Rectangular, half};
    }
    model.factors << Factor{
        QStringLiteral("C_B"), titrant.value, 1, QStringLiteral("mol/L"), {titrantError}};
    model.factors << Factor{QStringLiteral("V_E"), input.equivalenceVolume, 1, QStringLiteral("mL"),
                            EquivalenceVolumeSources(input.equivalence)};
    // The pipette's class and law come from input.use, the burette's from input.equivalence.use:
    // the two may differ.
    const double pipetteTolerance = input.pipette.tolerance(input.use.glassClass);
    model.factors << Factor{
        QStringLiteral("V_A"),
        input.pipette.millilitres,
        -1,
        QStringLiteral("mL"),
        {ErrorSource{QStringLiteral("%1, tolérance ±%2 mL")
                         .arg(input.pipette.name(), ShortestFrench(pipetteTolerance)),
                     input.use.toleranceLaw, pipetteTolerance}}};
    if (input.dilutionFactor != 1) {
        // The source wants an absolute uncertainty, hence the product: a factor of 10 known to
        // 0.002 relative gives 0.02.
        model.factors << Factor{
            QStringLiteral("F"),
            input.dilutionFactor,
            1,
            QString(),
            {ErrorSource{QStringLiteral("dilution de l'échantillon"), Law::Normal,
                         input.dilutionFactor * input.dilutionRelativeUncertainty}}};
    }
    return model;
}

Propagation TitrationBudgetOf(const TitrationBudgetInput &input)
{
    return Propagate(TitrationModel(input));
}

// Adds up the lines because a factor has one per source, up to four for V_E. A name absent from
// the budget gives 0, as "F" does for an undiluted sample.
double ShareOf(const Propagation &propagation, const QString &factor)
{
    double share = 0;
    for (const BudgetLine &line : propagation.budget) {
        if (line.factor == factor)
            share += line.share;
    }
    return share;
}
