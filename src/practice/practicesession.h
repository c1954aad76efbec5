#pragma once

#include "practice/exercisekind.h"
#include "practice/exercises.h"
#include "practice/seriescode.h"

#include <QList>
#include <QString>

#include <optional>

// A pupil working through a series: the series open and for which pupil, the exercise shown,
// what was typed and judged for each exercise, the score and the line of advice that the last
// step left. The window turns each click and keystroke into one step and shows what the session
// holds; every text it shows is written here.
class PracticeSession
{
public:
    // The steps.

    // A new series of count exercises of the ticked kinds that the level teaches, drawn from
    // seed (below SeedCount); false, saying so, when the level teaches none of them.
    bool drawSeries(Level level, const QList<ExerciseKind> &ticked, int count, quint32 seed);
    // The series of a typed code; false, saying what is wrong with the code, when it does not
    // read.
    bool openCode(const QString &typed);
    // Pupil 0 (the class) to MaxPupil: the open series starts again with that pupil's numbers.
    void choosePupil(int pupil);
    void typeAnswer(const QString &answer);
    void typeUnit(const QString &unit);
    // The exercise before or after the one shown; nothing at either end.
    void previous();
    void next();
    // Judges what was typed for the exercise shown.
    void check();
    void showSolution();
    // The series to print or export; none, after saying so, while no series is open.
    std::optional<SeriesCode> seriesOrSay();

    // What the session holds.

    const std::optional<SeriesCode> &series() const { return m_series; }
    int pupil() const { return m_pupil; }
    // The code of the open series, "7Q4K-2M9C-X"; empty while none is open.
    QString codeText() const;
    // "3 / 10"; empty while no series is open.
    QString indexText() const;
    // The statement shown, or how to open a series.
    QString statement() const;
    QString answer() const { return current().answer; }
    QString unit() const { return current().unit; }
    // The last step's advice when it left one, else the verdict on the exercise shown.
    QString verdict() const;
    // The worked solution, once the exercise was judged or its solution asked for.
    QString solution() const;
    // "score : 4 / 10", counting the exercises answered right at least once; empty while no
    // series is open.
    QString score() const;

private:
    // What the pupil did with one exercise.
    struct Attempt
    {
        QString answer;
        QString unit;
        QString verdict;
        bool judged = false;
        bool right = false;
        bool solutionShown = false;
    };

    void open(const SeriesCode &code);
    void say(const QString &advice) { m_advice = advice; }
    Attempt &current();
    const Attempt &current() const;

    std::optional<SeriesCode> m_series;
    int m_pupil = 0;
    QList<SeriesExercise> m_exercises;
    // One per exercise of the series.
    QList<Attempt> m_attempts;
    // What the boxes hold while no series is open.
    Attempt m_noSeries;
    int m_shown = 0;
    // Left by a step that could not be taken (a code that does not read, nothing ticked, no
    // series), until a series opens, another exercise is shown or an answer is judged.
    QString m_advice;
};
