#include "practice/quiz.h"

#include "numbers/digitexpansion.h"
#include "practice/answerreading.h"
#include "practice/exercises.h"

#include <QRegularExpression>

#include <cmath>
#include <variant>

namespace {

// "6,8 × 10⁻⁵" as "6,8×10^-5" (and "(2,000 ± 0,005) × 10⁻²" likewise): Moodle reads the power of
// ten in that form only, and a pupil types what the quiz shows.
QString MoodlePowers(QString text)
{
    static const QRegularExpression power(QStringLiteral("([\\d)]) *× *10([⁻⁺]?)([⁰¹²³⁴⁵⁶⁷⁸⁹]+)"));
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString written;
    qsizetype from = 0;
    for (const QRegularExpressionMatch &match : power.globalMatch(text)) {
        QString exponent = match.captured(2) == u"⁻" ? QStringLiteral("-") : QString();
        for (QChar digit : match.captured(3))
            exponent += QString::number(superscripts.indexOf(digit));
        written += text.mid(from, match.capturedStart() - from) + match.captured(1)
                   + QStringLiteral("×10^") + exponent;
        from = match.capturedEnd();
    }
    return written + text.mid(from);
}

// The units of each quantity a question asks for, as a pupil writes them: the answer's unit
// with its multiples, and for a concentration every way of writing "per litre" that the verdict
// reads (g/L, g.L-1, g·L-1, g L-1, g·L⁻¹, and g/l…).
QStringList SpellingsOf(const QString &unit)
{
    const auto perLitre = [](const QStringList &numerators) {
        QStringList spellings;
        for (const QString &n : numerators)
            for (const QString &litre : {QStringLiteral("L"), QStringLiteral("l")})
                for (const QString &per :
                     {QStringLiteral("%1/%2"), QStringLiteral("%1.%2-1"), QStringLiteral("%1·%2-1"),
                      QStringLiteral("%1 %2-1"), QStringLiteral("%1·%2⁻¹")})
                    spellings << per.arg(n, litre);
        return spellings;
    };
    if (unit == u"g")
        return {unit, QStringLiteral("mg"), QStringLiteral("kg"), QStringLiteral("µg")};
    if (unit == u"mL")
        return {unit, QStringLiteral("ml"), QStringLiteral("L"), QStringLiteral("l"),
                QStringLiteral("µL")};
    if (unit == u"mol")
        return {unit, QStringLiteral("mmol"), QStringLiteral("µmol")};
    if (unit == u"mol/L")
        return perLitre({QStringLiteral("mol"), QStringLiteral("mmol"), QStringLiteral("µmol")});
    if (unit == u"g/L")
        return perLitre({QStringLiteral("g"), QStringLiteral("mg")});
    return {unit};
}

// Each spelling with its multiplier, read by the verdict's own reader, so that Moodle and the
// window judge an answer alike; a spelling with blanks also without them, since Moodle removes
// the blanks of a response before it reads its unit.
QList<QuizUnit> UnitsOf(const QString &unit)
{
    const auto factorOf = [](const QString &spelling) {
        return std::get<UnitReading>(ReadUnit(spelling)).factor;
    };
    const double answerFactor = factorOf(unit);
    QList<QuizUnit> units;
    QStringList names;
    for (const QString &spelling : SpellingsOf(unit)) {
        // 1 / 1e-6 is 999999.9999999999 in binary: the ratio of two powers of ten is one.
        const double multiplier = ToDouble(
            RoundDigits(DigitsOf(answerFactor / factorOf(spelling), DigitPolicy::Shortest), 12));
        for (const QString &name : {spelling, QString(spelling).remove(u' ')}) {
            if (names.contains(name))
                continue;
            names << name;
            units << QuizUnit{name, multiplier};
        }
    }
    return units;
}

QuizQuestion QuestionOf(const SeriesExercise &e, const QString &name)
{
    QuizQuestion question;
    question.name = name;
    question.statement = MoodlePowers(e.exercise.statement);
    question.answers << QuizAnswer{100, e.exercise.answer, e.tolerance, QStringLiteral("Juste.")};
    const double relative = RelativeTolerance(e);
    for (const UsualMistake &mistake : e.mistakes)
        question.answers << QuizAnswer{0, mistake.value, relative * std::fabs(mistake.value),
                                       MoodlePowers(mistake.what)};
    question.otherwise = QStringLiteral("Une réponse qui n'est ni juste ni une erreur habituelle : "
                                        "reprenez le calcul pas à pas avec la solution détaillée.");
    for (const QString &step : e.account)
        question.solution << MoodlePowers(step);
    question.units = UnitsOf(e.exercise.unit);
    return question;
}

} // namespace

QString HtmlParagraph(const QString &text)
{
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QString StatementHtml(const QuizQuestion &question)
{
    return HtmlParagraph(question.statement);
}

QString FeedbackHtml(const QuizAnswer &answer)
{
    return HtmlParagraph(answer.feedback);
}

QString GeneralFeedbackHtml(const QuizQuestion &question)
{
    QString html = HtmlParagraph(question.otherwise);
    for (const QString &step : question.solution)
        html += HtmlParagraph(step);
    return html;
}

QString QuizNumber(double value)
{
    const DecimalDigits d = DigitsOf(value, DigitPolicy::Shortest);
    if (d.isZero())
        return QStringLiteral("0");
    QString text;
    if (d.exponent <= 0)
        text = QStringLiteral("0.") + QString(-d.exponent, u'0') + d.digits;
    else if (d.exponent >= d.digits.size())
        text = d.digits + QString(d.exponent - d.digits.size(), u'0');
    else
        text = d.digits.left(d.exponent) + u'.' + d.digits.mid(d.exponent);
    return d.negative ? u'-' + text : text;
}

std::optional<QList<QuizCategory>> QuizOf(const QString &code, int pupils)
{
    const auto read = ReadSeriesCode(code);
    if (!std::holds_alternative<SeriesCode>(read) || pupils < 0 || pupils > MaxPupil)
        return std::nullopt;
    const SeriesCode series = std::get<SeriesCode>(read);
    const QString written = CodeText(series);
    QList<QuizCategory> categories;
    for (int index = 0; index < series.count; ++index) {
        const QString slot = QStringLiteral("Q%1").arg(index + 1);
        QuizCategory category{QStringLiteral("$course$/S'entraîner/%1/%2").arg(written, slot), {}};
        for (int pupil = pupils == 0 ? 0 : 1; pupil <= pupils; ++pupil) {
            const QString name =
                QStringLiteral("%1 %2 v%3").arg(written, slot).arg(pupil, 2, 10, QChar(u'0'));
            category.questions << QuestionOf(*SeriesExerciseOf(series, pupil, index), name);
        }
        categories << category;
    }
    return categories;
}
