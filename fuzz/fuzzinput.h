#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

// Reading a fuzzer's bytes as the values a test needs, and stopping on a broken promise.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {}

    // The next byte, or 0 past the end.
    std::uint8_t byte() { return m_size == 0 ? 0 : (--m_size, *m_data++); }

    // The next eight bytes as a double (zeros past the end).
    double real()
    {
        unsigned char bytes[sizeof(double)] = {};
        for (unsigned char &b : bytes)
            b = byte();
        double value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    // What is left, as UTF-8 text.
    QString text()
    {
        const QString result =
            QString::fromUtf8(reinterpret_cast<const char *>(m_data), qsizetype(m_size));
        m_size = 0;
        return result;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
};

// Aborts with a message when an invariant does not hold, so the fuzzer keeps the input.
inline void Require(bool holds, const char *what, const QString &detail = {})
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s %s\n", what, detail.toUtf8().constData());
        std::abort();
    }
}

// The value of a text the program wrote, read with the standard library (the point as the
// separator).
inline double ValueOf(const QString &written)
{
    QString text = written;
    text.replace(u',', u'.');
    const std::string ascii = text.toStdString();
    return std::strtod(ascii.c_str(), nullptr);
}
