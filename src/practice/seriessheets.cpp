/*
 * Builds the printable HTML of a series: first the pupils' sheets, then one answer key for them
 * all. Nothing is passed from a sheet to its key: both ask SeriesExerciseOf for the same code,
 * pupil and index, so they agree only as long as that call gives the same exercise each time.
 */
#include "practice/seriessheets.h"

#include "practice/exercises.h"

#include "metrology/resultwriting.h"

namespace {

QString Escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString PupilTitle(int pupil)
{
    return pupil == 0 ? QStringLiteral("série de la classe")
                      : QStringLiteral("élève n° %1").arg(pupil);
}

// The title is escaped here, so callers pass plain text; escaping it beforehand would print the
// entities.
QString Heading(const QString &title, bool newPage)
{
    return QStringLiteral("<h2%1>%2</h2>")
        .arg(newPage ? QStringLiteral(" style=\"page-break-before: always\"") : QString(),
             Escaped(title));
}

QString PupilSheet(const SeriesCode &code, const QList<ExerciseKind> &kinds, int pupil,
                   bool newPage)
{
    QString html =
        Heading(QStringLiteral("S'entraîner : série %1, %2").arg(CodeText(code), PupilTitle(pupil)),
                newPage);
    html += QStringLiteral("<p>Niveau : %1. Nom : ………………………………………… Classe : ……………</p>")
                .arg(Escaped(LevelTitle(code.level)));
    for (int index = 0; index < code.count; ++index) {
        // The result is dereferenced untested, so the code, pupil and index must name an exercise
        // that exists.
        const SeriesExercise e = *SeriesExerciseOf(code, pupil, index);
        // The title and the statement go in through one arg call, so a percent sign followed by a
        // digit in the title is not taken for the statement's place.
        html += QStringLiteral("<p><b>%1. %2</b><br/>%3</p>")
                    .arg(index + 1)
                    .arg(Escaped(KindTitle(kinds[index])), Escaped(e.exercise.statement));
        html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"8\" "
                               "width=\"100%\"><tr><td width=\"60%\">valeur :</td>"
                               "<td>unité :</td></tr></table>");
    }
    return html;
}

QString KeyOf(const SeriesExercise &e, int index)
{
    const Exercise &x = e.exercise;
    // %3 and %5 each stand twice: the unit follows both the answer and the tolerance, and the
    // plural s ends both words, as in "3 chiffres significatifs" against "1 chiffre significatif".
    QString html = QStringLiteral("<p><b>%1.</b> %2 %3 (%4 chiffre%5 significatif%5, "
                                  "tolérance ± %6 %3)</p>")
                       .arg(index + 1)
                       .arg(Escaped(e.expected), Escaped(x.unit))
                       .arg(x.digits)
                       .arg(x.digits > 1 ? QStringLiteral("s") : QString(),
                            Escaped(FrenchNumber(e.tolerance, 1)));
    QStringList lines;
    for (const QString &line : e.account)
        lines << Escaped(line);
    html += QStringLiteral("<p style=\"margin-left: 16px\">%1</p>").arg(lines.join(u"<br/>"));
    QStringList mistakes;
    for (const UsualMistake &mistake : e.mistakes)
        mistakes << QStringLiteral("%1 %2 : %3")
                        .arg(Escaped(FrenchNumber(mistake.value, x.digits)), Escaped(x.unit),
                             Escaped(mistake.what));
    html += QStringLiteral("<p style=\"margin-left: 16px\"><i>Erreurs habituelles :</i><br/>%1</p>")
                .arg(mistakes.join(u"<br/>"));
    return html;
}

} // namespace

QString SeriesSheetsHtml(const SeriesCode &code, int pupils)
{
    const QList<ExerciseKind> kinds = SlotKinds(code);
    // For 0 the loops run once, for the class as pupil 0; for 3 they run over pupils 1, 2 and 3.
    const int first = pupils == 0 ? 0 : 1;
    QString html;
    // The first sheet asks for no page break, which could otherwise leave a blank page in front.
    for (int pupil = first; pupil <= pupils; ++pupil)
        html += PupilSheet(code, kinds, pupil, pupil != first);
    html += Heading(QStringLiteral("Corrigé de la série %1").arg(CodeText(code)), true);
    for (int pupil = first; pupil <= pupils; ++pupil) {
        html += QStringLiteral("<h3>%1</h3>").arg(Escaped(PupilTitle(pupil)));
        for (int index = 0; index < code.count; ++index)
            html += KeyOf(*SeriesExerciseOf(code, pupil, index), index);
    }
    return html;
}
