#include "titration/acidbase.h"

#include <algorithm>
#include <cmath>

namespace {

// The pH range the bisection searches: every mixture of a lab lies inside.
constexpr double LowestPH = -2;
constexpr double HighestPH = 16;

bool IsStrong(const AcidBaseSpecies &species)
{
    return species.pKa.isEmpty();
}

// h − K_e/h, in mol/L.
double FreeIons(double pH)
{
    return std::pow(10.0, -pH) - std::pow(10.0, pH - WaterPKe);
}

} // namespace

QList<double> FormFractions(const AcidBaseSpecies &species, double pH)
{
    if (IsStrong(species))
        return species.addedAsAcid ? QList<double>{0, 1} : QList<double>{1, 0};
    // log10 of h^(n−j)·K₁…K_j, then scaled by the largest so that no power overflows.
    const int n = int(species.pKa.size());
    QList<double> logs(n + 1);
    double sumPKa = 0;
    for (int j = 0; j <= n; ++j) {
        if (j > 0)
            sumPKa += species.pKa[j - 1];
        logs[j] = -(n - j) * pH - sumPKa;
    }
    const double largest = *std::max_element(logs.begin(), logs.end());
    QList<double> fractions(n + 1);
    double total = 0;
    for (int j = 0; j <= n; ++j) {
        fractions[j] = std::pow(10.0, logs[j] - largest);
        total += fractions[j];
    }
    for (double &fraction : fractions)
        fraction /= total;
    return fractions;
}

int FormCharge(const AcidBaseSpecies &species, int j)
{
    return species.protonatedCharge - j;
}

int AddedCharge(const AcidBaseSpecies &species)
{
    const int forms = IsStrong(species) ? 1 : int(species.pKa.size());
    return species.addedAsAcid ? species.protonatedCharge : species.protonatedCharge - forms;
}

double ChargePerMole(const AcidBaseSpecies &species, double pH)
{
    const QList<double> fractions = FormFractions(species, pH);
    double charge = 0;
    for (int j = 0; j < fractions.size(); ++j)
        charge += fractions[j] * FormCharge(species, j);
    return charge - AddedCharge(species);
}

double TitrationPH(const AcidBaseSpecies &titrand, double titrandConcentration,
                   double titrandVolume, double waterVolume, const AcidBaseSpecies &titrant,
                   double titrantConcentration, double added)
{
    // Nothing in the beaker yet is water: pH 7, never a division by zero.
    const double total = titrandVolume + waterVolume + added;
    const double titrandMolarity = total > 0 ? titrandConcentration * titrandVolume / total : 0;
    const double titrantMolarity = total > 0 ? titrantConcentration * added / total : 0;
    // The net charge of the solution falls strictly as the pH rises: bisection needs no guess
    // and cannot fail to converge, as Newton's method can near a jump.
    const auto netCharge = [&](double pH) {
        return FreeIons(pH) + titrandMolarity * ChargePerMole(titrand, pH)
               + titrantMolarity * ChargePerMole(titrant, pH);
    };
    double low = LowestPH;
    double high = HighestPH;
    for (int halving = 0; halving < 100; ++halving) {
        const double middle = 0.5 * (low + high);
        if (middle <= low || middle >= high)
            break;
        (netCharge(middle) > 0 ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

std::optional<double> TitrantVolumeAtPH(const AcidBaseSpecies &titrand, double titrandConcentration,
                                        double titrandVolume, double waterVolume,
                                        const AcidBaseSpecies &titrant, double titrantConcentration,
                                        double pH)
{
    // Δ·(V_A + V_w + V) + C_A·V_A·g_A + C_B·V·g_B = 0, solved for V.
    const double free = FreeIons(pH);
    const double denominator = free + titrantConcentration * ChargePerMole(titrant, pH);
    if (denominator == 0)
        return std::nullopt;
    const double volume = -(free * (titrandVolume + waterVolume)
                            + titrandConcentration * titrandVolume * ChargePerMole(titrand, pH))
                          / denominator;
    if (!std::isfinite(volume) || volume < 0)
        return std::nullopt;
    return volume;
}
