#pragma once

#include <QDoubleSpinBox>

// A spin box for real numbers, written and read with the program's decimal separator.
//
// Decimals() is the number of decimals shown, or -1 for as many as the value needs: the text
// then carries no trailing zeros ("0.5", "100", "0.00001"). With RoundValues on, every value
// is rounded to the decimals shown, or, with -1, to the decimals of the increment; with it off,
// values keep their digits. The increment is set through setIncrement(), which keeps the
// rounding in step with it.
class NumericSpinEdit : public QDoubleSpinBox
{
    Q_OBJECT
    Q_PROPERTY(int Decimals READ shownDecimals WRITE setShownDecimals)
    Q_PROPERTY(double Increment READ singleStep WRITE setIncrement)
    Q_PROPERTY(bool RoundValues READ roundValues WRITE setRoundValues)

public:
    explicit NumericSpinEdit(QWidget *parent = nullptr);

    int shownDecimals() const { return m_shownDecimals; }
    void setShownDecimals(int decimals);
    void setIncrement(double increment);
    bool roundValues() const { return m_roundValues; }
    void setRoundValues(bool round);

    QString textFromValue(double value) const override;
    double valueFromText(const QString &text) const override;

protected:
    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;

private:
    void applyRounding();

    int m_shownDecimals = 2;
    bool m_roundValues = true;
};
