/*
 * Parses a formula in one pass over its code points, building the element list and the caption
 * together. ReadFormula makes a Reader for each text; read() goes from separator to separator, and
 * readPart hands symbols to readElement and closing brackets to closeGroup. A multiplier comes
 * after its group, so elements are stored first with multiplier 1 and multiplied later, group by
 * group and then by the part's coefficient. A mistake thrown at any depth ends the reading and
 * becomes ReadFormula's result, so no partial formula gets out.
 */
#include "molar/formulareader.h"

#include "molar/elementtable.h"

#include <QHash>

#include <limits>
#include <optional>

namespace {

// Held in 64 bits so that MaxCount + 1 and the products compared with it don't overflow.
constexpr qint64 MaxCount = std::numeric_limits<int>::max();

bool IsBlank(char32_t c)
{
    return QChar::isSpace(c);
}

// The comma and the point join parts and are never decimal marks: "O2.5" reads as O2, then a
// coefficient 5 with nothing after it, which is a mistake.
bool IsSeparator(char32_t c)
{
    return c == U'·' || c == U'.' || c == U',' || c == U'*';
}

// A digit's value, from "0" to "9" or from "₀" to "₉"; -1 for any other character.
int DigitValue(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return int(c - U'0');
    if (c >= U'₀' && c <= U'₉')
        return int(c - U'₀');
    return -1;
}

// The signs of a charge: a formula of this window is of a neutral entity.
bool IsCharge(char32_t c)
{
    return c == U'+' || c == U'-' || c == U'^' || c == U'−' || c == U'⁺' || c == U'⁻';
}

bool IsOpening(char32_t c)
{
    return c == U'(' || c == U'[';
}

bool IsClosing(char32_t c)
{
    return c == U')' || c == U']';
}

char32_t ClosingOf(char32_t opening)
{
    return opening == U'(' ? U')' : U']';
}

QString Text(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

QString Quoted(char32_t c)
{
    return QStringLiteral("« ") + Text(c) + QStringLiteral(" »");
}

struct Number
{
    int value;
    int position;
};

struct OpenGroup
{
    char32_t bracket;
    int position;
    // The first element read inside it.
    qsizetype first;
};

// Reads the text from left to right; a mistake is thrown where it is found.
class Reader
{
public:
    // One entry per code point, so a character that takes two QChars counts as one in the
    // positions reported.
    explicit Reader(const QString &text)
        : m_text(text.toUcs4())
    {}

    Formula read()
    {
        skipBlanks();
        if (atEnd())
            throw FormulaMistake{QStringLiteral("formule vide : tapez par exemple CuSO4,5H2O"), 0};
        readPart();
        // A part ends at a separator or at the end of the text.
        while (!atEnd()) {
            const char32_t separator = current();
            const int at = position();
            ++m_at;
            skipBlanks();
            if (atEnd() || IsSeparator(current()))
                throw FormulaMistake{QStringLiteral("rien après ") + Quoted(separator), at};
            m_formula.caption += u'·';
            readPart();
        }
        // Has to wait for the last part: in "C2000000000,C2000000000" each count fits, yet C
        // totals 4000000000.
        checkTotals();
        return m_formula;
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    char32_t current() const { return m_text[m_at]; }
    // The current character's position, from 1.
    int position() const { return int(m_at) + 1; }

    void skipBlanks()
    {
        while (!atEnd() && IsBlank(current()))
            ++m_at;
    }

    bool atDigit() const { return !atEnd() && DigitValue(current()) >= 0; }

    // The whole number that starts here: from 1 to the largest 32-bit count.
    Number readNumber()
    {
        const int at = position();
        QString typed;
        qint64 value = 0;
        while (atDigit()) {
            typed += Text(current());
            // Stays at MaxCount + 1 once past the limit, so a long run of digits can't overflow 64
            // bits and is still seen as too large. The loop goes on so that the message shows the
            // whole number.
            value = std::min(value * 10 + DigitValue(current()), MaxCount + 1);
            ++m_at;
        }
        if (value == 0)
            throw FormulaMistake{QStringLiteral("nombre nul : ") + typed, at};
        if (value > MaxCount)
            throw FormulaMistake{QStringLiteral("nombre trop grand : ") + typed, at};
        return {int(value), at};
    }

    // A count or a multiplier: lowered in the caption.
    Number readIndex()
    {
        const Number number = readNumber();
        // Written from the value, not from the typed text, so subscript digits and leading zeros
        // come out as plain digits: "₀₂" gives "$<2$".
        m_formula.caption += QStringLiteral("$<") + QString::number(number.value) + u'$';
        return number;
    }

    // Needs a current character that isn't a blank, which read() sees to, as current() checks no
    // bound. On return the current character is a separator or the text has ended.
    void readPart()
    {
        if (IsSeparator(current()))
            throw FormulaMistake{QStringLiteral("rien avant ") + Quoted(current()), position()};
        // Limits the coefficient to this part: in "CuSO4,5H2O" the 5 leaves Cu, S and the first O
        // as they are and gives 10 H and 5 O.
        const qsizetype first = m_formula.elements.size();
        std::optional<Number> coefficient;
        if (atDigit()) {
            coefficient = readNumber();
            m_formula.caption += QString::number(coefficient->value);
            skipBlanks();
            if (atEnd() || IsSeparator(current()))
                throw FormulaMistake{QStringLiteral("coefficient suivi de rien : ")
                                         + QString::number(coefficient->value),
                                     coefficient->position};
        }
        QList<OpenGroup> open;
        // A separator ends the part even inside brackets, so "(H,O)" is reported as a bracket left
        // open.
        while (!atEnd() && !IsSeparator(current())) {
            const char32_t c = current();
            if (QChar::isLetter(c)) {
                readElement(open, coefficient ? coefficient->position : 0);
            } else if (IsOpening(c)) {
                open.append({c, position(), m_formula.elements.size()});
                m_formula.caption += Text(c);
                ++m_at;
            } else if (IsClosing(c)) {
                closeGroup(open);
            } else if (DigitValue(c) >= 0) {
                // Coefficients, counts and group multipliers have been consumed before this point,
                // so what remains is a number such as the 2 of "(2H)". Its position is saved first
                // because readNumber moves on.
                const int at = position();
                throw FormulaMistake{QStringLiteral("nombre mal placé : ")
                                         + QString::number(readNumber().value),
                                     at};
            } else if (IsCharge(c)) {
                throw FormulaMistake{QStringLiteral("charge non acceptée : ") + Text(c),
                                     position()};
            } else {
                throw FormulaMistake{QStringLiteral("caractère inattendu : ") + Text(c),
                                     position()};
            }
            skipBlanks();
        }
        if (!open.isEmpty())
            throw FormulaMistake{open.last().bracket == U'('
                                     ? QStringLiteral("parenthèse non fermée")
                                     : QStringLiteral("crochet non fermé"),
                                 open.last().position};
        if (coefficient)
            multiply(first, *coefficient);
    }

    // partGroup: where the part's coefficient stands, 0 when it has none.
    void readElement(const QList<OpenGroup> &open, int partGroup)
    {
        const int at = position();
        QString symbol = Text(current());
        ++m_at;
        // Case decides where a symbol ends: "Co" is one element, "CO" is two, and "Cox" is looked
        // up whole and refused.
        while (!atEnd() && QChar::isLower(current())) {
            symbol += Text(current());
            ++m_at;
        }
        const std::optional<int> slot = FindElementSlot(symbol);
        if (!slot)
            throw FormulaMistake{QStringLiteral("élément inconnu : ") + symbol, at};
        m_formula.caption += symbol;
        skipBlanks();
        const int count = atDigit() ? readIndex().value : 1;
        // In "2Ca(OH)2", O gets depth 2 and group 4, its bracket's position; Ca gets depth 1 and
        // group 1, the coefficient's position.
        const int depth = int(open.size()) + (partGroup > 0 ? 1 : 0);
        const int group = open.isEmpty() ? partGroup : open.last().position;
        m_formula.elements.append({symbol, *slot, at, count, 1, count, depth, group});
    }

    void closeGroup(QList<OpenGroup> &open)
    {
        const char32_t closing = current();
        const int at = position();
        if (open.isEmpty())
            throw FormulaMistake{closing == U')'
                                     ? QStringLiteral("parenthèse fermée sans avoir été ouverte")
                                     : QStringLiteral("crochet fermé sans avoir été ouvert"),
                                 at};
        const OpenGroup group = open.takeLast();
        // Only the innermost open bracket may close, so "([H)]" fails at its ")".
        if (ClosingOf(group.bracket) != closing)
            throw FormulaMistake{
                Quoted(closing) + QStringLiteral(" ne ferme pas ")
                    + (group.bracket == U'(' ? QStringLiteral("la parenthèse ouverte")
                                             : QStringLiteral("le crochet ouvert"))
                    + QStringLiteral(" au caractère ") + QString::number(group.position),
                at};
        if (group.first == m_formula.elements.size())
            throw FormulaMistake{group.bracket == U'(' ? QStringLiteral("parenthèses vides")
                                                       : QStringLiteral("crochets vides"),
                                 group.position};
        m_formula.caption += Text(closing);
        ++m_at;
        skipBlanks();
        if (atDigit())
            multiply(group.first, readIndex());
    }

    // Multiplies the elements read from the first on by a multiplier or a coefficient.
    void multiply(qsizetype first, Number by)
    {
        // Groups close from the inside out, and each call multiplies what earlier ones left: in
        // "2(Ca(OH)2)3" the entities of O go from 1 to 2, 6 and 12.
        for (qsizetype i = first; i < m_formula.elements.size(); ++i) {
            FormulaElement &element = m_formula.elements[i];
            const qint64 entities = qint64(element.entities) * by.value;
            if (entities > MaxCount)
                throw FormulaMistake{QStringLiteral("produit des nombres trop grand"), by.position};
            element.entities = int(entities);
            // Fits an int because count is at least 1, so the multiplier is never larger than the
            // entities just checked.
            element.multiplier *= by.value;
        }
    }

    // Each element's total over the whole formula is a 32-bit count too.
    void checkTotals() const
    {
        QHash<QString, qint64> totals;
        for (const FormulaElement &element : m_formula.elements) {
            qint64 &total = totals[element.symbol];
            total += element.entities;
            // The mistake points at the occurrence that takes the total past the limit, not at the
            // element's first one.
            if (total > MaxCount)
                throw FormulaMistake{
                    QStringLiteral("nombre total de %1 trop grand").arg(element.symbol),
                    element.position};
        }
    }

    QList<uint> m_text;
    qsizetype m_at = 0;
    Formula m_formula;
};

} // namespace

QString MistakeText(const FormulaMistake &mistake)
{
    if (mistake.position <= 0)
        return mistake.what;
    // arg() applies to the literal alone, so a % that came from the typed text into what stays as
    // it is.
    return mistake.what + QStringLiteral(" (caractère %1)").arg(mistake.position);
}

std::variant<Formula, FormulaMistake> ReadFormula(const QString &text)
{
    try {
        return Reader(text).read();
    } catch (const FormulaMistake &mistake) {
        return mistake;
    }
}
