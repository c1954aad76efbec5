#pragma once

#include <QString>

#include <stdexcept>

// The one error the run time raises: a failed conversion or a rejected floating-point
// operation. Handlers let it fly; the handler guard shows its message in the error box.
class RuntimeError : public std::runtime_error
{
public:
    explicit RuntimeError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};
