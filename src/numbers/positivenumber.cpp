/*
 * Turns a typed text into the list of refusals to show for it. Empty text, text that does not
 * convert and a value of zero or less are tested in that order, and the first that applies decides
 * the answer.
 */
#include "numbers/positivenumber.h"

#include "runtime/conversions.h"

#include <optional>

QList<NumberRefusal> PositiveNumberRefusals(const QString &text)
{
    if (text.isEmpty())
        return {{RefusalBox::Message, QStringLiteral("il faut entrer des nombres positifs")}};
    const std::optional<double> value = TryStrToFloat(text);
    if (!value)
        return {{RefusalBox::Information,
                 QStringLiteral("erreur  de dépassement de capacité;vous n avez pas entré un "
                                "nombre positif;")}};
    if (*value <= 0)
        return {{RefusalBox::Message, QStringLiteral("nombre négatif ou nul  non autorisé ")},
                {RefusalBox::Message, QStringLiteral(" recommencez avec des valeurs positives")}};
    return {};
}
