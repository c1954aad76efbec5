#include "practice/quiz.h"
#include "practice/series.h"

namespace {

// Every character GIFT gives a meaning to, escaped, and line breaks as \n: in every text, since
// the first "{" and "}" of a question bound its answers and "=", "~" and "#" part them.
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

// "=%100%2.496:0.01#feedback" (or %0% for a usual mistake): the weight, the value and its
// tolerance written apart from the feedback, whose "%" and digits no argument may take for its own.
QString AnswerLine(const QuizAnswer &answer)
{
    return QStringLiteral("=%") + QString::number(answer.fraction) + u'%' + QuizNumber(answer.value)
           + u':' + QuizNumber(answer.tolerance) + u'#' + Escaped(FeedbackHtml(answer)) + u'\n';
}

QString QuestionBlock(const QuizQuestion &question)
{
    // GIFT has no units: the statement says which one the number is in and how to type it.
    const QString unit = question.units.first().name;
    const QString statement =
        StatementHtml(question)
        + HtmlParagraph(QStringLiteral("Réponse en %1, sans l'unité ; une puissance de dix "
                                       "s'écrit 2,5E-3 ou 2,5×10^-3.")
                            .arg(unit));
    QString block = QStringLiteral("::") + Escaped(question.name) + QStringLiteral("::[html]")
                    + Escaped(statement) + QStringLiteral("{#\n");
    for (const QuizAnswer &answer : question.answers)
        block += AnswerLine(answer);
    block += QStringLiteral("####") + Escaped(GeneralFeedbackHtml(question)) + u'\n';
    return block + u'}';
}

} // namespace

QString GiftText(const QList<QuizCategory> &quiz)
{
    QStringList blocks;
    for (const QuizCategory &category : quiz) {
        blocks << QStringLiteral("$CATEGORY: ") + category.path;
        for (const QuizQuestion &question : category.questions)
            blocks << QuestionBlock(question);
    }
    return blocks.join(QStringLiteral("\n\n")) + u'\n';
}

QString GiftOf(const QString &code, int pupils)
{
    const std::optional<QList<QuizCategory>> quiz = QuizOf(code, pupils);
    return quiz ? GiftText(*quiz) : QString();
}
