/*
 * Checks that a series code exported as a quiz, in Moodle XML and in GIFT, carries the answers,
 * tolerances and units that the program computes for the same code. Read flattens the XML into a
 * ReadQuiz and ReadGift parses the GIFT text; the tests compare the two with each other and the
 * XML with ExerciseOf. MoodleReads models how Moodle reads a typed response, so that one text can
 * go through it and through ReadAnswer and ReadUnit. The variants of one exercise are expected
 * side by side, exercise after exercise, and the index arithmetic in the tests rests on that
 * order.
 */
#include "giftreader.h"
#include "practice/answerreading.h"
#include "practice/quiz.h"
#include "practice/series.h"
#include "practice/seriescode.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// The series-code test writes this same text for Level::Terminale, AllKinds(), 16 exercises and
// seed 12345, hence the 16 categories expected below.
const QString Golden = QStringLiteral("30ZZ-0C1S-K");

// How both importers want a number: no exponent letter, a point.
const QRegularExpression PlainNumber(QStringLiteral(R"(^[+-]?\d+(\.\d+)?$)"));

// The length is fixed at 8 exercises, half of Golden's 16; level, kinds and seed are what vary
// between rows.
QString CodeOf(Level level, const QList<ExerciseKind> &kinds, quint32 seed)
{
    return CodeText(SeriesCode{CurrentCodeVersion, level, kinds, 8, seed});
}

// Keeps the order of AllKinds(). The filter matters because ReadSeriesCode refuses a code that
// names a kind not taught at its level.
QList<ExerciseKind> KindsTaught(Level level)
{
    QList<ExerciseKind> kinds;
    for (ExerciseKind kind : AllKinds())
        if (KindTaught(level, kind))
            kinds << kind;
    return kinds;
}

// What Moodle's numerical question makes of a response with its unit typed after the number
// (its answer processor): blanks removed, "E-5", "×10^-5" and "x10^-5" read as powers of ten, a
// comma read as the decimal point unless the response holds a point or two commas (then it
// separates thousands), the unit looked up among the question's and divided by its multiplier.
QString ErrorOf(const std::variant<QList<GiftQuestion>, QString> &read)
{
    // Gives an empty text when the read succeeded, so it can be used in a failure message
    // whichever alternative the variant holds.
    return std::holds_alternative<QString>(read) ? std::get<QString>(read) : QString();
}

// Returns the value converted to the question's first unit, or nothing when no number starts the
// response or what follows it is not a key of units. For example "6,8×10^-5 mol/L" becomes
// "6,8×10^-5mol/L", then "6,8e-5mol/L", then "6.8e-5mol/L", which splits into 6.8e-5 and "mol/L".
std::optional<double> MoodleReads(const QString &response, const QHash<QString, double> &units)
{
    QString r = QString(response).remove(u' ');
    r.replace(QRegularExpression(QStringLiteral(R"((?:e|E|(?:x|\*|×)10(?:\^|\*\*))([+-]?\d+))")),
              QStringLiteral("e\\1"));
    // The unit is still attached here, so a point in the unit counts too: "6,8 g.L-1" loses its
    // comma and reads as 68, whereas "6,8 g/L" reads as 6.8. The test of typed responses leaves
    // out commas for units with a point because of this.
    if (r.contains(u'.') || r.count(u',') > 1)
        r.remove(u',');
    else
        r.replace(u',', u'.');
    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:e[-+]?\d+)?)"));
    // The pattern is anchored at the start only, and what remains after the match is taken whole
    // as the unit. Blanks are gone by now, so a unit spelled "g L-1" is looked up as "gL-1" and
    // needs that key in units.
    const QRegularExpressionMatch match = number.match(r);
    const QString unit = r.mid(match.capturedLength());
    if (!match.hasMatch() || !units.contains(unit))
        return std::nullopt;
    // A multiplier says how many of that unit make one of the first unit: with 1000 for mg/L
    // beside g/L, 47900 mg/L gives 47.9.
    return match.captured().toDouble() / units.value(unit);
}

// A numerical question of the file: every element's text by its path below the question
// ("name/text", "answer/tolerance"…), in order, and its answers.
struct ReadQuestion
{
    // A path that occurs several times, such as "units/unit/unit_name", keeps one entry per
    // occurrence in document order. That lets names and multipliers be paired by index.
    QHash<QString, QStringList> texts;
    // Keys are relative to the answer element: "text", "tolerance", "feedback/text", and
    // "fraction" for the attribute of that name.
    QList<QHash<QString, QString>> answers;

    // A missing path gives an empty text, the same as an element without content, since blank text
    // is not stored.
    QString text(const char *path) const { return texts.value(QLatin1String(path)).value(0); }
    QStringList all(const char *path) const { return texts.value(QLatin1String(path)); }
};

// The lists run in parallel by exercise, not by question: with 3 variants, categories[1] goes with
// questions[3] to questions[5].
struct ReadQuiz
{
    QStringList categories;
    QList<ReadQuestion> questions;
};

// Walks the XML once, keeping the names of the open elements in path. Depth 2 is a question and
// depth 3 one of its fields, so the same few variables are refilled for each question and answer
// and copied into the quiz when the element closes.
ReadQuiz Read(const QByteArray &xml)
{
    ReadQuiz quiz;
    QXmlStreamReader reader(xml);
    QStringList path;
    ReadQuestion question;
    QHash<QString, QString> answer;
    QString type;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            path << reader.name().toString();
            if (path.size() == 2) {
                type = reader.attributes().value(QStringLiteral("type")).toString();
                // Clearing at the start tag keeps texts and answers of the previous question, or
                // of a category entry, out of this one.
                question = {};
            }
            // The weight is an attribute, so it goes into the map when the answer opens. Assigning
            // a new map also drops the fields of the answer before, which would otherwise show
            // through where this one lacks them.
            if (path.size() == 3 && path.last() == u"answer")
                answer = {{QStringLiteral("fraction"),
                           reader.attributes().value(QStringLiteral("fraction")).toString()}};
        } else if (reader.isCharacters() && !reader.isWhitespace() && path.size() >= 3) {
            // The first two names, the root and the question, are cut off: an open path ending in
            // question, answer, feedback, text gives "answer/feedback/text" here and
            // "feedback/text" in the answer's own map.
            const QString key = path.mid(2).join(u'/');
            if (type == u"category" && key == u"category/text")
                quiz.categories << reader.text().toString();
            question.texts[key] << reader.text().toString();
            if (path[2] == u"answer")
                answer.insert(path.mid(3).join(u'/'), reader.text().toString());
        } else if (reader.isEndElement()) {
            // Both checks need the closing element still on the path, so its name is removed only
            // after them.
            if (path.size() == 3 && path.last() == u"answer")
                question.answers << answer;
            // Category entries are question elements too; the type keeps them out of the list, so
            // that indexes count numerical questions only.
            if (path.size() == 2 && type == u"numerical")
                quiz.questions << question;
            path.removeLast();
        }
    }
    // A parse error also ends the loop, so without this check a broken file would pass for a short
    // quiz. qFatal aborts the whole test program.
    if (reader.hasError())
        qFatal("%s", qPrintable(reader.errorString()));
    return quiz;
}

} // namespace

// Lets a QuizAnswer travel in a test table's column, which stores its cells as QVariant. It has to
// stand at global scope, before addColumn and QFETCH use the type.
Q_DECLARE_METATYPE(QuizAnswer)

class TestQuizExport : public QObject
{
    Q_OBJECT

private slots:
    void moodleQuestionsHaveWhatTheImporterNeeds_data();
    void moodleQuestionsHaveWhatTheImporterNeeds();
    void giftLinesReadBack_data();
    void giftLinesReadBack();
    void giftAndXmlSayTheSame_data();
    void giftAndXmlSayTheSame();
    void moodleGradesWhatTheWindowReads();
    void nothingForBadInput_data();
    void nothingForBadInput();
};

void TestQuizExport::moodleQuestionsHaveWhatTheImporterNeeds_data()
{
    QTest::addColumn<int>("pupils");
    // 0 asks for a single version for everybody, numbered pupil 0; a positive count asks for one
    // variant per pupil, numbered from 1.
    QTest::newRow("the class") << 0;
    QTest::newRow("a class of 30") << 30;
}

void TestQuizExport::moodleQuestionsHaveWhatTheImporterNeeds()
{
    QFETCH(int, pupils);
    const QByteArray xml = MoodleXmlOf(Golden, pupils);
    QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    const ReadQuiz quiz = Read(xml);
    QCOMPARE(quiz.categories.size(), 16);
    QCOMPARE(quiz.categories.first(), QStringLiteral("$course$/S'entraîner/30ZZ-0C1S-K/Q1"));
    // With 0 pupils there is still one variant of each exercise, and the divisions below never
    // divide by zero.
    const int variants = std::max(pupils, 1);
    QCOMPARE(quiz.questions.size(), 16 * variants);
    for (qsizetype i = 0; i < quiz.questions.size(); ++i) {
        const ReadQuestion &q = quiz.questions[i];
        // For 30 pupils, question 31 has slot 1 and pupil 2, so its name must end in "Q2 v02"; for
        // the whole class, question 1 has slot 1 and pupil 0, so "Q2 v00".
        const int slot = int(i / variants);
        const int pupil = pupils == 0 ? 0 : int(i % variants) + 1;
        QCOMPARE(
            q.text("name/text"),
            QStringLiteral("30ZZ-0C1S-K Q%1 v%2").arg(slot + 1).arg(pupil, 2, 10, QChar(u'0')));
        for (const char *element :
             {"questiontext/text", "generalfeedback/text", "defaultgrade", "penalty", "hidden",
              "unitgradingtype", "unitpenalty", "showunits", "unitsleft", "instructions/text"})
            QVERIFY2(!q.text(element).isEmpty(), element);
        const QStringList unitNames = q.all("units/unit/unit_name");
        QVERIFY(!unitNames.isEmpty());
        // Computes the exercise independently of the export, from the code, pupil and slot that
        // the question's position implies. A question in the wrong place therefore fails even if
        // it is well formed.
        const Exercise exercise = ExerciseOf(Golden, pupil, slot).value();
        // The answer is expressed in the first unit, so that one must be the exercise's own and
        // have multiplier 1; the others are scaled from it.
        QCOMPARE(unitNames.first(), exercise.unit);
        QCOMPARE(q.all("units/unit/multiplier").first(), QStringLiteral("1"));
        QVERIFY(!q.text("questiontext/text").isEmpty());

        // The right answer first, within its own tolerance of the formula's value, which is one
        // unit of the last digit the answer is written with; no catch-all, which GIFT cannot
        // give with a tolerance.
        QVERIFY(q.answers.size() >= 2);
        const auto &right = q.answers.first();
        QCOMPARE(right.value("fraction"), QStringLiteral("100"));
        const double value = right.value("text").toDouble();
        const double tolerance = right.value("tolerance").toDouble();
        QVERIFY(std::fabs(value - exercise.answer) <= tolerance);
        // The place of the last significant digit: for 0.1217 with 4 digits, log10 rounds down to
        // -1 and the exponent is -1 - 4 + 1 = -4, so 0.0001. The answer must be above zero for the
        // logarithm to exist.
        const double lastDigit =
            std::pow(10.0, std::floor(std::log10(exercise.answer)) - exercise.digits + 1);
        // The factor of ten covers an answer that gains a digit when rounded. 9.996 with 3 digits
        // gives 0.01 by the formula, but it is written 10.0, whose last digit is worth 0.1. The
        // small margins absorb floating-point error.
        QVERIFY(tolerance >= lastDigit * 0.999 && tolerance <= lastDigit * 10.001);
        for (const auto &answer : q.answers) {
            QVERIFY(!answer.value("feedback/text").isEmpty());
            QVERIFY(answer.value("text").contains(PlainNumber));
            QVERIFY(answer.value("tolerance").contains(PlainNumber));
        }
        // Just one answer may earn points; the rest are there for their feedback.
        for (qsizetype a = 1; a < q.answers.size(); ++a)
            QCOMPARE(q.answers[a].value("fraction"), QStringLiteral("0"));
    }
}

void TestQuizExport::giftLinesReadBack_data()
{
    QTest::addColumn<QuizAnswer>("answer");
    // The values range from 1e-7 to 6.02214076e23, and include doubles such as 0.1 + 0.2 that have
    // no short decimal form, so a writer that cuts digits is noticed.
    QTest::newRow("right answer") << QuizAnswer{100, 2.496, 0.01, QStringLiteral("Juste.")};
    QTest::newRow("usual mistake")
        << QuizAnswer{0, 6250, 62.5, QStringLiteral("Relation inversée : C0 = C × V / V0.")};
    QTest::newRow("small number") << QuizAnswer{0, 1e-5, 1e-7, QStringLiteral("Volume en mL.")};
    QTest::newRow("large number") << QuizAnswer{0, 6.02214076e23, 1e21, QStringLiteral("N_A.")};
    QTest::newRow("digits of a double") << QuizAnswer{100, 0.1 + 0.2, 1.0 / 3, QStringLiteral("x")};
    // Most of these characters have a role in GIFT and must be escaped: "#" starts feedback,
    // "####" general feedback, "=" and "~" answers, braces the answer block. "%1 %2" would be
    // altered if a feedback were later used as a template for arg(), and the markup row needs HTML
    // escaping as well.
    for (const char *special :
         {"\\", "~", "=", "#", "{", "}", ":", "%", "%1 %2", "####", "\n", "<b> & \"", "[html]"})
        QTest::newRow(qPrintable(QStringLiteral("feedback with %1").arg(QLatin1String(special))))
            << QuizAnswer{0, 3.19, 0.01,
                          QStringLiteral("avant %1 après").arg(QString::fromUtf8(special))};
}

// Each kind of line of a question, written and read back by a reader of the format: the weight,
// the value and its tolerance as the same doubles, the feedback whole.
void TestQuizExport::giftLinesReadBack()
{
    QFETCH(QuizAnswer, answer);
    QuizQuestion question;
    // The name, statement and solution hold special characters too, so escaping is tried in every
    // part of the question and not only in the answer under test.
    question.name = QStringLiteral("Q1 v01: {essai}");
    question.statement = QStringLiteral("V = 10,0 mL ; C = ? # ~ \\");
    // The answer under test comes second, after a fixed right one, and is therefore read back
    // below as the last of two.
    question.answers = {QuizAnswer{100, 1, 0.1, QStringLiteral("Juste.")}, answer};
    question.otherwise = QStringLiteral("Reprenez : C = n / V.");
    question.solution = {QStringLiteral("n = C × V"), QStringLiteral("{#}")};
    question.units = {{QStringLiteral("g/L"), 1}};
    const QString gift = GiftText({{QStringLiteral("$course$/essai"), {question}}});
    const auto read = ReadGift(gift);
    // The generated text goes into the failure message, because a parse error alone would not show
    // which character broke the line.
    QVERIFY2(std::holds_alternative<QList<GiftQuestion>>(read),
             qPrintable(ErrorOf(read) + u'\n' + gift));
    const QList<GiftQuestion> questions = std::get<QList<GiftQuestion>>(read);
    QCOMPARE(questions.size(), 1);
    const GiftQuestion &q = questions.first();
    QCOMPARE(q.category, QStringLiteral("$course$/essai"));
    QCOMPARE(q.name, question.name);
    QCOMPARE(q.format, QStringLiteral("html"));
    QVERIFY(q.text.startsWith(StatementHtml(question)));
    QCOMPARE(q.generalFeedback, GeneralFeedbackHtml(question));
    QCOMPARE(q.answers.size(), 2);
    const GiftAnswer &line = q.answers.last();
    QCOMPARE(line.fraction, answer.fraction / 100.0);
    QCOMPARE(line.value, answer.value);
    QCOMPARE(line.tolerance, answer.tolerance);
    QCOMPARE(line.feedback, FeedbackHtml(answer));
}

void TestQuizExport::giftAndXmlSayTheSame_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("pupils");
    const QList<std::pair<const char *, QString>> series = {
        {"seconde", CodeOf(Level::Seconde, KindsTaught(Level::Seconde), 1234)},
        {"première", CodeOf(Level::Premiere, KindsTaught(Level::Premiere), 98765)},
        {"STL", CodeOf(Level::Stl, KindsTaught(Level::Stl), 4242)},
        {"terminale, every kind", CodeOf(Level::Terminale, KindsTaught(Level::Terminale), 7)},
        {"terminale, uncertainty alone",
         CodeOf(Level::Terminale, {ExerciseKind::Uncertainty}, 555555)},
        {"golden", Golden}};
    // Each code is tried with 0 and with 3 pupils, since the two give different variant numbers
    // and question counts.
    for (const auto &[name, code] : series)
        for (int pupils : {0, 3})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 pupils").arg(name).arg(pupils)))
                << code << pupils;
}

// Every question of a series read from both files: the same names, statements, answers with
// their weights, values, tolerances and feedback, and general feedback.
void TestQuizExport::giftAndXmlSayTheSame()
{
    QFETCH(QString, code);
    QFETCH(int, pupils);
    const auto gift = ReadGift(GiftOf(code, pupils));
    QVERIFY2(std::holds_alternative<QList<GiftQuestion>>(gift), qPrintable(ErrorOf(gift)));
    const QList<GiftQuestion> fromGift = std::get<QList<GiftQuestion>>(gift);
    const ReadQuiz fromXml = Read(MoodleXmlOf(code, pupils));
    // Questions are paired by position from here on, so equal sizes must be established first;
    // QCOMPARE leaves the function on failure, which keeps the indexing in range. The answers are
    // handled the same way.
    QCOMPARE(fromGift.size(), fromXml.questions.size());
    const int variants = std::max(pupils, 1);
    for (qsizetype i = 0; i < fromGift.size(); ++i) {
        const GiftQuestion &g = fromGift[i];
        const ReadQuestion &x = fromXml.questions[i];
        QCOMPARE(g.category, fromXml.categories[i / variants]);
        QCOMPARE(g.name, x.text("name/text"));
        // GIFT has no units: its statement adds which one the number is in.
        QVERIFY(g.text.startsWith(x.text("questiontext/text")));
        QVERIFY(g.text.contains(
            QStringLiteral("Réponse en %1,").arg(x.all("units/unit/unit_name").first())));
        QCOMPARE(g.generalFeedback, x.text("generalfeedback/text"));
        QCOMPARE(g.answers.size(), x.answers.size());
        for (qsizetype a = 0; a < g.answers.size(); ++a) {
            // GIFT weights are read as a share of 1 and the XML ones as percentages, so 100 in the
            // XML matches 1.0.
            QCOMPARE(g.answers[a].fraction, x.answers[a].value("fraction").toDouble() / 100);
            QCOMPARE(g.answers[a].value, x.answers[a].value("text").toDouble());
            QCOMPARE(g.answers[a].tolerance, x.answers[a].value("tolerance").toDouble());
            QCOMPARE(g.answers[a].feedback, x.answers[a].value("feedback/text"));
        }
    }
}

// A pupil types the answer as the quiz's texts write it, in any unit the window reads: Moodle
// grades it as the window does.
void TestQuizExport::moodleGradesWhatTheWindowReads()
{
    const QString code = CodeOf(Level::Terminale, KindsTaught(Level::Terminale), 7);
    // Spellings a pupil may try. Those that ReadUnit reads with the dimension of the answer's unit
    // must be offered to Moodle as well; the others are skipped for that question.
    const QStringList named = {"g/L",  "g.L-1", "g·L-1",   "g L-1",   "gL-1",   "g/l",
                               "mg/L", "mol/L", "mol.L-1", "mol·L⁻¹", "mmol/L", "mL",
                               "ml",   "L",     "mol",     "mmol",    "g",      "mg"};
    const ReadQuiz quiz = Read(MoodleXmlOf(code, 3));
    // Superscript powers such as "×10⁻⁵" are kept out of the texts because a pupil copies the form
    // shown, and MoodleReads recognises a power only with "^" or "**" after the 10.
    static const QRegularExpression typographicPower(QStringLiteral("× *10[⁻⁰¹²³⁴⁵⁶⁷⁸⁹]"));
    for (const ReadQuestion &q : quiz.questions) {
        for (const char *text :
             {"questiontext/text", "generalfeedback/text", "answer/feedback/text"})
            for (const QString &t : q.all(text))
                QVERIFY2(!t.contains(typographicPower), qPrintable(t));
        QHash<QString, double> units;
        const QStringList names = q.all("units/unit/unit_name");
        const QStringList multipliers = q.all("units/unit/multiplier");
        for (qsizetype u = 0; u < names.size(); ++u)
            units.insert(names[u], multipliers[u].toDouble());
        const QString answerUnit = names.first();
        const auto answerReading = std::get<UnitReading>(ReadUnit(answerUnit));
        // Both the spelling itself and its blank-free form must be keys, because blanks are
        // removed from the response before its unit is looked up.
        for (const QString &unit : named)
            if (const auto reading = ReadUnit(unit);
                std::holds_alternative<UnitReading>(reading)
                && std::get<UnitReading>(reading).dimension == answerReading.dimension)
                QVERIFY2(units.contains(unit) && units.contains(QString(unit).remove(u' ')),
                         qPrintable(unit));
        const double right = q.answers.first().value("text").toDouble();
        const double tolerance = q.answers.first().value("tolerance").toDouble();
        for (auto unit = units.cbegin(); unit != units.cend(); ++unit) {
            const double inUnit = right * unit.value();
            // Ten significant digits keep the rounding far below the tolerance, so a failure
            // points to the reading and not to the number typed. The comma forms are added while
            // looping over a copy of the list, since appending to the list being iterated would
            // invalidate the loop.
            QStringList typed = {QLocale::c().toString(inUnit, 'e', 9) + u' ' + unit.key(),
                                 QLocale::c().toString(inUnit, 'g', 10) + u' ' + unit.key()};
            // A comma after the number is read as a decimal point only where the unit has no
            // point; the instructions say so.
            if (!unit.key().contains(u'.'))
                for (const QString &point : QStringList(typed))
                    typed << QString(point).replace(u'.', u',');
            // The form the texts write: "6,8×10^-5".
            const int power = int(std::floor(std::log10(inUnit)));
            // The first number lies from 1 up to 10: 47900 in mg/L has power 4 and is typed as
            // "4.790000000×10^4 mg/L".
            typed << QStringLiteral("%1×10^%2 %3")
                         .arg(QLocale::c().toString(inUnit / std::pow(10.0, power), 'f', 9),
                              QString::number(power), unit.key());
            for (const QString &response : typed) {
                const auto moodle = MoodleReads(response, units);
                QVERIFY2(moodle && std::fabs(*moodle - right) <= tolerance,
                         qPrintable(response + QStringLiteral(" → ")
                                    + QString::number(moodle.value_or(-1))));
                // The window reads the same value, in a unit of the same quantity, unless the
                // unit is the blank-free form that only Moodle makes.
                const auto window = ReadAnswer(response);
                QVERIFY(std::holds_alternative<TypedAnswer>(window));
                const auto windowUnit = ReadUnit(std::get<TypedAnswer>(window).unit);
                // A unit that the window does not read is tolerated only if its name has no blank;
                // there is then no window value to compare, so the response ends here.
                if (!std::holds_alternative<UnitReading>(windowUnit)) {
                    QVERIFY2(units.contains(unit.key()) && !unit.key().contains(u' '),
                             qPrintable(response));
                    continue;
                }
                const UnitReading reading = std::get<UnitReading>(windowUnit);
                QCOMPARE(reading.dimension, answerReading.dimension);
                // Brings the typed value back to the answer's unit through the ratio of the two
                // factors, the window's counterpart of dividing by Moodle's multiplier.
                const double windowValue =
                    std::get<TypedAnswer>(window).value * reading.factor / answerReading.factor;
                QVERIFY2(std::fabs(windowValue - right) <= tolerance, qPrintable(response));
            }
        }
    }
}
void TestQuizExport::nothingForBadInput_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("pupils");
    // Differs from Golden only in the last character, so it has the right length and alphabet and
    // fails on the check alone.
    QTest::newRow("code mistyped") << "30ZZ-0C1S-M" << 3;
    QTest::newRow("pupils below 0") << Golden << -1;
    // Together with the row for -1, this sits just outside the accepted range; 0 is valid and
    // means the whole class.
    QTest::newRow("pupils past 40") << Golden << 41;
}

void TestQuizExport::nothingForBadInput()
{
    QFETCH(QString, code);
    QFETCH(int, pupils);
    // Both exports report bad input by an empty result, with no message, so a caller has to test
    // for emptiness before writing a file.
    QVERIFY(MoodleXmlOf(code, pupils).isEmpty());
    QVERIFY(GiftOf(code, pupils).isEmpty());
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestQuizExport)
#include "test_quizexport.moc"
