#pragma once

#include "calculator/labreport.h"

#include <QDate>
#include <QString>

class QPagedPaintDevice;

// The printed lab report: one A4 page, dated, the same block as the one copied. The printer
// and the PDF file draw it through the same function.

// Gives the device an A4 page with the report's margins.
void SetReportPage(QPagedPaintDevice *device);

// Draws the report on the device's first page, made smaller when it would not fit on one page.
// False when the device could not be painted on (a printer or a file that failed).
bool DrawReportPage(QPagedPaintDevice *device, const LabReport &report, QDate date);

// Writes the report as a one-page PDF file at path. The file is written whole or not at all:
// on failure false, and a file that was there before is left as it was.
bool WriteReportPdf(const QString &path, const LabReport &report, QDate date);
