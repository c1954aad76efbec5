#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The questions a series gives a quiz, whatever file they are written to: one category per
// exercise, one numerical question per pupil's variant in it.

struct QuizAnswer
{
    // 100 for the right answer, 0 for a usual mistake.
    int fraction = 0;
    // In the question's unit.
    double value = 0;
    // Absolute: the right answer's is one unit of its last expected digit, a mistake's the same
    // relative width.
    double tolerance = 0;
    QString feedback;
};

// A unit the question accepts, and how many of it make one of the answer's unit.
struct QuizUnit
{
    // Without a point or a blank, as the importer matches units: "g/L", never "g.L-1".
    QString name;
    double multiplier = 1;
};

struct QuizQuestion
{
    // "7Q4K-2M9C-X Q1 v07" (v00 for the class's series).
    QString name;
    QString statement;
    // The right answer first, then the usual mistakes, in the order they are tried.
    QList<QuizAnswer> answers;
    // What any other answer is told.
    QString otherwise;
    // The worked solution, one step a line.
    QStringList solution;
    // The answer's unit first.
    QList<QuizUnit> units;
};

struct QuizCategory
{
    // "$course$/S'entraîner/7Q4K-2M9C-X/Q1".
    QString path;
    QList<QuizQuestion> questions;
};

// The categories of a series for pupils 1 to pupils (the class's series alone for 0); none for a
// code that does not read or a number of pupils out of 0 to 40.
std::optional<QList<QuizCategory>> QuizOf(const QString &code, int pupils);

// A text as one HTML paragraph, its markup characters escaped.
QString HtmlParagraph(const QString &text);

// A number as the importer reads it: a point, enough digits to hold the value ("2.496").
QString QuizNumber(double value);
