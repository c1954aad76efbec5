#pragma once

#include "runtime/widgetfactory.h"

#include <QRect>
#include <QString>

class QLineEdit;
class QWidget;

// A pair of result boxes: one value in scientific and in decimal notation.
struct ResultPair
{
    QLineEdit *scientific = nullptr;
    QLineEdit *decimal = nullptr;
};

// The hints of a pair's two boxes.
struct ResultHints
{
    QString scientific;
    QString decimal;
};

// The hints most calculators give ("Notation scientifique", "Notation  décimale si possible").
ResultHints NotationHints();
// The hints of the solution windows that speak of "ECRITURE SCIENTIFIQUE NORMALISEE".
ResultHints WritingHints();

struct ResultPairSpec
{
    const char *scientificName;
    QRect scientificPlace;
    const char *decimalName;
    QRect decimalPlace;
    ResultHints hints;
};

// Builds the two boxes, each holding "0" at start, in the given font.
ResultPair NewResultPair(QWidget *parent, const ResultPairSpec &design, const FontSpec &font);

// Tells a screen reader what each box of the pair holds: quantity is what the value is, with
// its unit ("masse en g"); each box adds its notation.
void NameResultPair(const ResultPair &pair, const QString &quantity);

// Tab goes along each row of two pairs standing side by side (a value in two units): the left
// then the right scientific box, then the left then the right decimal box.
void TabAlongRows(const ResultPair &left, const ResultPair &right);

// Fills a pair of result boxes with x written to n significant digits (see WriteResult).
void ShowResultPair(double x, int n, QLineEdit *scientific, QLineEdit *decimal);
