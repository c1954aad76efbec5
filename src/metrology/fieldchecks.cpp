#include "metrology/fieldchecks.h"

namespace {

// A text this long or shorter is quoted whole; a longer one by its first letters.
constexpr qsizetype WholeQuote = 12;

} // namespace

QString Quoted(const QString &typed)
{
    const QString text = typed.trimmed();
    return QStringLiteral("« %1 »").arg(
        text.size() <= WholeQuote ? text : text.left(WholeQuote - 3) + u'…');
}

QString NotANumber(const QString &typed)
{
    return Quoted(typed) + QStringLiteral(" n'est pas un nombre.");
}

QString NumberMissing()
{
    return QStringLiteral("Saisissez un nombre.");
}

QString AboveZeroProblem(double value)
{
    return value > 0 ? QString() : QStringLiteral("Saisissez un nombre supérieur à zéro.");
}

QString AtLeastZeroProblem(double value)
{
    return value >= 0 ? QString() : QStringLiteral("Saisissez un nombre positif ou nul.");
}
