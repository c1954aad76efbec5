#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The questions a series gives a quiz, whatever file they are written to: one category per
// exercise, one numerical question per pupil's variant in it. Both files are written from these
// and from the HTML below, so that they say the same.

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
    // What a pupil whose answer is neither right nor a usual mistake should do; no answer of a
    // numerical question can say it to that pupil alone in both files, so the general feedback
    // does.
    QString otherwise;
    // The worked solution, one step a line.
    QStringList solution;
    // The answer's unit first, then every other way to type a unit of its quantity that the
    // verdict reads, each also without its blanks, as Moodle compares them.
    QList<QuizUnit> units;
};

struct QuizCategory
{
    // "$course$/S'entraîner/7Q4K-2M9C-X/Q1".
    QString path;
    QList<QuizQuestion> questions;
};

// The categories of a series for pupils 1 to pupils (the class's series alone for 0); none for a
// code that does not read or a number of pupils out of 0 to 40. Every text writes a power of ten
// as a pupil may type it in Moodle ("6,8×10^-5").
std::optional<QList<QuizCategory>> QuizOf(const QString &code, int pupils);

// The two files of a quiz, UTF-8 with line feeds: Moodle XML, and GIFT (which has no units).
QByteArray MoodleXmlText(const QList<QuizCategory> &quiz);
QString GiftText(const QList<QuizCategory> &quiz);

// A text as one HTML paragraph, its markup characters escaped.
QString HtmlParagraph(const QString &text);

// The statement, an answer's feedback and the general feedback (the advice, then the worked
// solution a paragraph a step), as both files give them.
QString StatementHtml(const QuizQuestion &question);
QString FeedbackHtml(const QuizAnswer &answer);
QString GeneralFeedbackHtml(const QuizQuestion &question);

// A number as both importers read it: plain decimal notation with a point, no exponent, the
// fewest digits that read back as the same double ("0.00001", "2.496").
QString QuizNumber(double value);
