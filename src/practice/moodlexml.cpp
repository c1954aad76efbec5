#include "practice/quiz.h"
#include "practice/series.h"

#include <QXmlStreamWriter>

namespace {

// <element><text>text</text></element>, the text in CDATA when it is HTML.
void WriteText(QXmlStreamWriter &xml, const QString &element, const QString &text, bool html)
{
    xml.writeStartElement(element);
    if (html)
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeStartElement(QStringLiteral("text"));
    if (html)
        xml.writeCDATA(text);
    else
        xml.writeCharacters(text);
    xml.writeEndElement();
    xml.writeEndElement();
}

QString Instructions(const QuizQuestion &question)
{
    QStringList names;
    for (const QuizUnit &unit : question.units)
        names << unit.name;
    return HtmlParagraph(
        QStringLiteral("Tapez le nombre puis l'unité, par exemple 2,50 %1 ; une "
                       "puissance de dix s'écrit 2,5E-3 ou 2,5×10^-3. Unités lues : "
                       "%2 (sans point ni espace : g/L et non g.L-1).")
            .arg(question.units.first().name, names.join(QStringLiteral(", "))));
}

void WriteQuestion(QXmlStreamWriter &xml, const QuizQuestion &question)
{
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("numerical"));
    WriteText(xml, QStringLiteral("name"), question.name, false);
    WriteText(xml, QStringLiteral("questiontext"), HtmlParagraph(question.statement), true);
    QStringList solution;
    for (const QString &line : question.solution)
        solution << HtmlParagraph(line);
    WriteText(xml, QStringLiteral("generalfeedback"), solution.join(QString()), true);
    xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    const auto writeAnswer = [&](const QString &fraction, const QString &value,
                                 const QString &tolerance, const QString &feedback) {
        xml.writeStartElement(QStringLiteral("answer"));
        xml.writeAttribute(QStringLiteral("fraction"), fraction);
        xml.writeTextElement(QStringLiteral("text"), value);
        xml.writeTextElement(QStringLiteral("tolerance"), tolerance);
        WriteText(xml, QStringLiteral("feedback"), HtmlParagraph(feedback), true);
        xml.writeEndElement();
    };
    for (const QuizAnswer &answer : question.answers)
        writeAnswer(QString::number(answer.fraction), QuizNumber(answer.value),
                    QuizNumber(answer.tolerance), answer.feedback);
    writeAnswer(QStringLiteral("0"), QStringLiteral("*"), QStringLiteral("0"), question.otherwise);
    xml.writeStartElement(QStringLiteral("units"));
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

QByteArray MoodleXmlOf(const QString &code, int pupils)
{
    const std::optional<QList<QuizCategory>> quiz = QuizOf(code, pupils);
    if (!quiz)
        return {};
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    for (const QuizCategory &category : *quiz) {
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
