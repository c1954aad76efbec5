/*
 * Checks ReadAnswer, which turns a typed text into a number with its digit count and unit, and
 * ReadUnit, which turns a unit's text into a dimension and a factor. Each has one table of texts
 * it must read and one of texts it must refuse. Both return a variant holding either the reading
 * or a QString message, so each check starts by asking which of the two came back.
 */
#include "practice/answerreading.h"

#include <QTest>

#include <variant>

namespace {

// What the reader said when it refused, for a failing test's message.
template <typename Read> QByteArray Refusal(const Read &read)
{
    // The pointer is null when the variant holds a reading, and the result is then empty. As a
    // template, the function takes the variants of both readers.
    const QString *message = std::get_if<QString>(&read);
    return message ? message->toUtf8() : QByteArray();
}

} // namespace

class TestAnswerReading : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryWrittenForm_data();
    void readsEveryWrittenForm();
    void refusesWhatIsNoNumber_data();
    void refusesWhatIsNoNumber();
    void readsUnits_data();
    void readsUnits();
    void refusesWhatIsNoUnit_data();
    void refusesWhatIsNoUnit();
};

void TestAnswerReading::readsEveryWrittenForm_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("ambiguous");
    QTest::newRow("comma") << "0,25" << 0.25 << 2 << "" << false;
    QTest::newRow("point") << "0.25" << 0.25 << 2 << "" << false;
    QTest::newRow("trailing zero counts") << "2,50" << 2.5 << 3 << "" << false;
    QTest::newRow("leading zeros do not") << "0,0250" << 0.025 << 3 << "" << false;
    QTest::newRow("times caret") << "2,5×10^-3" << 0.0025 << 2 << "" << false;
    QTest::newRow("x caret") << "2,5x10^-3" << 0.0025 << 2 << "" << false;
    QTest::newRow("star caret") << "2,5*10^-3" << 0.0025 << 2 << "" << false;
    QTest::newRow("middle dot") << "2,5·10^-3" << 0.0025 << 2 << "" << false;
    // The comma already marks the decimals, so the point before 10 can only multiply. In the next
    // row 2.10^-3 is likewise 2×10^-3, with one digit, and not the number 2.10.
    QTest::newRow("point before ten is times") << "2,5.10^-3" << 0.0025 << 2 << "" << false;
    QTest::newRow("point times after a whole number") << "2.10^-3" << 0.002 << 1 << "" << false;
    QTest::newRow("blank and sign") << "2,5 10-3" << 0.0025 << 2 << "" << false;
    QTest::newRow("superscript") << "2,5×10⁻³" << 0.0025 << 2 << "" << false;
    QTest::newRow("E") << "2,5E-3" << 0.0025 << 2 << "" << false;
    QTest::newRow("e with blanks") << " 2,5 e-3 " << 0.0025 << 2 << "" << false;
    QTest::newRow("three digits of a power") << "2,50×10^-2" << 0.025 << 3 << "" << false;
    QTest::newRow("unit after the number") << "2,5 g.L-1" << 2.5 << 2 << "g.L-1" << false;
    QTest::newRow("power and unit") << "2,5.10^-3 mol/L" << 0.0025 << 2 << "mol/L" << false;
    // Superscripts come back as plain characters, ⁻¹ as -1, while the middle dot stays as typed.
    QTest::newRow("unit with superscripts") << "0,100 mol·L⁻¹" << 0.1 << 3 << "mol·L-1" << false;
    QTest::newRow("unit glued") << "12,5mL" << 12.5 << 3 << "mL" << false;
    // The blank does not end the number here, and the five digits count across it; in "2,5 10-3"
    // above it stands for a times sign.
    QTest::newRow("thousands with a blank") << "1 250,5" << 1250.5 << 5 << "" << false;
    QTest::newRow("thousands with a narrow no-break blank")
        << QStringLiteral("12\u202f500") << 12500.0 << 5 << "" << true;
    // Zeros that end a whole number may or may not be significant, so all three digits are counted
    // and the flag is set. The zero of 2,50 stands after the comma and leaves no doubt.
    QTest::newRow("whole number with zeros") << "250" << 250.0 << 3 << "" << true;
    QTest::newRow("minus sign") << QStringLiteral("\u22122,5") << -2.5 << 2 << "" << false;
}

void TestAnswerReading::readsEveryWrittenForm()
{
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, unit);
    QFETCH(bool, ambiguous);
    const auto read = ReadAnswer(typed);
    // A failed check leaves the function, so std::get below is reached only with a TypedAnswer
    // inside and cannot throw. The array from Refusal lives until this call is over, long enough
    // for its constData().
    QVERIFY2(std::holds_alternative<TypedAnswer>(read), Refusal(read).constData());
    const TypedAnswer answer = std::get<TypedAnswer>(read);
    // QCOMPARE allows doubles a tiny relative difference, so 2.5 scaled by a power of ten need not
    // match 0.0025 to the last bit.
    QCOMPARE(answer.value, value);
    QCOMPARE(answer.digits, digits);
    QCOMPARE(answer.unit, unit);
    QCOMPARE(answer.ambiguousZeros, ambiguous);
}

void TestAnswerReading::refusesWhatIsNoNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "   "
                           << "Tapez une valeur avant de vérifier, par exemple 2,50 ou 2,5×10^-3.";
    QTest::newRow("words") << "deux"
                           << "« deux » n'est pas un nombre : écrivez-le par exemple 2,50 ou "
                              "2,5×10^-3.";
    // All digits, yet refused for its length, with a message that does not quote the text.
    QTest::newRow("ten thousand characters")
        << QString(10000, u'7')
        << "La réponse est trop longue : tapez un nombre, par exemple 2,50 ou 2,5×10^-3.";
    // Well formed, but a double ends near 1.8E308.
    QTest::newRow("too large") << "1E999"
                               << "« 1E999 » n'est pas un nombre que le programme peut lire.";
}

void TestAnswerReading::refusesWhatIsNoNumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const auto read = ReadAnswer(typed);
    QVERIFY(std::holds_alternative<QString>(read));
    // The whole message is compared, so new wording in the reader has to be copied into the table.
    QCOMPARE(std::get<QString>(read), message);
}

void TestAnswerReading::readsUnits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("mass");
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("amount");
    QTest::addColumn<double>("factor");
    // The three whole numbers are the exponents of mass, volume and amount, and the factor leads
    // to g, L and mol. So mmol/L is 0, -1, 1 with 1e-3, and kg has 1e3 because the gram has the
    // factor 1.
    QTest::newRow("g") << "g" << 1 << 0 << 0 << 1.0;
    QTest::newRow("mg") << "mg" << 1 << 0 << 0 << 1e-3;
    QTest::newRow("kg") << "kg" << 1 << 0 << 0 << 1e3;
    QTest::newRow("L") << "L" << 0 << 1 << 0 << 1.0;
    QTest::newRow("l") << "l" << 0 << 1 << 0 << 1.0;
    QTest::newRow("mL") << "mL" << 0 << 1 << 0 << 1e-3;
    QTest::newRow("ml") << "ml" << 0 << 1 << 0 << 1e-3;
    // U+00B5 and U+03BC look alike but are two characters, so each needs its row; the letter u is
    // a third way to write the prefix.
    QTest::newRow("micro sign") << QStringLiteral("\u00b5L") << 0 << 1 << 0 << 1e-6;
    QTest::newRow("mu") << QStringLiteral("\u03bcL") << 0 << 1 << 0 << 1e-6;
    QTest::newRow("u") << "uL" << 0 << 1 << 0 << 1e-6;
    QTest::newRow("mol") << "mol" << 0 << 0 << 1 << 1.0;
    QTest::newRow("mmol") << "mmol" << 0 << 0 << 1 << 1e-3;
    QTest::newRow("mol/L") << "mol/L" << 0 << -1 << 1 << 1.0;
    QTest::newRow("mol.L-1") << "mol.L-1" << 0 << -1 << 1 << 1.0;
    QTest::newRow("mol·L⁻¹") << "mol·L⁻¹" << 0 << -1 << 1 << 1.0;
    QTest::newRow("mol L-1") << "mol L-1" << 0 << -1 << 1 << 1.0;
    QTest::newRow("mmol/L") << "mmol/L" << 0 << -1 << 1 << 1e-3;
    QTest::newRow("g/L") << "g/L" << 1 << -1 << 0 << 1.0;
    QTest::newRow("g.L-1") << "g.L-1" << 1 << -1 << 0 << 1.0;
    QTest::newRow("g·L-1") << "g·L-1" << 1 << -1 << 0 << 1.0;
    QTest::newRow("g/l") << "g/l" << 1 << -1 << 0 << 1.0;
    QTest::newRow("mg/L") << "mg/L" << 1 << -1 << 0 << 1e-3;
    QTest::newRow("g/mol") << "g/mol" << 1 << 0 << -1 << 1.0;
    QTest::newRow("L/mol") << "L/mol" << 0 << 1 << -1 << 1.0;
}

void TestAnswerReading::readsUnits()
{
    QFETCH(QString, typed);
    QFETCH(int, mass);
    QFETCH(int, volume);
    QFETCH(int, amount);
    QFETCH(double, factor);
    const auto read = ReadUnit(typed);
    QVERIFY2(std::holds_alternative<UnitReading>(read), Refusal(read).constData());
    const UnitReading unit = std::get<UnitReading>(read);
    // Without the outer parentheses the macro would take the commas inside the braces for further
    // arguments.
    QCOMPARE(unit.dimension, (Dimension{mass, volume, amount}));
    // The comparison is relative, so it is as strict for 1e-6 as for 1e3. It does not suit an
    // expected 0, which no row has.
    QVERIFY(qFuzzyCompare(unit.factor, factor));
}

void TestAnswerReading::refusesWhatIsNoUnit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("letters") << "xyz";
    // m is read in front of g, L or mol, but it is no unit by itself.
    QTest::newRow("prefix alone") << "m";
    // L and l both pass for the litre, while the gram is read only as g.
    QTest::newRow("case counts") << "G";
    QTest::newRow("two slashes") << "mol/L/L";
    QTest::newRow("slash alone") << "g/";
    QTest::newRow("ten thousand characters") << QString(10000, u'g');
}

void TestAnswerReading::refusesWhatIsNoUnit()
{
    QFETCH(QString, typed);
    // Only the refusal counts here, so the messages of ReadUnit can change without touching this
    // test.
    QVERIFY(std::holds_alternative<QString>(ReadUnit(typed)));
}

// This makes a QCoreApplication and no GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(TestAnswerReading)
#include "test_answerreading.moc"
