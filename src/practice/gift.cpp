#include "practice/quiz.h"
#include "practice/series.h"

namespace {

// Every character GIFT gives a meaning to, escaped, and line breaks as \n.
QString Escaped(const QString &text)
{
    QString escaped;
    for (QChar c : text) {
        if (c == u'\n') {
            escaped += QStringLiteral("\\n");
            continue;
        }
        if (QStringLiteral("\\~=#{}:").contains(c))
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

} // namespace

QString GiftOf(const QString &code, int pupils)
{
    const std::optional<QList<QuizCategory>> quiz = QuizOf(code, pupils);
    if (!quiz)
        return {};
    QStringList blocks;
    for (const QuizCategory &category : *quiz) {
        blocks << QStringLiteral("$CATEGORY: ") + category.path;
        for (const QuizQuestion &question : category.questions) {
            // GIFT has no units: the statement says which one the number is in.
            QString block =
                QStringLiteral("::%1::[html]%2{#\n")
                    .arg(
                        Escaped(question.name),
                        Escaped(HtmlParagraph(
                            question.statement
                            + QStringLiteral(" Réponse en %1.").arg(question.units.first().name))));
            for (const QuizAnswer &answer : question.answers)
                block += QStringLiteral("=%%1%%2:%3#%4\n")
                             .arg(answer.fraction)
                             .arg(QuizNumber(answer.value), QuizNumber(answer.tolerance),
                                  Escaped(answer.feedback));
            block += QStringLiteral("~#") + Escaped(question.otherwise) + u'\n';
            block += QStringLiteral("####") + Escaped(question.solution.join(u'\n')) + u'\n';
            block += u'}';
            blocks << block;
        }
    }
    return blocks.join(QStringLiteral("\n\n")) + u'\n';
}
