#pragma once

#include "calibration/calibrationplot.h"
#include "metrology/budgetbar.h"
#include "numbers/written.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The lab-report block of one computation: what a pupil pastes into a report or a teacher
// prints as a preparation sheet. Labels and units are symbol-label markup ("$mol.L$>-$>1",
// "H$<2$O"); typed entries, results and account lines are plain text, kept exactly as the
// window shows them.

struct ReportDatum
{
    QString label;
    // Exactly as typed.
    QString typed;
    QString unit;

    friend bool operator==(const ReportDatum &, const ReportDatum &) = default;
};

struct ReportResult
{
    QString label;
    // As the result boxes show it.
    Written written;
    QString unit;

    friend bool operator==(const ReportResult &, const ReportResult &) = default;
};

// How the solution of the computation is prepared in the lab, as its preparation sheet left it.
struct ReportPreparation
{
    // The glassware and the balance, one a line.
    QStringList material;
    // The steps in order, without their numbers.
    QStringList steps;
    // "C = (0,100 ± 0,003) mol·L⁻¹".
    QString result;
    // "incertitude relative : 2,9 %".
    QString relativeUncertainty;
    QList<BudgetBar> budget;

    friend bool operator==(const ReportPreparation &, const ReportPreparation &) = default;
};

struct LabReport
{
    // The window's caption, and the tab's in a tabbed window.
    QString title;
    QList<ReportDatum> data;
    // The number of significant digits chosen; none where the calculator offers no choice.
    std::optional<int> digits;
    QList<ReportResult> results;
    // The account of the computation, line by line.
    QStringList account;
    // Once the preparation sheet was opened on this computation.
    std::optional<ReportPreparation> preparation = {};
    // A calibration range's line, drawn on the printed page below the text.
    std::optional<CalibrationPlot> calibrationChart = {};

    friend bool operator==(const LabReport &, const LabReport &) = default;
};

// A caption's markup as plain text: raised runs in superscript letters and lowered runs in
// subscript letters ("mol.L⁻¹", "H₂O"). A run with a character that has no such letter is
// written "^(…)" or "_(…)", which reads the same.
QString CaptionPlainText(const QString &caption);
// A caption's markup as HTML: raised runs in <sup>, lowered runs in <sub>, every character
// escaped.
QString CaptionHtml(const QString &caption);

// The block as plain text; a valid date adds the line saying when it was made.
QString LabReportText(const LabReport &report, QDate date = {});
// The same block as an HTML document, every typed text escaped. The budget of a preparation,
// which ends the block, is a table of bars, or only its heading when the caller draws the bars
// below the document (as the printed page does).
QString LabReportHtml(const LabReport &report, QDate date = {}, bool budgetAsTable = true);

// The date as the block writes it: "15 décembre 2026".
QString ReportDateText(QDate date);

// A file name for the report made of the title's words and the date, in letters, digits and
// hyphens only ("calcul-d-une-masse-molaire-2026-12-15.pdf"), so that it is safe everywhere.
QString ReportFileName(const QString &title, QDate date);
