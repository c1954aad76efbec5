/*
 * Keeps the separator in a function-local static, filled from the system locale on first use; a
 * locale point longer than one character gives a full stop.
 */
#include "runtime/decimalseparator.h"

#include <QLocale>

namespace {

QChar &Separator()
{
    static QChar separator = [] {
        const QString point = QLocale::system().decimalPoint();
        return point.size() == 1 ? point.front() : QChar(u'.');
    }();
    return separator;
}

} // namespace

QChar DecimalSeparator()
{
    return Separator();
}

void SetDecimalSeparator(QChar separator)
{
    Separator() = separator;
}
