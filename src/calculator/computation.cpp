/*
 * Carries one calculation from typed texts to written results. value() fills the m_values cache,
 * the only place valueRead() looks, and write() fills m_results, which find() searches for
 * written() and resultValue(). Asking for a key that is not there throws std::out_of_range, so the
 * formula has to run before its account.
 */
#include "calculator/computation.h"

#include "runtime/conversions.h"

#include <stdexcept>
#include <utility>

Computation::Computation(QHash<int, QString> typed, int digits)
    : m_typed(std::move(typed))
    , m_digits(digits)
{}

double Computation::value(int entry)
{
    const auto known = m_values.constFind(entry);
    if (known != m_values.constEnd())
        return *known;
    // An error raised here skips the insert, so valueRead() goes on refusing that entry.
    const double read = StrToFloat(typed(entry));
    m_values.insert(entry, read);
    return read;
}

QString Computation::typed(int entry) const
{
    const auto text = m_typed.constFind(entry);
    if (text == m_typed.constEnd())
        throw std::out_of_range("no such entry");
    return *text;
}

double Computation::valueRead(int entry) const
{
    const auto known = m_values.constFind(entry);
    if (known == m_values.constEnd())
        throw std::out_of_range("entry not read");
    return *known;
}

Written Computation::write(int result, double value)
{
    return write(result, value, m_digits);
}

Written Computation::write(int result, double value, int digits)
{
    m_results.append({result, value, WriteResult(value, digits)});
    return m_results.back().written;
}

const Written &Computation::written(int result) const
{
    return find(result).written;
}

double Computation::resultValue(int result) const
{
    return find(result).value;
}

const Computation::Result &Computation::find(int result) const
{
    // Oldest first: if a key was written twice, the first result is the one found.
    for (const Result &kept : m_results) {
        if (kept.key == result)
            return kept;
    }
    throw std::out_of_range("no such result");
}
