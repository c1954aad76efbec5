/*
 * Checks the text that DilutionAccountLines() makes of a DilutionAccount, without any window. The
 * account has two forms: with one digit it repeats the texts given for the boxes, with more it
 * writes both volumes again from the numbers. Example() supplies the same dilution for each test,
 * and the tables join a common beginning to the ending of each form. The decimal separator is
 * shared state, so it is set back to a point before each test.
 */
#include "numbers/numbers.h"
#include "solutions/dilutionaccount.h"

#include <QTest>

namespace {

// A dilution of 0.10 mol/L from a 1.0 mol/L stock, 0.250 L to prepare.
DilutionAccount Example(int digits)
{
    // V2 = C1 x V1 / C2 = 0.10 x 0.250 / 1.0 = 0.025 L of stock, which leaves 0.225 L of water.
    // The volume and the concentrations are texts, so the account can show them as typed, with
    // "0.250" keeping its last zero. Each pair holds the scientific form, then the decimal one.
    DilutionAccount a{
        .daughterVolume = QStringLiteral("0.250"),
        .daughterConcentration = QStringLiteral("0.10"),
        .stockConcentration = QStringLiteral("1.0"),
        .digits = digits,
        .stockInL = {QStringLiteral("2.50E-02"), QStringLiteral("0.0250")},
        .stockInMl = {QStringLiteral("2.50E+01"), QStringLiteral("25.0")},
        .waterInL = {QStringLiteral("2.25E-01"), QStringLiteral("0.225")},
        .waterInMl = {QStringLiteral("2.25E+02"), QStringLiteral("225")},
        .stockVolume = 0.025,
        .waterVolume = 0.225,
    };
    // With one digit 0.025 is written 3E-2 and 0.225 is written 2E-1. 25 mL and 225 mL have no
    // decimal form at that precision, so their texts are empty. For any other count the
    // three-digit texts above remain, even with 2 or 10 digits.
    if (digits == 1) {
        a.stockInL = {QStringLiteral("3E-2"), QStringLiteral("0.03")};
        a.stockInMl = {QStringLiteral("3E+1"), QString()};
        a.waterInL = {QStringLiteral("2E-1"), QStringLiteral("0.2")};
        a.waterInMl = {QStringLiteral("2E+2"), QString()};
    }
    return a;
}

} // namespace

class TestDilutionAccount : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void wholeAccount_data();
    void wholeAccount();
    void separatorInForce();
};

void TestDilutionAccount::init()
{
    SetDecimalSeparator(u'.');
}

void TestDilutionAccount::wholeAccount_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QStringList>("expected");

    const QString rule(55, u'_');
    // The 23 lines both forms begin with. %1 stands for the number of digits, %2 and %3 for the
    // stock volume in L and in mL.
    const QStringList common = {
        "voici le détail des calculs effectués par l ordinateur",
        rule,
        rule,
        "vous avez entré le volume  de solution fille à préparer  suivant:",
        " V1 =0.250L",
        rule,
        "vous avez entré la concentration de la solution fille suivante",
        "C1=0.10mol/L",
        rule,
        "vous avez entré la concentration de la solution  mère suivante",
        "C2=1.0mol/L",
        rule,
        "Vous avez choisi d'afficher les résultats avec ",
        "%1chiffre[s] significatif[s]",
        rule,
        "le volume de solution mère  à prélever doit être égale à V2",
        "  on a : V2=C1 x V1 /C2  ",
        rule,
        "soit V 2 =%2L",
        "ici en notation scientifique normalisée et en Litre[s]",
        " ou V 2 = %3mL",
        " ici en  notation  scientifique et en milliLitre[s]",
        QString(56, u'_'),
    };
    // Works on a copy, so the markers remain in common for the next row. The positions 13, 18 and
    // 20 are those of the marked lines and must follow any line added or removed before them.
    // QString::arg() fills the lowest marker present, so %2 and %3 are filled although their lines
    // have no %1.
    auto head = [&common](int digits, const QString &litres, const QString &millilitres) {
        QStringList lines = common;
        lines[13] = lines[13].arg(digits);
        lines[18] = lines[18].arg(litres);
        lines[20] = lines[20].arg(millilitres);
        return lines;
    };

    // One digit: the water as the boxes show it, with V eau = V1 - V2.
    QTest::newRow("one digit: 31 lines")
        << 1
        << head(1, "3E-2", "3E+1")
               + QStringList{
                   "le volume d eau distillée nécessaire s obtient par:",
                   "V eau = V1 - V2 ",
                   "soit V eau =2E-1L",
                   "ici en notation scientifique normalisée ",
                   " ou V eau = 2E+2mL",
                   "en notation décimale [si possible]",
                   "V eau =0.2L  ou  V eau = mL",
                   QString(58, u'_'),
               };
    // More digits: both volumes written again; V1 is the daughter volume, V2 the stock taken,
    // so the water is V1 - V2 here too.
    QTest::newRow("three digits: 34 lines")
        << 3
        << head(3, "2.50E-02", "2.50E+01")
               + QStringList{
                   "l ordinateur a trouvé : V2=2.50E-02 L",
                   " en écriture scientifique normalisée",
                   "ou bien V2=0.025 L en notation décimale",
                   rule,
                   "le volume d eau distillé à ajouter à la solution mère est donnée par",
                   "  V eau = V1 - V2  ",
                   rule,
                   "l ordinateur a trouvé : Veau=2.25E-01 L",
                   " en écriture scientifique normalisée",
                   "ou bien V eau =0.225 L en notation décimale",
                   "vous pouvez utiliser la calculatrice de windows pour vérifier les calculs",
               };
    // The first 23 lines keep the three-digit text 2.50E-02 given by Example(), while the volumes
    // written again get ten digits, 2.500000000E-02. The decimal form drops its trailing zeros and
    // stays at 0.025.
    QTest::newRow("ten digits: the count in two digits")
        << 10
        << head(10, "2.50E-02", "2.50E+01")
               + QStringList{
                   "l ordinateur a trouvé : V2=2.500000000E-02 L",
                   " en écriture scientifique normalisée",
                   "ou bien V2=0.025 L en notation décimale",
                   rule,
                   "le volume d eau distillé à ajouter à la solution mère est donnée par",
                   "  V eau = V1 - V2  ",
                   rule,
                   "l ordinateur a trouvé : Veau=2.250000000E-01 L",
                   " en écriture scientifique normalisée",
                   "ou bien V eau =0.225 L en notation décimale",
                   "vous pouvez utiliser la calculatrice de windows pour vérifier les calculs",
               };
}

void TestDilutionAccount::wholeAccount()
{
    QFETCH(int, digits);
    QFETCH(QStringList, expected);

    // The digits choose both the texts in the account and the form of its ending, so a single call
    // covers the 31 or 34 lines of a row.
    QCOMPARE(DilutionAccountLines(Example(digits)), expected);
}

void TestDilutionAccount::separatorInForce()
{
    // The volumes written again by the account take the separator in force, like the boxes.
    SetDecimalSeparator(u',');
    // Two digits are enough to get the longer form, which writes the numbers again. The one-digit
    // form would repeat the given texts, with the point they already contain.
    const QStringList lines = DilutionAccountLines(Example(2));
    // The ending starts at position 23, right after the common lines. Its first, third and tenth
    // lines are the ones read here, so a change in the number of common lines moves all three
    // positions.
    QCOMPARE(lines[23], QStringLiteral("l ordinateur a trouvé : V2=2,5E-02 L"));
    QCOMPARE(lines[25], QStringLiteral("ou bien V2=0,025 L en notation décimale"));
    // 0.225 to two digits gives 0,23, while 0.025 has just two digits and loses nothing.
    QCOMPARE(lines[32], QStringLiteral("ou bien V eau =0,23 L en notation décimale"));
}

// No widget is involved, so a core application without a display is enough to run these tests.
QTEST_GUILESS_MAIN(TestDilutionAccount)
#include "test_dilutionaccount.moc"
