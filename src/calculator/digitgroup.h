#pragma once

#include "calculator/digitspinbox.h"
#include "runtime/widgetfactory.h"

#include <QList>
#include <QRect>
#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

// The group where the user chooses the number N of significant digits and checks that choice
// against the data typed ("vérifier ").
struct DigitGroupSpec
{
    const char *groupName;
    QString caption;
    QRect groupPlace;
    FontSpec groupFont;
    QString groupHint;
    const char *spinName;
    QRect spinPlace;
    QString spinHint;
    const char *buttonName;
    QRect buttonPlace;
    FontSpec buttonFont;
};

struct DigitGroup
{
    QGroupBox *group = nullptr;
    DigitSpinBox *digits = nullptr;
    QPushButton *check = nullptr;
    // The entries that "vérifier " judges, in the order it judges them.
    QList<QLineEdit *> entries;
};

DigitGroup NewDigitGroup(QWidget *parent, const DigitGroupSpec &design,
                         const QList<QLineEdit *> &entriesInCheckOrder);

// What "vérifier " does: advises on N from the entries and corrects the spin box.
void VerifyDigits(const DigitGroup &group);

// The chosen number of significant digits.
int ChosenDigits(const DigitGroup &group);
