#include "practice/dilutionuncertainty.h"

#include "metrology/dilutionplan.h"
#include "metrology/typednumber.h"

Propagation DilutionPropagation(const QString &typedStock, const Glassware &pipette,
                                const Glassware &flask, GlassClass glassClass)
{
    const DilutionPlan plan{{DilutionStep{pipette, flask, pipette.millilitres}}};
    ProductModel model;
    model.factors << Factor{QStringLiteral("concentration de la solution mère"),
                            ReadDecimal(typedStock).value_or(0),
                            1,
                            QStringLiteral("mol/L"),
                            {ErrorSource{QStringLiteral("demi-unité du dernier chiffre"),
                                         Law::Rectangular,
                                         HalfUnitOfLastDigit(typedStock).value_or(0)}}}
                  << GlasswareFactors(plan,
                                      GlassUse{glassClass, Law::Rectangular, ReferenceCelsius});
    return Propagate(model);
}
