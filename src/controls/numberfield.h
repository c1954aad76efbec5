#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

// A number the user types in a field (a preparation sheet, the calibration range), with its message
// beside it: a comma or a point both read; a text that is not a number, or a number the field
// cannot take, shows a clear French message beside it, which wraps and quotes no more than a short
// start of the text, and changes nothing else. An empty field may stand for a default.
class NumberField : public QObject
{
    Q_OBJECT

public:
    // Says what is wrong with a number, or nothing when the field takes it.
    using Check = std::function<QString(double)>;

    // name: the entry's objectName; emptyMeansDefault: whether an empty entry is taken (as
    // none) rather than refused.
    NumberField(QWidget *parent, const char *name, Check check, bool emptyMeansDefault = false);

    QLineEdit *edit() const { return m_edit; }
    QLabel *message() const { return m_message; }

    // Shows a value the program chose, as typed, without taking it for the user's.
    void show(const QString &text);

signals:
    // A number the field takes, or none for an empty field that stands for its default.
    void taken(std::optional<double> value);

private:
    void read();

    QLineEdit *m_edit;
    QLabel *m_message;
    Check m_check;
    bool m_emptyMeansDefault;
    bool m_showing = false;
};
