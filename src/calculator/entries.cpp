/*
 * Writes the text in list order; no box may be null.
 */
#include "calculator/entries.h"

void SetTexts(const QList<QLineEdit *> &boxes, const QString &text)
{
    for (QLineEdit *box : boxes)
        box->setText(text);
}
