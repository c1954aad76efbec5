#pragma once

#include "practice/exercisekind.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <variant>

// A series code: 40 bits written as 8 Crockford base-32 characters and a check character,
// "7Q4K-2M9C-X". From the first bit: the code version (4 bits, 0 reserved), the level (2), the
// set of kinds (10, one bit per kind in AllKinds() order), the count less one (4) and the seed
// of the draw (20). The check character is Luhn's mod 32 over the eight others: it catches any
// single wrong character and most swaps of two neighbours.

inline constexpr int CurrentCodeVersion = 1;
inline constexpr int MaxExerciseCount = 16;
inline constexpr quint32 SeedCount = 1u << 20;

struct SeriesCode
{
    int version = CurrentCodeVersion;
    Level level = Level::Premiere;
    // In AllKinds() order, without repeats; never empty.
    QList<ExerciseKind> kinds;
    // 1 to MaxExerciseCount.
    int count = 10;
    // Below SeedCount.
    quint32 seed = 0;

    friend bool operator==(const SeriesCode &, const SeriesCode &) = default;
};

// "7Q4K-2M9C-X". The code must be valid: kinds taught at its level, count and seed in range.
QString CodeText(const SeriesCode &code);

// The code a pupil typed, read whatever its case, blanks and hyphens (I and L read 1, O reads 0),
// or what is wrong with it, in French.
std::variant<SeriesCode, QString> ReadSeriesCode(const QString &typed);
