/*
 * Builds the window that computes the mass of solid solute needed for a given volume and
 * concentration. The constructor takes a CalculatorSpec from Design, appends the preparation
 * sheet's button and hands the result to a CalculatorForm. The spec carries two functions that
 * work on a Computation: Prepare reads the entries and writes the results, and Account reads both
 * back as text for the help box. CaseOf gives the entries to the preparation sheet. Names such as
 * Entry, Rank and Design also occur in the dilution window, and the unnamed namespace keeps the
 * two sets apart.
 */
#include "solutions/solidsolutewindow.h"

#include "calculator/calculatorform.h"
#include "preparation/window/sheetpiece.h"
#include "runtime/checkedmath.h"
#include "solutions/solidsoluteaccount.h"
#include "solutions/solidsolutetexts.h"

#include <QPlainTextEdit>

#include <algorithm>

using namespace Fonts;

namespace {

// Keys by which Prepare, Account and CaseOf look up the entry rows of Design. They follow the
// order of the rows, while checkRank puts the concentration first, the volume second and the molar
// mass third.
enum Entry
{
    // In L, so that the product with a concentration in mol/L is in mol without any factor.
    Volume,
    Concentration,
    // In g/mol, which makes its product with the quantity a mass in grams.
    MolarMass,
};

// Keys of the numbers Prepare writes. A key gets boxes in the window when it is listed under
// results in Design; without that it can still be written for Account to read back.
enum Result
{
    // Shown in the window but not passed to the account.
    Kilograms,
    // The mass the account quotes, in both notations. The kilograms are derived from it.
    Grams,
    // Written in the account only.
    Quantity,
};

// Stacking, bottom to top: the entries' labels and units, then the controls; "à propos" and
// the digit group stand above the help box even when it fills the window.
enum Rank
{
    // The ranks count up from 1, and 0 goes to the sheet's button added in the constructor.
    VolumeLabelRank = 1,
    VolumeUnitRank,
    ConcentrationLabelRank,
    // Has to stay below the next two ranks. The symbol is 127 wide from 432, so its rectangle
    // reaches 559 and overlaps "ou" at 508 and the plain unit at 552, which it could otherwise
    // cover.
    ConcentrationUnitRank,
    ConcentrationOrRank,
    ConcentrationUnitTextRank,
    MolarMassLabelRank,
    // Arranged like the concentration's unit: from 432 the symbol's rectangle reaches 560, past
    // "ou" at 508 and the plain unit at 544, so both of these rank higher.
    MolarMassUnitRank,
    MolarMassOrRank,
    MolarMassUnitTextRank,
    ComputeRank,
    MolarMassButtonRank,
    MolarMassBoxRank,
    ConcentrationBoxRank,
    VolumeBoxRank,
    QuitRank,
    ResetRank,
    ResultsRank,
    // The enlarged help covers the lower ranks by stacking alone. Of the three ranks above it, the
    // calculator button and the digit group carry the flag true in Design, which hides them
    // meanwhile; "à propos" does not, and so stays in view.
    HelpRank,
    CalculatorRank,
    AboutRank,
    DigitsRank,
};

// Given to the help strip as newMemo, with box as the strip's own box. The same memo serves for
// the help, the reset text and the account.
QPlainTextEdit *NewHelpMemo(QWidget *box)
{
    // The place is relative to box and equals restoredMemo in Design. Change both together, or the
    // memo would come back to a different place once the help is closed.
    QPlainTextEdit *memo = NewMemo(box, "aide", {32, 56, 649, 49}, Bold19);
    // Keeps the user from typing over the account. In Qt this does not stop the program from
    // setting the text.
    memo->setReadOnly(true);
    // Long lines fold at the width of the memo, so the texts shown here need no cutting by hand,
    // unlike those of the dilution window.
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setAccessibleName(QStringLiteral("aide et détail des calculs"));
    return memo;
}

// n = C x V, then m = M x n, in kg and in g.
void Prepare(Computation &c)
{
    // Example: 0.2 mol/L x 0.5 L = 0.1 mol, then 0.1 mol x 40 g/mol = 4 g, or 0.004 kg. The
    // formula sets no condition between the entries, as a dilution does, so it throws no Refusal
    // of its own.
    const double concentration = c.value(Concentration);
    const double volume = c.value(Volume);
    const double molarMass = c.value(MolarMass);
    // Stays unrounded for the next step: the mass comes from this number and not from the text of
    // n shown in the account.
    const double quantity = CheckedMultiply(concentration, volume);
    const double grams = CheckedMultiply(quantity, molarMass);
    const double kilograms = CheckedDivide(grams, 1000);
    // The calls for the two masses leave the number of digits to the Computation. The one for the
    // quantity gives its own count: max(2, 1) = 2 when one digit is chosen, max(2, 4) = 4 when
    // four are.
    c.write(Kilograms, kilograms);
    c.write(Grams, grams);
    // The quantity keeps at least two digits, even when one is chosen.
    c.write(Quantity, quantity, std::max(2, c.digits()));
}

// Needs Prepare to have run on the same Computation, since it reads the quantity and the grams
// back as written. The kilograms stay out because the account follows m = M x n, which gives
// grams.
QStringList Account(const Computation &c)
{
    // The initialisers have to keep the member order of SolidSoluteAccount, as C++ demands. The
    // digits passed are those chosen, not the count raised to two for the quantity.
    return SolidSoluteAccountLines({
        .volume = c.typed(Volume),
        .concentration = c.typed(Concentration),
        .molarMass = c.typed(MolarMass),
        .digits = c.digits(),
        .quantity = c.written(Quantity),
        .mass = c.written(Grams),
    });
}

// Describes the window without creating its widgets. A piece's position in the list sets its Tab
// order and its rank sets the stacking, so moving one in the list does not change what it covers.
// Places inside a group are relative to it: Edit24 at {232, 36} in GroupBox1 at {16, 320} comes
// out near (248, 356).
CalculatorSpec Design()
{
    // One set of hints for both results, so the boxes in kg and in g keep the same wording.
    const ResultHints hints = NotationHints();
    // Prepare and Account go to the form as functions and see a Computation instead of the boxes.
    // The keys are the link, so a row or result added here also needs its key handled there.
    return {
        // In the order Tab goes: the buttons at the top first, then the entries and what
        // follows them.
        .pieces =
            {
                ButtonPiece{Action::Reset,
                            "Button31",
                            QStringLiteral("préparation d'une nouvelle solution"),
                            {32, 22, 545, 35},
                            Bold19,
                            {ResetRank}},
                ButtonPiece{Action::About, "Button23", {}, {624, 24, 89, 25}, Bold16, {AboutRank}},
                ButtonPiece{Action::Quit, "Button22", {}, {624, 62, 89, 25}, Plain19, {QuitRank}},
                EntryRow{
                    .key = Volume,
                    .label = {"Label22",
                              QStringLiteral("Volume de solution à préparer"),
                              {40, 70},
                              Plain19,
                              {VolumeLabelRank}},
                    .boxName = "Edit21",
                    .boxPlace = {304, 70, 121, 32},
                    .boxFont = Bold19,
                    .boxLayer = {VolumeBoxRank},
                    .units = {LabelPiece{
                        "Label23", QStringLiteral("L"), {432, 78}, Bold19, {VolumeUnitRank}}},
                    .checkRank = 2,
                },
                EntryRow{
                    .key = Concentration,
                    .label = {"Label26",
                              QStringLiteral("concentration de la solution"),
                              {64, 110},
                              Plain19,
                              {ConcentrationLabelRank}},
                    .boxName = "Edit22",
                    .boxPlace = {304, 110, 121, 32},
                    .boxFont = Bold19,
                    .boxLayer = {ConcentrationBoxRank},
                    .units =
                        {
                            SymbolPiece{"QLSymbLabel1",
                                        QStringLiteral("$mol.L$>-$>1"),
                                        {432, 112, 127, 24},
                                        Bold19,
                                        false,
                                        {ConcentrationUnitRank}},
                            LabelPiece{"Label15",
                                       QStringLiteral("ou"),
                                       {508, 113},
                                       BoldRed19,
                                       {ConcentrationOrRank}},
                            LabelPiece{"Label25",
                                       QStringLiteral("  mol/L"),
                                       {552, 112},
                                       Bold19,
                                       {ConcentrationUnitTextRank}},
                        },
                    .checkRank = 1,
                    .accessibleName = QStringLiteral("concentration de la solution, en mol/L"),
                },
                EntryRow{
                    .key = MolarMass,
                    .label = {"Label24",
                              QStringLiteral("masse molaire du soluté solide"),
                              {40, 150},
                              Plain19,
                              {MolarMassLabelRank}},
                    .boxName = "Edit23",
                    .boxPlace = {304, 150, 121, 32},
                    .boxFont = Bold19,
                    .boxLayer = {MolarMassBoxRank},
                    .units =
                        {
                            SymbolPiece{"QLSymbLabel3",
                                        QStringLiteral("$g.mol$>-$>1"),
                                        {432, 152, 128, 24},
                                        Bold19,
                                        false,
                                        {MolarMassUnitRank}},
                            LabelPiece{"Label4",
                                       QStringLiteral("ou"),
                                       {508, 153},
                                       BoldRed19,
                                       {MolarMassOrRank}},
                            LabelPiece{"Label41",
                                       QStringLiteral("   g/mol"),
                                       {544, 150},
                                       Bold19,
                                       {MolarMassUnitTextRank}},
                        },
                    .checkRank = 3,
                    .accessibleName = QStringLiteral("masse molaire du soluté solide, en g/mol"),
                },
                DigitPiece{
                    {
                        .groupName = "GroupBox3",
                        .caption = QStringLiteral(
                            "choisir le nombre de chiffres significatifs à  afficher"),
                        .groupPlace = {16, 192, 489, 73},
                        .groupFont = Bold19,
                        .groupHint = {},
                        .spinName = "SpinEdit3",
                        .spinPlace = {296, 24, 121, 34},
                        .spinHint = QStringLiteral(
                            " D'après les données, CHOISIR le nombre de CHIFFRES SIGNIFICATIFS"),
                        .buttonName = "Button1",
                        .buttonPlace = {24, 32, 201, 25},
                        .buttonFont = Bold16,
                    },
                    {DigitsRank, true},
                },
                ButtonPiece{Action::Calculator,
                            "Button52",
                            QStringLiteral("calculatrice WINDOWS "),
                            {528, 192, 217, 25},
                            Plain19,
                            {CalculatorRank, true}},
                ButtonPiece{Action::Compute,
                            "Button25",
                            QStringLiteral(" valider les données"),
                            {528, 224, 217, 63},
                            Bold19,
                            {ComputeRank}},
                ButtonPiece{.action = Action::Open,
                            .name = "Button21",
                            .caption = QStringLiteral("utiliser le calculateur de masse molaire"),
                            .place = {24, 278, 441, 25},
                            .font = Bold19,
                            .layer = {MolarMassButtonRank},
                            .opens = WindowName::MolarMass},
                // The results, in kg and in g.
                ResultGroupPiece{
                    .name = "GroupBox1",
                    .caption = QStringLiteral("masse de soluté solide nécessaire"),
                    .place = {16, 320, 753, 121},
                    .font = Plain19,
                    .layer = {ResultsRank},
                    .labels =
                        {
                            LabelPiece{
                                "Label1", QStringLiteral(" en  notation scientifique"), {16, 41}},
                            LabelPiece{
                                "Label5", QStringLiteral(" en  notation décimale"), {24, 81}},
                            LabelPiece{"Label2", QStringLiteral("kg   ou"), {440, 40}},
                            LabelPiece{"Label6", QStringLiteral("kg   ou"), {440, 72}},
                            LabelPiece{"Label3", QStringLiteral("g"), {696, 40}},
                            LabelPiece{"Label7", QStringLiteral("g"), {696, 80}},
                        },
                    .boxFont = Bold19,
                    .results =
                        {
                            {Kilograms,
                             {"Edit24", {232, 36, 193, 32}, "Edit26", {232, 76, 193, 32}, hints},
                             QStringLiteral("masse de soluté solide en kg"),
                             QStringLiteral("kg")},
                            {Grams,
                             {"Edit25", {504, 32, 185, 32}, "Edit27", {504, 76, 185, 32}, hints},
                             QStringLiteral("masse de soluté solide en g"),
                             QStringLiteral("g")},
                        },
                },
                // The help box, which holds the account. Enlarged, it covers everything but
                // "à propos", which stands above it.
                HelpStripPiece{
                    .name = "baide",
                    .caption = QStringLiteral("aide"),
                    .place = {16, 448, 721, 121},
                    .font = Plain19,
                    .layer = {HelpRank},
                    .show =
                        {"Button3", QStringLiteral("Afficher l'aide"), {128, 24, 217, 25}, Bold19},
                    .hide =
                        {"Button2", QStringLiteral("Quitter l'aide"), {424, 24, 169, 25}, Bold19},
                    .newMemo = NewHelpMemo,
                    .startLines = SolidSoluteHelpLines(),
                    .restoredBox = {8, 484, 737, 89},
                    .restoredMemo = {32, 56, 649, 49},
                },
            },
        .resetText = {},
        .resetLines = SolidSoluteResetLines(),
        .formula = Prepare,
        .account = Account,
    };
}

// The computation as the preparation sheet takes it.
SolutionCase CaseOf(const Computation &c)
{
    // The three data are told apart by position and are made from keys of one type, so two of them
    // swapped would still compile. The masses found by Prepare are not passed on.
    return DissolutionCase{Datum(c, Volume), Datum(c, Concentration), Datum(c, MolarMass)};
}

} // namespace

// Sets no font on the window, unlike DilutionWindow, so the buttons and entry rows name their own.
// The sheet's button fits the gap between the compute button, which ends at 224 + 63 = 287, and
// the results group at 320: it runs from 292 to 317.
SolidSoluteWindow::SolidSoluteWindow(LabEquipment &equipment)
    : Form(QStringLiteral("Form2"),
           QStringLiteral("préparation d'une solution de concentration donnée"), QSize(806, 612))
{
    // The form belongs to the window, which keeps it as long as the program runs.
    CalculatorSpec design = Design();
    // The sheet's button comes after the design's controls, in Tab order too.
    design.pieces << PreparationSheetPiece(this, equipment,
                                           {{528, 292, 217, 25}, Plain19, {0, true}}, CaseOf);
    // Takes the design over by move, so nothing may be added to it or read from it after this
    // line.
    new CalculatorForm(this, this, std::move(design));
}
