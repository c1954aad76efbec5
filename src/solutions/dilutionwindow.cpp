/*
 * Builds the dilution window and supplies its calculation to a general calculator form. Design
 * gathers the controls, the texts and two functions into one CalculatorSpec, the constructor
 * appends the preparation sheet's button, and CalculatorForm receives the whole. Dilute reads the
 * entries from a Computation, refuses impossible ones by throwing, and writes four results.
 * Account turns the same Computation into text lines, so it needs Dilute's results, while CaseOf
 * passes the entries alone to the preparation sheet. The Entry and Result keys tie these functions
 * to the boxes declared in Design.
 */
#include "solutions/dilutionwindow.h"

#include "calculator/calculatorform.h"
#include "preparation/window/sheetpiece.h"
#include "runtime/checkedmath.h"
#include "runtime/limitedmemo.h"
#include "runtime/sideanchors.h"
#include "solutions/dilutionaccount.h"
#include "solutions/dilutiontexts.h"

using namespace Fonts;

namespace {

// Keys that tie an entry row of Design to the calls c.value, c.typed and Datum. They follow the
// order of the rows in the window; checkRank is a separate order, with the daughter concentration
// 1, the daughter volume 2 and the stock concentration 3.
enum Entry
{
    // In L, as the label beside the box says. Dilute relies on it when it multiplies by 1000 to
    // get mL.
    DaughterVolume,
    // In mol/L. It must differ from zero and lie below the stock concentration, or Dilute refuses.
    DaughterConcentration,
    // In mol/L like the daughter concentration, so that the units cancel in their ratio.
    StockConcentration,
};

// Keys of the four numbers Dilute writes. Each also stands in a result group of Design, with a box
// for scientific notation above one for decimal notation, so a new key needs both a write and a
// pair of boxes to be seen in the window.
enum Result
{
    StockLitres,
    StockMillilitres,
    WaterLitres,
    WaterMillilitres,
};

// The window's own font is bold; these controls are not.
const FontSpec Regular19{.pixels = 19, .regular = true};

// The limit handed to LimitedMemo. One memo shows the help first and the account later, so a
// longer text of either kind has to be weighed against it.
constexpr int HelpMemoMaxLength = 5000;

// Stacking, bottom to top: the labels, then the controls the help hides when it fills the
// window, the help box among them.
enum Rank
{
    // Starts at 1, and each following rank is one higher, so a name inserted in the list shifts
    // those after it without other edits. Rank 0 is left to the sheet's button, which the
    // constructor adds.
    StockVolumeTitleRank = 1,
    DaughterVolumeLabelRank,
    DaughterVolumeUnitRank,
    DaughterConcentrationLabelRank,
    DaughterConcentrationUnitTextRank,
    DaughterConcentrationOrRank,
    DaughterConcentrationUnitRank,
    StockConcentrationLabelRank,
    StockConcentrationUnitTextRank,
    StockConcentrationOrRank,
    StockConcentrationUnitRank,
    DaughterConcentrationBoxRank,
    // Below both of its neighbours, which overlap it by a pixel: the stock group ends at 256 + 113
    // = 369 while this one starts at 368, and this one ends at 481 while the help box starts at
    // 480.
    WaterResultsRank,
    // The ranks after this one stand above the help box, so stacking alone would leave those
    // controls visible over the enlarged help. That is why they are given a Covered layer in
    // Design.
    HelpRank,
    StockConcentrationBoxRank,
    QuitRank,
    ComputeRank,
    CalculatorRank,
    AboutRank,
    // Must stay above StockVolumeTitleRank: the title starts at {72, 14}, inside the button's
    // rectangle {24, 8, 449, 25}.
    ResetRank,
    DigitsRank,
    DaughterVolumeBoxRank,
    StockResultsRank,
};

// Above the labels, and hidden while the help fills the window.
constexpr Layer Covered(Rank rank)
{
    // The flag marks a control to hide. The help box itself takes a plain {HelpRank}, since it has
    // to remain on view when enlarged.
    return {rank, true};
}

// The titles of a result group's rows and columns, which name nothing the program reads.
QList<ResultLabel> ResultTitles()
{
    // Both result groups call this, so a title moved here moves in both. The places are relative
    // to the group and fit its boxes: the L boxes end at 216 + 185 = 401, just before the text at
    // 408, and the mL boxes end at 488 + 193 = 681, before 701.
    return {
        LabelPiece{"", QStringLiteral("en notation scientifique "), {16, 25}, Regular19},
        LabelPiece{"", QStringLiteral("en notation décimale "), {24, 65}, Regular19},
        LabelPiece{"", QStringLiteral("L   ou"), {408, 24}, Regular19},
        LabelPiece{"", QStringLiteral("L   ou"), {408, 64}, Regular19},
        LabelPiece{"", QStringLiteral("mL"), {704, 24}, Bold19},
        LabelPiece{"", QStringLiteral("mL"), {701, 64}, Bold19},
    };
}

// Given to the help strip as newMemo, with box as the strip's own box. The memo built here shows
// the help, the reset text and the account in turn, so its settings have to suit all three.
QPlainTextEdit *NewHelpMemo(QWidget *box)
{
    auto *memo = new LimitedMemo(box, HelpMemoMaxLength);
    memo->setObjectName(QStringLiteral("aide3"));
    memo->setAccessibleName(QStringLiteral("aide et détail des calculs"));
    memo->setFrameShape(QFrame::NoFrame);
    // With no wrapping, and the horizontal bar turned off below, a line wider than the memo runs
    // past its right edge. Texts written for this memo have to be cut into short lines.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A vertical scroll bar only: a horizontal one would take the whole height of the strip.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt clamps setGeometry to the minimum and maximum sizes, so this minimum has to stay under
    // the 33 pixel height of the small strip.
    memo->setMinimumSize(50, 16);
    // Bounds the enlarged memo: at most 780 of the window's 804 pixels in width, while 617 exceeds
    // the window's height of 585.
    memo->setMaximumSize(780, 617);
    ApplyFont(memo, Bold19);
    // The same rectangle as restoredMemo in Design, so that the memo has the same place before the
    // help is first enlarged and after it is closed. Change both together.
    memo->setGeometry(48, 48, 633, 33);
    FollowParentSides(memo);
    return memo;
}

// Vs = Cf x Vf / Cs, then W = Vf - Vs, each in L and in mL.
void Dilute(Computation &c)
{
    // Example: 0.5 L at 0.1 mol/L from a stock at 1 mol/L takes 0.1 x 0.5 / 1 = 0.05 L (50 mL) of
    // stock solution and 0.45 L (450 mL) of water.
    const double daughterConcentration = c.value(DaughterConcentration);
    const double daughterVolume = c.value(DaughterVolume);
    const double stockConcentration = c.value(StockConcentration);
    // Adding water can only lower a concentration, so the stock must be strictly the stronger one,
    // and a daughter solution at zero would hold no solute at all. When the daughter concentration
    // is not negative, these tests also stop a stock concentration of zero before it becomes the
    // divisor below.
    if (daughterConcentration == 0 || stockConcentration == daughterConcentration
        || daughterConcentration > stockConcentration) {
        // The exception leaves before the first c.write, so a refused computation writes no result
        // here. The first text names the problem and the second tells the user to start again.
        throw Refusal{QStringLiteral("Concentration de la solution fille incorrecte"),
                      QStringLiteral("Recommencez avec des valeurs acceptables")};
    }
    // The units of the two concentrations cancel, which leaves the litres of the daughter volume.
    const double stockLitres =
        CheckedDivide(CheckedMultiply(daughterConcentration, daughterVolume), stockConcentration);
    // Taken from the unrounded litres, so the figure in mL does not inherit the rounding of the
    // text in L.
    const double stockMillilitres = CheckedMultiply(stockLitres, 1000);
    // Treats the volumes as additive: stock solution and water together make up exactly the
    // daughter volume.
    const double waterLitres = CheckedSubtract(daughterVolume, stockLitres);
    const double waterMillilitres = CheckedMultiply(waterLitres, 1000);
    // Catches what the first test does not look at, a negative daughter volume: -1 L at 0.1 mol/L
    // from 1 mol/L gives -0.1 L of stock solution and -0.9 L of water. A water volume of exactly
    // zero passes.
    if (waterLitres < 0) {
        throw Refusal{QStringLiteral("résultat aberrant, erreur dans les données"),
                      QStringLiteral("recommencer avec des valeurs convenables")};
    }
    // The arithmetic and both tests come before the first write, so a refusal cannot leave some
    // results new and others old.
    c.write(StockLitres, stockLitres);
    c.write(StockMillilitres, stockMillilitres);
    c.write(WaterLitres, waterLitres);
    c.write(WaterMillilitres, waterMillilitres);
}

// Needs a Computation that Dilute has already filled, since it reads the results back by key. The
// entries go in as typed and the results as written text; the two volumes in L go in as numbers
// too, because the account writes those again itself.
QStringList Account(const Computation &c)
{
    // C++ requires designated initialisers in the order the members are declared, so a member
    // moved in DilutionAccount has to move here too.
    return DilutionAccountLines({
        .daughterVolume = c.typed(DaughterVolume),
        .daughterConcentration = c.typed(DaughterConcentration),
        .stockConcentration = c.typed(StockConcentration),
        .digits = c.digits(),
        .stockInL = c.written(StockLitres),
        .stockInMl = c.written(StockMillilitres),
        .waterInL = c.written(WaterLitres),
        .waterInMl = c.written(WaterMillilitres),
        .stockVolume = c.resultValue(StockLitres),
        .waterVolume = c.resultValue(WaterLitres),
    });
}

// Returns a description of the window rather than widgets. The order of the pieces sets the Tab
// order and the ranks set the stacking, so either can change without the other. Places inside a
// group are relative to it: Edit36 at {216, 24} in GroupBox2 at {31, 256} comes out near (247,
// 280) in the window.
CalculatorSpec Design()
{
    // Shared by the rows of both concentrations, which must keep one common unit for the ratio in
    // Dilute to hold.
    const QString molesPerLitre = QStringLiteral("mol/L");
    // The same unit for the SymbolPiece on the other side of "ou". The two strings are
    // independent, so a change of unit has to be made in both.
    const QString molesPerLitreSymbols = QStringLiteral("$mol.L$>-$>1");
    const QString either = QStringLiteral("ou");
    // Dilute and Account are handed over as functions for the form to use. Both work on a
    // Computation and touch no widget, so boxes can be moved or renamed here without changing the
    // formula.
    return {
        // In the order Tab goes: the digit group, left of "calculatrice", comes before it.
        .pieces =
            {
                ButtonPiece{Action::Reset,
                            "Button37",
                            QStringLiteral("Faire une nouvelle dilution"),
                            {24, 8, 449, 25},
                            Bold19,
                            Covered(ResetRank)},
                ButtonPiece{Action::About,
                            "Button31",
                            {},
                            {584, 8, 105, 25},
                            Regular19,
                            Covered(AboutRank)},
                // A title drawn under the reset button.
                LabelPiece{"Label34",
                           QStringLiteral("Volume initial  de  la solution  mère"),
                           {72, 14},
                           Regular19,
                           {StockVolumeTitleRank}},
                EntryRow{
                    .key = DaughterVolume,
                    .label = {"Label4",
                              QStringLiteral("Volume de la solution fille à préparer"),
                              {48, 46},
                              Regular19,
                              {DaughterVolumeLabelRank}},
                    .boxName = "Edit30",
                    .boxPlace = {384, 48, 121, 32},
                    .boxFont = Bold19,
                    .boxLayer = Covered(DaughterVolumeBoxRank),
                    .units = {LabelPiece{"Label9",
                                         QStringLiteral("L"),
                                         {520, 54},
                                         Bold19,
                                         {DaughterVolumeUnitRank}}},
                    .checkRank = 2,
                },
                ButtonPiece{
                    Action::Quit, "Button35", {}, {581, 46, 108, 25}, Regular19, Covered(QuitRank)},
                EntryRow{
                    .key = DaughterConcentration,
                    .label = {"Label5",
                              QStringLiteral("Concentration de la solution fille"),
                              {72, 86},
                              Regular19,
                              {DaughterConcentrationLabelRank}},
                    .boxName = "Edit31",
                    .boxPlace = {383, 86, 121, 32},
                    .boxFont = Bold19,
                    .boxLayer = Covered(DaughterConcentrationBoxRank),
                    .units =
                        {
                            LabelPiece{"Label33",
                                       molesPerLitre,
                                       {516, 86},
                                       Bold19,
                                       {DaughterConcentrationUnitTextRank}},
                            LabelPiece{"Label15",
                                       either,
                                       {580, 89},
                                       BoldRed19,
                                       {DaughterConcentrationOrRank}},
                            SymbolPiece{"QLSymbLabel1",
                                        molesPerLitreSymbols,
                                        {616, 88, 127, 24},
                                        Bold19,
                                        false,
                                        {DaughterConcentrationUnitRank}},
                        },
                    .checkRank = 1,
                },
                EntryRow{
                    .key = StockConcentration,
                    .label = {"Label32",
                              QStringLiteral("Concentration de la solution mère"),
                              {64, 134},
                              Regular19,
                              {StockConcentrationLabelRank}},
                    .boxName = "Edit33",
                    .boxPlace = {383, 134, 121, 32},
                    .boxFont = Bold19,
                    .boxLayer = Covered(StockConcentrationBoxRank),
                    .units =
                        {
                            LabelPiece{"Label7",
                                       molesPerLitre,
                                       {516, 134},
                                       Bold19,
                                       {StockConcentrationUnitTextRank}},
                            LabelPiece{"Label1",
                                       either,
                                       {580, 137},
                                       BoldRed19,
                                       {StockConcentrationOrRank}},
                            SymbolPiece{"QLSymbLabel2",
                                        molesPerLitreSymbols,
                                        {616, 136, 127, 24},
                                        Bold19,
                                        false,
                                        {StockConcentrationUnitRank}},
                        },
                    .checkRank = 3,
                },
                DigitPiece{
                    {
                        .groupName = "GroupBox4",
                        .caption = QStringLiteral(
                            " Choisir le nombre de chiffres significatifs  à afficher"),
                        .groupPlace = {32, 176, 497, 73},
                        .groupFont = Bold19,
                        .groupHint = QStringLiteral("d'après les  données  , choisir  le nombre "
                                                    "de chiffres significatifs à afficher"),
                        .spinName = "SpinEdit2",
                        .spinPlace = {352, 24, 113, 34},
                        .spinHint = QStringLiteral(
                            "d'après les données, CHOISIR le nombre de CHIFFRES SIGNIFICATIFS"),
                        .buttonName = "Button1",
                        .buttonPlace = {24, 32, 201, 25},
                        .buttonFont = Bold16,
                    },
                    Covered(DigitsRank),
                },
                ButtonPiece{Action::Calculator,
                            "Button32",
                            QStringLiteral("calculatrice   WINDOWS "),
                            {552, 171, 233, 25},
                            Regular19,
                            Covered(CalculatorRank)},
                ButtonPiece{Action::Compute,
                            "Button36",
                            QStringLiteral(" valider les données"),
                            {552, 206, 225, 43},
                            Bold19,
                            Covered(ComputeRank)},
                // The stock solution to take, then the water to add, each in L and in mL.
                ResultGroupPiece{
                    .name = "GroupBox2",
                    .caption = QStringLiteral("Volume de solution mère à prélever"),
                    .place = {31, 256, 738, 113},
                    .font = Regular19,
                    .layer = Covered(StockResultsRank),
                    .labels = ResultTitles(),
                    .boxFont = Bold19,
                    .results =
                        {
                            {StockLitres,
                             {"Edit36",
                              {216, 24, 185, 32},
                              "Edit38",
                              {216, 64, 185, 32},
                              WritingHints()},
                             QStringLiteral("volume de solution mère en L"),
                             QStringLiteral("L")},
                            {StockMillilitres,
                             {"Edit37",
                              {488, 24, 193, 32},
                              "Edit39",
                              {488, 64, 193, 32},
                              WritingHints()},
                             QStringLiteral("volume de solution mère en mL"),
                             QStringLiteral("mL")},
                        },
                },
                ResultGroupPiece{
                    .name = "GroupBox1",
                    .caption =
                        QStringLiteral("Volume d'eau distillée à ajouter à la solution mère"),
                    .place = {31, 368, 738, 113},
                    .font = Regular19,
                    .layer = Covered(WaterResultsRank),
                    .labels = ResultTitles(),
                    .boxFont = Bold19,
                    .results =
                        {
                            {WaterLitres,
                             {"Edit34",
                              {216, 24, 185, 32},
                              "Edit40",
                              {216, 64, 185, 32},
                              WritingHints()},
                             QStringLiteral("volume d'eau distillée en L"),
                             QStringLiteral("L")},
                            {WaterMillilitres,
                             {"Edit35",
                              {488, 24, 193, 32},
                              "Edit41",
                              {488, 64, 193, 32},
                              WritingHints()},
                             QStringLiteral("volume d'eau distillée en mL"),
                             QStringLiteral("mL")},
                        },
                },
                // The help box, which holds the account. Enlarged, it covers the labels; every
                // other control is hidden meanwhile.
                HelpStripPiece{
                    .name = "aide",
                    .caption = QStringLiteral("aide"),
                    .place = {32, 480, 737, 97},
                    .font = Bold19,
                    .layer = {HelpRank},
                    .show =
                        {"Button71", QStringLiteral("Afficher l'aide"), {88, 16, 137, 25}, Bold19},
                    .hide =
                        {"Button72", QStringLiteral("Quitter l'aide"), {296, 16, 193, 25}, Bold19},
                    .newMemo = NewHelpMemo,
                    .startLines = DilutionHelpLines(),
                    .restoredBox = {32, 480, 737, 97},
                    .restoredMemo = {48, 48, 633, 33},
                },
            },
        .resetText = {},
        .resetLines = DilutionResetLines(),
        .formula = Dilute,
        .account = Account,
    };
}

// The computation as the preparation sheet takes it.
SolutionCase CaseOf(const Computation &c)
{
    // The order matters: the three data are made in the same way from keys of one type, so two of
    // them swapped would still compile. The volumes worked out by Dilute are not passed on.
    return DilutionCase{Datum(c, DaughterVolume), Datum(c, DaughterConcentration),
                        Datum(c, StockConcentration)};
}

} // namespace

// The constructor does nothing with equipment but pass it to the sheet's button. That button takes
// the top right corner, from 696 to 796 in a window 804 wide, clear of "à propos", which ends at
// 689.
DilutionWindow::DilutionWindow(LabEquipment &equipment)
    : Form(QStringLiteral("Form3"), QStringLiteral("Dilution d'une solution aqueuse "),
           QSize(804, 585))
{
    // Qt widgets inherit their parent's font unless they set their own, so this makes bold the
    // default in the window. Pieces that must not be bold name a font such as Regular19.
    ApplyFont(this, Bold19);
    // The form belongs to the window, which keeps it as long as the program runs.
    CalculatorSpec design = Design();
    // The sheet's button comes after the design's controls, in Tab order too.
    design.pieces << PreparationSheetPiece(
        this, equipment, {{696, 8, 100, 63}, {.pixels = 16, .regular = true}, {0, true}, true},
        CaseOf);
    // The design is moved away here, so any further piece has to be appended before this line.
    new CalculatorForm(this, this, std::move(design));
}
