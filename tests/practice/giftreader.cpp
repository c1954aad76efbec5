/*
 * Turns the text of a GIFT file into a list of numerical questions, or into one error message at
 * the first thing it does not accept. ReadGift cuts the file into blocks at blank lines; a block
 * either sets the category for the questions after it or goes to ReadQuestion. ReadQuestion moves
 * a Cursor over the block from left to right, each step starting where the one before stopped.
 * Errors travel up as text, and ReadGift adds the start of the block to those of ReadQuestion.
 */
#include "giftreader.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Walks one question's text, with its escapes.
class Cursor
{
public:
    explicit Cursor(const QString &text)
        : m_text(text)
    {}

    bool atEnd() const { return m_at >= m_text.size(); }
    bool startsWith(const QString &s) const { return m_text.mid(m_at).startsWith(s); }
    void skip(qsizetype n) { m_at += n; }
    void skipBlanks()
    {
        while (!atEnd() && m_text[m_at].isSpace())
            ++m_at;
    }
    QString rest() const { return m_text.mid(m_at); }

    // The text up to one of the stops (each unescaped), unescaped; a control character of GIFT
    // that is neither escaped nor a stop is an error.
    std::optional<QString> textUntil(const QStringList &stops, QString &error)
    {
        static const QString controls = QStringLiteral("~=#{}:");
        QString text;
        while (!atEnd()) {
            // Stops are looked for before control characters, because the stops are made of them.
            // With the stop "::", a single ":" is no stop and is refused further down. The stop
            // itself is left for the caller to skip.
            for (const QString &stop : stops)
                if (startsWith(stop))
                    return text;
            const QChar c = m_text[m_at];
            if (c == u'\\' && m_at + 1 < m_text.size()) {
                const QChar next = m_text[m_at + 1];
                // Both characters are passed at once, so an escaped one can neither end the text
                // nor be refused: a\:b:: read up to "::" gives a:b. A backslash before a character
                // that is neither in this list nor n stays in the text.
                if (QStringLiteral("\\~=#{}:").contains(next)) {
                    text += next;
                    m_at += 2;
                    continue;
                }
                if (next == u'n') {
                    text += u'\n';
                    m_at += 2;
                    continue;
                }
            }
            if (controls.contains(c)) {
                error = QStringLiteral("unescaped '%1' in « %2 »").arg(c).arg(text.right(40));
                return std::nullopt;
            }
            text += c;
            ++m_at;
        }
        error = QStringLiteral("no end to « %1 »").arg(text.right(40));
        return std::nullopt;
    }

    // A number as both readers take it: sign, digits, a point and digits, nothing else.
    std::optional<double> number()
    {
        // Only the start of the rest has to match: 1E3 gives 1 and leaves E3, which the answer
        // loop then refuses. Without a match the cursor does not move, so the caller's message can
        // quote what stood there.
        static const QRegularExpression plain(QStringLiteral(R"(^[+-]?\d+(\.\d+)?)"));
        const QRegularExpressionMatch match = plain.match(rest());
        if (!match.hasMatch())
            return std::nullopt;
        m_at += match.capturedLength();
        return QLocale::c().toDouble(match.captured());
    }

private:
    QString m_text;
    qsizetype m_at = 0;
};

std::variant<GiftQuestion, QString> ReadQuestion(const QString &block)
{
    GiftQuestion question;
    Cursor at(block);
    QString error;
    if (!at.startsWith(QStringLiteral("::")))
        return QStringLiteral("no name");
    at.skip(2);
    const auto name = at.textUntil({QStringLiteral("::")}, error);
    if (!name)
        return error;
    question.name = *name;
    at.skip(2);
    if (at.startsWith(QStringLiteral("[html]"))) {
        question.format = QStringLiteral("html");
        at.skip(6);
    }
    const auto text = at.textUntil({QStringLiteral("{")}, error);
    if (!text)
        return error;
    question.text = text->trimmed();
    at.skip(1);
    if (!at.startsWith(QStringLiteral("#")))
        return QStringLiteral("not a numerical question");
    at.skip(1);
    // Each full pass moves beyond at least the "=" and one digit, so the loop ends. A block that
    // breaks off before "}" leaves through the "neither = nor ~" error.
    for (;;) {
        at.skipBlanks();
        if (at.startsWith(QStringLiteral("####")) || at.startsWith(QStringLiteral("}")))
            break;
        if (at.startsWith(QStringLiteral("~")))
            return QStringLiteral("a catch-all answer, which Moodle keeps with no tolerance");
        if (!at.startsWith(QStringLiteral("=")))
            return QStringLiteral("an answer that starts with neither = nor ~: « %1 »")
                .arg(at.rest().left(40));
        at.skip(1);
        // An answer without a weight counts in full, with fraction 1 and not the struct's default
        // of 0; without ":" its tolerance stays 0.
        GiftAnswer answer{1, 0, 0, {}};
        // %50% gives 0.5 and %-33.333% gives -0.33333. A weight of another shape, such as %1000%,
        // is not skipped, so number() meets the "%" and the answer is refused.
        static const QRegularExpression weight(QStringLiteral(R"(^%(-?\d{1,3}(\.\d+)?)%)"));
        const QRegularExpressionMatch w = weight.match(at.rest());
        if (w.hasMatch()) {
            answer.fraction = w.captured(1).toDouble() / 100;
            at.skip(w.capturedLength());
        }
        const auto value = at.number();
        if (!value)
            return QStringLiteral("not a plain number: « %1 »").arg(at.rest().left(40));
        answer.value = *value;
        if (at.startsWith(QStringLiteral(":"))) {
            at.skip(1);
            const auto tolerance = at.number();
            if (!tolerance)
                return QStringLiteral("not a plain tolerance: « %1 »").arg(at.rest().left(40));
            answer.tolerance = *tolerance;
        }
        // "####" ends the answers and opens the general feedback, so it must not be taken for the
        // "#" of this answer's own feedback.
        if (at.startsWith(QStringLiteral("#")) && !at.startsWith(QStringLiteral("####"))) {
            at.skip(1);
            const auto feedback = at.textUntil({QStringLiteral("="), QStringLiteral("~"),
                                                QStringLiteral("}"), QStringLiteral("#")},
                                               error);
            if (!feedback)
                return error;
            answer.feedback = feedback->trimmed();
        }
        question.answers << answer;
    }
    if (question.answers.isEmpty())
        return QStringLiteral("no answer");
    if (at.startsWith(QStringLiteral("####"))) {
        at.skip(4);
        const auto general = at.textUntil({QStringLiteral("}")}, error);
        if (!general)
            return error;
        question.generalFeedback = general->trimmed();
    }
    // Both ways out of the answers arrive here with the cursor on "}".
    at.skip(1);
    if (!at.rest().trimmed().isEmpty())
        return QStringLiteral("text after the answers: « %1 »").arg(at.rest().left(40));
    return question;
}

} // namespace

std::variant<QList<GiftQuestion>, QString> ReadGift(const QString &file)
{
    QList<GiftQuestion> questions;
    QString category;
    QStringList lines;
    // An empty return means success, also for a block with nothing in it, as after two blank lines
    // in a row. The lines are cleared before the first return, so the next block starts afresh.
    const auto endBlock = [&]() -> QString {
        const QString block = lines.join(u'\n').trimmed();
        lines.clear();
        if (block.isEmpty())
            return {};
        if (block.startsWith(QStringLiteral("$CATEGORY:"))) {
            if (block.contains(u'\n'))
                return QStringLiteral("a category with more than its line");
            category = block.mid(10).trimmed();
            return {};
        }
        const auto read = ReadQuestion(block);
        if (std::holds_alternative<QString>(read))
            return std::get<QString>(read) + QStringLiteral(" in ") + block.left(60);
        GiftQuestion question = std::get<GiftQuestion>(read);
        question.category = category;
        questions << question;
        return {};
    };
    for (const QString &line : file.split(u'\n')) {
        // A comment line is dropped without ending the block, so it may stand in the middle of a
        // question.
        if (line.trimmed().startsWith(QStringLiteral("//")))
            continue;
        if (line.trimmed().isEmpty()) {
            if (const QString error = endBlock(); !error.isEmpty())
                return error;
            continue;
        }
        lines << line;
    }
    // A block is otherwise closed only by a blank line, so a question at the very end of the file
    // would be lost without this call.
    if (const QString error = endBlock(); !error.isEmpty())
        return error;
    return questions;
}
