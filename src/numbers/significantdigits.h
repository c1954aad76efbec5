#pragma once

#include <QList>
#include <QString>

class QLineEdit;
class QSpinBox;

// The judges of typed numbers.

// How many significant digits a typed number carries; 0 for a text that is not a number.
// Trailing zeros count, leading zeros of a fraction below 1 do not. Sets the decimal separator
// to the point, and reads only the point as one.
int CountSignificantDigits(const QString &text);

// True when the text reads as a number above zero (with the separator in force); otherwise
// tells the user why in message boxes and gives false.
bool CheckPositiveNumber(const QString &text);

// The calculators' "vérifier " button: checks each entry (in the calculator's check order),
// compares the smallest significant-digit count among them with the spin box, says whether the
// choice is correct and corrects the spin box, or empties the entries when one is not a number.
void VerifyDigitChoice(QSpinBox *digits, const QList<QLineEdit *> &entries);
