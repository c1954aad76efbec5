#pragma once

#include "numbers/written.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// One computation of a calculator, handed to its formula and then to its account. The entries'
// texts and the number N of significant digits are taken from the window when it starts; each
// entry is converted the first time the formula asks for it, so a formula reads its entries in
// its own order and the first text that is not a number raises the run time's error there.
// Results are written as the formula gives them, in that order, and nothing reaches a widget
// until the formula has returned. Keys are the calculator's own enums.
class Computation
{
public:
    // A result: the value and how it is written.
    struct Result
    {
        int key;
        double value;
        Written written;
    };

    Computation(QHash<int, QString> typed, int digits);

    // The entry as a number; raises the run time's error when its text is not one.
    double value(int entry);
    // The entry's text as typed.
    QString typed(int entry) const;
    // The number the formula read from the entry; only for an entry it read.
    double valueRead(int entry) const;
    // The chosen number of significant digits.
    int digits() const { return m_digits; }

    // Writes a result with N digits (or with the digits given) and keeps it.
    Written write(int result, double value);
    Written write(int result, double value, int digits);

    const Written &written(int result) const;
    // The value of a result, for an account that writes it again in its own way.
    double resultValue(int result) const;
    // Every result, in the order written.
    const QList<Result> &results() const { return m_results; }

private:
    const Result &find(int result) const;

    QHash<int, QString> m_typed;
    QHash<int, double> m_values;
    int m_digits;
    QList<Result> m_results;
};

// The formula's refusal of the data: the form tells message, clears the window (its reset),
// then tells retry when there is one.
struct Refusal
{
    QString message;
    std::optional<QString> retry;
};
