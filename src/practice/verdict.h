#pragma once

#include "practice/exercises.h"

#include <QString>
#include <QStringList>

// What a pupil's answer is worth, told in three parts: the value, the unit and the digits.
struct Verdict
{
    // False when the answer or the unit could not be read: nothing is judged, nothing counts,
    // and text says what to type.
    bool read = false;
    // Within one unit of the expected writing's last digit, once converted to the answer's
    // unit.
    bool valueRight = false;
    // A unit of the quantity asked for.
    bool unitRight = false;
    // The data rule's number, or one more.
    bool digitsAccepted = false;
    // One line a part, in French.
    QString text;

    bool right() const { return read && valueRight && unitRight && digitsAccepted; }
};

// answer: the value, possibly followed by its unit ("2,5 g.L-1"); unit: the unit box, which may
// be empty when the answer carries the unit.
Verdict Judge(const SeriesExercise &exercise, const QString &answer, const QString &unit);

// The usual mistakes that explain a wrong value (in the answer's unit, typed with that many
// digits): those whose value lies within half a unit of its last digit (or the answer's
// relative tolerance). A named mistake beats a bare power of ten; none names nothing.
QStringList Diagnosis(const SeriesExercise &exercise, double value, int digits);
