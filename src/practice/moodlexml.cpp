/*
 * Turns a quiz into a Moodle XML document held in a byte array. MoodleXmlOf() gets the quiz for a
 * series code, MoodleXmlText() creates the stream writer, and that one writer passes down through
 * WriteQuestion() and WriteText(). Each function closes the elements it opens, since the writer's
 * end call always closes the innermost one; an end too many or too few would misplace everything
 * after it.
 */
#include "practice/quiz.h"
#include "practice/series.h"

#include <QXmlStreamWriter>

namespace {

// <element><text>text</text></element>, the text in CDATA when it is HTML.
void WriteText(QXmlStreamWriter &xml, const QString &element, const QString &text, bool html)
{
    xml.writeStartElement(element);
    // The attribute must come before the inner text element starts: the writer takes attributes
    // only straight after the start of the element they belong to.
    if (html)
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeStartElement(QStringLiteral("text"));
    // CDATA keeps the HTML tags readable as they are, while writeCharacters escapes "<" and "&" in
    // plain names and category paths.
    if (html)
        xml.writeCDATA(text);
    else
        xml.writeCharacters(text);
    xml.writeEndElement();
    xml.writeEndElement();
}

// The example shows the first unit of the question, so units must not be empty.
QString Instructions(const QuizQuestion &question)
{
    return HtmlParagraph(
        QStringLiteral("Tapez le nombre puis l'unité, par exemple 2,50 %1 ; une puissance de dix "
                       "s'écrit 2,5E-3 ou 2,5×10^-3 (et non 2,5 × 10⁻³). Avec une unité qui "
                       "s'écrit avec un point, comme g.L-1, tapez le nombre avec un point aussi "
                       "(3.19 g.L-1) : Moodle lit sinon la virgule comme un séparateur de "
                       "milliers.")
            .arg(question.units.first().name));
}

void WriteQuestion(QXmlStreamWriter &xml, const QuizQuestion &question)
{
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("numerical"));
    WriteText(xml, QStringLiteral("name"), question.name, false);
    WriteText(xml, QStringLiteral("questiontext"), StatementHtml(question), true);
    WriteText(xml, QStringLiteral("generalfeedback"), GeneralFeedbackHtml(question), true);
    xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    // Right values and usual mistakes are written alike, told apart by their fraction. The list's
    // order is kept, as Moodle grades with the first answer that matches.
    for (const QuizAnswer &answer : question.answers) {
        xml.writeStartElement(QStringLiteral("answer"));
        xml.writeAttribute(QStringLiteral("fraction"), QString::number(answer.fraction));
        xml.writeTextElement(QStringLiteral("text"), QuizNumber(answer.value));
        xml.writeTextElement(QStringLiteral("tolerance"), QuizNumber(answer.tolerance));
        WriteText(xml, QStringLiteral("feedback"), FeedbackHtml(answer), true);
        xml.writeEndElement();
    }
    xml.writeStartElement(QStringLiteral("units"));
    // The multiplier converts the answer's value into that unit: for an answer of 2.5 in g, a unit
    // mg with multiplier 1000 makes 2500 mg right too.
    for (const QuizUnit &unit : question.units) {
        xml.writeStartElement(QStringLiteral("unit"));
        xml.writeTextElement(QStringLiteral("multiplier"), QuizNumber(unit.multiplier));
        xml.writeTextElement(QStringLiteral("unit_name"), unit.name);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeTextElement(QStringLiteral("unitgradingtype"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("unitpenalty"), QStringLiteral("0.5"));
    xml.writeTextElement(QStringLiteral("showunits"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("unitsleft"), QStringLiteral("0"));
    WriteText(xml, QStringLiteral("instructions"), Instructions(question), true);
    xml.writeEndElement();
}

} // namespace

QByteArray MoodleXmlText(const QList<QuizCategory> &quiz)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    for (const QuizCategory &category : quiz) {
        // A category is a question element of its own, closed before its questions: they are its
        // siblings, and Moodle files them under the last category read.
        xml.writeStartElement(QStringLiteral("question"));
        xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
        WriteText(xml, QStringLiteral("category"), category.path, false);
        xml.writeEndElement();
        for (const QuizQuestion &question : category.questions)
            WriteQuestion(xml, question);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

QByteArray MoodleXmlOf(const QString &code, int pupils)
{
    const std::optional<QList<QuizCategory>> quiz = QuizOf(code, pupils);
    // No quiz gives an empty array, whereas an empty list of categories still gives a document
    // with its quiz root.
    return quiz ? MoodleXmlText(*quiz) : QByteArray();
}
