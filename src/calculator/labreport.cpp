/*
 * Turns a LabReport into plain text or HTML and makes up the name of its PDF file. LabReportText
 * and LabReportHtml go through the same sections in the same order, and after the title leave out
 * those that are empty or unset. Labels and units are captions that SymbolCaption cuts into runs:
 * CaptionPlainText shifts raised and lowered runs with Unicode letters, CaptionHtml with sup and
 * sub tags. No state is kept between calls, but a section added to one rendering has to be added
 * to the other by hand.
 */
#include "calculator/labreport.h"

#include "controls/symbolcaption.h"

#include <QLocale>

#include <algorithm>

using SymbolCaption::Run;
using SymbolCaption::RunKind;

namespace {

// Counts the subject alone: with the hyphen, a ten-character date and the extension, a file name
// reaches 75 characters at most.
constexpr qsizetype MaxSubjectLength = 60;

// The characters units and formulas raise or lower that Unicode has a superscript or a
// subscript letter for, and the mark written before a run that has none.
struct ShiftedLetters
{
    // The two views are matched by index, so they must have the same length and each letter must
    // fit in one QChar.
    QStringView from;
    QStringView to;
    QChar mark;
};
// The hyphen and the true minus sign are both listed, and both give the same raised minus.
constexpr ShiftedLetters Superscripts{u"0123456789+-−=()ni", u"⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁻⁼⁽⁾ⁿⁱ", u'^'};
constexpr ShiftedLetters Subscripts{u"0123456789+-−=()aehklmnopstx",
                                    u"₀₁₂₃₄₅₆₇₈₉₊₋₋₌₍₎ₐₑₕₖₗₘₙₒₚₛₜₓ", u'_'};

// The run in shifted letters, or "^(run)" ("_(run)") when one of its characters has none.
QString Shifted(const QString &text, const ShiftedLetters &letters)
{
    QString shifted;
    for (const QChar c : text) {
        // A single character without a counterpart gives up the whole run, letters already shifted
        // included, so that a run never mixes shifted and plain letters. Raised, "-1" becomes
        // "⁻¹", "2a" becomes "^(2a)" and "a" alone becomes "^a".
        const qsizetype at = letters.from.indexOf(c);
        if (at < 0)
            return letters.mark + (text.size() == 1 ? text : u'(' + text + u')');
        shifted += letters.to.at(at);
    }
    return shifted;
}

QString RunText(const Run &run)
{
    // Raised and lowered runs pass through unchanged, which lets CaptionHtml call this for every
    // kind of run.
    return run.kind == RunKind::Symbol ? SymbolCaption::SymbolFaceLetters(run.text) : run.text;
}

// HTML keeps a typed text's blanks: a blank at either end or after another blank becomes a
// non-breaking one, so that single blanks still let a long line wrap.
QString KeptBlanksHtml(const QString &text)
{
    // Escaping comes first: done afterwards, it would turn the ampersand of each inserted entity
    // into text.
    const QString escaped = text.toHtmlEscaped();
    QString html;
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        // The look back reads the escaped text, not the output, so in a row of three blanks inside
        // a line the first stays ordinary and the other two become non-breaking.
        const bool kept = escaped.at(i) == u' '
                          && (i == 0 || i == escaped.size() - 1 || escaped.at(i - 1) == u' ');
        html += kept ? QStringLiteral("&nbsp;") : QString(escaped.at(i));
    }
    return html;
}

// A value followed by its unit, when it has one.
QString WithUnit(const QString &value, const QString &unit)
{
    return unit.isEmpty() ? value : value + u' ' + unit;
}

// The result's writings, each with its unit, joined by "=": the decimal one is left out when
// there is none or when it is the scientific one. The label is joined to them by "=" too, which
// reads well after the labels that end with the result's symbol ("quantité de matière : n").
QString ResultValue(const Written &written, const QString &unit)
{
    QStringList writings;
    // The comparison is made with the unit already added, as the list holds it. Writings "A" and
    // "B" with unit "g" give "A g = B g"; two equal ones give "A g" once, and two empty ones give
    // an empty string.
    for (const QString &writing : {written.scientific, written.decimal})
        if (!writing.isEmpty() && !writings.contains(WithUnit(writing, unit)))
            writings << WithUnit(writing, unit);
    return writings.join(QStringLiteral(" = "));
}

QString DigitsText(int digits)
{
    return QStringLiteral("Nombre de chiffres significatifs : %1").arg(digits);
}

QString DateLine(QDate date)
{
    return QStringLiteral("Compte rendu du ") + ReportDateText(date);
}

// Both renderings take their section titles from here. The titles hold no colon: PreparationLines
// adds one where the plain text needs it.
const QString DataHeading = QStringLiteral("Données");
const QString ResultsHeading = QStringLiteral("Résultats");
const QString AccountHeading = QStringLiteral("Détail des calculs");
const QString PreparationHeading = QStringLiteral("Préparation");
const QString MaterialHeading = QStringLiteral("Matériel");
const QString StepsHeading = QStringLiteral("Mode opératoire");
const QString BudgetHeading = QStringLiteral("Bilan des incertitudes (part de la variance)");

QStringList PreparationLines(const ReportPreparation &preparation)
{
    QStringList lines{PreparationHeading, MaterialHeading + QStringLiteral(" :")};
    for (const QString &item : preparation.material)
        lines << QStringLiteral("- ") + item;
    lines << StepsHeading + QStringLiteral(" :");
    // The number is put in first and the step's text last, so a "%1" typed in a step is not taken
    // for a placeholder. The HTML version leaves the numbering to its ordered list.
    for (qsizetype step = 0; step < preparation.steps.size(); ++step)
        lines << QStringLiteral("%1. %2").arg(step + 1).arg(preparation.steps.at(step));
    lines << QStringLiteral("Résultat : ") + preparation.result << preparation.relativeUncertainty;
    if (!preparation.budget.isEmpty()) {
        lines << BudgetHeading + QStringLiteral(" :");
        for (const BudgetBar &bar : preparation.budget)
            lines << QStringLiteral("- ") + BudgetBarText(bar);
    }
    return lines;
}

// The budget as a table whose last column is a bar as wide as the share.
QString BudgetTableHtml(const QList<BudgetBar> &budget)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">\n");
    for (const BudgetBar &bar : budget) {
        // Rounded and bounded for the bar's width only; ShareText still receives the exact share.
        // A share of 0.873 draws a bar of 87 %, and 0.002 rounds to 0 but is drawn at 1 % so that
        // the bar never vanishes.
        const int percent = qBound(0, qRound(bar.share * 100), 100);
        // arg() applies to the last literal alone, so a percent sign in a label or in the figures
        // is left as it is.
        html += QStringLiteral("<tr><td width=\"50%\">") + bar.label.toHtmlEscaped()
                + QStringLiteral("<br><small>") + bar.figures.toHtmlEscaped()
                + QStringLiteral("</small></td><td>") + ShareText(bar.share)
                + QStringLiteral("</td><td width=\"35%\"><table cellspacing=\"0\" "
                                 "cellpadding=\"0\" width=\"%1%\"><tr><td "
                                 "bgcolor=\"#006ea0\">&nbsp;</td></tr></table></td></tr>\n")
                      .arg(std::max(percent, 1));
    }
    return html + QStringLiteral("</table>\n");
}

QString PreparationHtml(const ReportPreparation &preparation, bool budgetAsTable)
{
    QString html = QStringLiteral("<h3>") + PreparationHeading + QStringLiteral("</h3>\n<h4>")
                   + MaterialHeading + QStringLiteral("</h4>\n<ul>\n");
    for (const QString &item : preparation.material)
        html += QStringLiteral("<li>") + item.toHtmlEscaped() + QStringLiteral("</li>\n");
    html += QStringLiteral("</ul>\n<h4>") + StepsHeading + QStringLiteral("</h4>\n<ol>\n");
    for (const QString &step : preparation.steps)
        html += QStringLiteral("<li>") + step.toHtmlEscaped() + QStringLiteral("</li>\n");
    html += QStringLiteral("</ol>\n<p><b>") + preparation.result.toHtmlEscaped()
            + QStringLiteral("</b><br>\n") + preparation.relativeUncertainty.toHtmlEscaped()
            + QStringLiteral("</p>\n");
    if (!preparation.budget.isEmpty()) {
        html += QStringLiteral("<h4>") + BudgetHeading + QStringLiteral("</h4>\n");
        // Without the table the heading still stands, and it is then the last thing in the body,
        // since the preparation closes the report.
        if (budgetAsTable)
            html += BudgetTableHtml(preparation.budget);
    }
    return html;
}

} // namespace

QString CaptionPlainText(const QString &caption)
{
    QString text;
    // Each run is shifted on its own, so falling back to "^" or "_" affects that run and not its
    // neighbours.
    for (const Run &run : SymbolCaption::CutIntoRuns(caption)) {
        if (run.kind == RunKind::Raised)
            text += Shifted(run.text, Superscripts);
        else if (run.kind == RunKind::Lowered)
            text += Shifted(run.text, Subscripts);
        else
            text += RunText(run);
    }
    return text;
}

QString CaptionHtml(const QString &caption)
{
    QString html;
    for (const Run &run : SymbolCaption::CutIntoRuns(caption)) {
        // The letters are converted, then escaped, and only then wrapped in tags, so a "<" in a
        // caption shows as a character while the tags added here stay markup.
        const QString escaped = RunText(run).toHtmlEscaped();
        if (run.kind == RunKind::Raised)
            html += QStringLiteral("<sup>") + escaped + QStringLiteral("</sup>");
        else if (run.kind == RunKind::Lowered)
            html += QStringLiteral("<sub>") + escaped + QStringLiteral("</sub>");
        else
            html += escaped;
    }
    // Runs raised or lowered one after another make one exponent or index: "mol.L<sup>-1</sup>".
    return html.replace(QStringLiteral("</sup><sup>"), QString())
        .replace(QStringLiteral("</sub><sub>"), QString());
}

QString LabReportText(const LabReport &report, QDate date)
{
    // Every later section brings its own blank line before it, so a section left out leaves no
    // gap.
    QStringList lines{report.title};
    if (date.isValid())
        lines << DateLine(date);
    if (!report.data.isEmpty()) {
        lines << QString() << DataHeading;
        // The typed text goes in exactly as entered; only the label and the unit are captions to
        // convert.
        for (const ReportDatum &datum : report.data)
            lines << CaptionPlainText(datum.label) + QStringLiteral(" : ")
                         + WithUnit(datum.typed, CaptionPlainText(datum.unit));
    }
    if (report.digits)
        lines << QString() << DigitsText(*report.digits);
    if (!report.results.isEmpty()) {
        lines << QString() << ResultsHeading;
        for (const ReportResult &result : report.results)
            lines << CaptionPlainText(result.label) + QStringLiteral(" = ")
                         + ResultValue(result.written, CaptionPlainText(result.unit));
    }
    if (!report.account.isEmpty())
        lines << QString() << AccountHeading << report.account;
    if (report.preparation)
        lines << QString() << PreparationLines(*report.preparation);
    // join() puts breaks only between lines, hence the one added to end the last line.
    return lines.join(u'\n') + u'\n';
}

QString LabReportHtml(const LabReport &report, QDate date, bool budgetAsTable)
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>")
                   + report.title.toHtmlEscaped() + QStringLiteral("</title></head><body>\n")
                   + QStringLiteral("<h2>") + report.title.toHtmlEscaped()
                   + QStringLiteral("</h2>\n");
    if (date.isValid())
        html += QStringLiteral("<p>") + DateLine(date) + QStringLiteral("</p>\n");
    // Label and value are inserted as they come, so callers must pass text that is already HTML.
    const auto row = [](const QString &label, QChar sign, const QString &value) {
        return QStringLiteral("<tr><td>") + label + u' ' + sign + QStringLiteral("</td><td>")
               + value + QStringLiteral("</td></tr>\n");
    };
    const QString table = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">\n");
    if (!report.data.isEmpty()) {
        html += QStringLiteral("<h3>") + DataHeading + QStringLiteral("</h3>\n") + table;
        for (const ReportDatum &datum : report.data)
            html += row(CaptionHtml(datum.label), u':',
                        WithUnit(KeptBlanksHtml(datum.typed), CaptionHtml(datum.unit)));
        html += QStringLiteral("</table>\n");
    }
    if (report.digits)
        html += QStringLiteral("<p>") + DigitsText(*report.digits) + QStringLiteral("</p>\n");
    if (!report.results.isEmpty()) {
        html += QStringLiteral("<h3>") + ResultsHeading + QStringLiteral("</h3>\n") + table;
        for (const ReportResult &result : report.results) {
            // The writings are escaped before ResultValue adds the unit: the unit from CaptionHtml
            // may hold sup or sub tags, which escaping the joined text would spoil.
            const Written escaped{result.written.scientific.toHtmlEscaped(),
                                  result.written.decimal.toHtmlEscaped()};
            html += row(CaptionHtml(result.label), u'=',
                        ResultValue(escaped, CaptionHtml(result.unit)));
        }
        html += QStringLiteral("</table>\n");
    }
    if (!report.account.isEmpty()) {
        // Each account line is converted separately, so blanks that indent or align it survive,
        // and the break tags are added afterwards, out of reach of the escaping.
        QStringList lines;
        for (const QString &line : report.account)
            lines << KeptBlanksHtml(line);
        html += QStringLiteral("<h3>") + AccountHeading + QStringLiteral("</h3>\n<p>")
                + lines.join(QStringLiteral("<br>\n")) + QStringLiteral("</p>\n");
    }
    if (report.preparation)
        html += PreparationHtml(*report.preparation, budgetAsTable);
    return html + QStringLiteral("</body></html>\n");
}

QString ReportDateText(QDate date)
{
    // The locale is fixed, so month names are French whatever the system's language. The first of
    // the month takes its ordinal: "1er mars 2024", but "14 mars 2024".
    const QLocale french(QLocale::French, QLocale::France);
    const QString day = date.day() == 1 ? QStringLiteral("1er") : QString::number(date.day());
    return day + u' ' + french.toString(date, QStringLiteral("MMMM yyyy"));
}

QString ReportFileName(const QString &title, QDate date)
{
    // Accents are taken off their letters; every other character that is not a letter or a
    // digit of ASCII becomes a hyphen.
    QString subject;
    // Form D splits an accented letter into its base letter and a combining mark, and the mark is
    // then skipped. "Dosage à 25 °C" gives "dosage-a-25-c".
    for (const QChar c : title.normalized(QString::NormalizationForm_D)) {
        if (c.isMark())
            continue;
        // The ASCII bound is needed because isLetterOrNumber() also accepts Greek letters and
        // ligatures such as "œ", which become hyphens here.
        const bool kept = c.unicode() < 128 && c.isLetterOrNumber();
        // A hyphen is added neither at the start nor after another one, so a run of rejected
        // characters leaves a single hyphen.
        if (kept)
            subject += c.toLower();
        else if (!subject.isEmpty() && !subject.endsWith(u'-'))
            subject += u'-';
    }
    // Cutting comes before the trimming, because the cut itself can leave a hyphen at the end.
    subject.truncate(MaxSubjectLength);
    while (subject.endsWith(u'-'))
        subject.chop(1);
    // Reached when the title has no ASCII letter or digit left, for instance when it is empty or
    // all in Greek.
    if (subject.isEmpty())
        subject = QStringLiteral("compte-rendu");
    // With the year first, files on the same subject sort by date.
    return subject + u'-' + date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".pdf");
}
