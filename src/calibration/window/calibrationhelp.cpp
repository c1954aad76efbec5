/*
 * Supplies the French help text of the calibration window, one paragraph an entry: a title, the
 * steps from preparing to simulating, then the keyboard shortcuts. The window joins the entries
 * with line breaks, so an empty entry shows as a blank line.
 */
#include "calibration/window/calibrationhelp.h"

QStringList CalibrationHelpLines()
{
    // The text quotes the button captions « proposer la gamme » and « simuler » as well as the
    // shortcuts: when one of them changes in the window, it has to change here too.
    return {
        QStringLiteral("Gamme d'étalonnage"),
        QString(),
        QStringLiteral(
            "1. Préparer la gamme : tapez la concentration de la solution mère, les "
            "concentrations extrêmes et le nombre d'étalons, choisissez les fioles et la "
            "méthode, puis « proposer la gamme ». Le tableau reçoit les étalons que la "
            "verrerie cochée permet vraiment de préparer, avec leur incertitude."),
        QStringLiteral("2. Mesurer : tapez la mesure de chaque étalon dans le tableau (plusieurs "
                       "mesures d'un même étalon séparées par « ; »), ou collez deux colonnes d'un "
                       "tableur (Ctrl+V). Tapez ensuite la ou les mesures de l'échantillon."),
        QStringLiteral("3. Lire : la droite, la concentration de l'échantillon avec son "
                       "incertitude, le bilan et les avertissements se mettent à jour à chaque "
                       "changement. Une mesure hors de la gamme demande de diluer l'échantillon : "
                       "on n'extrapole jamais."),
        QStringLiteral("4. Simuler : « simuler » refait l'ajustement sur des mesures tirées au "
                       "hasard autour de la droite (même graine, mêmes résultats)."),
        QString(),
        QStringLiteral("Ctrl+Maj+C copie le compte rendu, Ctrl+P l'imprime."),
    };
}
