#pragma once

#include <QChar>
#include <QStringView>

// The characters the number readings care about, as the run time sees them.

// A blank: any character of code 32 or below.
inline bool IsBlank(QChar c)
{
    return c.unicode() <= 32;
}

// A decimal digit 0 to 9 (no other script's digits).
inline bool IsDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The text without its leading and trailing blanks.
inline QStringView TrimBlanks(QStringView text)
{
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.mid(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}
