#pragma once

#include <QList>
#include <QString>

#include <variant>

// A reader of GIFT files for the tests, written from the format's published grammar and held to
// what both of its usual readers accept (Moodle's importer and the gift-pegjs grammar): blank
// lines part questions, "$CATEGORY:" alone names the category, "::name::", an optional
// "[html]", the text up to the first "{", then numerical answers "=%w%value:tolerance#feedback"
// and "####general feedback" before "}". Numbers in plain decimal notation with a point; every
// "\ ~ = # { } :" of a text escaped, "\n" for a line break. Anything else is an error naming
// the question.

struct GiftAnswer
{
    double fraction = 0;
    double value = 0;
    double tolerance = 0;
    QString feedback;
};

struct GiftQuestion
{
    QString category;
    QString name;
    QString format;
    QString text;
    QList<GiftAnswer> answers;
    QString generalFeedback;
};

std::variant<QList<GiftQuestion>, QString> ReadGift(const QString &file);
