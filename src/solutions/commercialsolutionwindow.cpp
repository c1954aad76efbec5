/*
 * Describes the commercial-solution calculator as data and gives it to a CalculatorForm, which the
 * window creates on itself. Design() lists the controls with their places, the texts, and two
 * callbacks: Prepare() reads the entries, refuses impossible ones and writes four results, and
 * Account() turns the typed entries and written results into the account lines. CaseOf() gives the
 * same entries to the preparation sheet, whose button is added last. Entries and results are tied
 * to their boxes by the integer keys of two enums, which controls and callbacks must use alike.
 */
#include "solutions/commercialsolutionwindow.h"

#include "calculator/calculatorform.h"
#include "preparation/window/sheetpiece.h"
#include "runtime/checkedmath.h"
#include "runtime/limitedmemo.h"
#include "solutions/commercialsolutionaccount.h"
#include "solutions/commercialsolutiontexts.h"

using namespace Fonts;

namespace {

// Keys that join a row's box to the value(), typed() and Datum() calls that read it. The order
// follows the rows down the window, not the check ranks: Density comes last here yet has rank 4,
// and MolarMass has rank 5.
enum Entry
{
    Volume,
    Concentration,
    Titre,
    MolarMass,
    Density,
};

// Keys for write() and written(), numbered apart from the entries. Both enums start at 0, so
// Volume and DrawnLitres have the same value, and since keys are passed as plain int the compiler
// will not notice one used for the other.
enum Result
{
    DrawnLitres,
    DrawnMillilitres,
    WaterLitres,
    WaterMillilitres,
};

const FontSpec EntryFont{13, true};
const FontSpec ResultFont{16, true};
// Labels and the memo inside a bold group box are written in the plain face.
const FontSpec Unbolded{.regular = true};
const QColor Teal(0, 128, 128);

// One row of entry: the label before the box, the box, and its units after it.
EntryRow Row(int key, const char *labelName, const QString &label, const char *editName, int top,
             QList<UnitPiece> units, int checkRank, const QString &accessibleName = {})
{
    // The label sits 3 pixels below the top of the box so that their texts line up: a row at 48
    // has its label at 51. The units come with places of their own, so the caller must add the
    // same 3 pixels, as the "L" at 51 does.
    return {
        .key = key,
        .label = {labelName, label, {16, top + 3}, Plain19},
        .boxName = editName,
        .boxPlace = {416, top, 73, 28},
        .boxFont = EntryFont,
        .units = std::move(units),
        .checkRank = checkRank,
        .accessibleName = accessibleName,
    };
}

// The unit of an entry given twice, as "mol/L ou mol.L-1".
QList<UnitPiece> UnitPair(const char *unitName, const QString &unit, const char *orName,
                          const char *symbolName, const QString &symbol, int top)
{
    // The top must be the one given to the row itself. The pieces start at 496, just right of the
    // entry box, which ends at 416 + 73 = 489.
    return {
        LabelPiece{unitName, unit, {496, top + 3}, Bold19},
        LabelPiece{orName, QStringLiteral("ou"), {560, top + 3}, BoldRed19},
        SymbolPiece{symbolName, symbol, {592, top + 3, 97, 24}, Bold19},
    };
}

// What differs between the two result groups; ResultGroup() supplies everything they share.
struct ResultGroupDesign
{
    const char *groupName;
    QString caption;
    // Measured in the window, whereas the places in the two box specs are measured inside the
    // group.
    int top;
    const char *scientificRowName;
    const char *decimalRowName;
    // The Result key of the amount in litres; millilitres below is the key of the same amount
    // times 1000, which Prepare() writes separately.
    int litres;
    ResultPairSpec litresBoxes;
    int millilitres;
    ResultPairSpec millilitresBoxes;
    // What the boxes hold, for screen readers: "volume d'eau distillée".
    QString quantity;
};

// A result group: two rows (scientific, decimal), each "box L ou box mL".
ResultGroupPiece ResultGroup(const ResultGroupDesign &design)
{
    // Each quantity gives two results, one per unit, and each result has two boxes, one per
    // notation. The quantity text is completed with its unit here, so the caller gives it without
    // one.
    ResultGroupPiece group{
        .name = design.groupName,
        .caption = design.caption,
        .place = {16, design.top, 769, 90},
        .font = Bold19,
        .boxFont = ResultFont,
        .results =
            {
                {design.litres, design.litresBoxes, design.quantity + QStringLiteral(" en L"),
                 QStringLiteral("L")},
                {design.millilitres, design.millilitresBoxes,
                 design.quantity + QStringLiteral(" en mL"), QStringLiteral("mL")},
            },
    };
    // The tops 26 and 58 must match those of the boxes given in Design(), since labels and boxes
    // are placed independently. The second row ends at 58 + 28 = 86, within the group's height of
    // 90.
    const struct
    {
        const char *name;
        QString caption;
        int top;
        Notation notation;
    } rows[] = {
        {design.scientificRowName, QStringLiteral("en notation scientifique "), 26,
         Notation::Scientific},
        {design.decimalRowName, QStringLiteral("en notation décimale"), 58, Notation::Decimal},
    };
    for (const auto &row : rows) {
        // The row title is tied to the litres key alone, although the row also shows millilitres.
        // The other labels fill the gaps between boxes: the litres box ends at 232 + 153 = 385,
        // before "L" at 392, and the millilitres box ends at 448 + 161 = 609, before "mL" at 616.
        // A wider box would run into them.
        group.labels << RowTitle{{row.name, row.caption, {16, row.top + 3}, Unbolded},
                                 design.litres,
                                 row.notation}
                     << LabelPiece{"", QStringLiteral("L"), {392, row.top + 3}}
                     << LabelPiece{"", QStringLiteral("ou"), {416, row.top + 3}}
                     << LabelPiece{"", QStringLiteral("mL"), {616, row.top + 3}};
    }
    return group;
}

// Given to the help panel as a function, so that the panel can have the memo built inside its own
// box.
QPlainTextEdit *NewHelpMemo(QWidget *box)
{
    auto *memo = new LimitedMemo(box, 5000);
    memo->setObjectName(QStringLiteral("aide6"));
    memo->setAccessibleName(QStringLiteral("aide et détail des calculs"));
    memo->setEnterInsertsLines(false);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ApplyFont(memo, {.pixels = 19, .regular = true});
    memo->setMinimumSize(50, 16);
    // Qt holds a widget to its maximum size, so this also bounds the memo when the panel is
    // enlarged.
    memo->setMaximumSize(780, 500);
    // The same place is repeated as restoredMemo in Design(); change both together, or the memo
    // will come back from being enlarged to a different place than it started in.
    memo->setGeometry(16, 48, 689, 24);
    return memo;
}

// V1 = V x C x 100 x M / (t x d x 1000), then the water V - V1, each in L and in mL.
void Prepare(Computation &c)
{
    // With V = 1, C = 1, t = 50, d = 2 and M = 100, the numerator is 10000 and the denominator
    // 100000, so V1 is 0.1 L or 100 mL and the water 0.9 L or 900 mL. A Refusal thrown on the way
    // leaves the function before the first write().
    const double volume = c.value(Volume);
    const double molarMass = c.value(MolarMass);
    const double concentration = c.value(Concentration);
    const double titre = c.value(Titre);
    const QString askAgain = QStringLiteral("Recommencez avec des valeurs acceptables");
    // A titre out of range is told before the density is even read.
    if (titre < 0 || titre > 100)
        throw Refusal{QStringLiteral("titre  incorrect"), askAgain};
    // Read only now, so that a wrong titre is the first thing reported. Both bounds are accepted:
    // exactly 20 passes, as does a titre of exactly 100.
    const double density = c.value(Density);
    if (density < 0 || density > 20)
        throw Refusal{QStringLiteral("densite  incorrecte"), askAgain};
    // Each product is taken from the left. A titre or a density of 0 passes the tests above and
    // ends here, on the division.
    const double numerator =
        CheckedMultiply(CheckedMultiply(CheckedMultiply(volume, concentration), 100), molarMass);
    // The 1000 turns the density into grams per litre, and the 100 in the numerator undoes the
    // percentage of the titre.
    const double denominator = CheckedMultiply(CheckedMultiply(titre, density), 1000);
    const double drawnLitres = CheckedDivide(numerator, denominator);
    const double drawnMillilitres = CheckedMultiply(drawnLitres, 1000);
    const double waterLitres = CheckedSubtract(volume, drawnLitres);
    const double waterMillilitres = CheckedMultiply(waterLitres, 1000);
    // Negative water means that V1 exceeds V: the commercial solution is weaker than the one asked
    // for. With t = 50, d = 2 and M = 100 it holds 10 mol/L, so asking for 1 L at 20 mol/L gives
    // V1 = 2 L and water = -1 L, which is refused. Equal concentrations give exactly no water and
    // are accepted.
    if (waterLitres < 0)
        throw Refusal{QStringLiteral(" résultat aberrant,erreur dans vos données"), std::nullopt};
    // All four are written together after the last test, so the boxes never get V1 without its
    // water from one run of this formula.
    c.write(DrawnLitres, drawnLitres);
    c.write(DrawnMillilitres, drawnMillilitres);
    c.write(WaterLitres, waterLitres);
    c.write(WaterMillilitres, waterMillilitres);
}

QStringList Account(const Computation &c)
{
    // Takes the entries as typed text rather than as numbers, and needs Prepare() to have written
    // all four results. The fields are named because they are mostly strings, which could
    // otherwise trade places unnoticed.
    return CommercialSolutionAccountLines({
        .volume = c.typed(Volume),
        .concentration = c.typed(Concentration),
        .titre = c.typed(Titre),
        .density = c.typed(Density),
        .molarMass = c.typed(MolarMass),
        .digits = c.digits(),
        .drawnInL = c.written(DrawnLitres),
        .drawnInMl = c.written(DrawnMillilitres),
        .waterInL = c.written(WaterLitres),
        .waterInMl = c.written(WaterMillilitres),
    });
}

// The order of the pieces matters beyond looks, because Tab order follows it; a control inserted
// in the middle is also reached there by the keyboard.
CalculatorSpec Design()
{
    // Shared by three of the four pairs of result boxes; the millilitres of V1 keep the scientific
    // hint but have their own wording for the decimal one.
    const ResultHints hints = WritingHints();
    return {
        .pieces =
            {
                ButtonPiece{Action::Reset,
                            "Button61",
                            QStringLiteral("préparation d'une nouvelle solution  aqueuse"),
                            {16, 8, 473, 33},
                            Bold19},
                ButtonPiece{Action::About, "Button63", {}, {624, 8, 105, 25}, Bold16},
                ButtonPiece{Action::Quit, "Button67", {}, {624, 40, 105, 25}, Plain19},
                Row(Volume, "Label72", QStringLiteral("Volume de solution à préparer"), "Edit61",
                    48, {LabelPiece{"Label67", QStringLiteral("L"), {496, 51}, Bold19}}, 1),
                Row(Concentration, "Label76", QStringLiteral("concentration de la solution"),
                    "Edit62", 80,
                    UnitPair("Label68", QStringLiteral("mol/L"), "Label15", "QLSymbLabel1",
                             QStringLiteral("$mol.L$>-$>1"), 80),
                    2, QStringLiteral("concentration de la solution à préparer, en mol/L")),
                Row(Titre, "Label71", QStringLiteral("  titre de la solution commerciale"),
                    "Edit63", 112, {LabelPiece{"Label69", QStringLiteral("%"), {496, 115}, Bold19}},
                    3),
                Row(MolarMass, "Label78", QStringLiteral("masse molaire "), "Edit77", 144,
                    UnitPair("Label79", QStringLiteral("g/moL"), "Label16", "QLSymbLabel3",
                             QStringLiteral("$g.mol$>-$>1"), 144),
                    5, QStringLiteral("masse molaire de l'entité, en g/mol")),
                // The titre's and the density's digits count as much as those of V, C and M.
                Row(Density, "Label74",
                    QStringLiteral("densité de la  solution commerciale à 20°C   "), "Edit64", 176,
                    {}, 4, QStringLiteral("densité de la solution commerciale à 20°C")),
                DigitPiece{
                    {
                        .groupName = "GroupBox4",
                        .caption = QStringLiteral(
                            " Choisir le nombre de chiffres significatifs  à afficher"),
                        .groupPlace = {16, 210, 520, 70},
                        .groupFont = Bold19,
                        .groupHint = {},
                        .spinName = "SpinEdit1",
                        .spinPlace = {360, 28, 121, 34},
                        .spinHint = QStringLiteral(
                            "d'après les données, CHOISIR le nombre de CHIFFRES SIGNIFICATIFS"),
                        .buttonName = "Button1",
                        .buttonPlace = {24, 32, 201, 25},
                        .buttonFont = Bold16,
                    },
                    {},
                    Teal,
                },
                ButtonPiece{Action::Calculator,
                            "Button62",
                            QStringLiteral(" calculatrice  WINDOWS"),
                            {552, 210, 233, 28},
                            Plain19},
                ButtonPiece{Action::Compute,
                            "Button66",
                            QStringLiteral(" valider les données"),
                            {552, 244, 233, 36},
                            Bold19},
                // The results, in L and in mL.
                ResultGroup({
                    .groupName = "GroupBox1",
                    .caption = QStringLiteral("Volume de solution commerciale à prélever"),
                    .top = 286,
                    .scientificRowName = "Label2",
                    .decimalRowName = "Label7",
                    .litres = DrawnLitres,
                    .litresBoxes =
                        {"Edit65", {232, 26, 153, 28}, "Edit81", {232, 58, 153, 28}, hints},
                    .millilitres = DrawnMillilitres,
                    .millilitresBoxes = {"Edit66",
                                         {448, 26, 161, 28},
                                         "Edit82",
                                         {448, 58, 161, 28},
                                         {hints.scientific,
                                          QStringLiteral("AFFICHE le résultat en Notation "
                                                         "DECIMALE si possible")}},
                    .quantity = QStringLiteral("volume de solution commerciale à prélever"),
                }),
                ResultGroup({
                    .groupName = "GroupBox3",
                    .caption = QStringLiteral("Volume d'eau distillée nécessaire"),
                    .top = 382,
                    .scientificRowName = "Label10",
                    .decimalRowName = "Label11",
                    .litres = WaterLitres,
                    .litresBoxes =
                        {"Edit78", {232, 26, 153, 28}, "Edit83", {232, 58, 153, 28}, hints},
                    .millilitres = WaterMillilitres,
                    .millilitresBoxes =
                        {"Edit79", {448, 26, 161, 28}, "Edit84", {448, 58, 161, 28}, hints},
                    .quantity = QStringLiteral("volume d'eau distillée nécessaire"),
                }),
                // The help panel, which holds the account: one line of it shows until it is
                // enlarged; enlarged, it hides what lies under it.
                HelpStripPiece{
                    .name = "aide",
                    .caption = QStringLiteral("Aide"),
                    .place = {8, 480, 737, 89},
                    .font = Bold19,
                    .show =
                        {"Button71", QStringLiteral("Afficher l'aide"), {128, 22, 217, 25}, Bold19},
                    .hide =
                        {"Button72", QStringLiteral("Quitter l'aide"), {424, 22, 169, 25}, Bold19},
                    .newMemo = NewHelpMemo,
                    .startLines = CommercialSolutionHelpLines(),
                    .restoredBox = {8, 484, 737, 89},
                    .restoredMemo = {16, 48, 689, 24},
                    .raiseWhenEnlarged = true,
                },
            },
        .resetText = {},
        .resetLines = CommercialSolutionResetLines(),
        .formula = Prepare,
        .account = Account,
    };
}

// The computation as the preparation sheet takes it.
SolutionCase CaseOf(const Computation &c)
{
    // The order is positional and differs from that of the account's fields, where the density
    // precedes the molar mass. All five come from the same Datum() call, so check this order
    // against CommercialCase whenever either changes.
    return CommercialCase{Datum(c, Volume), Datum(c, Concentration), Datum(c, Titre),
                          Datum(c, MolarMass), Datum(c, Density)};
}

} // namespace

// The sheet button goes into the free space right of the density row, the one row without units:
// it starts at 174, below the molar mass symbol that ends at 147 + 24 = 171, and ends at 202,
// above the calculator button at 210.
CommercialSolutionWindow::CommercialSolutionWindow(LabEquipment &equipment)
    : Form(QStringLiteral("Form6"),
           QStringLiteral("préparation d'une solution aqueuse à partir d'une solution commerciale"),
           QSize(800, 600))
{
    // The form belongs to the window, which keeps it as long as the program runs.
    CalculatorSpec design = Design();
    // The sheet's button comes after the design's controls, in Tab order too.
    design.pieces << PreparationSheetPiece(this, equipment,
                                           {{552, 174, 233, 28}, Plain19, {0, true}}, CaseOf);
    // The design is moved from here, so any further piece must be added before this line.
    new CalculatorForm(this, this, std::move(design));
}
