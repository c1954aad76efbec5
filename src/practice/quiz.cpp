#include "practice/quiz.h"

#include "practice/exercises.h"

#include <QLocale>

#include <cmath>
#include <variant>

namespace {

QList<QuizUnit> UnitsOf(const QString &unit)
{
    if (unit == u"g")
        return {{unit, 1}, {QStringLiteral("mg"), 1000}, {QStringLiteral("kg"), 0.001}};
    if (unit == u"mL")
        return {{unit, 1}, {QStringLiteral("ml"), 1}, {QStringLiteral("L"), 0.001}};
    if (unit == u"mol")
        return {{unit, 1}, {QStringLiteral("mmol"), 1000}};
    if (unit == u"mol/L")
        return {{unit, 1}, {QStringLiteral("mol/l"), 1}, {QStringLiteral("mmol/L"), 1000}};
    if (unit == u"g/L")
        return {{unit, 1}, {QStringLiteral("g/l"), 1}, {QStringLiteral("mg/L"), 1000}};
    return {{unit, 1}};
}

QuizQuestion QuestionOf(const SeriesExercise &e, const QString &name)
{
    QuizQuestion question;
    question.name = name;
    question.statement = e.exercise.statement;
    question.answers << QuizAnswer{100, e.exercise.answer, e.tolerance, QStringLiteral("Juste.")};
    const double relative = RelativeTolerance(e);
    for (const UsualMistake &mistake : e.mistakes)
        question.answers << QuizAnswer{0, mistake.value, relative * std::fabs(mistake.value),
                                       mistake.what};
    question.otherwise = QStringLiteral("Ce n'est pas une erreur habituelle : reprenez le calcul "
                                        "pas à pas avec la solution détaillée.");
    question.solution = e.account;
    question.units = UnitsOf(e.exercise.unit);
    return question;
}

} // namespace

QString HtmlParagraph(const QString &text)
{
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QString QuizNumber(double value)
{
    return QLocale::c().toString(value, 'g', 12);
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
