#pragma once

#include "numbers/numbers.h"

#include <QList>
#include <QString>

class QLineEdit;
class QSpinBox;

// The judges of typed numbers that answer the user in message boxes (CheckPositiveNumber is
// declared with the number handling, numbers/numbers.h).

// The calculators' "vérifier " button: checks each entry (in the calculator's check order),
// compares the smallest significant-digit count among them with the spin box, says whether the
// choice is correct and corrects the spin box, or empties the entries when one is not a number.
void VerifyDigitChoice(QSpinBox *digits, const QList<QLineEdit *> &entries);
