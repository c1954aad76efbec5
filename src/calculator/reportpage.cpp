#include "calculator/reportpage.h"

#include "controls/budgetchart.h"
#include "controls/calibrationchart.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QtMath>

namespace {

constexpr qreal MarginMillimetres = 20;
constexpr qreal FontPoints = 11;

} // namespace

void SetReportPage(QPagedPaintDevice *device)
{
    const QMarginsF margins(MarginMillimetres, MarginMillimetres, MarginMillimetres,
                            MarginMillimetres);
    device->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                                      QPageLayout::Millimeter));
}

bool DrawReportPage(QPagedPaintDevice *device, const LabReport &report, QDate date)
{
    QTextDocument document;
    // Laid out for the device itself, so that points and pixels of the page are the device's.
    document.documentLayout()->setPaintDevice(device);
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(FontPoints);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    // The budget's bars are drawn below the text, as the preparation sheet draws them.
    const QList<BudgetBar> budget =
        report.preparation ? report.preparation->budget : QList<BudgetBar>();
    document.setHtml(LabReportHtml(report, date, false));
    QFont chartFont = font;
    chartFont.setPixelSize(qRound(FontPoints * device->logicalDpiY() / 72.0));
    const qreal budgetHeight = budget.isEmpty() ? 0 : BudgetChartHeight(chartFont, budget.size());
    // A calibration line takes a third of the page's height.
    const qreal lineHeight = report.calibrationChart ? device->height() / 3.0 : 0;
    const qreal chartHeight = budgetHeight + lineHeight;

    // A long account is drawn smaller rather than cut or carried over to a second page: the
    // lines are laid out wider by as much as they are then shrunk, so they still fill the width.
    const QSizeF page(device->width(), device->height());
    document.setTextWidth(page.width());
    qreal scale = 1;
    if (document.size().height() + chartHeight > page.height()) {
        scale = page.height() / (document.size().height() + chartHeight);
        document.setTextWidth(page.width() / scale);
    }

    QPainter painter;
    if (!painter.begin(device))
        return false;
    painter.scale(scale, scale);
    document.drawContents(&painter);
    if (!budget.isEmpty()) {
        painter.setFont(chartFont);
        PaintBudgetChart(painter,
                         QRectF(0, document.size().height(), page.width() / scale, budgetHeight),
                         budget);
    }
    if (report.calibrationChart) {
        painter.setFont(chartFont);
        PaintCalibrationChart(
            painter,
            QRectF(0, document.size().height() + budgetHeight, page.width() / scale, lineHeight),
            *report.calibrationChart);
    }
    return painter.end();
}

bool WriteReportPdf(const QString &path, const LabReport &report, QDate date)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&file);
    writer.setTitle(report.title);
    writer.setCreator(QGuiApplication::applicationDisplayName());
    SetReportPage(&writer);
    if (!DrawReportPage(&writer, report, date)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
