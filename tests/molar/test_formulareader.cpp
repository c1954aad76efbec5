// The reader of typed formulas, the row they fit in, and the account of their molar mass: pure
// functions, in tables.
#include "molar/elementtable.h"
#include "molar/formulareader.h"
#include "molar/formularow.h"
#include "molar/molarmassaccount.h"
#include "molar/totaltext.h"
#include "numbers/numbers.h"

#include <QTest>

// The fitInRow table has a column of this type.
Q_DECLARE_METATYPE(FormulaRow)

namespace {

// The element totals of a formula as "Cu1 S1 O9 H10", in the order the formula first writes
// them; the mistake's text when it has one.
QString CountsOf(const QString &typed)
{
    // The reader returns either a formula or a mistake. Giving the mistake back as text lets a
    // failed comparison print why the formula was refused.
    const auto reading = ReadFormula(typed);
    if (const auto *mistake = std::get_if<FormulaMistake>(&reading))
        return MistakeText(*mistake);
    QStringList counts;
    // MassOf adds up the places where an element is written, so CH3COOH comes out as "C2 H4 O2"
    // and not as six entries.
    for (const ElementMass &element : MassOf(std::get<Formula>(reading)).elements)
        counts << element.symbol + QString::number(element.count);
    return counts.join(u' ');
}

// For formulas that a test takes as valid. A mistake here ends the whole test program, not just
// the current row, so texts meant to be refused go to ReadFormula directly.
Formula Read(const QString &typed)
{
    const auto reading = ReadFormula(typed);
    if (const auto *mistake = std::get_if<FormulaMistake>(&reading))
        qFatal("%s does not read: %s", qPrintable(typed), qPrintable(MistakeText(*mistake)));
    return std::get<Formula>(reading);
}

FormulaRow Row(std::initializer_list<RowPair> pairs, int multiplier)
{
    FormulaRow row;
    // The copy does not check the length: a list may not be longer than the row's pairs. A shorter
    // one would leave the remaining pairs at their default.
    std::copy(pairs.begin(), pairs.end(), row.pairs.begin());
    row.multiplier = multiplier;
    return row;
}

const QString Rule(45, u'_');

} // namespace

class TestFormulaReader : public QObject
{
    Q_OBJECT

private slots:
    // The reader finds its symbols in the shared table, which must be filled before any formula is
    // read.
    void initTestCase() { FillElementTable(); }
    // The decimal separator is global. Setting it before each test, and each data row, keeps the
    // comma of accountWritesTheSeparatorInForce from leaking into another test.
    void init() { SetDecimalSeparator(u'.'); }

    void countsAndMass_data();
    void countsAndMass();
    void mistakes_data();
    void mistakes();
    void groupsAndMultipliers();
    void caption_data();
    void caption();
    void fitInRow_data();
    void fitInRow();
    void account();
    void accountWritesTheSeparatorInForce();
};

void TestFormulaReader::countsAndMass_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("total");

    // 63.5 + 32.1 + 9 · 16 + 10 · 1 = 249.6: the coefficient 5 multiplies all of H2O, so its
    // oxygen adds 5 to the 4 of the sulfate. The next rows write the same hydrate with the other
    // separators.
    QTest::newRow("hydrate, middle dot") << "CuSO4·5H2O"
                                         << "Cu1 S1 O9 H10"
                                         << "249.6";
    QTest::newRow("hydrate, comma") << "CuSO4,5H2O"
                                    << "Cu1 S1 O9 H10"
                                    << "249.6";
    QTest::newRow("hydrate, point") << "CuSO4.5H2O"
                                    << "Cu1 S1 O9 H10"
                                    << "249.6";
    QTest::newRow("hydrate, star") << "Na2CO3*10H2O"
                                   << "Na2 C1 O13 H20"
                                   << "286.0";
    QTest::newRow("hydrate, subscript digits") << "CuSO₄·5H₂O"
                                               << "Cu1 S1 O9 H10"
                                               << "249.6";
    // A blank may even part a symbol from its count, as in "SO 4".
    QTest::newRow("blanks anywhere between pieces") << " Cu SO 4 , 5 H2 O "
                                                    << "Cu1 S1 O9 H10"
                                                    << "249.6";
    QTest::newRow("group at the end") << "Ca(OH)2"
                                      << "Ca1 O2 H2"
                                      << "74.1";
    QTest::newRow("blanks around a group") << "Ca ( OH ) 2"
                                           << "Ca1 O2 H2"
                                           << "74.1";
    QTest::newRow("nested brackets") << "K4[Fe(CN)6]"
                                     << "K4 Fe1 C6 N6"
                                     << "368.2";
    QTest::newRow("group first") << "(NH4)2SO4"
                                 << "N2 H8 S1 O4"
                                 << "132.1";
    // Oxygen gathers 4 · 3 from the group and 18 from the water, 30 in all.
    QTest::newRow("group and hydrate") << "Al2(SO4)3·18H2O"
                                       << "Al2 S3 O30 H36"
                                       << "666.3";
    QTest::newRow("complex with water") << "[Cu(NH3)4]SO4·H2O"
                                        << "Cu1 N4 H14 S1 O5"
                                        << "245.6";
    // Nested multipliers are multiplied together: 2 · 3 · 4 = 24.
    QTest::newRow("deep nesting") << "[[[H]2]3]4"
                                  << "H24"
                                  << "24.0";
    // The coefficient and the group's multiplier both apply: hydrogen is 2 · 2 · 3 = 12, oxygen 2
    // · 3 = 6.
    QTest::newRow("coefficient before a group") << "2(H2O)3"
                                                << "H12 O6"
                                                << "108.0";
    QTest::newRow("element written twice") << "CH3COOH"
                                           << "C2 H4 O2"
                                           << "60.0";
    // Only the case of the second letter parts cobalt, 58.9, from carbon and oxygen, 12 + 16 = 28.
    QTest::newRow("case counts: cobalt") << "Co"
                                         << "Co1"
                                         << "58.9";
    QTest::newRow("case counts: carbon monoxide") << "CO"
                                                  << "C1 O1"
                                                  << "28.0";
    // A zero in front of other digits is harmless; a number that is zero as a whole is a mistake,
    // as "H0" shows further down.
    QTest::newRow("leading zero") << "H02"
                                  << "H2"
                                  << "2.0";
    // 2147483647 is the largest 32-bit signed integer, and a count may reach it. The total is then
    // written with six significant digits.
    QTest::newRow("largest count") << "H2147483647"
                                   << "H2147483647"
                                   << "2.14748E9";
    // The limit also holds for the sum over parts: 2147483646 + 1 just reaches it.
    QTest::newRow("largest total, over two parts") << "H2147483646·H"
                                                   << "H2147483647"
                                                   << "2.14748E9";
}

// A formula gives each element's total count and the molar mass, written as the row's total.
void TestFormulaReader::countsAndMass()
{
    QFETCH(QString, typed);
    QFETCH(QString, counts);
    QFETCH(QString, total);
    // Compared first on purpose: if the formula is refused, this fails with the mistake's text and
    // returns before Read could end the program.
    QCOMPARE(CountsOf(typed), counts);
    QCOMPARE(TotalText(MassOf(Read(typed)).total), total);
}

void TestFormulaReader::mistakes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("position");

    // Converts the literals to QString, the type of the columns, and keeps each case on a line or
    // two.
    const auto row = [](const char *name, const QString &typed, const QString &what, int position) {
        QTest::newRow(name) << typed << what << position;
    };
    // Position 0 means that there is no character to point at; real positions start at 1.
    row("empty", "", "formule vide : tapez par exemple CuSO4,5H2O", 0);
    row("blanks only", "   ", "formule vide : tapez par exemple CuSO4,5H2O", 0);
    row("unknown symbol", "CuSOXx", "élément inconnu : Xx", 5);
    row("lower case", "co", "élément inconnu : co", 1);
    row("lower case after a count", "H2o", "élément inconnu : o", 3);
    // A capital takes all the small letters after it, so "Nacl" is one unknown symbol and is not
    // cut into Na and cl.
    row("letters run together", "Nacl", "élément inconnu : Nacl", 1);
    row("beyond the table", "Uue", "élément inconnu : Uue", 1);
    // What is never closed is reported where it opens, here character 3, not at the end of the
    // text.
    row("parenthesis not closed", "Ca(OH2", "parenthèse non fermée", 3);
    row("bracket not closed", "K4[Fe(CN)6", "crochet non fermé", 3);
    // A closing sign of the wrong kind is reported at its own place, 10, and the text names where
    // the open one stands, 6.
    row("inner one not closed", "K4[Fe(CN6]",
        "« ] » ne ferme pas la parenthèse ouverte au caractère 6", 10);
    row("parenthesis never opened", "CaOH)2", "parenthèse fermée sans avoir été ouverte", 5);
    row("bracket never opened", "H2O]", "crochet fermé sans avoir été ouvert", 4);
    row("bracket closes a parenthesis", "(H2O]",
        "« ] » ne ferme pas la parenthèse ouverte au caractère 1", 5);
    row("parenthesis closes a bracket", "[H2O)",
        "« ) » ne ferme pas le crochet ouvert au caractère 1", 5);
    row("empty parentheses", "Ca()2", "parenthèses vides", 3);
    row("empty brackets", "K4[]", "crochets vides", 3);
    // A separator cannot stand inside brackets: it ends the part while the parenthesis is still
    // open, so the mistake names the parenthesis at 1 and not the dot.
    row("separator inside brackets", "(CuSO4·5H2O)2", "parenthèse non fermée", 1);
    row("count of zero", "H0", "nombre nul : 0", 2);
    row("coefficient of zero", "CuSO4,0H2O", "nombre nul : 0", 7);
    // The number is quoted as typed, both zeros included.
    row("multiplier of zero", "Ca(OH)00", "nombre nul : 00", 7);
    // Above 2147483647, so it fails already as a single number.
    row("count too large", "H3000000000", "nombre trop grand : 3000000000", 2);
    row("count far too large", "H99999999999999999999999",
        "nombre trop grand : 99999999999999999999999", 2);
    // Each number fits, but 100000 · 100000 = 10¹⁰ does not. The position is that of the outer
    // multiplier, the tenth character.
    row("multiplier product too large", "(H100000)100000", "produit des nombres trop grand", 10);
    row("coefficient product too large", "3(H1000000000)", "produit des nombres trop grand", 1);
    // Neither count is too large, but their sum, 4000000000, is. It is reported at the second H,
    // where the total goes over the limit.
    row("total of an element too large", "H2000000000OH2000000000", "nombre total de H trop grand",
        13);
    row("coefficient alone", "5", "coefficient suivi de rien : 5", 1);
    row("coefficient before a separator", "5·H2O", "coefficient suivi de rien : 5", 1);
    row("coefficient at the end", "CuSO4·5", "coefficient suivi de rien : 5", 7);
    // A coefficient may open a part, not the inside of a group.
    row("number with nothing before", "(2H)", "nombre mal placé : 2", 2);
    // The blank keeps the digits apart: this is not read as 23. Blanks do count in the positions,
    // so the 3 is at 4.
    row("number after a count", "H2 3", "nombre mal placé : 3", 4);
    row("charge plus", "Na+", "charge non acceptée : +", 3);
    // The digits before the sign are read as a count of 42, and only the sign itself is refused.
    row("charge minus", "SO42-", "charge non acceptée : -", 5);
    row("charge with a caret", "Cu^2+", "charge non acceptée : ^", 3);
    row("raised charge", "Cl⁻", "charge non acceptée : ⁻", 3);
    row("separator first", "·5H2O", "rien avant « · »", 1);
    // The first of the two separators is blamed, at 6, because it has nothing behind it.
    row("two separators", "CuSO4,,5H2O", "rien après « , »", 6);
    row("separator last", "CuSO4. ", "rien après « . »", 6);
    row("other character", "H2O%", "caractère inattendu : %", 4);
    // The point is a separator, never a decimal point, so the 5 opens a new part as a coefficient
    // with nothing to multiply.
    row("decimal count", "H2.5", "coefficient suivi de rien : 5", 4);
    // Positions count characters, not the units of the text's encoding.
    row("character outside the basic plane", "H2O\U0001F600", "caractère inattendu : \U0001F600",
        4);
}

// The first mistake of a formula, what it is and where; the message box's text names both.
void TestFormulaReader::mistakes()
{
    QFETCH(QString, typed);
    QFETCH(QString, what);
    QFETCH(int, position);
    // Kept in a variable because the pointer taken on the next line points into it.
    const auto reading = ReadFormula(typed);
    const auto *mistake = std::get_if<FormulaMistake>(&reading);
    // Stops here when the formula was accepted, before the null pointer would be used.
    QVERIFY(mistake);
    QCOMPARE(mistake->what, what);
    QCOMPARE(mistake->position, position);
    QCOMPARE(MistakeText(*mistake),
             position > 0 ? QStringLiteral("%1 (caractère %2)").arg(what).arg(position) : what);
}

// Each element keeps its written count, the multipliers around it, their product and where its
// innermost group opens.
void TestFormulaReader::groupsAndMultipliers()
{
    const Formula formula = Read(QStringLiteral("K4[Fe(CN)6]3·2H2O"));
    // Slot and position follow the symbol. Carbon, for instance, is slot 19 at character 7,
    // written once under 6 · 3 = 18, for a total of 18; two groups surround it and the inner one
    // opens at 6. Potassium stands in no group, hence its two zeros. For the water, the
    // coefficient makes the group, which therefore opens at the 2, character 14.
    const QList<FormulaElement> expected = {
        {"K", 68, 1, 4, 1, 4, 0, 0},  {"Fe", 31, 4, 1, 3, 3, 1, 3},  {"C", 19, 7, 1, 18, 18, 2, 6},
        {"N", 9, 8, 1, 18, 18, 2, 6}, {"H", 41, 15, 2, 2, 4, 1, 14}, {"O", 61, 17, 1, 2, 2, 1, 14},
    };
    QCOMPARE(formula.elements, expected);
    QCOMPARE(MistakeText({QStringLiteral("élément inconnu : Xx"), 5}),
             QStringLiteral("élément inconnu : Xx (caractère 5)"));
}

void TestFormulaReader::caption_data()
{
    // "$<4$" marks a lowered 4. The 5 of the water is a coefficient and stays plain.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");
    QTest::newRow("hydrate") << "CuSO4,5H2O"
                             << "CuSO$<4$·5H$<2$O";
    QTest::newRow("every separator becomes a middle dot") << "CuSO4 * 5H2O . H2O"
                                                          << "CuSO$<4$·5H$<2$O·H$<2$O";
    QTest::newRow("brackets, blanks left out") << " K4 [Fe(CN) 6] "
                                               << "K$<4$[Fe(CN)$<6$]";
    QTest::newRow("multipliers lowered") << "Al2(SO4)3·18H2O"
                                         << "Al$<2$(SO$<4$)$<3$·18H$<2$O";
    QTest::newRow("subscript digits") << "CuSO₄·5H₂O"
                                      << "CuSO$<4$·5H$<2$O";
}

// The formula as a symbol label writes it, for the lab report: counts lowered, coefficients not.
void TestFormulaReader::caption()
{
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    QCOMPARE(Read(typed).caption, caption);
}

void TestFormulaReader::fitInRow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<FormulaRow>("row");

    // A default pair marks a place the formula leaves empty.
    const RowPair unused;
    // The coefficient 5 becomes the row's multiplier, which applies to the last two pairs only.
    QTest::newRow("hydrate: the water makes the group")
        << "CuSO4·5H2O" << true << Row({{"Cu", 1}, {"S", 1}, {"O", 4}, {"H", 2}, {"O", 1}}, 5);
    QTest::newRow("two elements") << "NaCl" << true
                                  << Row({{"Na", 1}, {"Cl", 1}, unused, unused, unused}, 1);
    QTest::newRow("five elements, no group")
        << "CuSO4H2O" << true << Row({{"Cu", 1}, {"S", 1}, {"O", 4}, {"H", 2}, {"O", 1}}, 1);
    // The group goes to the fourth and fifth pairs even when fewer than three elements come before
    // it, and the gap is left unused.
    QTest::newRow("group in the bracketed pairs")
        << "Ca(OH)2" << true << Row({{"Ca", 1}, unused, unused, {"O", 1}, {"H", 1}}, 2);
    QTest::newRow("group with counts")
        << "Fe2(SO4)3" << true << Row({{"Fe", 2}, unused, unused, {"S", 1}, {"O", 4}}, 3);
    QTest::newRow("coefficient alone")
        << "2H2O" << true << Row({unused, unused, unused, {"H", 2}, {"O", 1}}, 2);
    QTest::newRow("bracketed group after three elements")
        << "CuSO4(H2O)5" << true << Row({{"Cu", 1}, {"S", 1}, {"O", 4}, {"H", 2}, {"O", 1}}, 5);
    // Brackets make a group even without a number: H and O still go to the last two pairs, with
    // multiplier 1.
    QTest::newRow("group without a multiplier")
        << "NaCl(H2O)" << true << Row({{"Na", 1}, {"Cl", 1}, unused, {"H", 2}, {"O", 1}}, 1);
    // Elements are counted as written, not by kind: C, H, C, O, O, H are six, though only three
    // differ. The empty row of the refused cases only fills its column and is not compared.
    QTest::newRow("six elements") << "CH3COOH" << false << FormulaRow();
    QTest::newRow("group first") << "(NH4)2SO4" << false << FormulaRow();
    QTest::newRow("nested groups") << "K4[Fe(CN)6]" << false << FormulaRow();
    QTest::newRow("two groups") << "Al2(SO4)3·18H2O" << false << FormulaRow();
    // The bracketed part of the row holds exactly two pairs, so a group of one or of three
    // elements is refused.
    QTest::newRow("group of one element") << "Hg2(Cl)2" << false << FormulaRow();
    QTest::newRow("group of three elements") << "Ca(HCO3)2" << false << FormulaRow();
    QTest::newRow("six elements with the group") << "NaHCO3·2H2O" << false << FormulaRow();
    // Nothing may come after the group, since its two pairs are the last of the row.
    QTest::newRow("element after the group") << "2H2O·H" << false << FormulaRow();
    QTest::newRow("two groups side by side") << "(O)(H)2" << false << FormulaRow();
}

// A formula of at most five elements, whose only group is made of its last two, fits in the
// design's row; the row then computes the same total (checked in the window's tests).
void TestFormulaReader::fitInRow()
{
    QFETCH(QString, typed);
    QFETCH(bool, fits);
    QFETCH(FormulaRow, row);
    const std::optional<FormulaRow> fitted = FitInRow(Read(typed));
    // Checked first, so that the optional is only dereferenced when it holds a row.
    QCOMPARE(fitted.has_value(), fits);
    if (fits)
        QCOMPARE(*fitted, row);
}

// One line for the typed formula, one per element with its total count, its partial mass and
// its share of the total, then the window's closing lines.
void TestFormulaReader::account()
{
    const QString typed = QStringLiteral("CuSO4,5H2O");
    const FormulaMass mass = MassOf(Read(typed));
    QCOMPARE(mass.total, 249.6);
    const QString prefix = QStringLiteral(" calcul partiel de  M {");
    // Shares are taken from the unrounded quotient: 63.5/249.6 gives 25.4 % and 144/249.6 gives
    // 57.7 %. In this formula the one-letter symbols are followed by two blanks and Cu by none.
    // The first line repeats the text as typed, comma included, not the caption with its middle
    // dot.
    QCOMPARE(FormulaAccount(typed, mass, TotalText(mass.total)),
             QStringList({" formule tapée : CuSO4,5H2O", prefix + "Cu}X 1=63.5 soit 25.4 % de M",
                          prefix + "S}  X 1=32.1 soit 12.9 % de M",
                          prefix + "O}  X 9=144 soit 57.7 % de M",
                          prefix + "H}  X 10=10 soit 4.0 % de M", Rule,
                          " en additionnant les résultats partiels ",
                          " et en arrondissant au dixième ", "on trouve M =249.6 g/mol", Rule}));
}

void TestFormulaReader::accountWritesTheSeparatorInForce()
{
    // Overrides the point set by init for this test.
    SetDecimalSeparator(u',');
    const QString typed = QStringLiteral("H2000000");
    const FormulaMass mass = MassOf(Read(typed));
    const QStringList lines = FormulaAccount(typed, mass, TotalText(mass.total));
    QCOMPARE(lines.at(1),
             QStringLiteral(" calcul partiel de  M {H}X 2000000=2E6 soit 100,0 % de M"));
    // After the element come the rule and two fixed sentences, which puts the total at 5.
    QCOMPARE(lines.at(5), QStringLiteral("on trouve M =2E6 g/mol"));
}

QTEST_APPLESS_MAIN(TestFormulaReader)
#include "test_formulareader.moc"
