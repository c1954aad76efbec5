#include "calculator/digitgroup.h"

#include "numbers/verifions.h"

#include <QGroupBox>
#include <QPushButton>

DigitGroup NewDigitGroup(QWidget *parent, const DigitGroupSpec &spec,
                         const QList<QLineEdit *> &entriesInCheckOrder)
{
    DigitGroup group;
    group.group =
        NewGroupBox(parent, spec.groupName, spec.caption, spec.groupPlace, spec.groupFont);
    if (!spec.groupHint.isEmpty())
        group.group->setToolTip(spec.groupHint);
    group.digits = new DigitSpinBox(group.group);
    group.digits->setObjectName(QString::fromLatin1(spec.spinName));
    group.digits->setGeometry(spec.spinPlace);
    group.digits->setToolTip(spec.spinHint);
    group.check = NewButton(group.group, spec.buttonName, QStringLiteral("vérifier "),
                            spec.buttonPlace, spec.buttonFont);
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
