/*
 * Implements the standards' table: two editable columns for concentration and readings, then
 * read-only columns filled from the computed content. Typing and pasting send itemChanged, which
 * the window answers by recomputing; changes made by the code itself block the table's signals so
 * that they do not start that again. The model's own signals still go out, and the window relies
 * on them to follow rows added and removed.
 */
#include "calibration/window/calibrationtable.h"

#include "calibration/tableinput.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

namespace {

const QColor RefusedBackground(255, 215, 215);

} // namespace

CalibrationTable::CalibrationTable(QWidget *parent)
    : QTableWidget(0, ColumnCount, parent)
{
    setObjectName(QStringLiteral("calibrationTable"));
    setAccessibleName(QStringLiteral("tableau des étalons"));
    // The columns share the table's width, whatever the zoom level makes of it.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // setHeaders() uses the header items without a null check, so they must exist from the start.
    for (int column = 0; column < ColumnCount; ++column)
        setHorizontalHeaderItem(column, new QTableWidgetItem);
    horizontalHeaderItem(ReadingsColumn)
        ->setToolTip(QStringLiteral("Plusieurs mesures d'un même étalon, séparées par « ; », "
                                    "comptent chacune comme un point."));
    for (int i = 0; i < 5; ++i)
        addRow();
}

void CalibrationTable::setHeaders(const QStringList &headers)
{
    for (int column = 0; column < ColumnCount && column < headers.size(); ++column)
        if (horizontalHeaderItem(column)->text() != headers[column])
            horizontalHeaderItem(column)->setText(headers[column]);
}

QTableWidgetItem *CalibrationTable::cell(int row, int column)
{
    QTableWidgetItem *item = this->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        // ToolColumn and the columns after it are computed, so their cells cannot be edited; this
        // rests on the order of the Column enumerators.
        if (column >= ToolColumn)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        setItem(row, column, item);
    }
    return item;
}

void CalibrationTable::addRow()
{
    const QSignalBlocker quiet(this);
    const int row = rowCount();
    insertRow(row);
    for (int column = 0; column < ColumnCount; ++column)
        cell(row, column);
}

void CalibrationTable::setRows(const QList<TableRowTexts> &rows)
{
    const QSignalBlocker quiet(this);
    // Emptying first and adding rows anew also makes the window forget which planned standard each
    // old row had.
    setRowCount(0);
    for (const TableRowTexts &texts : rows) {
        addRow();
        cell(rowCount() - 1, ConcentrationColumn)->setText(texts.concentration);
        cell(rowCount() - 1, ReadingsColumn)->setText(texts.readings);
    }
}

QList<TableRowTexts> CalibrationTable::typed() const
{
    QList<TableRowTexts> rows;
    const auto text = [this](int row, int column) {
        const QTableWidgetItem *item = this->item(row, column);
        return item ? item->text() : QString();
    };
    // The third field, the planned standard, stays empty here; the window fills it in.
    for (int row = 0; row < rowCount(); ++row)
        rows << TableRowTexts{text(row, ConcentrationColumn), text(row, ReadingsColumn), {}};
    return rows;
}

void CalibrationTable::showRows(const QList<TableRowContent> &rows)
{
    // Without the blocker, writing these cells would send itemChanged and lead the window back
    // into the refresh that called this.
    const QSignalBlocker quiet(this);
    for (int row = 0; row < rowCount() && row < rows.size(); ++row) {
        markCell(row, ConcentrationColumn, rows[row].concentrationProblem);
        markCell(row, ReadingsColumn, rows[row].readingsProblem);
        cell(row, ToolColumn)->setText(rows[row].tool);
        cell(row, DrawnColumn)->setText(rows[row].drawn);
        cell(row, UncertaintyColumn)->setText(rows[row].uncertainty);
    }
}

void CalibrationTable::markCell(int row, int column, const QString &problem)
{
    QTableWidgetItem *item = cell(row, column);
    // The tooltip doubles as the record of the problem shown: when it is the same, the background
    // is already right.
    if (item->toolTip() == problem)
        return;
    item->setToolTip(problem);
    item->setBackground(problem.isEmpty() ? QBrush() : QBrush(RefusedBackground));
}

void CalibrationTable::paste(const QString &clipboard)
{
    const QList<QStringList> lines = PastedCells(clipboard);
    if (lines.isEmpty())
        return;
    const int firstRow = std::max(currentRow(), 0);
    // With no current cell (−1) the paste starts at the top left. From a read-only column it
    // starts in the readings column, and further pasted columns are dropped.
    const int firstColumn = std::clamp(currentColumn(), 0, int(ReadingsColumn));
    {
        const QSignalBlocker quiet(this);
        // Four lines pasted at row index 3 need seven rows.
        while (rowCount() < firstRow + lines.size())
            addRow();
    }
    // Signals are live again here, so the pasted texts reach the window just as typed ones do.
    for (qsizetype i = 0; i < lines.size(); ++i)
        for (qsizetype j = 0; j < lines[i].size() && firstColumn + j <= ReadingsColumn; ++j)
            cell(firstRow + int(i), firstColumn + int(j))->setText(lines[i][j].trimmed());
}

void CalibrationTable::keyPressEvent(QKeyEvent *event)
{
    // While a cell is being edited, the paste belongs to its text, not to the table.
    if (event->matches(QKeySequence::Paste) && state() != EditingState) {
        paste(QApplication::clipboard()->text());
        return;
    }
    QTableWidget::keyPressEvent(event);
}
