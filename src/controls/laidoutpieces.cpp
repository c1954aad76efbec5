/*
 * Builds small widgets and a form for windows arranged by layouts, setting the sizing and text
 * options each needs. What is created belongs to the parent or group passed in, which deletes it
 * through Qt.
 */
#include "controls/laidoutpieces.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

QLabel *NewTextLabel(QWidget *parent, const char *name, bool wrapped)
{
    auto *label = new QLabel(parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(wrapped);
    // Keeps characters such as "<" literal; Qt's default format may take a text for markup.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QComboBox *NewListCombo(QWidget *parent, const char *name, const QString &accessibleName,
                        int letters)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    // Sized by the letter count, not the items, so a long item does not widen the layout.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(letters);
    combo->setAccessibleName(accessibleName);
    return combo;
}

QFormLayout *NewWrappingForm(QGroupBox *group)
{
    auto *form = new QFormLayout(group);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return form;
}

QWidget *EntryWithMessage(QWidget *parent, QWidget *entry, QWidget *message)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // The row takes over both widgets, whatever their parent was, and deletes them with itself.
    entry->setParent(row);
    message->setParent(row);
    layout->addWidget(entry, 1);
    layout->addWidget(message, 2);
    return row;
}
