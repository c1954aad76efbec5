/*
 * Takes a calculator's last computation out of its window as a lab report, through the clipboard,
 * the printer or a PDF file. The constructor gathers one list of commands, and both the keyboard
 * shortcuts and the context-menu entries are made from it, so the two stay in step. Each report
 * command first asks the source for the report and stops there when it gets none. An event filter
 * on the boxes opens their standard menu with the commands added at its end.
 */
#include "calculator/reportcommands.h"

#include "calculator/calculatorkeys.h"
#include "calculator/reportpage.h"
#include "runtime/handlerguard.h"
#include "runtime/messages.h"
#include "runtime/savedialog.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace {

const QKeySequence CopyKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
const QKeySequence PrintKeys(Qt::CTRL | Qt::Key_P);
const QKeySequence HelpKey(Qt::Key_F1);

const QString CopyText = QStringLiteral("Copier le compte rendu");
const QString PrintText = QStringLiteral("Imprimer le compte rendu…");
const QString SaveText = QStringLiteral("Enregistrer le compte rendu en PDF…");

// The box's own context menu (undo, copy, select all…), or an empty one for other widgets.
QMenu *StandardMenu(QWidget *box)
{
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        return edit->createStandardContextMenu();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
        return memo->createStandardContextMenu();
    return new QMenu(box);
}

} // namespace

QString AskPdfPath(QWidget *parent, const QString &suggestedName)
{
    return AskSavePath(parent, {QStringLiteral("Enregistrer le compte rendu en PDF"), suggestedName,
                                QStringLiteral("Documents PDF (*.pdf)"), QStringLiteral("pdf")});
}

ReportCommands::ReportCommands(QWidget *calculator, ReportSource source,
                               PdfPathChooser choosePdfPath)
    : QObject(calculator)
    , m_calculator(calculator)
    , m_source(std::move(source))
    , m_choosePdfPath(std::move(choosePdfPath))
{
    // These three come first and in the order EntryTexts() gives, so an entry added or moved here
    // must change there too.
    m_commands = {
        {CopyText, CopyKeys, [this] { copyReport(); }},
        {PrintText, PrintKeys, [this] { printReport(); }},
        {SaveText, {}, [this] { saveReportAsPdf(); }},
    };
    m_commands << m_source.commands;
    // With an empty entry text, help gets a key but no line in the menus.
    if (m_source.showHelp)
        m_commands << CalculatorCommand{{}, HelpKey, m_source.showHelp};
    for (const CalculatorCommand &command : std::as_const(m_commands)) {
        // A command without keys, as saving to PDF is, can be reached from the menus only. The
        // shortcut keeps its own copy of run, so it does not depend on the list element.
        if (!command.keys.isEmpty())
            AddCalculatorKey(m_calculator, command.keys, [run = command.run] { RunGuarded(run); });
    }
    // A memo's mouse menu is asked for on its viewport, the keyboard's on the memo itself.
    for (QWidget *box : std::as_const(m_source.boxes)) {
        box->installEventFilter(this);
        if (auto *area = qobject_cast<QAbstractScrollArea *>(box))
            area->viewport()->installEventFilter(this);
    }
}

void ReportCommands::setPdfPathChooser(PdfPathChooser choosePdfPath)
{
    m_choosePdfPath = std::move(choosePdfPath);
}

QStringList ReportCommands::EntryTexts()
{
    return {CopyText, PrintText, SaveText};
}

std::optional<LabReport> ReportCommands::reportOrSay(const QString &action) const
{
    std::optional<LabReport> report = m_source.report();
    // The action is an infinitive that completes the sentence: "copier" gives "Aucun calcul à
    // copier : faites d'abord un calcul."
    if (!report)
        ShowMessage(QStringLiteral("Aucun calcul à %1 : faites d'abord un calcul.").arg(action));
    return report;
}

void ReportCommands::copyReport()
{
    const std::optional<LabReport> report = reportOrSay(QStringLiteral("copier"));
    if (!report)
        return;
    auto *data = new QMimeData;
    // No date is passed, so the copied block has no line saying when it was made, unlike the
    // printed page and the PDF file.
    data->setText(LabReportText(*report));
    data->setHtml(LabReportHtml(*report));
    // The clipboard takes ownership of the data, which must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void ReportCommands::printReport()
{
    const std::optional<LabReport> report = reportOrSay(QStringLiteral("imprimer"));
    if (!report)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that its choices start from the report's own page.
    SetReportPage(&printer);
    printer.setDocName(report->title);
    printer.setCreator(QGuiApplication::applicationDisplayName());
    QPrintDialog dialog(&printer, m_calculator->window());
    dialog.setWindowTitle(QStringLiteral("Imprimer le compte rendu"));
    // The report is one page: there is no range or selection to choose.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The accepted dialog has left its choices in the printer, and the drawing takes the page's
    // size from there.
    if (!DrawReportPage(&printer, *report, QDate::currentDate())) {
        // A file name is set only when printing to a file, and the message can then say which one
        // failed.
        const QString file = printer.outputFileName();
        ShowMessage(file.isEmpty() ? QStringLiteral("Impossible d'imprimer le compte rendu.")
                                   : CannotWriteText(file));
    }
}

void ReportCommands::saveReportAsPdf()
{
    const std::optional<LabReport> report = reportOrSay(QStringLiteral("enregistrer"));
    if (!report)
        return;
    // Read once, so the suggested file name and the page bear the same date even if the dialog
    // stays open past midnight.
    const QDate today = QDate::currentDate();
    const QString path =
        m_choosePdfPath(m_calculator->window(), ReportFileName(report->title, today));
    if (path.isEmpty())
        return;
    if (!WriteReportPdf(path, *report, today))
        ShowMessage(CannotWriteText(path));
}

void ReportCommands::addEntries(QMenu *menu)
{
    menu->addSeparator();
    for (const CalculatorCommand &command : std::as_const(m_commands)) {
        if (command.entryText.isEmpty())
            continue;
        QAction *action = menu->addAction(command.entryText);
        // The keys are shown as a reminder; the calculator's shortcuts are the ones that act.
        action->setShortcut(command.keys);
        // Limited to the menu itself; with a wider context Qt would find the same keys ambiguous
        // with the calculator's shortcut.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(!command.keys.isEmpty());
        connect(action, &QAction::triggered, this, [run = command.run] { RunGuarded(run); });
    }
}

bool ReportCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    // The cast holds because the filter is installed on widgets only: the boxes and their
    // viewports.
    auto *box = static_cast<QWidget *>(watched);
    // A viewport is traced back to its memo, since StandardMenu() knows the memo and would give an
    // empty menu for the viewport. Comparing with viewport() keeps a box that merely sits in a
    // scroll area from being replaced by it.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(box->parentWidget());
        area && area->viewport() == box)
        box = area;
    QMenu *menu = StandardMenu(box);
    addEntries(menu);
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
    // Stops the event here, or the box would open its own menu as well.
    return true;
}
