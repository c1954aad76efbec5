/*
 * Builds the group box that holds the digit spin box and its check button, and passes the gathered
 * pointers on to VerifyDigitChoice. NewDigitGroup makes no signal connection itself, so its caller
 * ties the button to VerifyDigits.
 */
#include "calculator/digitgroup.h"

#include "calculator/digitcheck.h"

#include <QGroupBox>
#include <QPushButton>

DigitGroup NewDigitGroup(QWidget *parent, const DigitGroupSpec &design,
                         const QList<QLineEdit *> &entriesInCheckOrder)
{
    DigitGroup group;
    group.group =
        NewGroupBox(parent, design.groupName, design.caption, design.groupPlace, design.groupFont);
    if (!design.groupHint.isEmpty())
        group.group->setToolTip(design.groupHint);
    group.digits = new DigitSpinBox(group.group);
    group.digits->setObjectName(QString::fromLatin1(design.spinName));
    group.digits->setGeometry(design.spinPlace);
    group.digits->setToolTip(design.spinHint);
    group.check = NewButton(group.group, design.buttonName, QStringLiteral("vérifier "),
                            design.buttonPlace, design.buttonFont);
    // The spin box has no caption of its own, so this name is what a screen reader can announce.
    group.digits->setAccessibleName(QStringLiteral("nombre de chiffres significatifs"));
    // Tab follows the eye, from the left of the group to its right.
    if (design.buttonPlace.left() < design.spinPlace.left())
        QWidget::setTabOrder(group.check, group.digits);
    // Only pointers are kept: the line edits must still exist whenever VerifyDigits runs.
    group.entries = entriesInCheckOrder;
    return group;
}

void VerifyDigits(const DigitGroup &group)
{
    VerifyDigitChoice(group.digits, group.entries);
}

int ChosenDigits(const DigitGroup &group)
{
    return group.digits->value();
}
