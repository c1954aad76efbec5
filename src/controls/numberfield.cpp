/*
 * Reads a number from a line edit and either emits it or explains the problem in a label. Each
 * text change starts the reading, except while the program itself is writing the text, when a flag
 * holds it back.
 */
#include "controls/numberfield.h"

#include "metrology/fieldchecks.h"
#include "metrology/typednumber.h"

#include <QLabel>
#include <QLineEdit>

NumberField::NumberField(QWidget *parent, const char *name, Check check, bool emptyMeansDefault)
    : QObject(parent)
    , m_edit(new QLineEdit(parent))
    , m_message(new QLabel(parent))
    , m_check(std::move(check))
    , m_emptyMeansDefault(emptyMeansDefault)
{
    m_edit->setObjectName(QString::fromLatin1(name));
    m_message->setObjectName(QString::fromLatin1(name) + QStringLiteral("Message"));
    m_message->setWordWrap(true);
    QPalette palette = m_message->palette();
    palette.setColor(QPalette::WindowText, QColor(170, 0, 0));
    m_message->setPalette(palette);
    m_message->hide();
    // Typed or set by a program, every new text is read; only show() is not the user's.
    connect(m_edit, &QLineEdit::textChanged, this, [this] {
        if (!m_showing)
            read();
    });
}

void NumberField::show(const QString &text)
{
    // setText() emits textChanged before it returns, so the flag must be up around the call;
    // otherwise the shown value would come back through taken().
    m_showing = true;
    m_edit->setText(text);
    m_showing = false;
    m_message->clear();
    m_message->hide();
}

void NumberField::read()
{
    const QString text = m_edit->text().trimmed();
    QString problem;
    std::optional<double> value;
    if (text.isEmpty()) {
        if (!m_emptyMeansDefault)
            problem = NumberMissing();
    } else {
        value = ReadDecimal(text);
        problem = value ? m_check(*value) : NotANumber(text);
    }
    m_message->setText(problem);
    m_message->setVisible(!problem.isEmpty());
    m_edit->setAccessibleDescription(problem);
    // Emitted last, once the message matches the text; an accepted empty entry sends an empty
    // optional.
    if (problem.isEmpty())
        emit taken(value);
}
