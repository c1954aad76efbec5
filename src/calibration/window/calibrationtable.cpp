#include "calibration/calibrationtable.h"

#include "metrology/resultwriting.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

namespace {

// Set on a planned concentration's item: the text the plan wrote.
constexpr int PlannedRole = Qt::UserRole + 1;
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
    setHeaders(QStringLiteral("mol/L"), QStringLiteral("A"));
    horizontalHeaderItem(ReadingsColumn)
        ->setToolTip(QStringLiteral("Plusieurs mesures d'un même étalon, séparées par « ; », "
                                    "comptent chacune comme un point."));
    for (int i = 0; i < 5; ++i)
        addRow();
    connect(this, &QTableWidget::itemChanged, this, &CalibrationTable::forgetPlan);
}

void CalibrationTable::setHeaders(const QString &unit, const QString &symbol)
{
    m_unit = unit;
    m_symbol = symbol;
    const QStringList texts{QStringLiteral("C (%1)").arg(unit),
                            QStringLiteral("%1 mesuré(s)").arg(symbol),
                            QStringLiteral("instrument"), QStringLiteral("prélevé (mL)"),
                            QStringLiteral("u(C) (%1)").arg(unit)};
    for (int column = 0; column < ColumnCount; ++column) {
        if (!horizontalHeaderItem(column))
            setHorizontalHeaderItem(column, new QTableWidgetItem);
        horizontalHeaderItem(column)->setText(texts[column]);
    }
}

QTableWidgetItem *CalibrationTable::cell(int row, int column)
{
    QTableWidgetItem *item = this->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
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

void CalibrationTable::showPlan(const RangePlan &plan)
{
    const QSignalBlocker quiet(this);
    setRowCount(0);
    for (const PlannedStandard &standard : plan.standards) {
        addRow();
        const int row = rowCount() - 1;
        const QString concentration = FrenchNumber(standard.concentration, 4);
        cell(row, ConcentrationColumn)->setText(concentration);
        cell(row, ConcentrationColumn)->setData(PlannedRole, concentration);
        cell(row, ToolColumn)->setText(standard.tool);
        cell(row, DrawnColumn)->setText(ShortestFrench(standard.drawn));
        cell(row, UncertaintyColumn)->setText(FrenchNumber(standard.uncertainty, 2));
    }
}

bool CalibrationTable::planned(int row) const
{
    const QTableWidgetItem *item = this->item(row, ConcentrationColumn);
    return item && item->data(PlannedRole).isValid()
           && item->data(PlannedRole).toString() == item->text();
}

void CalibrationTable::forgetPlan(QTableWidgetItem *item)
{
    if (item->column() != ConcentrationColumn || !item->data(PlannedRole).isValid()
        || planned(item->row()))
        return;
    // A typed concentration is exact: the plan's figures no longer belong to it.
    const QSignalBlocker quiet(this);
    item->setData(PlannedRole, QVariant());
    for (int column = ToolColumn; column < ColumnCount; ++column)
        cell(item->row(), column)->setText(QString());
}

void CalibrationTable::markCell(int row, int column, const QString &problem)
{
    QTableWidgetItem *item = cell(row, column);
    if (item->toolTip() == problem)
        return;
    item->setToolTip(problem);
    item->setBackground(problem.isEmpty() ? QBrush() : QBrush(RefusedBackground));
}

QList<TableRow> CalibrationTable::readRows()
{
    const QSignalBlocker quiet(this);
    QList<TableRow> rows;
    for (int row = 0; row < rowCount(); ++row) {
        TableRow read =
            ReadTableRow(cell(row, ConcentrationColumn)->text(), cell(row, ReadingsColumn)->text());
        // A reading without its concentration, or the reverse, is half a point.
        if (read.concentrationProblem.isEmpty() && !read.concentration && !read.readings.isEmpty())
            read.concentrationProblem = QStringLiteral("Saisissez la concentration de cet étalon.");
        markCell(row, ConcentrationColumn, read.concentrationProblem);
        markCell(row, ReadingsColumn, read.readingsProblem);
        rows << read;
    }
    return rows;
}

QString CalibrationTable::tabSeparated() const
{
    QStringList lines{QStringLiteral("C (%1)\t%2").arg(m_unit, m_symbol)};
    for (int row = 0; row < rowCount(); ++row) {
        const QString concentration = item(row, ConcentrationColumn)
                                          ? item(row, ConcentrationColumn)->text().trimmed()
                                          : QString();
        const QString readings =
            item(row, ReadingsColumn) ? item(row, ReadingsColumn)->text() : QString();
        for (const QString &reading : readings.split(u';'))
            if (!reading.trimmed().isEmpty())
                lines << concentration + u'\t' + reading.trimmed();
    }
    return lines.join(u'\n') + u'\n';
}

QStringList CalibrationTable::reportLines() const
{
    QStringList lines;
    for (int row = -1; row < rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < ColumnCount; ++column) {
            const QTableWidgetItem *cell =
                row < 0 ? horizontalHeaderItem(column) : item(row, column);
            cells << (cell ? cell->text().trimmed() : QString());
        }
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        if (!cells.isEmpty())
            lines << cells.join(QStringLiteral(" | "));
    }
    return lines;
}

void CalibrationTable::paste(const QString &clipboard)
{
    const QList<QStringList> lines = PastedCells(clipboard);
    if (lines.isEmpty())
        return;
    const int firstRow = std::max(currentRow(), 0);
    const int firstColumn = std::clamp(currentColumn(), 0, int(ReadingsColumn));
    {
        const QSignalBlocker quiet(this);
        while (rowCount() < firstRow + lines.size())
            addRow();
    }
    for (qsizetype i = 0; i < lines.size(); ++i)
        for (qsizetype j = 0; j < lines[i].size() && firstColumn + j <= ReadingsColumn; ++j)
            cell(firstRow + int(i), firstColumn + int(j))->setText(lines[i][j].trimmed());
}

void CalibrationTable::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && state() != EditingState) {
        paste(QApplication::clipboard()->text());
        return;
    }
    QTableWidget::keyPressEvent(event);
}
