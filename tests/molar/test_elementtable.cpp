/*
 * Checks the table of elements and the search that leads from a symbol to its slot. The table is
 * shared state, filled once before the first test and only read afterwards. One test goes from
 * symbol to slot and from there back to symbol and mass, another makes sure no symbol stands
 * twice, and the last that a text which differs in case or blanks finds nothing.
 */
#include "molar/elementtable.h"

#include <QTest>

#include <set>

class TestElementTable : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this before the other slots. Without it they would look into a table not yet
    // filled.
    void initTestCase() { FillElementTable(); }

    // Every slot from 1 to 103 is found by its symbol, with its mass; the empty text finds 104.
    void symbolFindsItsSlot_data()
    {
        // The columns go symbol, slot, mass, while Row below starts with the slot; the values are
        // streamed in column order.
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<int>("slot");
        QTest::addColumn<double>("mass");
        struct Row
        {
            int slot;
            const char *symbol;
            double mass;
        };
        // Slots are not atomic numbers. They follow the French names in alphabetical order, as
        // with Sb (antimoine) at 4, N (azote) at 9 or K (potassium) at 68, except the last three,
        // Lr, Sn and No. Code that stores slot numbers depends on this order, so the expected
        // slots are written out here rather than computed.
        static const Row rows[] = {
            {1, "Ac", 227.0},   {2, "Al", 27.0},    {3, "Am", 243.0},   {4, "Sb", 121.8},
            {5, "Ag", 107.9},   {6, "Ar", 40.0},    {7, "As", 74.9},    {8, "At", 210.0},
            {9, "N", 14.0},     {10, "Ba", 137.3},  {11, "Bk", 249.0},  {12, "Be", 9.0},
            {13, "Bi", 209.0},  {14, "B", 10.8},    {15, "Br", 79.9},   {16, "Cd", 112.4},
            {17, "Ca", 40.1},   {18, "Cf", 251.0},  {19, "C", 12.0},    {20, "Ce", 140.1},
            {21, "Cs", 132.9},  {22, "Cl", 35.5},   {23, "Cr", 52.0},   {24, "Co", 58.9},
            {25, "Cu", 63.5},   {26, "Cm", 247.0},  {27, "Dy", 162.5},  {28, "Es", 254.0},
            {29, "Er", 167.3},  {30, "Eu", 152.0},  {31, "Fe", 55.8},   {32, "Fm", 253.0},
            {33, "F", 19.0},    {34, "Fr", 223.0},  {35, "Gd", 157.3},  {36, "Ga", 69.7},
            {37, "Ge", 72.6},   {38, "Hf", 178.5},  {39, "He", 4.0},    {40, "Ho", 164.9},
            {41, "H", 1.0},     {42, "In", 114.8},  {43, "I", 126.9},   {44, "Ir", 192.2},
            {45, "Kr", 83.8},   {46, "La", 138.9},  {47, "Li", 6.9},    {48, "Lu", 175.0},
            {49, "Mg", 24.3},   {50, "Mn", 54.9},   {51, "Md", 256.0},  {52, "Hg", 200.6},
            {53, "Mo", 95.9},   {54, "Nd", 144.2},  {55, "Ne", 20.2},   {56, "Np", 237.0},
            {57, "Ni", 58.7},   {58, "Nb", 92.9},   {59, "Au", 197.0},  {60, "Os", 190.2},
            {61, "O", 16.0},    {62, "Pd", 106.4},  {63, "P", 31.0},    {64, "Pt", 195.1},
            {65, "Pb", 207.2},  {66, "Pu", 242.0},  {67, "Po", 210.0},  {68, "K", 39.1},
            {69, "Pr", 140.9},  {70, "Pm", 147.0},  {71, "Pa", 231.0},  {72, "Ra", 226.0},
            {73, "Rn", 222.0},  {74, "Re", 186.2},  {75, "Rh", 102.9},  {76, "Rb", 85.5},
            {77, "Ru", 101.1},  {78, "Sm", 150.4},  {79, "Sc", 45.0},   {80, "Se", 79.0},
            {81, "Si", 28.1},   {82, "Na", 23.0},   {83, "S", 32.1},    {84, "Sr", 87.6},
            {85, "Ta", 180.9},  {86, "Tc", 99.0},   {87, "Te", 127.6},  {88, "Tb", 158.9},
            {89, "Tl", 204.4},  {90, "Th", 232.0},  {91, "Tm", 168.9},  {92, "Ti", 47.9},
            {93, "W", 183.9},   {94, "U", 238.0},   {95, "V", 50.9},    {96, "Xe", 131.3},
            {97, "Yb", 173.0},  {98, "Y", 88.9},    {99, "Zn", 65.4},   {100, "Zr", 91.2},
            {101, "Lr", 262.0}, {102, "Sn", 118.7}, {103, "No", 259.0},
        };
        // The symbol is also the row's name, so a failure tells at once which element is wrong.
        for (const Row &row : rows)
            QTest::newRow(row.symbol) << QString::fromLatin1(row.symbol) << row.slot << row.mass;
        // An empty text is a hit, not a failure: it has a slot of its own, after the elements,
        // whose mass is 0.
        QTest::newRow("empty text") << QString() << 104 << 0.0;
    }

    void symbolFindsItsSlot()
    {
        QFETCH(QString, symbol);
        QFETCH(int, slot);
        QFETCH(double, mass);
        // The expected slot is wrapped in an optional so that both sides have the same type; a
        // symbol that is not found then fails the comparison instead of being dereferenced.
        QCOMPARE(FindElementSlot(symbol), std::optional<int>(slot));
        QCOMPARE(ElementTable(slot).symbol, symbol);
        QCOMPARE(ElementTable(slot).mass, mass);
    }

    void symbolsAreUnique()
    {
        // insert reports false for a symbol already in the set. With two slots under one symbol,
        // the search could give only one of them.
        std::set<QString> seen;
        // Slots count from 1 and the last one is included.
        for (int slot = 1; slot <= ElementSlotCount; ++slot)
            QVERIFY2(seen.insert(ElementTable(slot).symbol).second,
                     qPrintable(ElementTable(slot).symbol));
    }

    void onlyTheExactTextMatches_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::newRow("lower case") << QStringLiteral("cu");
        QTest::newRow("upper case") << QStringLiteral("CU");
        QTest::newRow("blank before") << QStringLiteral(" Cu");
        QTest::newRow("blank after") << QStringLiteral("Cu ");
        // One blank is not the empty text, so it must not reach slot 104.
        QTest::newRow("lone blank") << QStringLiteral(" ");
        // A real symbol, that of the element after lawrencium, but the table has no slot for it.
        QTest::newRow("beyond lawrencium") << QStringLiteral("Rf");
        QTest::newRow("made up") << QStringLiteral("Xx");
        QTest::newRow("name") << QStringLiteral("Cuivre");
    }

    void onlyTheExactTextMatches()
    {
        QFETCH(QString, symbol);
        // A miss is an empty optional, distinct from any slot number.
        QCOMPARE(FindElementSlot(symbol), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestElementTable)
#include "test_elementtable.moc"
