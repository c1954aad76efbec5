/*
 * Carries the practice window's results out of the program, to a printer, a PDF or another file.
 * Files go through QSaveFile, which writes to a temporary file and replaces the target only on
 * commit, so a failure leaves an earlier file untouched.
 */
#include "practice/window/practiceoutput.h"

#include "calculator/reportpage.h"

#include <QFont>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>

bool AskPrinter(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimer la série"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                      | QAbstractPrintDialog::PrintPageRange);
    return dialog.exec() == QDialog::Accepted;
}

bool WriteWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write, as on a full disk, counts as a failure and drops the temporary file.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool PrintHtml(QPrinter &printer, const QString &html)
{
    QTextDocument document;
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(11);
    document.setDefaultFont(font);
    document.setHtml(html);
    // The PDF case bypasses QPrinter, which would write straight to the named file; its title and
    // creator are therefore copied to the writer by hand.
    const QString file = printer.outputFileName();
    if (printer.outputFormat() != QPrinter::PdfFormat || file.isEmpty()) {
        // The lab report's A4 page and margins.
        SetReportPage(&printer);
        document.print(&printer);
        return printer.printerState() != QPrinter::Error;
    }
    // A PDF file is written whole or not at all.
    QSaveFile saved(file);
    if (!saved.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&saved);
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    SetReportPage(&writer);
    document.print(&writer);
    // Comes after print has returned, when the PDF is complete; without the commit no file would
    // appear.
    return saved.commit();
}
