/*
 * Checks how a double is turned into decimal digits and how those digits are rounded, against
 * fixed tables and against a reference worked out in exact integer arithmetic. A result holds a
 * sign, digits without trailing zeros and an exponent, and stands for 0.digits times 10 to that
 * exponent, so 250 is digits 25 with exponent 3. ReferenceExactDigits gets every digit through
 * BigDecimal and Reference18Digits rounds them to 18; the random test compares DigitsOf with both.
 */
#include "numbers/digitexpansion.h"
#include "numbers/numbers.h"

#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// An independent reference: the exact decimal expansion of a finite positive double, worked
// out with a small big integer, then rounded to 18 digits, ties to even.
class BigDecimal
{
public:
    // Splits the value into limbs of nine decimal digits, lowest first. Zero would leave no limb,
    // and digits() reads the highest one, so the value must not be zero.
    explicit BigDecimal(std::uint64_t value)
    {
        for (; value; value /= Base)
            m_limbs.push_back(std::uint32_t(value % Base));
    }
    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : m_limbs) {
            // A limb is below 10^9 and the factor below 2^32, so the product with its carry stays
            // under about 4.3 * 10^18 and fits in 64 bits.
            const std::uint64_t product = std::uint64_t(limb) * factor + carry;
            limb = std::uint32_t(product % Base);
            carry = product / Base;
        }
        // What is left after the highest limb becomes a new limb, which is how the number grows.
        for (; carry; carry /= Base)
            m_limbs.push_back(std::uint32_t(carry % Base));
    }
    QString digits() const
    {
        QString text = QString::number(m_limbs.back());
        // Lower limbs are padded to nine digits, or their leading zeros would be lost: the limbs 5
        // and 1 stand for 1000000005, not 15.
        for (auto limb = m_limbs.rbegin() + 1; limb != m_limbs.rend(); ++limb)
            text += QString::number(*limb).rightJustified(9, u'0');
        return text;
    }

private:
    // The largest power of ten whose multiples fit a 32-bit limb digit for digit, so that the
    // conversion to text needs no division of the whole number.
    static constexpr std::uint64_t Base = 1'000'000'000;
    std::vector<std::uint32_t> m_limbs;
};

// Every digit of x's binary value.
DecimalDigits ReferenceExactDigits(double x)
{
    // fabs clears the sign bit, so the shift on the next line leaves the 11 exponent bits alone.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(std::fabs(x));
    const int biased = int(bits >> 52);
    std::uint64_t mantissa = bits & ((std::uint64_t(1) << 52) - 1);
    // The mantissa is taken as a whole number, so the usual bias of 1023 grows by its 52 bits to
    // 1075. Denormals have a stored exponent of 0, the fixed power -1074 and no hidden leading
    // bit.
    int power = biased == 0 ? -1074 : biased - 1075;
    if (biased != 0)
        mantissa |= std::uint64_t(1) << 52;

    // x = mantissa * 2^power = digits * 10^(power < 0 ? power : 0)
    BigDecimal big(mantissa);
    // A negative power needs no division: 2^-k equals 5^k * 10^-k, so the mantissa is multiplied
    // by 5 k times and the exponent takes care of the 10^-k.
    for (int i = 0; i < std::abs(power); ++i)
        big.multiply(power > 0 ? 2 : 5);
    QString digits = big.digits();
    // The digits are counted before the trailing zeros go, since those still hold places. For 2.5
    // the power is -51 and the product has 52 digits, which gives exponent 1 and, once trimmed,
    // digits 25.
    const int exponent = int(digits.size()) + std::min(power, 0);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return {x < 0, digits, exponent};
}

// Rounds the exact digits once, so there is no earlier rounding to distort the result. A number
// with 18 digits or fewer comes back unchanged.
DecimalDigits Reference18Digits(double x)
{
    const DecimalDigits exact = ReferenceExactDigits(x);
    QString digits = exact.digits;
    int exponent = exact.exponent;
    if (digits.size() > 18) {
        const QString rest = digits.mid(18);
        // Above half means a first dropped digit over 5, or a 5 with some digit other than 0 after
        // it. A 5 followed by nothing else is a tie.
        const bool aboveHalf =
            rest[0] > u'5' || (rest[0] == u'5' && rest.mid(1).count(u'0') != rest.size() - 1);
        const bool tie = rest[0] == u'5' && !aboveHalf;
        digits.truncate(18);
        // On a tie the last kept digit decides: an odd one goes up and an even one stays, so
        // ...125 gives ...12 and ...375 gives ...38.
        if (aboveHalf || (tie && (digits.back().unicode() - u'0') % 2 == 1)) {
            // Index 17 is the last kept digit. Each 9 becomes 0 and passes the carry to the left,
            // until a digit below 9 takes it.
            qsizetype i = 17;
            while (i >= 0 && digits[i] == u'9')
                digits[i--] = u'0';
            // Eighteen 9s have become zeros: a 1 goes in front, one zero is dropped to keep 18
            // digits, and the exponent rises by one.
            if (i < 0) {
                digits.prepend(u'1');
                digits.chop(1);
                ++exponent;
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
            }
        }
    }
    // The carry can leave zeros at the end; they are removed because the comparison with DigitsOf
    // expects digits without them.
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return {x < 0, digits, exponent};
}

} // namespace

class TestDigitExpansion : public QObject
{
    Q_OBJECT

private slots:
    void expansion_data();
    void expansion();
    void expansionMatchesExactReference();
    void shortExponentAfterALongOne();
    void rounding_data();
    void rounding();
};

void TestDigitExpansion::expansion_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<DigitPolicy>("policy");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("exponent");

    QTest::newRow("zero") << 0.0 << DigitPolicy::Rounded18 << false << "" << 0;
    // Zero has no digits, exponent 0 and no sign, so -0.0 gives the same result as 0.0.
    QTest::newRow("negative zero") << -0.0 << DigitPolicy::Rounded18 << false << "" << 0;
    QTest::newRow("exact 2.5") << 2.5 << DigitPolicy::Rounded18 << false << "25" << 1;
    // The nearest double to 0.0045 is slightly smaller, so rounding it to one digit gives 4 and
    // not the 5 its written form suggests.
    QTest::newRow("0.0045 lies below")
        << 0.0045 << DigitPolicy::Rounded18 << false << "449999999999999966" << -2;
    QTest::newRow("0.05 lies above")
        << 0.05 << DigitPolicy::Rounded18 << false << "500000000000000028" << -1;
    QTest::newRow("tie at the 18th digit stays even")
        << 1000000000000000.125 << DigitPolicy::Rounded18 << false << "100000000000000012" << 16;
    QTest::newRow("tie at the 18th digit goes up to even")
        << 1000000000000000.375 << DigitPolicy::Rounded18 << false << "100000000000000038" << 16;
    // The exact digits are 1000000000000002048. The last one, 8, is dropped and raises the 4
    // before it to 5, while the exponent still counts 19 places.
    QTest::newRow("19-digit integer")
        << 1000000000000002048.0 << DigitPolicy::Rounded18 << false << "100000000000000205" << 19;
    QTest::newRow("negative 1e300")
        << -1e300 << DigitPolicy::Rounded18 << true << "100000000000000005" << 301;
    QTest::newRow("1e-300") << 1e-300 << DigitPolicy::Rounded18 << false << "100000000000000003"
                            << -299;
    QTest::newRow("smallest denormal")
        << 5e-324 << DigitPolicy::Rounded18 << false << "494065645841246544" << -323;
    QTest::newRow("largest double")
        << 1.7976931348623157e308 << DigitPolicy::Rounded18 << false << "179769313486231571" << 309;
    QTest::newRow("exact 0.1") << 0.1 << DigitPolicy::Exact << false
                               << "1000000000000000055511151231257827021181583404541015625" << 0;
    QTest::newRow("exact 0.0045") << 0.0045 << DigitPolicy::Exact << false
                                  << "4499999999999999659994198708545809495262801647186279296875"
                                  << -2;
    QTest::newRow("every digit of 2.5") << 2.5 << DigitPolicy::Exact << false << "25" << 1;
    QTest::newRow("exact negative zero") << -0.0 << DigitPolicy::Exact << false << "" << 0;
    // Infinity has no digits to give, so it comes out exactly like zero.
    QTest::newRow("exact infinity") << qInf() << DigitPolicy::Exact << false << "" << 0;
    QTest::newRow("shortest 0.1") << 0.1 << DigitPolicy::Shortest << false << "1" << 0;
    QTest::newRow("shortest 1e-5") << 1e-5 << DigitPolicy::Shortest << false << "1" << -4;
    QTest::newRow("shortest 250") << 250.0 << DigitPolicy::Shortest << false << "25" << 3;
    QTest::newRow("shortest negative 0.15") << -0.15 << DigitPolicy::Shortest << true << "15" << 0;
    // Doubles of this size are 128 apart, so 1000000000000002000, which is 48 away, still reads
    // back as the same value and 16 digits are enough.
    QTest::newRow("shortest 19-digit integer")
        << 1000000000000002048.0 << DigitPolicy::Shortest << false << "1000000000000002" << 19;
}

void TestDigitExpansion::expansion()
{
    QFETCH(double, x);
    QFETCH(DigitPolicy, policy);
    QFETCH(bool, negative);
    QFETCH(QString, digits);
    QFETCH(int, exponent);

    const DecimalDigits d = DigitsOf(x, policy);
    QCOMPARE(d.negative, negative);
    QCOMPARE(d.digits, digits);
    QCOMPARE(d.exponent, exponent);
}

void TestDigitExpansion::expansionMatchesExactReference()
{
    // A fixed seed repeats the same values on each run, so a failure can be reproduced.
    QRandomGenerator random(20240611);
    for (int i = 0; i < 3000; ++i) {
        // Random bit patterns cover every exponent, denormals included; the low bits also
        // land on short decimal values now and then.
        std::uint64_t bits = random.generate64();
        // Every third pattern keeps just the top 20 bits of the mantissa.
        if (i % 3 == 0)
            bits &= ~std::uint64_t(0xFFFFFFFF);
        const double x = std::bit_cast<double>(bits);
        // Infinities, NaN and zero are skipped, as the reference needs a finite value with a
        // nonzero mantissa.
        if (!std::isfinite(x) || x == 0)
            continue;
        // 17 significant digits identify a double without doubt, so the failure message names the
        // exact value.
        const QByteArray where = QByteArray::number(x, 'g', 17);
        QVERIFY2(DigitsOf(x, DigitPolicy::Rounded18) == Reference18Digits(x), where.constData());
        QVERIFY2(DigitsOf(x, DigitPolicy::Exact) == ReferenceExactDigits(x), where.constData());
        // The shortest digits read back as x, and no longer than 17 ever need to be.
        const DecimalDigits shortest = DigitsOf(x, DigitPolicy::Shortest);
        QVERIFY2(ToDouble(shortest) == x && shortest.digits.size() <= 17, where.constData());
    }
}

// The exponent of one expansion must not borrow digits left over from an earlier, longer one.
void TestDigitExpansion::shortExponentAfterALongOne()
{
    SetDecimalSeparator(u'.');
    const double longer[] = {1e-150, 1e300, 635122.6, 999999.96};
    for (const double first : longer) {
        // The result is dropped on purpose: the call is made for what it might leave behind for
        // the next ones.
        DigitsOf(first, DigitPolicy::Exact);
        // A million is 0.1 times 10^7, hence 7 and not 6.
        QCOMPARE(DigitsOf(1e6, DigitPolicy::Rounded18).exponent, 7);
        QCOMPARE(GeneralText(1e6, 6), QStringLiteral("1E6"));
        QCOMPARE(ScientificText(2.5, 2), QStringLiteral("2.5E+00"));
    }
}

void TestDigitExpansion::rounding_data()
{
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<int>("p");
    QTest::addColumn<bool>("negativeAfter");
    QTest::addColumn<QString>("digitsAfter");
    QTest::addColumn<int>("exponentAfter");

    // An exact half goes up here, whereas the 18-digit expansion settles a tie towards the even
    // digit, so 25 gives 3 and not 2.
    QTest::newRow("half rounds up") << false << "25" << 1 << 1 << false << "3" << 1;
    QTest::newRow("below half rounds down")
        << false << "449999999999999966" << -2 << 1 << false << "4" << -2;
    // These are the 18 digits of 1000000000000002048. Rounding works on the digits it is given, so
    // the final 5 lifts the 17th digit to 1, although the full value would have rounded down.
    QTest::newRow("a 5 reached by the 18-digit rounding rounds up")
        << false << "100000000000000205" << 19 << 17 << false << "10000000000000021" << 19;
    // 999 followed by a 6 becomes 1000; the zeros are trimmed to a single 1 and the exponent goes
    // from 1 to 2.
    QTest::newRow("carry through 9s raises the exponent")
        << false << "999600000000000044" << 1 << 3 << false << "1" << 2;
    QTest::newRow("carry stops at the first non-9")
        << false << "1295" << 0 << 3 << false << "13" << 0;
    QTest::newRow("trailing zeros removed") << false << "1204" << 0 << 3 << false << "12" << 0;
    // Nothing is padded: when fewer digits exist than p asks for, they come back as they are.
    QTest::newRow("fewer digits than asked") << false << "123" << 2 << 5 << false << "123" << 2;
    QTest::newRow("sign kept") << true << "25" << -3 << 1 << true << "3" << -3;
    // With p 0 no digit is kept, but the first one still decides: 0.5 * 10^3 goes up to 0.1 *
    // 10^4, that is 500 to 1000.
    QTest::newRow("p 0, first digit 5") << false << "5" << 3 << 0 << false << "1" << 4;
    // The value rounds away to nothing, and the result is the plain zero, with the sign and the
    // exponent cleared too.
    QTest::newRow("p 0, first digit 4") << true << "49" << 3 << 0 << false << "" << 0;
    // Below p 0 not even a leading 9 rounds up; the result is zero.
    QTest::newRow("negative p") << false << "9" << 1 << -1 << false << "" << 0;
    QTest::newRow("zero") << false << "" << 0 << 3 << false << "" << 0;
}

void TestDigitExpansion::rounding()
{
    QFETCH(bool, negative);
    QFETCH(QString, digits);
    QFETCH(int, exponent);
    QFETCH(int, p);
    QFETCH(bool, negativeAfter);
    QFETCH(QString, digitsAfter);
    QFETCH(int, exponentAfter);

    const DecimalDigits d = RoundDigits({negative, digits, exponent}, p);
    QCOMPARE(d.negative, negativeAfter);
    QCOMPARE(d.digits, digitsAfter);
    QCOMPARE(d.exponent, exponentAfter);
}

QTEST_APPLESS_MAIN(TestDigitExpansion)
#include "test_digitexpansion.moc"
