/*
 * Writes the material and the steps of the lab protocols from figures already worked out.
 * DrawingSteps tells how a volume is taken from a beaker; DilutionSteps adds the pouring and the
 * filling of the flask, and the three protocol functions put these pieces together. Steps are
 * appended in the order the user carries them out, so moving a line changes the procedure.
 * CommercialProtocol uses DrawingSteps alone, because its water must be in the flask before the
 * solution. DilutionProtocol needs a plan with at least one step.
 */
#include "preparation/protocols.h"

#include "metrology/resultwriting.h"
#include "numbers/stepdecimals.h"

#include <cmath>

namespace {

QString Tolerance(const Glassware &glassware, GlassClass glassClass)
{
    return QStringLiteral("±%1 mL").arg(ShortestFrench(glassware.tolerance(glassClass)));
}

QString ClassText(GlassClass glassClass)
{
    return glassClass == GlassClass::A ? QStringLiteral("A") : QStringLiteral("B");
}

// Both the sentence that names the tool and the material list ask this, so that a propipette is
// mentioned in one whenever it is set out in the other.
bool IsPipette(const Glassware &tool)
{
    return tool.kind == GlassKind::Pipette || tool.kind == GlassKind::GraduatedPipette;
}

// "avec la pipette jaugée de 25 mL munie de sa propipette", "avec la burette de 25 mL".
QString WithTool(const Glassware &tool)
{
    return QStringLiteral("avec la ") + tool.name()
           + (IsPipette(tool) ? QStringLiteral(" munie de sa propipette") : QString());
}

QString DrawnText(const DilutionStep &step)
{
    return VolumeText(step.drawn, step.tool.division);
}

const QString MakeUpToTheMark =
    QStringLiteral("Compléter avec de l'eau distillée jusqu'au trait de jauge : le bas du ménisque "
                   "sur le trait, l'œil à la hauteur du trait.");
const QString TurnOver =
    QStringLiteral("Boucher et retourner plusieurs fois la fiole pour homogénéiser.");
const QString Label =
    QStringLiteral("Étiqueter la fiole : nom de la solution, concentration, date.");
const QString WashBottle = QStringLiteral("pissette d'eau distillée");
const QString Beaker = QStringLiteral("bécher propre et sec");

// Taking a volume of a solution out of a beaker with the step's tool.
QStringList DrawingSteps(const DilutionStep &step, const QString &solution)
{
    // At least three steps come out, and the first must stay the one that opens the work:
    // DilutionSteps writes its prefix in front of it.
    QStringList steps{
        QStringLiteral("Verser un peu de %1 dans un bécher propre et sec (ne jamais prélever "
                       "dans le flacon).")
            .arg(solution),
        QStringLiteral("Rincer la %1 avec un peu de cette solution.").arg(step.tool.name()),
    };
    // A burette is filled and set to zero after the rinsing and before the drawing, since its
    // volume is read from that zero.
    if (step.tool.kind == GlassKind::Burette)
        steps << QStringLiteral("Remplir la burette de %1, chasser la bulle d'air et ajuster "
                                "le zéro.")
                     .arg(solution);
    steps << QStringLiteral("Prélever %1 de %2 %3.")
                 .arg(DrawnText(step), solution, WithTool(step.tool));
    return steps;
}

// The prefix tells two dilutions in a row apart, as in "Première dilution : Verser un peu de…"; an
// empty one leaves the first step as it is.
QStringList DilutionSteps(const DilutionStep &step, const QString &solution, const QString &prefix)
{
    QStringList steps = DrawingSteps(step, solution);
    steps.first().prepend(prefix);
    steps << QStringLiteral("Verser le prélèvement dans la %1.").arg(step.flask.name())
          << QStringLiteral("Ajouter de l'eau distillée jusqu'à la moitié environ de la fiole, "
                            "boucher et agiter.")
          << MakeUpToTheMark << TurnOver;
    return steps;
}

// The tool's own line always comes first, with the propipette after it: DilutionProtocol counts on
// this place to complete the line.
QStringList ToolMaterial(const DilutionStep &step, GlassClass glassClass)
{
    QStringList material{GlasswareLine(step.tool, glassClass)};
    if (IsPipette(step.tool))
        material << QStringLiteral("propipette");
    return material;
}

} // namespace

QString GlasswareLine(const Glassware &glassware, GlassClass glassClass)
{
    return QStringLiteral("%1, classe %2 (%3)")
        .arg(glassware.name(), ClassText(glassClass), Tolerance(glassware, glassClass));
}

QString ScaleFigures(double value, double step)
{
    // The unit is added by the callers, so a volume that is not finite reads "— mL".
    if (!std::isfinite(value))
        return QStringLiteral("—");
    // Without a step, ten significant digits at most are written and trailing zeros are dropped,
    // so 2.50 gives "2,5"; from 1e10 on, the number takes an exponent.
    return step > 0 ? FrenchDecimals(value, DecimalsOfStep(step))
                    : QString::number(value, 'g', 10).replace(u'.', u',');
}

QString VolumeText(double millilitres, double division)
{
    return ScaleFigures(millilitres, division) + QStringLiteral(" mL");
}

QString MassText(double grams, double resolution)
{
    return ScaleFigures(grams, resolution) + QStringLiteral(" g");
}

// The mass is written with the balance's decimals, so that 1.4625 g reads "1,46 g" on a 0.01 g
// balance. Waiting for room temperature must stay before the making up to the mark: a warm
// solution shrinks as it cools, and its level would end below the mark.
Protocol DissolutionProtocol(const Glassware &flask, GlassClass glassClass,
                             double balanceResolution, double grams)
{
    return {
        {
            QStringLiteral("balance de résolution %1")
                .arg(MassText(balanceResolution, balanceResolution)),
            QStringLiteral("coupelle de pesée (ou verre de montre) et spatule"),
            QStringLiteral("entonnoir"),
            GlasswareLine(flask, glassClass),
            WashBottle,
        },
        {
            QStringLiteral("Poser la coupelle de pesée (ou le verre de montre) sur la balance et "
                           "tarer."),
            QStringLiteral("Peser %1 de soluté.").arg(MassText(grams, balanceResolution)),
            QStringLiteral("Introduire le solide dans la %1 à l'aide de l'entonnoir ; rincer la "
                           "coupelle et l'entonnoir à l'eau distillée au-dessus de la fiole.")
                .arg(flask.name()),
            QStringLiteral("Remplir la fiole d'eau distillée jusqu'à la moitié environ, boucher et "
                           "agiter jusqu'à dissolution complète."),
            QStringLiteral("Si la dissolution échauffe la solution (soude, par exemple), attendre "
                           "qu'elle revienne à la température ambiante."),
            MakeUpToTheMark,
            TurnOver,
            Label,
        },
    };
}

Protocol DilutionProtocol(const DilutionPlan &plan, GlassClass glassClass)
{
    Protocol protocol{{Beaker}, {}};
    // Any other number of steps is written as a single dilution, from the first step. The test
    // also guards the next line, which reads the second step only when there is one.
    const bool twice = plan.steps.size() == 2;
    const bool oneTool = twice && plan.steps[0].tool == plan.steps[1].tool;
    for (qsizetype at = 0; at < plan.steps.size(); ++at) {
        const DilutionStep &step = plan.steps.at(at);
        // A tool used for both dilutions is listed once. Flasks are listed for each step even when
        // they are alike, because the first still holds the intermediate solution while the second
        // is being filled.
        if (at == 0 || !oneTool)
            protocol.material << ToolMaterial(step, glassClass);
        protocol.material << GlasswareLine(step.flask, glassClass);
    }
    // Index 1 is the tool's line: the beaker holds index 0 and ToolMaterial put the tool right
    // after it. A line inserted between them would receive this ending instead.
    if (oneTool)
        protocol.material[1] += QStringLiteral(", utilisée pour les deux dilutions");
    protocol.material << WashBottle;
    if (!twice) {
        protocol.steps =
            DilutionSteps(plan.steps.constFirst(), QStringLiteral("solution mère"), {});
    } else {
        protocol.steps << DilutionSteps(plan.steps[0], QStringLiteral("solution mère"),
                                        QStringLiteral("Première dilution : "))
                       << QStringLiteral("Étiqueter cette fiole « solution intermédiaire ».")
                       << DilutionSteps(plan.steps[1], QStringLiteral("solution intermédiaire"),
                                        QStringLiteral("Seconde dilution : "));
    }
    // Names the final flask in both branches; the intermediate one gets its own label between the
    // two dilutions, before its content is drawn from.
    protocol.steps << Label;
    return protocol;
}

// With a pipette the material reads: protection, beaker, pipette, propipette, flask, wash bottle.
// Protection opens the steps, before any bottle is handled.
Protocol CommercialProtocol(const DilutionStep &step, GlassClass glassClass)
{
    Protocol protocol{
        {QStringLiteral("gants, lunettes de protection, hotte aspirante"), Beaker},
        {QStringLiteral("Mettre des gants et des lunettes de protection ; travailler sous la "
                        "hotte.")},
    };
    protocol.material << ToolMaterial(step, glassClass) << GlasswareLine(step.flask, glassClass)
                      << WashBottle;
    // The half flask of water spreads the heat of mixing, which a few drops of water in acid would
    // not. The solution then cools before the mark is reached, as its volume changes with
    // temperature.
    protocol.steps << QStringLiteral("Verser de l'eau distillée dans la %1 jusqu'à la moitié "
                                     "environ.")
                          .arg(step.flask.name())
                   << DrawingSteps(step, QStringLiteral("solution commerciale"))
                   << QStringLiteral("Verser lentement le prélèvement dans l'eau de la fiole "
                                     "(l'acide dans l'eau, jamais l'inverse), puis agiter "
                                     "doucement.")
                   << QStringLiteral("Laisser la solution revenir à la température ambiante : la "
                                     "dilution l'échauffe.")
                   << MakeUpToTheMark << TurnOver << Label;
    return protocol;
}
