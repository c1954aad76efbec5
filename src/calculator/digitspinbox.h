#pragma once

#include <QSpinBox>

// The calculators' spin box for the number of significant digits: 1 to 10, 1 at start, at most
// 10 characters. A value set outside the range stores the nearest bound, and a text that is
// not an integer reads as 1, at once, so value() always follows what the box shows.
class DigitSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit DigitSpinBox(QWidget *parent = nullptr);

protected:
    QValidator::State validate(QString &text, int &pos) const override;
    int valueFromText(const QString &text) const override;
};
