/*
 * Builds the two boxes that show one value in both notations, and names, orders and fills them.
 * The functions that take a ResultPair use its pointers directly, so the pair must have been built
 * first.
 */
#include "calculator/resultpair.h"

#include "numbers/written.h"

#include <QLineEdit>

ResultHints NotationHints()
{
    return {QStringLiteral("AFFICHE le résultat en Notation scientifique"),
            QStringLiteral("AFFICHE le résultat en Notation  décimale si possible")};
}

ResultHints WritingHints()
{
    return {QStringLiteral("AFFICHE le résultat en ECRITURE SCIENTIFIQUE NORMALISEE"),
            QStringLiteral("AFFICHE le résultat en notation DECIMALE si possible")};
}

ResultPair NewResultPair(QWidget *parent, const ResultPairSpec &design, const FontSpec &font)
{
    const QString zero = QStringLiteral("0");
    ResultPair pair;
    pair.scientific = NewEdit(parent, design.scientificName, zero, design.scientificPlace, font);
    pair.scientific->setToolTip(design.hints.scientific);
    pair.decimal = NewEdit(parent, design.decimalName, zero, design.decimalPlace, font);
    pair.decimal->setToolTip(design.hints.decimal);
    return pair;
}

void NameResultPair(const ResultPair &pair, const QString &quantity)
{
    // For "masse en g" the boxes read "masse en g, notation scientifique" and "masse en g,
    // notation décimale".
    pair.scientific->setAccessibleName(quantity + QStringLiteral(", notation scientifique"));
    pair.decimal->setAccessibleName(quantity + QStringLiteral(", notation décimale"));
}

void TabAlongRows(const ResultPair &left, const ResultPair &right)
{
    // Each call starts from the box where the one before ended, so the three must stay in this
    // order.
    QWidget::setTabOrder(left.scientific, right.scientific);
    QWidget::setTabOrder(right.scientific, left.decimal);
    QWidget::setTabOrder(left.decimal, right.decimal);
}

void ShowResultPair(double x, int n, QLineEdit *scientific, QLineEdit *decimal)
{
    // Both texts come from one WriteResult() call, so they show the same value and digit count.
    const Written written = WriteResult(x, n);
    scientific->setText(written.scientific);
    decimal->setText(written.decimal);
}
