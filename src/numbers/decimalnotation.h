#pragma once

#include <QString>

class QLineEdit;

// The decimal form of a scientific text ("4.50E-03" gives "0.00450", "1.23E+02" gives "123"),
// or the empty text when it would need zeros that are not significant ("1230" for 1.23E+03).
// The mantissa's separator may be the point or the comma; the form written uses the point.
// Sets the decimal separator to the point.
QString ToDecimalNotation(const QString &text);

// Fills a calculator's pair of result boxes with x to n significant digits: the scientific
// text, then its decimal form (the box is emptied when there is none).
void ShowResultPair(double x, int n, QLineEdit *scientific, QLineEdit *decimal);
