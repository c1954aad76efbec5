#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// A series of exercises named by a code that a pupil can type ("7Q4K-2M9C-X"): the same code
// gives the same exercises on every machine. Pupil 0 is the class's common series; pupils 1 to
// 40 each get numbers of their own in the same kinds.

// One datum of an exercise: its name in the formulas ("V", "C", "C0", "M", "m", "Cm", "titre",
// "d"...), as the statement writes it ("0,1000"), its value and its unit ("L", "mol/L",
// "g/mol", "%", "" for a density).
struct ExerciseDatum
{
    QString name;
    QString typed;
    double value;
    QString unit;
};

// kind: "dissolution", "dilution", "commercial", "quantity", "concentration" or "uncertainty".
// answer: the exact value, in unit; digits: the significant digits the answer is written with,
// the fewest among the typed data.
struct Exercise
{
    QString kind;
    QString statement;
    QList<ExerciseDatum> data;
    double answer;
    QString unit;
    int digits;
};

// The exercise at index (from 0 to the series' count − 1) of the series that code names, for
// pupil 0 (the class) to 40; nothing for a code that does not read or an index or pupil out of
// range.
std::optional<Exercise> ExerciseOf(const QString &code, int pupil, int index);

// The series as a Moodle XML quiz (UTF-8): one category per exercise, holding one numerical
// question per pupil from 1 to pupils (the class's series alone for 0). Empty for a code that
// does not read or a number of pupils outside 0 to 40.
QByteArray MoodleXmlOf(const QString &code, int pupils);

// The same questions in GIFT, without units; empty in the same cases.
QString GiftOf(const QString &code, int pupils);
