/*
 * Holds the fixed tables of reading kinds and concentration units and finds an entry from its
 * enumerator. Both lookups share one template that scans a table for the matching member. The
 * tables are built at the first call and live until the program ends, so the references handed out
 * stay valid.
 */
#include "calibration/readingkinds.h"

namespace {

// The entry of a list for a named value; the first when none has it.
template <typename Text, typename Value>
const Text &EntryFor(const QList<Text> &entries, Value Text::*member, Value value)
{
    for (const Text &entry : entries)
        if (entry.*member == value)
            return entry;
    // An enumerator missing from its table reads as the first entry, absorbance or mol/L, without
    // a warning; first() needs the list not to be empty.
    return entries.first();
}

} // namespace

const QList<ReadingKindText> &ReadingKinds()
{
    // The window stores the enumerator, not the position, with each choice, so reordering these
    // entries changes the display, the default and the fallback of EntryFor().
    static const QList<ReadingKindText> kinds = {
        {ReadingKind::Absorbance, QStringLiteral("absorbance A"), QStringLiteral("A")},
        {ReadingKind::Conductivity, QStringLiteral("conductivité σ (mS/cm)"), QStringLiteral("σ")},
        {ReadingKind::Conductance, QStringLiteral("conductance G (mS)"), QStringLiteral("G")},
        {ReadingKind::Density, QStringLiteral("masse volumique ρ (g/mL)"), QStringLiteral("ρ")},
        {ReadingKind::Other, QStringLiteral("autre grandeur"), QStringLiteral("y")},
        {ReadingKind::Tint, QStringLiteral("teinte (échelle de teintes)"),
         QStringLiteral("teinte")},
    };
    return kinds;
}

const ReadingKindText &ReadingKindTextOf(ReadingKind kind)
{
    return EntryFor(ReadingKinds(), &ReadingKindText::kind, kind);
}

const QList<CalibrationUnitText> &CalibrationUnits()
{
    static const QList<CalibrationUnitText> units = {
        {CalibrationUnit::MolPerLitre, QStringLiteral("mol/L"), QStringLiteral("mol·L⁻¹")},
        {CalibrationUnit::MillimolPerLitre, QStringLiteral("mmol/L"), QStringLiteral("mmol·L⁻¹")},
        {CalibrationUnit::MicromolPerLitre, QStringLiteral("µmol/L"), QStringLiteral("µmol·L⁻¹")},
        {CalibrationUnit::GramPerLitre, QStringLiteral("g/L"), QStringLiteral("g·L⁻¹")},
        {CalibrationUnit::MilligramPerLitre, QStringLiteral("mg/L"), QStringLiteral("mg·L⁻¹")},
    };
    return units;
}

const CalibrationUnitText &CalibrationUnitTextOf(CalibrationUnit unit)
{
    return EntryFor(CalibrationUnits(), &CalibrationUnitText::unit, unit);
}
