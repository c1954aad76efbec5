#include "calculator/digitspinbox.h"

#include "runtime/conversions.h"

#include <QLineEdit>

DigitSpinBox::DigitSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
    setRange(1, 10);
    setValue(1);
    lineEdit()->setMaxLength(10);
}

// Every text is taken, so that the value is read from it at each change; the range then
// holds it within its bounds.
QValidator::State DigitSpinBox::validate(QString &, int &) const
{
    return QValidator::Acceptable;
}

int DigitSpinBox::valueFromText(const QString &text) const
{
    return TryStrToInt(text).value_or(1);
}
