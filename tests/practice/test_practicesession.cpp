/*
 * Plays a pupil's actions on a practice session, without a window, and checks what the session
 * then shows. Each row of stepsLeadTo is a list of short text steps; Take turns a step into one
 * call on PracticeSession, and the test reads position, answer, verdict, score, solution and code
 * after the last one. A row starts with a new session, so it must open its own series. The second
 * test follows the statement from pupil to pupil and compares it with what ExerciseOf gives
 * directly.
 */
#include "practice/practicesession.h"
#include "practice/series.h"

#include <QTest>

namespace {

// Terminale, every kind, sixteen exercises: the first a dilution whose answer is 10,0 mL, the
// second a commercial solution.
const QString Golden = QStringLiteral("30ZZ-0C1S-K");
// The whole verdict for a right answer that calls for three significant digits, as the first
// golden exercise does with 10,0 mL.
const QString Right = QStringLiteral("Valeur : juste.\nUnité : juste.\nChiffres significatifs : 3, "
                                     "juste.");
// The session uses this text in two places: as the statement while nothing is open, and as the
// verdict when a step needs a series.
const QString NoSeries = QStringLiteral("Aucune série : cliquez sur « nouvelle série » ou tapez "
                                        "le code d'une série puis Entrée.");

// Goes from the title back to the level by searching the list. A title that matches none stops the
// program through qFatal, which does not return, so a typing error in a row cannot pass for a
// result.
Level LevelNamed(const QString &title)
{
    for (Level level : AllLevels())
        if (LevelTitle(level) == title)
            return level;
    qFatal("no level %s", qPrintable(title));
}

// Same search by key, such as "dilution" or "uncertainty", the names used in the draw steps.
ExerciseKind KindNamed(const QString &key)
{
    for (ExerciseKind kind : AllKinds())
        if (KindKey(kind) == key)
            return kind;
    qFatal("no kind %s", qPrintable(key));
}

// One step as a pupil takes it: "code 30zz 0c1s k", "draw seconde dilution,quantity 4 7",
// "answer 10,0", "unit mL", "check", "previous", "next", "solution", "pupil 7", "export".
void Take(PracticeSession &session, const QString &step)
{
    // The verb ends at the first space and the rest is kept whole, spaces included: "code 30zz
    // 0c1s k" hands over "30zz 0c1s k". A verb alone leaves an empty rest.
    const QString verb = step.section(u' ', 0, 0);
    const QString rest = step.section(u' ', 1);
    if (verb == u"code") {
        session.openCode(rest);
    } else if (verb == u"draw") {
        // Four words in fixed order: level, kinds joined by commas, count, seed. The line is split
        // at spaces, so the level's title has to be a single word.
        const QStringList words = rest.split(u' ');
        QList<ExerciseKind> ticked;
        for (const QString &key : words[1].split(u','))
            ticked << KindNamed(key);
        session.drawSeries(LevelNamed(words[0]), ticked, words[2].toInt(), words[3].toUInt());
    } else if (verb == u"answer") {
        session.typeAnswer(rest);
    } else if (verb == u"unit") {
        session.typeUnit(rest);
    } else if (verb == u"check") {
        session.check();
    } else if (verb == u"previous") {
        session.previous();
    } else if (verb == u"next") {
        session.next();
    } else if (verb == u"solution") {
        session.showSolution();
    } else if (verb == u"pupil") {
        session.choosePupil(rest.toInt());
    } else if (verb == u"export") {
        // Called for the message it leaves when no series is open; the returned series is not
        // needed here.
        session.seriesOrSay();
    } else {
        qFatal("no step %s", qPrintable(step));
    }
}

// Builds the expected code apart from the session, so that a row can compare the two. The kinds
// must be those that remain after filtering by level, since nothing is filtered here.
QString DrawnCode(Level level, QList<ExerciseKind> kinds, int count, quint32 seed)
{
    SeriesCode code;
    code.level = level;
    code.kinds = kinds;
    code.count = count;
    code.seed = seed;
    return CodeText(code);
}

} // namespace

class TestPracticeSession : public QObject
{
    Q_OBJECT

private slots:
    void stepsLeadTo_data();
    void stepsLeadTo();
    void statementFollowsThePupil();
};

// An empty index, score or code means that no series is open. The solution column only says
// whether one is shown, not what it contains.
void TestPracticeSession::stepsLeadTo_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("answer");
    // Held by the verdict shown; an empty text: nothing shown.
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("score");
    QTest::addColumn<bool>("solution");
    QTest::addColumn<QString>("code");

    const QString code = QStringLiteral("code 30zz 0c1s k");
    QTest::newRow("nothing open") << QStringList{} << ""
                                  << ""
                                  << ""
                                  << "" << false << "";
    // The typed answer stays in place even though there was nothing to check it against.
    QTest::newRow("checked with no series") << QStringList{"answer 10,0", "check"} << ""
                                            << "10,0" << NoSeries << "" << false << "";
    QTest::newRow("solution with no series") << QStringList{"solution"} << ""
                                             << "" << NoSeries << "" << false << "";
    QTest::newRow("export with no series") << QStringList{"export"} << ""
                                           << "" << NoSeries << "" << false << "";
    QTest::newRow("code opens the first exercise") << QStringList{code} << "1 / 16"
                                                   << ""
                                                   << ""
                                                   << "score : 0 / 16" << false << Golden;
    QTest::newRow("mistyped code opens nothing")
        << QStringList{"code 30ZZ-0C1S-M"} << ""
        << ""
        << "Ce code de série n'existe pas : vérifiez chaque caractère"
        << "" << false << "";
    // Moving to the second exercise first shows that a refused code resets neither the position
    // nor the series.
    QTest::newRow("mistyped code keeps the open series")
        << QStringList{code, "next", "code 30ZZ-0C1S-M"} << "2 / 16"
        << ""
        << "Ce code de série n'existe pas"
        << "score : 0 / 16" << false << Golden;
    QTest::newRow("right answer scores")
        << QStringList{code, "answer 10,0", "unit mL", "check"} << "1 / 16"
        << "10,0" << Right << "score : 1 / 16" << true << Golden;
    // 6,25×10^3 mL comes from turning the relation upside down: 2,00 × 0,2500 / 0,0800 = 6,25 L. A
    // wrong answer still counts as checked, so the solution appears.
    QTest::newRow("wrong answer is diagnosed, not scored")
        << QStringList{code, "answer 6,25×10^3", "unit mL", "check"} << "1 / 16"
        << "6,25×10^3"
        << "Relation inversée"
        << "score : 0 / 16" << true << Golden;
    // 240 is the 250 mL of the flask less the 10 mL drawn, the volume of water. The later mistake
    // changes the verdict but does not take back the point.
    QTest::newRow("right once stays scored")
        << QStringList{code, "answer 10,0", "unit mL", "check", "answer 240", "check"} << "1 / 16"
        << "240"
        << "Volume d'eau"
        << "score : 1 / 16" << true << Golden;
    // Text that cannot be read as a number is no attempt: the solution stays hidden, unlike after
    // a wrong value.
    QTest::newRow("unreadable answer judges nothing")
        << QStringList{code, "answer dix", "unit mL", "check"} << "1 / 16"
        << "dix"
        << "« dix » n'est pas un nombre"
        << "score : 0 / 16" << false << Golden;
    // 10 has the right value but two digits where 10,0 has three; the point needs value, unit and
    // digits together.
    QTest::newRow("right value without its digits is not scored")
        << QStringList{code, "answer 10", "unit mL", "check"} << "1 / 16"
        << "10"
        << "valeur juste, 2 chiffres significatifs au lieu de 3"
        << "score : 0 / 16" << true << Golden;
    QTest::newRow("next starts blank")
        << QStringList{code, "answer 10,0", "unit mL", "check", "next"} << "2 / 16"
        << ""
        << ""
        << "score : 1 / 16" << false << Golden;
    // The 5,1 typed in the second exercise must not leak into the first when going back.
    QTest::newRow("previous finds the answer and its verdict")
        << QStringList{code, "answer 10,0", "unit mL", "check", "next", "answer 5,1", "previous"}
        << "1 / 16"
        << "10,0" << Right << "score : 1 / 16" << true << Golden;
    QTest::newRow("typed but unchecked is kept")
        << QStringList{code, "next", "answer 5,1", "next", "previous"} << "2 / 16"
        << "5,1"
        << ""
        << "score : 0 / 16" << false << Golden;
    QTest::newRow("previous at the first stays") << QStringList{code, "previous"} << "1 / 16"
                                                 << ""
                                                 << ""
                                                 << "score : 0 / 16" << false << Golden;
    // The first next reaches the last of two exercises and the second has nowhere to go.
    QTest::newRow("next at the last stays")
        << QStringList{"draw seconde dilution 2 5", "next", "next"} << "2 / 2"
        << ""
        << ""
        << "score : 0 / 2" << false << DrawnCode(Level::Seconde, {ExerciseKind::Dilution}, 2, 5);
    QTest::newRow("solution asked for, nothing scored") << QStringList{code, "solution"} << "1 / 16"
                                                        << ""
                                                        << ""
                                                        << "score : 0 / 16" << true << Golden;
    // Of the three kinds ticked only dilution is left for this level, so the code must equal one
    // drawn with dilution alone.
    QTest::newRow("draw keeps the kinds the level teaches, in the code's order")
        << QStringList{"draw seconde uncertainty,dilution,dissolution 4 7"} << "1 / 4"
        << ""
        << ""
        << "score : 0 / 4" << false << DrawnCode(Level::Seconde, {ExerciseKind::Dilution}, 4, 7);
    QTest::newRow("draw of nothing taught keeps the series")
        << QStringList{code, "draw seconde dissolution 4 7"} << "1 / 16"
        << ""
        << "Cochez au moins un exercice étudié en seconde."
        << "score : 0 / 16" << false << Golden;
    // Advice is no verdict: it goes with the next step that shows something else.
    QTest::newRow("advice does not stay with the exercise")
        << QStringList{code,   "answer 10,0", "unit mL", "check", "draw seconde dissolution 4 7",
                       "next", "previous"}
        << "1 / 16"
        << "10,0" << Right << "score : 1 / 16" << true << Golden;
    // Even the code that is already open restarts its series: answers, verdicts and score are
    // dropped.
    QTest::newRow("a new code starts afresh")
        << QStringList{code, "answer 10,0", "unit mL", "check", "next", code} << "1 / 16"
        << ""
        << ""
        << "score : 0 / 16" << false << Golden;
    // The code stays but the numbers change with the pupil, so earlier answers no longer apply.
    QTest::newRow("another pupil starts afresh")
        << QStringList{code, "answer 10,0", "unit mL", "check", "pupil 7"} << "1 / 16"
        << ""
        << ""
        << "score : 0 / 16" << false << Golden;
}

void TestPracticeSession::stepsLeadTo()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, index);
    QFETCH(QString, answer);
    QFETCH(QString, verdict);
    QFETCH(QString, score);
    QFETCH(bool, solution);
    QFETCH(QString, code);
    PracticeSession session;
    for (const QString &step : std::as_const(steps))
        Take(session, step);
    QCOMPARE(session.indexText(), index);
    QCOMPARE(session.answer(), answer);
    // An empty text is contained in any string, so contains would accept any verdict; the empty
    // case needs an exact comparison.
    if (verdict.isEmpty())
        QCOMPARE(session.verdict(), QString());
    else
        QVERIFY2(session.verdict().contains(verdict), qPrintable(session.verdict()));
    QCOMPARE(session.score(), score);
    QCOMPARE(!session.solution().isEmpty(), solution);
    QCOMPARE(session.codeText(), code);
    // The session must hold a series exactly when it shows a code.
    QCOMPARE(session.series().has_value(), !code.isEmpty());
}

void TestPracticeSession::statementFollowsThePupil()
{
    PracticeSession session;
    QCOMPARE(session.statement(), NoSeries);
    // The pupil chosen before the series opens counts too.
    session.choosePupil(7);
    session.openCode(Golden);
    QCOMPARE(session.statement(), ExerciseOf(Golden, 7, 0)->statement);
    session.next();
    QCOMPARE(session.statement(), ExerciseOf(Golden, 7, 1)->statement);
    session.showSolution();
    // The second golden exercise starts from a commercial solution, so its solution first derives
    // C0 from the percentage.
    QVERIFY(session.solution().contains(QStringLiteral("C0 = (titre/100)")));
    // Changing pupil from the second exercise also goes back to the first, hence index 0 in the
    // next comparison.
    session.choosePupil(0);
    QCOMPARE(session.statement(), ExerciseOf(Golden, 0, 0)->statement);
    QCOMPARE(session.pupil(), 0);
}

// The session works without widgets, so the test runs on a core application.
QTEST_GUILESS_MAIN(TestPracticeSession)
#include "test_practicesession.moc"
