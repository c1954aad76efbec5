/*
 * Times two uses of the titration engine on one acetic acid curve: computing it at 500 volumes,
 * and reading the equivalence volume again from recorded points with random errors added. The
 * first figure is the median of five rounds, the second a single timing of 100000 draws for each
 * method.
 */
#include "titrationtimes.h"

#include "metrology/seededdraws.h"
#include "titration/titrationcurve.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

constexpr int Rounds = 5;
constexpr int Draws = 100000;
constexpr double PHUncertainty = 0.05;

// 20 mL of acetic acid 0,1 mol/L by soda 0,1.
TitrationCurve Acetic()
{
    return TitrationCurve{AcidBaseSpecies{{4.76}, 0, true}, 0.1, 20, 0,
                          AcidBaseSpecies{{}, 0, false},    0.1};
}

double Median(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

double TimeTheoreticalCurve()
{
    QList<double> volumes;
    // Dividing by 499 makes the first volume 0 and the last exactly 30.
    for (int i = 0; i < 500; ++i)
        volumes << 30.0 * i / 499;
    QList<double> times;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const QList<TitrationPoint> curve = Acetic().sampled(volumes);
        times << (curve.size() == 500 ? double(timer.nsecsElapsed()) / 1e6 : -1);
    }
    return Median(times);
}

QList<MethodRerunTiming> TimeMethodReruns()
{
    // A lab sheet's run: every mL, every 0,2 mL around V_E, about 40 points.
    QList<double> volumes;
    for (int v = 0; v <= 18; ++v)
        volumes << v;
    // Counting tenths in integers keeps rounding from building up, so 22.0 is included. The three
    // loops give 19 + 20 + 6 = 45 points.
    for (int t = 182; t <= 220; t += 2)
        volumes << t / 10.0;
    for (int v = 23; v <= 28; ++v)
        volumes << v;
    const QList<TitrationPoint> recorded = Acetic().sampled(volumes);
    const QList<std::pair<QString, EquivalenceMethod>> methods = {
        {QStringLiteral("derivative"), EquivalenceMethod::Derivative},
        {QStringLiteral("second derivative"), EquivalenceMethod::SecondDerivative},
        {QStringLiteral("parallel tangents"), EquivalenceMethod::Tangents},
        {QStringLiteral("Gran"), EquivalenceMethod::Gran},
        {QStringLiteral("two lines"), EquivalenceMethod::TwoLines},
    };
    QList<MethodRerunTiming> timings;
    for (const auto &[name, method] : methods) {
        // A new generator with the same seed gives each method the same sequence of errors.
        SeededDraws draws(2019);
        QList<TitrationPoint> points = recorded;
        double sum = 0;
        QElapsedTimer timer;
        timer.start();
        for (int draw = 0; draw < Draws; ++draw) {
            // Each error is added to the recorded value, not to the last draw's, so errors do not
            // pile up.
            for (int i = 0; i < points.size(); ++i)
                points[i].value = recorded[i].value + draws.error(Law::Normal, PHUncertainty);
            if (const auto reading = EquivalenceOf(points, method, 20))
                sum += reading->volume;
        }
        // The sum stays 0 when no draw gives a reading, and the time is then reported as -1.
        timings << MethodRerunTiming{name, sum != 0 ? double(timer.nsecsElapsed()) / 1e6 : -1};
    }
    return timings;
}
