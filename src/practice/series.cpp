/*
 * Turns a series code, a pupil and an index into an exercise by seeding generators from those
 * values alone, so any exercise can be drawn again without drawing the others.
 */
#include "practice/series.h"

#include "practice/exercises.h"

#include <variant>

namespace {

// Tags that keep the draws of a series apart: the order of the kinds, and each exercise's data.
constexpr quint64 SlotsTag = 0x736c6f7473;
constexpr quint64 DataTag = 0x64617461;

} // namespace

QList<ExerciseKind> SlotKinds(const SeriesCode &code)
{
    QList<ExerciseKind> kinds;
    // The kinds are dealt in turn before the shuffle: 3 kinds over 10 exercises give 4, 3 and 3.
    for (int i = 0; i < code.count; ++i)
        kinds << code.kinds.at(i % code.kinds.size());
    Generator generator(MixSeed(MixSeed(code.seed, SlotsTag), quint64(code.version)));
    generator.shuffle(kinds);
    return kinds;
}

std::optional<SeriesExercise> SeriesExerciseOf(const SeriesCode &code, int pupil, int index)
{
    if (pupil < 0 || pupil > MaxPupil || index < 0 || index >= code.count)
        return std::nullopt;
    const quint64 pupilSeed = MixSeed(MixSeed(code.seed, DataTag), quint64(pupil));
    Generator generator(MixSeed(pupilSeed, quint64(index)));
    // SlotKinds does not depend on the pupil, so all pupils get the same kind at an index.
    return DrawExercise(SlotKinds(code).at(index), generator);
}

std::optional<Exercise> ExerciseOf(const QString &code, int pupil, int index)
{
    const auto read = ReadSeriesCode(code);
    if (!std::holds_alternative<SeriesCode>(read))
        return std::nullopt;
    if (const auto exercise = SeriesExerciseOf(std::get<SeriesCode>(read), pupil, index))
        return exercise->exercise;
    return std::nullopt;
}
