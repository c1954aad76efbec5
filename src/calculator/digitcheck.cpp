/*
 * Judges typed numbers and answers in message boxes. VerifyDigitChoice reports on the chosen count
 * and on each entry, then compares the box with the smallest significant-digit count among the
 * entries.
 */
#include "calculator/digitcheck.h"

#include "numbers/positivenumber.h"
#include "numbers/significantdigits.h"
#include "runtime/decimalseparator.h"
#include "runtime/messages.h"

#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

bool CheckPositiveNumber(const QString &text)
{
    // Each refusal gets its own box, in list order; an empty list is what makes the text
    // acceptable.
    const QList<NumberRefusal> refusals = PositiveNumberRefusals(text);
    for (const NumberRefusal &refusal : refusals) {
        if (refusal.box == RefusalBox::Information)
            ShowInformation(refusal.text);
        else
            ShowMessage(refusal.text);
    }
    return refusals.isEmpty();
}

void VerifyDigitChoice(QSpinBox *digits, const QList<QLineEdit *> &entries)
{
    // From the first check on, every number is read and written with the point.
    SetDecimalSeparator(u'.');
    // The verdicts are ignored here: these calls only inform, and the comparison below runs even
    // after a refusal.
    CheckPositiveNumber(QString::number(digits->value()));
    if (entries.isEmpty())
        return;
    for (QLineEdit *entry : entries)
        CheckPositiveNumber(entry->text());

    // front() relies on the early return for an empty list. Counts of 3, 2 and 4 give 2, so a box
    // on 3 is set to 2.
    int smallest = SignificantDigitsOf(entries.front()->text());
    for (QLineEdit *entry : entries)
        smallest = std::min(smallest, SignificantDigitsOf(entry->text()));

    if (smallest == digits->value()) {
        ShowMessage(QStringLiteral(
            " le  Nombre de chiffres significatifs choisi est   CORRECT. VALIDEZ les  données."));
    } else if (smallest != 0) {
        ShowMessage(
            QStringLiteral("le  Nombre de chiffres significatifs choisi est  INCORRECT. c' est  : ")
            + QString::number(smallest));
        digits->setValue(smallest);
    } else {
        // One entry counted as 0 is enough to come here, and the valid entries are emptied with
        // it.
        ShowMessage(QStringLiteral(" erreur1. vous avez peut-être  entré des lettres ou oublié "
                                   "d'entrer une donnée                                         "
                                   "[ou] erreur2. vous avez choisi le mauvais séparateur décimal  "
                                   "           RECOMMENCEZ  en utilisant comme séparateur décimal "
                                   "le point du pavé numérique"));
        for (QLineEdit *entry : entries)
            entry->setText(QString());
    }
}
