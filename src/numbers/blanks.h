#pragma once

#include <QStringView>

// The text without its leading and trailing characters of code 32 or below.
inline QStringView TrimBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front().unicode() <= 32)
        text = text.mid(1);
    while (!text.isEmpty() && text.back().unicode() <= 32)
        text.chop(1);
    return text;
}
