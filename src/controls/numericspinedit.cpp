#include "controls/numericspinedit.h"

#include "numbers/stepdecimals.h"

#include "runtime/conversions.h"
#include "runtime/decimalseparator.h"

#include <QLineEdit>

#include <cmath>

namespace {

// Decimals enough to keep a value whole when rounding is off; a double holds no more.
constexpr int UnroundedDecimals = 15;

// Blanks, a sign ("-" only where negative values are allowed), digits, at most one separator
// followed by digits, blanks; each part may be missing. Read by hand: a regular expression was
// compiled at every call, and its library loaded at start, when the spin box is first given a
// value.
bool HasNumberShape(const QString &text, bool negativeAllowed)
{
    const QChar separator = DecimalSeparator();
    qsizetype at = 0;
    const auto skip = [&](auto belongs) {
        while (at < text.size() && belongs(text.at(at)))
            ++at;
    };
    const auto isBlank = [](QChar c) { return c.isSpace(); };
    const auto isDigit = [](QChar c) { return c.isDigit(); };
    skip(isBlank);
    if (at < text.size() && (text.at(at) == u'+' || (negativeAllowed && text.at(at) == u'-')))
        ++at;
    skip(isDigit);
    if (at < text.size() && text.at(at) == separator) {
        ++at;
        skip(isDigit);
    }
    skip(isBlank);
    return at == text.size();
}

} // namespace

NumericSpinEdit::NumericSpinEdit(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    applyRounding();
}

void NumericSpinEdit::setShownDecimals(int decimals)
{
    m_shownDecimals = std::max(-1, decimals);
    applyRounding();
}

void NumericSpinEdit::setIncrement(double increment)
{
    setSingleStep(increment);
    applyRounding();
}

void NumericSpinEdit::setRoundValues(bool round)
{
    m_roundValues = round;
    applyRounding();
}

void NumericSpinEdit::applyRounding()
{
    // The base class rounds every value it stores to decimals().
    int decimals = UnroundedDecimals;
    if (m_roundValues)
        decimals = m_shownDecimals >= 0 ? m_shownDecimals : DecimalsOfStep(singleStep());
    setDecimals(decimals);
    // Rewrites the text in the new form.
    setValue(value());
    lineEdit()->setText(textFromValue(value()));
}

QString NumericSpinEdit::textFromValue(double value) const
{
    QString text;
    if (m_shownDecimals >= 0) {
        text = QString::number(value, 'f', m_shownDecimals);
    } else {
        text = QString::number(value, 'f', decimals());
        if (text.contains(u'.')) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.'))
                text.chop(1);
        }
        if (text == QLatin1String("-0"))
            text = QStringLiteral("0");
    }
    text.replace(u'.', DecimalSeparator());
    return text;
}

double NumericSpinEdit::valueFromText(const QString &text) const
{
    const std::optional<double> number = TryStrToFloat(text);
    if (!number)
        return value();
    // A typed value is rounded as a value set is.
    const double scale = std::pow(10.0, decimals());
    const double rounded = std::round(*number * scale) / scale;
    return std::isfinite(rounded) ? rounded : *number;
}

QValidator::State NumericSpinEdit::validate(QString &text, int &) const
{
    if (!HasNumberShape(text, minimum() < 0))
        return QValidator::Invalid;
    const std::optional<double> number = TryStrToFloat(text);
    if (!number)
        return QValidator::Intermediate; // "", "-" or a separator alone: typing goes on
    if (*number < minimum() || *number > maximum())
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

void NumericSpinEdit::fixup(QString &text) const
{
    // A number out of range takes the nearest bound; anything else the value shown before.
    const std::optional<double> number = TryStrToFloat(text);
    text = textFromValue(number ? std::clamp(*number, minimum(), maximum()) : value());
}
