#pragma once

#include "calibration/rangeplan.h"
#include "calibration/tableinput.h"

#include <QTableWidget>

// The standards' table: a row a standard, its concentration and its reading(s) typed or pasted
// from a spreadsheet, then, for a planned standard, the tool, the volume drawn and u(C),
// read-only. A cell the table cannot read says why in its tooltip and leaves its row out.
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

    // The headers, in the concentration unit and with the reading's symbol.
    void setHeaders(const QString &unit, const QString &symbol);
    // One row a planned standard, readings emptied.
    void showPlan(const RangePlan &plan);
    void addRow();
    // Reads every row, marking the cells it refuses.
    QList<TableRow> readRows();
    // Whether the row's concentration is still the planned one.
    bool planned(int row) const;
    // Every point (one line a reading) tab-separated, under a header.
    QString tabSeparated() const;
    // The table as a report gives it: a line a row, its cells joined by " | ", under a header.
    QStringList reportLines() const;
    // Fills from the current cell, adding rows as needed.
    void paste(const QString &clipboard);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QTableWidgetItem *cell(int row, int column);
    void markCell(int row, int column, const QString &problem);
    void forgetPlan(QTableWidgetItem *item);

    QString m_unit;
    QString m_symbol;
};
