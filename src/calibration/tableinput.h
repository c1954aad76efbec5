#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Reading what the user typed or pasted into the calibration table: a concentration and one or
// more readings a row, with a comma or a point, each text refused with a clear French message.

struct TableRow
{
    // None when the cell is empty or refused.
    std::optional<double> concentration;
    // Each reading of the standard, separated by ";" in its cell; empty when any is refused.
    QList<double> readings;
    // Why a cell is refused; empty when it is taken (or empty).
    QString concentrationProblem;
    QString readingsProblem;

    // The row counts in the fit: a concentration and at least one reading, nothing refused.
    bool usable() const
    {
        return concentration && !readings.isEmpty() && concentrationProblem.isEmpty()
               && readingsProblem.isEmpty();
    }
};

TableRow ReadTableRow(const QString &concentration, const QString &readings);

// Readings separated by ";" (the unknown's, a standard's): none when a part is not a number,
// with the message in problem. Empty parts are skipped.
QList<double> ReadReadings(const QString &text, QString *problem);

// A block copied from a spreadsheet: its lines, each cut at tabs, blank lines left out.
QList<QStringList> PastedCells(const QString &clipboard);
