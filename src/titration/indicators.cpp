/*
 * Places the colour indicators of a fixed table on a titration curve and ranks them by how well
 * they mark the equivalence. IndicatorsFor runs EndPointOf on each entry; EndPointOf asks the
 * curve for the volumes at the two edges of the colour zone and compares them with V_E. The tables
 * are constants built on first use, so no order of calls is needed.
 */
#include "titration/indicators.h"

#include <algorithm>
#include <cmath>

double Indicator::basicFraction(double pH) const
{
    // One half at pKa. For bleu de bromothymol (6.0 to 7.6) pKa is 6.8, and pH 7.8 gives 1/(1 +
    // 0.1), about 0.91.
    return 1 / (1 + std::pow(10.0, pKa() - pH));
}

const QList<Indicator> &Indicators()
{
    // Bleu de thymol takes two rows because an Indicator holds a single zone.
    static const QList<Indicator> table = {
        {QStringLiteral("bleu de thymol (1)"), 1.2, 2.8, QStringLiteral("rouge"),
         QStringLiteral("jaune")},
        {QStringLiteral("hélianthine"), 3.1, 4.4, QStringLiteral("rouge"),
         QStringLiteral("jaune (orange)")},
        {QStringLiteral("vert de bromocrésol"), 3.8, 5.4, QStringLiteral("jaune"),
         QStringLiteral("bleu")},
        {QStringLiteral("rouge de méthyle"), 4.4, 6.2, QStringLiteral("rouge"),
         QStringLiteral("jaune")},
        {QStringLiteral("bleu de bromothymol"), 6.0, 7.6, QStringLiteral("jaune"),
         QStringLiteral("bleu (vert)")},
        {QStringLiteral("rouge de phénol"), 6.8, 8.4, QStringLiteral("jaune"),
         QStringLiteral("rouge")},
        {QStringLiteral("rouge de crésol"), 7.2, 8.8, QStringLiteral("jaune"),
         QStringLiteral("rouge")},
        {QStringLiteral("bleu de thymol (2)"), 8.0, 9.6, QStringLiteral("jaune"),
         QStringLiteral("bleu")},
        {QStringLiteral("phénolphtaléine"), 8.2, 10.0, QStringLiteral("incolore"),
         QStringLiteral("rose")},
        {QStringLiteral("thymolphtaléine"), 9.4, 10.6, QStringLiteral("incolore"),
         QStringLiteral("bleu")},
        {QStringLiteral("jaune d'alizarine R"), 10.1, 12.0, QStringLiteral("jaune"),
         QStringLiteral("rouge")},
        {QStringLiteral("carmin d'indigo"), 11.4, 13.0, QStringLiteral("bleu"),
         QStringLiteral("jaune")},
    };
    return table;
}

const QList<SelfIndication> &OtherEndPointSigns()
{
    static const QList<SelfIndication> table = {
        {QStringLiteral("permanganate"), QStringLiteral("la teinte rose persiste")},
        {QStringLiteral("empois d'amidon"), QStringLiteral("bleu en présence de diiode")},
        {QStringLiteral("chromate (Mohr)"), QStringLiteral("précipité rouge brique")},
        {QStringLiteral("Fe³⁺/SCN⁻ (Volhard)"), QStringLiteral("coloration rouge")},
    };
    return table;
}

IndicatorEndPoint EndPointOf(const Indicator &indicator, const TitrationCurve &curve,
                             double equivalenceVolume)
{
    IndicatorEndPoint point;
    point.indicator = indicator;
    point.equivalencePH = curve.pH(equivalenceVolume);
    // A rising curve meets the low edge first, a falling one the high edge. The end point of
    // phénolphtaléine (8.2 to 10.0) is thus at pH 10.0 on a rising curve and at 8.2 on a falling
    // one.
    const bool rising = curve.pH(equivalenceVolume * 1.5) > curve.pH(0);
    point.enters = curve.volumeAt(rising ? indicator.low : indicator.high);
    point.leaves = curve.volumeAt(rising ? indicator.high : indicator.low);
    point.endPoint = point.leaves;
    if (point.endPoint) {
        point.error = *point.endPoint - equivalenceVolume;
        point.relativeError = *point.error / equivalenceVolume;
    }
    // An edge the curve never reaches fails the test. At V_E = 12 mL the bound is 0.06 mL on
    // either side.
    const auto within = [&](const std::optional<double> &volume) {
        return volume
               && std::fabs(*volume - equivalenceVolume) <= IndicatorTolerance * equivalenceVolume;
    };
    point.suits =
        indicator.holds(point.equivalencePH) && within(point.enters) && within(point.leaves);
    return point;
}

QList<IndicatorEndPoint> IndicatorsFor(const TitrationCurve &curve, double equivalenceVolume)
{
    QList<IndicatorEndPoint> points;
    for (const Indicator &indicator : Indicators())
        points << EndPointOf(indicator, curve, equivalenceVolume);
    std::stable_sort(points.begin(), points.end(),
                     [](const IndicatorEndPoint &a, const IndicatorEndPoint &b) {
                         if (a.suits != b.suits)
                             return a.suits;
                         // An indicator that suits has a leaving volume, hence an error to
                         // dereference. Two that don't suit compare as equal, and the stable sort
                         // leaves them in table order.
                         return a.suits && std::fabs(*a.error) < std::fabs(*b.error);
                     });
    return points;
}
