#pragma once

#include "calibration/calibrationcontent.h"

#include <QTableWidget>

// The standards' table: a row a standard, its concentration and its reading(s) typed or pasted
// from a spreadsheet, then, for a planned standard, the tool, the volume drawn and u(C),
// read-only. A cell the content refuses says why in its tooltip.
class CalibrationTable : public QTableWidget
{
    Q_OBJECT

public:
    enum Column
    {
        ConcentrationColumn,
        ReadingsColumn,
        ToolColumn,
        DrawnColumn,
        UncertaintyColumn,
        ColumnCount,
    };

    explicit CalibrationTable(QWidget *parent = nullptr);

    // The headers, one a column.
    void setHeaders(const QStringList &headers);
    // Every row replaced by these texts.
    void setRows(const QList<TableRowTexts> &rows);
    void addRow();
    // What each row holds as typed (no planned standard: the window knows them).
    QList<TableRowTexts> typed() const;
    // Shows what the content says of each row: its refused cells and a planned standard's
    // figures.
    void showRows(const QList<TableRowContent> &rows);
    // Fills from the current cell, adding rows as needed.
    void paste(const QString &clipboard);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTableWidgetItem *cell(int row, int column);
    void markCell(int row, int column, const QString &problem);
};
