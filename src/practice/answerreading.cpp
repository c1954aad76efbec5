/*
 * Reads what a pupil types in two separate steps: ReadAnswer splits off the number and hands back
 * the rest as a unit text, and ReadUnit turns such a text into powers of g, L and mol with a
 * factor. Both first bring blanks, signs and superscripts to one plain form, so their patterns
 * deal with few writings. A failure comes back as a French sentence in the other half of the
 * variant.
 */
#include "practice/answerreading.h"

#include "numbers/significantdigits.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

constexpr qsizetype LongestAnswer = 200;

const QString Superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");

// Blanks of every width as plain blanks, the minus sign as a hyphen, superscripts as digits.
QString Plain(QString text)
{
    for (QChar blank : {QChar(0x00A0), QChar(0x202F), QChar(0x2009), QChar(u'\t')})
        text.replace(blank, u' ');
    text.replace(QChar(0x2212), u'-');
    text.replace(QChar(0x207B), u'-');
    text.replace(QChar(0x207A), u'+');
    for (int digit = 0; digit < 10; ++digit)
        text.replace(Superscripts[digit], QChar(u'0' + digit));
    return text.trimmed();
}

QString Example()
{
    return QStringLiteral("par exemple 2,50 ou 2,5×10^-3");
}

} // namespace

std::variant<TypedAnswer, QString> ReadAnswer(const QString &text)
{
    // Tested on the raw text, before any pattern has to work through it.
    if (text.size() > LongestAnswer)
        return QStringLiteral("La réponse est trop longue : tapez un nombre, %1.").arg(Example());
    // Superscript exponents are told apart before they become plain digits.
    QString plain = text;
    // 2,5×10⁻³ becomes 2,5×10^⁻³ here and 2,5×10^-3 after Plain. Without the caret, 10³ would turn
    // into 103.
    plain.replace(QRegularExpression(QStringLiteral("10([⁺⁻]?[⁰¹²³⁴⁵⁶⁷⁸⁹]+)")),
                  QStringLiteral("10^\\1"));
    plain = Plain(plain);
    if (plain.isEmpty())
        return QStringLiteral("Tapez une valeur avant de vérifier, %1.").arg(Example());
    // Sign, whole part (in groups of three or not), decimals after a comma or a point that does
    // not stand for "times" before a power of ten, then the power of ten in any of its forms.
    static const QRegularExpression number(QStringLiteral(
        R"(^([+-]?)(\d{1,3}(?: \d{3})+|\d*)(?:([.,])(?!10 *\^)(\d+))?)"
        R"((?: *[eE] *([+-]?\d+)|(?: *[×xX*·.] *| +)10 *\^ *([+-]?\d+)|(?: *[×xX*·] *| +)10 *([+-]\d+))?)"));
    // The pattern is tied to the start alone and each of its parts may be empty, so it matches a
    // text without a number too; the empty captures tell that case.
    const QRegularExpressionMatch match = number.match(plain);
    const QString whole = match.captured(2).remove(u' ');
    const QString decimals = match.captured(4);
    if (whole.isEmpty() && decimals.isEmpty())
        return QStringLiteral("« %1 » n'est pas un nombre : écrivez-le %2.")
            .arg(text.left(20).trimmed(), Example());
    QString exponent;
    // Groups 5, 6 and 7 are the exponent after E, after 10^ and after a bare 10, where its sign is
    // required. They are alternatives, so at most one is filled.
    for (int group : {5, 6, 7})
        if (match.hasCaptured(group) && !match.captured(group).isEmpty())
            exponent = match.captured(group);
    // Both sides of the point are filled in, so ",5" is read as 0.5 and "2" as 2.0.
    const QString mantissa = (whole.isEmpty() ? QStringLiteral("0") : whole) + u'.'
                             + (decimals.isEmpty() ? QStringLiteral("0") : decimals);
    bool read = false;
    const double value = QLocale::c().toDouble(
        match.captured(1) + mantissa + u'e' + (exponent.isEmpty() ? QStringLiteral("0") : exponent),
        &read);
    // The five characters include the sign of the exponent.
    if (!read || !std::isfinite(value) || exponent.size() > 5)
        return QStringLiteral("« %1 » n'est pas un nombre que le programme peut lire.")
            .arg(text.left(20).trimmed());
    TypedAnswer answer;
    answer.value = value;
    // Counted on the mantissa alone: 2,50×10^-2 is counted on 2.50 and gives 3. The sign is left
    // out because SignificantDigitsOf counts just the fraction digits of a negative text.
    answer.digits = SignificantDigitsOf(
        decimals.isEmpty() ? whole
                           : (whole.isEmpty() ? QStringLiteral("0") : whole) + u'.' + decimals);
    // The last test keeps out a whole part made of zeros, which would be left empty once its zeros
    // are removed.
    answer.ambiguousZeros =
        decimals.isEmpty() && whole.size() > 1 && whole.endsWith(u'0') && whole.toLongLong() != 0;
    answer.fewestDigits =
        answer.ambiguousZeros
            ? SignificantDigitsOf(QString(whole).remove(QRegularExpression(QStringLiteral("0+$"))))
            : answer.digits;
    // Cut from the plain text, so superscripts in the unit are already digits. It may be anything
    // that followed the number; ReadUnit tells whether it is a unit.
    answer.unit = plain.mid(match.capturedLength()).trimmed();
    return answer;
}

std::variant<UnitReading, QString> ReadUnit(const QString &text)
{
    const QString plain = Plain(text);
    const QString unknown =
        QStringLiteral("« %1 » n'est pas une unité que le programme connaît (g, mg, L, mL, mol, "
                       "mmol, mol/L, g/L…).")
            .arg(text.left(20).trimmed());
    if (plain.isEmpty() || plain.size() > 40)
        return unknown;
    // Empty sides are kept: "g/" has two sides and is refused below for its empty one, "g/mol/L"
    // has three and is refused here.
    const QStringList sides = plain.split(u'/');
    if (sides.size() > 2)
        return unknown;
    // For "mol" the pattern tries m as a prefix, fails on "ol" and falls back to the bare unit;
    // "mmol" keeps its prefix.
    static const QRegularExpression term(
        QStringLiteral(R"(^(µ|μ|u|m|k|c|d)?(g|L|l|mol)(?:\^?([+-]?\d))?$)"));
    UnitReading reading;
    for (qsizetype side = 0; side < sides.size(); ++side) {
        const QStringList terms =
            sides[side].split(QRegularExpression(QStringLiteral("[ .·*]+")), Qt::SkipEmptyParts);
        if (terms.isEmpty())
            return unknown;
        for (const QString &written : terms) {
            const QRegularExpressionMatch match = term.match(written);
            if (!match.hasMatch())
                return unknown;
            int power = match.captured(3).isEmpty() ? 1 : match.captured(3).toInt();
            // What follows the slash counts negatively, so g/L and g.L-1 both give volume -1.
            if (side == 1)
                power = -power;
            const QString prefix = match.captured(1);
            // The last case serves the three writings of micro that the pattern accepts.
            const double scale = prefix.isEmpty() ? 1
                                 : prefix == u"m" ? 1e-3
                                 : prefix == u"k" ? 1e3
                                 : prefix == u"c" ? 1e-2
                                 : prefix == u"d" ? 1e-1
                                                  : 1e-6;
            // The prefix takes the power of its unit: mol/mL gives 1 × (1e-3)^-1 = 1e3.
            reading.factor *= std::pow(scale, power);
            const QString base = match.captured(2);
            if (base == u"g")
                reading.dimension.mass += power;
            else if (base == u"mol")
                reading.dimension.amount += power;
            else
                reading.dimension.volume += power;
        }
    }
    return reading;
}

// The triples stand for mass, volume and amount, so {1, -1, 0} is g/L. The factor plays no part:
// mg/mL gets the same name.
QString QuantityName(const Dimension &dimension)
{
    if (dimension == Dimension{1, 0, 0})
        return QStringLiteral("une masse");
    if (dimension == Dimension{0, 1, 0})
        return QStringLiteral("un volume");
    if (dimension == Dimension{0, 0, 1})
        return QStringLiteral("une quantité de matière");
    if (dimension == Dimension{0, -1, 1})
        return QStringLiteral("une concentration molaire");
    if (dimension == Dimension{1, -1, 0})
        return QStringLiteral("une concentration massique");
    if (dimension == Dimension{1, 0, -1})
        return QStringLiteral("une masse molaire");
    return QStringLiteral("une autre grandeur");
}
