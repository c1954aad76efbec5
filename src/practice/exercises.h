#pragma once

#include "practice/exercisekind.h"
#include "practice/generator.h"
#include "practice/series.h"
#include "practice/seriescode.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A usual mistake an exercise allows, and the wrong value it gives, in the answer's unit.
struct UsualMistake
{
    // What went wrong and how to put it right, in French: "V en mL : convertir en L."
    QString what;
    double value = 0;
};

// An exercise with what it takes to judge an answer and to write its key.
struct SeriesExercise
{
    Exercise exercise;
    ExerciseKind kind = ExerciseKind::Dissolution;
    // The answer as expected, with its digits and the decimal comma: "2,50".
    QString expected;
    // Absolute, in the answer's unit: one unit of the last digit of the expected writing.
    double tolerance = 0;
    // The worked solution, one step a line.
    QStringList account;
    QList<UsualMistake> mistakes;
};

// An exercise of that kind with realistic data, drawn from the generator. Draws again, from the
// same generator, data whose usual mistakes would give values too close to tell apart.
SeriesExercise DrawExercise(ExerciseKind kind, Generator &generator);

// The kind of each exercise of a series, the same for every pupil: the ticked kinds in turn,
// shuffled by the series' seed.
QList<ExerciseKind> SlotKinds(const SeriesCode &code);

// The exercise at index (from 0) for pupil 0 (the class) to MaxPupil; none out of range.
inline constexpr int MaxPupil = 40;
std::optional<SeriesExercise> SeriesExerciseOf(const SeriesCode &code, int pupil, int index);

// One unit of the last digit of value written with that many significant digits: 0,01 for
// 2,50.
double LastDigitUnit(double value, int digits);

// The relative width within which two values are told apart: one unit of the expected writing's
// last digit, over the answer.
double RelativeTolerance(const SeriesExercise &exercise);
