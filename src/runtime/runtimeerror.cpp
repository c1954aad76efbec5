/*
 * Carries the message in two forms: UTF-8 for what(), QString for message().
 */
#include "runtime/runtimeerror.h"

RuntimeError::RuntimeError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{}
