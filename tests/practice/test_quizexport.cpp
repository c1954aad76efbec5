#include "practice/series.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

namespace {

const QString Golden = QStringLiteral("30ZZ-0C1S-K");

// A numerical question of the file: every element's text by its path below the question
// ("name/text", "answer/tolerance"…), in order, and its answers.
struct ReadQuestion
{
    QMultiHash<QString, QString> texts;
    QList<QHash<QString, QString>> answers;
};

struct ReadQuiz
{
    QStringList categories;
    QList<ReadQuestion> questions;
};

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
                question = {};
            }
            if (path.size() == 3 && path.last() == u"answer")
                answer = {{QStringLiteral("fraction"),
                           reader.attributes().value(QStringLiteral("fraction")).toString()}};
        } else if (reader.isCharacters() && !reader.isWhitespace() && path.size() >= 3) {
            const QString key = path.mid(2).join(u'/');
            if (type == u"category" && key == u"category/text")
                quiz.categories << reader.text().toString();
            question.texts.insert(key, reader.text().toString());
            if (path[2] == u"answer")
                answer.insert(path.mid(3).join(u'/'), reader.text().toString());
        } else if (reader.isEndElement()) {
            if (path.size() == 3 && path.last() == u"answer")
                question.answers << answer;
            if (path.size() == 2 && type == u"numerical")
                quiz.questions << question;
            path.removeLast();
        }
    }
    if (reader.hasError())
        qFatal("%s", qPrintable(reader.errorString()));
    return quiz;
}

} // namespace

class TestQuizExport : public QObject
{
    Q_OBJECT

private slots:
    void moodleQuestionsHaveWhatTheImporterNeeds_data();
    void moodleQuestionsHaveWhatTheImporterNeeds();
    void giftQuestionsAreEscaped();
    void nothingForBadInput_data();
    void nothingForBadInput();
};

void TestQuizExport::moodleQuestionsHaveWhatTheImporterNeeds_data()
{
    QTest::addColumn<int>("pupils");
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
    const int variants = std::max(pupils, 1);
    QCOMPARE(quiz.questions.size(), 16 * variants);
    for (qsizetype i = 0; i < quiz.questions.size(); ++i) {
        const ReadQuestion &q = quiz.questions[i];
        const int slot = int(i / variants);
        const int pupil = pupils == 0 ? 0 : int(i % variants) + 1;
        QCOMPARE(
            q.texts.value("name/text"),
            QStringLiteral("30ZZ-0C1S-K Q%1 v%2").arg(slot + 1).arg(pupil, 2, 10, QChar(u'0')));
        for (const char *element :
             {"questiontext/text", "generalfeedback/text", "defaultgrade", "penalty", "hidden",
              "unitgradingtype", "unitpenalty", "showunits", "unitsleft", "instructions/text"})
            QVERIFY2(!q.texts.value(element).isEmpty(), element);
        const QStringList unitNames = q.texts.values("units/unit/unit_name");
        QVERIFY(!unitNames.isEmpty());
        for (const QString &name : unitNames)
            QVERIFY(!name.contains(u'.') && !name.contains(u' '));
        const Exercise exercise = ExerciseOf(Golden, pupil, slot).value();
        QVERIFY(unitNames.contains(exercise.unit));
        QVERIFY(q.texts.value("questiontext/text").contains(exercise.statement.toHtmlEscaped()));

        // The right answer first, within its own tolerance of the formula's value, which is one
        // unit of the last digit the answer is written with; a catch-all last.
        QVERIFY(q.answers.size() >= 3);
        const auto &right = q.answers.first();
        QCOMPARE(right.value("fraction"), QStringLiteral("100"));
        const double value = right.value("text").toDouble();
        const double tolerance = right.value("tolerance").toDouble();
        QVERIFY(std::fabs(value - exercise.answer) <= tolerance);
        const double lastDigit =
            std::pow(10.0, std::floor(std::log10(exercise.answer)) - exercise.digits + 1);
        QVERIFY(tolerance >= lastDigit * 0.999 && tolerance <= lastDigit * 10.001);
        QCOMPARE(q.answers.last().value("text"), QStringLiteral("*"));
        for (const auto &answer : q.answers) {
            QVERIFY(!answer.value("feedback/text").isEmpty());
            QVERIFY(!answer.value("text").contains(u','));
        }
        for (qsizetype a = 1; a + 1 < q.answers.size(); ++a)
            QCOMPARE(q.answers[a].value("fraction"), QStringLiteral("0"));
    }
}

void TestQuizExport::giftQuestionsAreEscaped()
{
    const QString gift = GiftOf(Golden, 2);
    QCOMPARE(gift.count(QStringLiteral("$CATEGORY: $course$/S'entraîner/30ZZ-0C1S-K/Q")), 16);
    const QStringList blocks = gift.split(QStringLiteral("\n\n"));
    int questions = 0;
    for (const QString &block : blocks) {
        if (block.startsWith(u'$'))
            continue;
        ++questions;
        QVERIFY(block.startsWith(QStringLiteral("::30ZZ-0C1S-K Q")));
        // Between the name and the answers, no character GIFT reads is left unescaped.
        const qsizetype open = block.indexOf(QStringLiteral("{#\n"));
        QVERIFY(open > 0);
        const QString text =
            block.mid(block.indexOf(u"::", 2) + 2, open - block.indexOf(u"::", 2) - 2);
        static const QRegularExpression unescaped(QStringLiteral(R"((?<!\\)[~=#{}:])"));
        QVERIFY2(!unescaped.match(text).hasMatch(), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral(" \\= ")));
        QVERIFY(block.contains(
            QRegularExpression(QStringLiteral(R"(\n=%100%[0-9.e+-]+:[0-9.e+-]+#)"))));
        QVERIFY(block.contains(QStringLiteral("\n~#")));
        QVERIFY(block.contains(QStringLiteral("\n####")));
        QVERIFY(block.trimmed().endsWith(u'}'));
    }
    QCOMPARE(questions, 32);
}

void TestQuizExport::nothingForBadInput_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("pupils");
    QTest::newRow("code mistyped") << "30ZZ-0C1S-M" << 3;
    QTest::newRow("pupils below 0") << Golden << -1;
    QTest::newRow("pupils past 40") << Golden << 41;
}

void TestQuizExport::nothingForBadInput()
{
    QFETCH(QString, code);
    QFETCH(int, pupils);
    QVERIFY(MoodleXmlOf(code, pupils).isEmpty());
    QVERIFY(GiftOf(code, pupils).isEmpty());
}

QTEST_GUILESS_MAIN(TestQuizExport)
#include "test_quizexport.moc"
