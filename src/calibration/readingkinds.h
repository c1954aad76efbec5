#pragma once

#include <QList>
#include <QString>

// What the standards and the unknown are measured by, and the concentration units of the
// window: named values, each with its texts in one place.

enum class ReadingKind
{
    Absorbance,
    Conductivity,
    Conductance,
    Density,
    Other,
    // A colour scale: the readings are tints, compared by eye.
    Tint,
};

struct ReadingKindText
{
    ReadingKind kind;
    // As the drop-down list offers it: "absorbance A".
    QString choice;
    // The reading's symbol in the fit and the chart: "A", "σ".
    QString symbol;
};

// In the drop-down list's order.
const QList<ReadingKindText> &ReadingKinds();
const ReadingKindText &ReadingKindTextOf(ReadingKind kind);

enum class CalibrationUnit
{
    MolPerLitre,
    MillimolPerLitre,
    MicromolPerLitre,
    GramPerLitre,
    MilligramPerLitre,
};

struct CalibrationUnitText
{
    CalibrationUnit unit;
    // As typed and listed: "mol/L".
    QString choice;
    // As a result is written: "mol·L⁻¹".
    QString written;
};

const QList<CalibrationUnitText> &CalibrationUnits();
const CalibrationUnitText &CalibrationUnitTextOf(CalibrationUnit unit);
