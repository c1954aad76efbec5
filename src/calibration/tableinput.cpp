/*
 * Turns typed or pasted table text into numbers, or into a French message saying why it is
 * refused. A row's two cells are read independently, so one refused cell leaves the other's value
 * intact.
 */
#include "calibration/tableinput.h"

#include "metrology/typednumber.h"

namespace {

// %1 takes the refused text, cut by Shortened() so that a long paste does not swamp the message.
const QString NotANumber = QStringLiteral("« %1 » n'est pas un nombre (virgule ou point, "
                                          "par exemple 0,25).");

QString Shortened(const QString &text)
{
    constexpr int Longest = 20;
    return text.size() > Longest ? text.left(Longest) + QStringLiteral("…") : text;
}

} // namespace

QList<double> ReadReadings(const QString &text, QString *problem)
{
    QList<double> readings;
    for (const QString &part : text.split(u';')) {
        // "0,25;;0,26;" gives two readings: empty parts are not errors.
        if (part.trimmed().isEmpty())
            continue;
        const std::optional<double> value = ReadDecimal(part);
        if (!value) {
            *problem = NotANumber.arg(Shortened(part.trimmed()));
            // Readings already taken are dropped too, so a half-read cell cannot enter the fit.
            return {};
        }
        readings << *value;
    }
    return readings;
}

TableRow ReadTableRow(const QString &concentration, const QString &readings)
{
    TableRow row;
    if (!concentration.trimmed().isEmpty()) {
        row.concentration = ReadDecimal(concentration);
        if (!row.concentration)
            row.concentrationProblem = NotANumber.arg(Shortened(concentration.trimmed()));
        else if (*row.concentration < 0) {
            // Zero is accepted, as for a blank.
            row.concentrationProblem = QStringLiteral("Une concentration ne peut pas être "
                                                      "négative.");
            row.concentration.reset();
        }
    }
    row.readings = ReadReadings(readings, &row.readingsProblem);
    return row;
}

QList<QStringList> PastedCells(const QString &clipboard)
{
    QList<QStringList> lines;
    for (QString line : clipboard.split(u'\n')) {
        // Lines ending in "\r\n" would otherwise leave a "\r" in their last cell.
        line.remove(u'\r');
        if (line.trimmed().isEmpty())
            continue;
        // Empty cells between tabs are kept, so the columns stay aligned.
        lines << line.split(u'\t');
    }
    return lines;
}
