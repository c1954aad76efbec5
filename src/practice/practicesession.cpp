/*
 * Holds the state of one pupil's run through a series. Drawing a series, opening a code and
 * changing pupil with a series open all go through open(), which rebuilds the exercises and wipes
 * the attempts. While m_series is set, m_shown indexes both m_exercises and m_attempts; while it
 * is empty, current() falls back to m_noSeries, so the boxes can be typed in before any series
 * exists.
 */
#include "practice/practicesession.h"

#include "practice/verdict.h"

namespace {

const QString NoSeries = QStringLiteral("Aucune série : cliquez sur « nouvelle série » ou tapez "
                                        "le code d'une série puis Entrée.");

} // namespace

bool PracticeSession::drawSeries(Level level, const QList<ExerciseKind> &ticked, int count,
                                 quint32 seed)
{
    SeriesCode code;
    code.level = level;
    // In the code's order, whatever the order they were ticked in.
    for (ExerciseKind kind : AllKinds())
        if (ticked.contains(kind) && KindTaught(level, kind))
            code.kinds << kind;
    // Nothing has changed yet, so a refusal keeps the open series. In seconde, ticking Commercial
    // and Dilution leaves Dilution alone; ticking only Commercial ends here.
    if (code.kinds.isEmpty()) {
        say(QStringLiteral("Cochez au moins un exercice étudié en %1.").arg(LevelTitle(level)));
        return false;
    }
    // At least 1: current() indexes the first attempt as soon as the series is open.
    code.count = count;
    code.seed = seed;
    open(code);
    return true;
}

bool PracticeSession::openCode(const QString &typed)
{
    const auto read = ReadSeriesCode(typed);
    if (const QString *error = std::get_if<QString>(&read)) {
        say(*error);
        return false;
    }
    open(std::get<SeriesCode>(read));
    return true;
}

void PracticeSession::open(const SeriesCode &code)
{
    // From choosePupil(), code is *m_series itself, so m_series must not be reset before the loop
    // below reads code.
    m_series = code;
    m_exercises.clear();
    for (int index = 0; index < code.count; ++index)
        m_exercises << *SeriesExerciseOf(code, m_pupil, index);
    m_attempts = QList<Attempt>(code.count);
    m_shown = 0;
    m_advice.clear();
}

void PracticeSession::choosePupil(int pupil)
{
    // Kept even with no series open, for the next one. Must lie in 0 to MaxPupil, since open()
    // dereferences what SeriesExerciseOf() returns.
    m_pupil = pupil;
    if (m_series)
        open(*m_series);
}

void PracticeSession::typeAnswer(const QString &answer)
{
    // The earlier verdict and the judged mark stay until the next check().
    current().answer = answer;
}

void PracticeSession::typeUnit(const QString &unit)
{
    current().unit = unit;
}

void PracticeSession::previous()
{
    if (m_shown == 0)
        return;
    --m_shown;
    m_advice.clear();
}

void PracticeSession::next()
{
    // Of 10 exercises, m_shown stops at 9. With no series the size is 0, so this returns as well.
    if (m_shown + 1 >= m_exercises.size())
        return;
    ++m_shown;
    m_advice.clear();
}

void PracticeSession::check()
{
    if (!m_series) {
        say(NoSeries);
        return;
    }
    Attempt &attempt = current();
    const Verdict verdict = Judge(m_exercises[m_shown], attempt.answer, attempt.unit);
    attempt.verdict = verdict.text;
    m_advice.clear();
    // An answer that could not be read shows its verdict but does not count as judged, so it does
    // not unlock the solution.
    if (!verdict.read)
        return;
    attempt.judged = true;
    // Once right, an exercise stays right: a wrong answer checked later does not lower the score.
    attempt.right = attempt.right || verdict.right();
}

void PracticeSession::showSolution()
{
    if (!m_series) {
        say(NoSeries);
        return;
    }
    current().solutionShown = true;
}

std::optional<SeriesCode> PracticeSession::seriesOrSay()
{
    if (!m_series)
        say(NoSeries);
    return m_series;
}

QString PracticeSession::codeText() const
{
    return m_series ? CodeText(*m_series) : QString();
}

QString PracticeSession::indexText() const
{
    return m_series ? QStringLiteral("%1 / %2").arg(m_shown + 1).arg(m_exercises.size())
                    : QString();
}

QString PracticeSession::statement() const
{
    return m_series ? m_exercises[m_shown].exercise.statement : NoSeries;
}

QString PracticeSession::verdict() const
{
    return m_advice.isEmpty() ? current().verdict : m_advice;
}

QString PracticeSession::solution() const
{
    const Attempt &attempt = current();
    // Testing m_series first keeps m_exercises from being indexed while it is empty.
    return m_series && (attempt.judged || attempt.solutionShown)
               ? m_exercises[m_shown].account.join(u'\n')
               : QString();
}

QString PracticeSession::score() const
{
    if (!m_series)
        return {};
    int right = 0;
    // Each bool adds 0 or 1: right, wrong, right gives "score : 2 / 3".
    for (const Attempt &attempt : m_attempts)
        right += attempt.right;
    return QStringLiteral("score : %1 / %2").arg(right).arg(m_attempts.size());
}

// The reference holds only until open() replaces m_attempts.
PracticeSession::Attempt &PracticeSession::current()
{
    return m_series ? m_attempts[m_shown] : m_noSeries;
}

const PracticeSession::Attempt &PracticeSession::current() const
{
    return m_series ? m_attempts[m_shown] : m_noSeries;
}
