#pragma once

#include <QList>
#include <QString>

// Why a typed number is refused where a number above zero is wanted, in the words and the
// boxes the program answers with.

enum class RefusalBox
{
    Message,
    Information
};

struct NumberRefusal
{
    RefusalBox box = RefusalBox::Message;
    QString text;

    friend bool operator==(const NumberRefusal &, const NumberRefusal &) = default;
};

// Nothing when the text reads as a number above zero with the separator in force; otherwise the
// messages that say why, in the order they are shown.
QList<NumberRefusal> PositiveNumberRefusals(const QString &text);
