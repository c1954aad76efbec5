/*
 * Holds the fixed table of flasks, pipettes and burettes and derives from an entry its tolerance,
 * its French label and its ASCII key. Label and key are both computed from the kind, volume and
 * division, so editing those figures in a row changes how the size is shown and how it is looked
 * up. The label also reads back the table, to tell whether a burette's volume alone identifies it.
 * Both lists are function-local statics handed out by const reference, so callers share one copy.
 */
#include "metrology/glassware.h"

#include "metrology/resultwriting.h"

#include <algorithm>
#include <cmath>

namespace {

// Another size of the table with the same kind and volume, told apart by its division only.
bool SharesItsVolume(const Glassware &glass)
{
    return std::any_of(
        GlasswareTable().begin(), GlasswareTable().end(), [&glass](const Glassware &other) {
            // An entry never matches itself, because its own division compares equal. The two 10
            // mL burettes (0.02 and 0.05) match each other; the single 50 mL one matches nothing.
            return other.kind == glass.kind && SameVolume(other.millilitres, glass.millilitres)
                   && !SameVolume(other.division, glass.division);
        });
}

} // namespace

double Glassware::tolerance(GlassClass glassClass) const
{
    return glassClass == GlassClass::A ? toleranceA : toleranceB;
}

QString Glassware::name() const
{
    const QString volume = ShortestFrench(millilitres) + QStringLiteral(" mL");
    switch (kind) {
    case GlassKind::Flask:
        return QStringLiteral("fiole jaugée de ") + volume;
    case GlassKind::Pipette:
        return QStringLiteral("pipette jaugée de ") + volume;
    case GlassKind::GraduatedPipette:
        return QStringLiteral("pipette graduée de ") + volume;
    case GlassKind::Burette:
        break;
    }
    QString text = QStringLiteral("burette de ") + volume;
    // The division is written only where it is needed: 25 mL exists with 0.05 and 0.1, so both
    // labels carry it, while 100 mL stays "burette de 100 mL".
    if (SharesItsVolume(*this))
        text += QStringLiteral(", graduée au ") + ShortestFrench(division) + QStringLiteral(" mL");
    return text;
}

QString Glassware::key() const
{
    // QString::number ignores the locale and writes a point, and 'g' drops trailing zeros: 0.5
    // gives "0.5" and 2000 gives "2000".
    const QString volume = QString::number(millilitres, 'g', 12);
    switch (kind) {
    case GlassKind::Flask:
        return QStringLiteral("flask-") + volume;
    case GlassKind::Pipette:
        return QStringLiteral("pipette-") + volume;
    case GlassKind::GraduatedPipette:
        return QStringLiteral("graduated-pipette-") + volume;
    case GlassKind::Burette:
        break;
    }
    // Unlike the label, the key carries the division even for a lone volume ("burette-50-0.1"), so
    // adding a second 50 mL burette leaves existing keys unchanged.
    return QStringLiteral("burette-") + volume + u'-' + QString::number(division, 'g', 12);
}

// Rows fill Glassware by member position, so the struct's field order and these columns must
// change together.
const QList<Glassware> &GlasswareTable()
{
    // kind, mL, division, ±mL class A (A/AS), ±mL class B, in the usual set.
    static const QList<Glassware> table = {
        // One-mark volumetric flasks, ISO 1042.
        {GlassKind::Flask, 5, 0, 0.025, 0.05, false},
        {GlassKind::Flask, 10, 0, 0.025, 0.05, false},
        {GlassKind::Flask, 20, 0, 0.04, 0.08, false},
        {GlassKind::Flask, 25, 0, 0.04, 0.08, false},
        {GlassKind::Flask, 50, 0, 0.06, 0.12, true},
        {GlassKind::Flask, 100, 0, 0.10, 0.20, true},
        {GlassKind::Flask, 200, 0, 0.15, 0.30, false},
        {GlassKind::Flask, 250, 0, 0.15, 0.30, true},
        {GlassKind::Flask, 500, 0, 0.25, 0.50, true},
        {GlassKind::Flask, 1000, 0, 0.40, 0.80, true},
        {GlassKind::Flask, 2000, 0, 0.60, 1.2, false},
        // One-mark pipettes, ISO 648.
        {GlassKind::Pipette, 0.5, 0, 0.005, 0.01, false},
        {GlassKind::Pipette, 1, 0, 0.008, 0.015, true},
        {GlassKind::Pipette, 2, 0, 0.01, 0.02, true},
        {GlassKind::Pipette, 5, 0, 0.015, 0.03, true},
        {GlassKind::Pipette, 10, 0, 0.02, 0.04, true},
        {GlassKind::Pipette, 20, 0, 0.03, 0.06, true},
        {GlassKind::Pipette, 25, 0, 0.03, 0.06, true},
        {GlassKind::Pipette, 50, 0, 0.05, 0.10, false},
        {GlassKind::Pipette, 100, 0, 0.08, 0.15, false},
        // Graduated pipettes, ISO 835 as commonly quoted (class B twice class AS), with the
        // divisions of the sizes a lycée has; the 25 mL one has no known division here.
        {GlassKind::GraduatedPipette, 1, 0.01, 0.006, 0.012, true},
        {GlassKind::GraduatedPipette, 2, 0.01, 0.01, 0.02, true},
        {GlassKind::GraduatedPipette, 5, 0.05, 0.03, 0.06, true},
        {GlassKind::GraduatedPipette, 10, 0.1, 0.05, 0.10, true},
        // Burettes, ISO 385, by volume and division.
        {GlassKind::Burette, 10, 0.02, 0.02, 0.05, false},
        {GlassKind::Burette, 10, 0.05, 0.03, 0.05, false},
        {GlassKind::Burette, 25, 0.05, 0.03, 0.05, true},
        {GlassKind::Burette, 25, 0.1, 0.05, 0.10, false},
        {GlassKind::Burette, 50, 0.1, 0.05, 0.10, true},
        {GlassKind::Burette, 100, 0.2, 0.10, 0.20, false},
    };
    return table;
}

bool SameVolume(double a, double b)
{
    // The margin scales with the larger magnitude: about 2.5e-7 mL at 250 mL. The comparison is <=
    // so that two zeros, such as the divisions of one-mark glassware, count as the same.
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

const QList<double> &BalanceResolutions()
{
    static const QList<double> resolutions = {0.1, 0.01, 0.001};
    return resolutions;
}
