#pragma once

#include <QList>
#include <QString>

class QLineEdit;
class QSpinBox;

// The judges of typed numbers that answer the user in message boxes.

// True when the text reads as a number above zero (with the separator in force); otherwise
// tells the user why in message boxes and gives false.
bool CheckPositiveNumber(const QString &text);

// The calculators' "vérifier " button: checks each entry (in the calculator's check order),
// compares the smallest significant-digit count among them with the spin box, says whether the
// choice is correct and corrects the spin box, or empties the entries when one is not a number.
void VerifyDigitChoice(QSpinBox *digits, const QList<QLineEdit *> &entries);
