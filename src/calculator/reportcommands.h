#pragma once

#include "calculator/labreport.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QMenu;
class QWidget;

// The commands that take a calculator's last computation out of the window as a lab report:
// copy it (Ctrl+Shift+C), print it (Ctrl+P), save it as a PDF file, each also offered in the
// context menu of the calculator's memo and result boxes; and F1, which shows its help.

// Where to write the PDF file: given the window the question stands over and a suggested file
// name, the path the user chose, or an empty text when the user cancelled.
using PdfPathChooser = std::function<QString(QWidget *parent, const QString &suggestedName)>;

// The standard save dialog, opened in the user's documents folder on the suggested name.
QString AskPdfPath(QWidget *parent, const QString &suggestedName);

// A command of the calculator's own beside the report's (the preparation sheet): its keys, and
// its entry in the same context menus.
struct CalculatorCommand
{
    // None for a command of keys only.
    QString entryText;
    QKeySequence keys;
    std::function<void()> run;
};

struct ReportSource
{
    // The report of the last computation; none before any computation, after a reset and after
    // a computation that was refused or failed.
    std::function<std::optional<LabReport>()> report;
    // Shows the calculator's help; F1 does nothing where there is none.
    std::function<void()> showHelp;
    // The memo and result boxes whose context menu offers the commands besides its own entries.
    QList<QWidget *> boxes;
    QList<CalculatorCommand> commands = {};
};

class ReportCommands : public QObject
{
    Q_OBJECT

public:
    // Gives the calculator (a window, or a tab page of one) its commands; their keys act as
    // AddCalculatorKey() says. The commands live as long as the calculator.
    ReportCommands(QWidget *calculator, ReportSource source,
                   PdfPathChooser choosePdfPath = AskPdfPath);

    // Puts the report on the clipboard, as plain text and as HTML.
    void copyReport();
    // Prints the report, dated, on one page, through the standard print dialog.
    void printReport();
    // Asks where, then writes the report there as a one-page PDF file, dated.
    void saveReportAsPdf();

    void setPdfPathChooser(PdfPathChooser choosePdfPath);

    // The texts of the three entries the context menus add, in order.
    static QStringList EntryTexts();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The report, or none after saying in a message box that there is nothing to act on.
    std::optional<LabReport> reportOrSay(const QString &action) const;
    void addEntries(QMenu *menu);

    QWidget *m_calculator;
    ReportSource m_source;
    // The report's commands, the calculator's own, then F1 where there is a help: each with its
    // shortcut, and its entry in the context menus when it has a text.
    QList<CalculatorCommand> m_commands;
    PdfPathChooser m_choosePdfPath;
};
