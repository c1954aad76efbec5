/*
 * Range checks for numbers typed on the sheet, each answering with a French message or an empty
 * string when the number is accepted.
 */
#include "preparation/sheetfields.h"

#include "preparation/labequipment.h"

QString TemperatureProblem(double celsius)
{
    // Both bounds are accepted, while a NaN fails the comparisons and gets the message.
    return celsius >= ColdestLabCelsius && celsius <= WarmestLabCelsius
               ? QString()
               : QStringLiteral("Saisissez une température entre 0 et 40 °C.");
}

QString PurityProblem(double percent)
{
    return percent > 0 && percent <= 100
               ? QString()
               : QStringLiteral("Saisissez une pureté supérieure à 0 et au plus 100 %.");
}

QString DrawnVolumeProblem(const SheetChoices &choices, double millilitres)
{
    if (const QString problem = AboveZeroProblem(millilitres); !problem.isEmpty())
        return problem;
    // Without a step no tool sets an upper limit, so the check stops here.
    if (!choices.plan || choices.plan->steps.isEmpty())
        return {};
    const Glassware &tool = choices.plan->steps.constFirst().tool;
    return millilitres <= tool.millilitres ? QString()
                                           : QStringLiteral("La %1 ne mesure pas plus de %2.")
                                                 .arg(tool.name(), VolumeText(tool.millilitres));
}
