/*
 * Packs a series' version, level, kinds, count and seed into one 40-bit number written as base-32
 * text, and reads such text back. The two directions mirror each other, so a field's width or
 * place must change in both at once. Reading settles the length and the check character before it
 * unpacks any field.
 */
#include "practice/seriescode.h"

namespace {

// A character's position is its value. I, L, O and U are left out, so a typed U has no value and
// is refused.
const QString Alphabet = QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ");
constexpr int Base = 32;
constexpr int Characters = 8;

// The check character's value for the code's eight values: Luhn's algorithm in base 32.
int CheckValue(const QList<int> &values)
{
    int sum = 0;
    bool doubled = true;
    for (qsizetype i = values.size() - 1; i >= 0; --i) {
        int addend = values[i] * (doubled ? 2 : 1);
        // Adds the two base-32 digits of the addend: 20 doubled is 40, which gives 1 + 8 = 9.
        addend = addend / Base + addend % Base;
        sum += addend;
        doubled = !doubled;
    }
    // The outer remainder turns 32 into 0 when the sum is a multiple of 32, since no character is
    // worth 32.
    return (Base - sum % Base) % Base;
}

// The value of one typed character, after Crockford's readings of look-alikes; -1 for none.
int ValueOf(QChar typed)
{
    QChar c = typed.toUpper();
    if (c == u'I' || c == u'L')
        c = u'1';
    else if (c == u'O')
        c = u'0';
    return int(Alphabet.indexOf(c));
}

QString Unreadable()
{
    return QStringLiteral("Ce code de série n'existe pas : vérifiez chaque caractère (exemple : "
                          "7Q4K-2M9C-X).");
}

} // namespace

QString CodeText(const SeriesCode &code)
{
    quint64 bits = quint64(code.version & 0xF);
    bits = (bits << 2) | quint64(AllLevels().indexOf(code.level));
    quint64 kindBits = 0;
    for (ExerciseKind kind : code.kinds)
        kindBits |= quint64(1) << AllKinds().indexOf(kind);
    bits = (bits << 10) | kindBits;
    // Stored less one so that 16 fits in four bits: 10 exercises are written as 9.
    bits = (bits << 4) | quint64(code.count - 1);
    bits = (bits << 20) | quint64(code.seed % SeedCount);
    QList<int> values;
    for (int i = Characters - 1; i >= 0; --i)
        values << int((bits >> (5 * i)) & 0x1F);
    QString text;
    for (int i = 0; i < Characters; ++i) {
        if (i == 4)
            text += u'-';
        text += Alphabet[values[i]];
    }
    return text + u'-' + Alphabet[CheckValue(values)];
}

std::variant<SeriesCode, QString> ReadSeriesCode(const QString &typed)
{
    // Blanks and hyphens count here, so a long paste is refused before it is scanned.
    if (typed.size() > 64)
        return Unreadable();
    QList<int> values;
    for (QChar c : typed) {
        if (c.isSpace() || c == u'-')
            continue;
        const int value = ValueOf(c);
        if (value < 0)
            return QStringLiteral("Le caractère « %1 » n'est pas dans un code de série.").arg(c);
        values << value;
    }
    if (values.isEmpty())
        return QStringLiteral("Tapez un code de série (exemple : 7Q4K-2M9C-X).");
    if (values.size() != Characters + 1)
        return QStringLiteral("Un code de série a 9 caractères (exemple : 7Q4K-2M9C-X) ; "
                              "celui-ci en a %1.")
            .arg(values.size());
    const int check = values.takeLast();
    if (CheckValue(values) != check)
        return Unreadable();
    quint64 bits = 0;
    for (int value : values)
        bits = (bits << 5) | quint64(value);
    SeriesCode code;
    code.seed = quint32(bits & (SeedCount - 1));
    code.count = int((bits >> 20) & 0xF) + 1;
    const quint64 kindBits = (bits >> 24) & 0x3FF;
    code.level = AllLevels().at(int((bits >> 34) & 0x3));
    // No mask is needed: eight 5-bit values make 40 bits, which leaves four above bit 36.
    code.version = int(bits >> 36);
    // Tested before the kinds, so that a code from a newer version asks for an update even when
    // its kinds mean nothing here.
    if (code.version > CurrentCodeVersion)
        return QStringLiteral("Ce code vient d'une version plus récente du programme : mettez "
                              "le programme à jour pour l'ouvrir.");
    if (code.version == 0 || kindBits >> AllKinds().size() != 0)
        return Unreadable();
    // Walking AllKinds() yields the kinds in the order SeriesCode requires, without repeats.
    for (qsizetype i = 0; i < AllKinds().size(); ++i)
        if (kindBits & (quint64(1) << i)) {
            if (!KindTaught(code.level, AllKinds()[i]))
                return Unreadable();
            code.kinds << AllKinds()[i];
        }
    if (code.kinds.isEmpty())
        return Unreadable();
    return code;
}
