#include "solutions/dilutionwindow.h"

#include "calculator/accountmemo.h"
#include "calculator/entries.h"
#include "calculator/helppanel.h"
#include "controls/symbollabel.h"
#include "runtime/checkedmath.h"
#include "runtime/handlerguard.h"
#include "runtime/limitedmemo.h"
#include "runtime/messages.h"
#include "runtime/sideanchors.h"
#include "runtime/standardbuttons.h"
#include "solutions/dilutionaccount.h"
#include "solutions/dilutiontexts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Fonts;

namespace {

// The window's own font is bold; these controls are not.
const FontSpec Regular19{.pixels = 19, .regular = true};

constexpr int HelpMemoMaxLength = 5000;

// The titles of a result group's rows and columns, which name nothing the program reads.
void NewResultTitles(QWidget *group)
{
    NewLabel(group, "", QStringLiteral("en notation scientifique "), {16, 25}, Regular19);
    NewLabel(group, "", QStringLiteral("en notation décimale "), {24, 65}, Regular19);
    NewLabel(group, "", QStringLiteral("L   ou"), {408, 24}, Regular19);
    NewLabel(group, "", QStringLiteral("L   ou"), {408, 64}, Regular19);
    NewLabel(group, "", QStringLiteral("mL"), {704, 24}, Bold19);
    NewLabel(group, "", QStringLiteral("mL"), {701, 64}, Bold19);
}

// A pair of result boxes in a result group, with what each box holds for a screen reader.
ResultPair NewVolumePair(QWidget *group, const ResultPairSpec &design, const QString &what)
{
    ResultPair pair = NewResultPair(group, design, Bold19);
    NameResultPair(pair, what);
    return pair;
}

} // namespace

DilutionWindow::DilutionWindow()
    : Form(QStringLiteral("Form3"), QStringLiteral("Dilution d'une solution aqueuse "),
           QSize(804, 585))
{
    ApplyFont(this, Bold19);
    const QString zero = QStringLiteral("0");

    QPushButton *resetButton = NewButton(
        this, "Button37", QStringLiteral("Faire une nouvelle dilution"), {24, 8, 449, 25}, Bold19);
    QPushButton *aboutButton = NewAboutButton(this, "Button31", {584, 8, 105, 25}, Regular19);
    // A title drawn under the reset button.
    QLabel *stockVolumeTitle =
        NewLabel(this, "Label34", QStringLiteral("Volume initial  de  la solution  mère"), {72, 14},
                 Regular19);

    // The three entries, each with its unit.
    QLabel *daughterVolumeLabel =
        NewLabel(this, "Label4", QStringLiteral("Volume de la solution fille à préparer"), {48, 46},
                 Regular19);
    daughterVolumeEdit = NewEdit(this, "Edit30", zero, {384, 48, 121, 32}, Bold19);
    QLabel *daughterVolumeUnit = NewLabel(this, "Label9", QStringLiteral("L"), {520, 54}, Bold19);
    QPushButton *quitButton = NewQuitButton(this, this, "Button35", {581, 46, 108, 25}, Regular19);

    QLabel *daughterConcentrationLabel = NewLabel(
        this, "Label5", QStringLiteral("Concentration de la solution fille"), {72, 86}, Regular19);
    daughterConcentrationEdit = NewEdit(this, "Edit31", zero, {383, 86, 121, 32}, Bold19);
    QLabel *daughterConcentrationUnitText =
        NewLabel(this, "Label33", QStringLiteral("mol/L"), {516, 86}, Bold19);
    QLabel *daughterConcentrationOr =
        NewLabel(this, "Label15", QStringLiteral("ou"), {580, 89}, BoldRed19);
    SymbolLabel *daughterConcentrationUnit = NewSymbolLabel(
        this, "QLSymbLabel1", QStringLiteral("$mol.L$>-$>1"), {616, 88, 127, 24}, Bold19);

    QLabel *stockConcentrationLabel = NewLabel(
        this, "Label32", QStringLiteral("Concentration de la solution mère"), {64, 134}, Regular19);
    stockConcentrationEdit = NewEdit(this, "Edit33", zero, {383, 134, 121, 32}, Bold19);
    QLabel *stockConcentrationUnitText =
        NewLabel(this, "Label7", QStringLiteral("mol/L"), {516, 134}, Bold19);
    QLabel *stockConcentrationOr =
        NewLabel(this, "Label1", QStringLiteral("ou"), {580, 137}, BoldRed19);
    SymbolLabel *stockConcentrationUnit = NewSymbolLabel(
        this, "QLSymbLabel2", QStringLiteral("$mol.L$>-$>1"), {616, 136, 127, 24}, Bold19);

    daughterVolumeLabel->setBuddy(daughterVolumeEdit);
    daughterConcentrationLabel->setBuddy(daughterConcentrationEdit);
    stockConcentrationLabel->setBuddy(stockConcentrationEdit);
    daughterVolumeEdit->setAccessibleName(
        QStringLiteral("Volume de la solution fille à préparer, en L"));
    daughterConcentrationEdit->setAccessibleName(
        QStringLiteral("Concentration de la solution fille, en mol/L"));
    stockConcentrationEdit->setAccessibleName(
        QStringLiteral("Concentration de la solution mère, en mol/L"));

    QPushButton *calculatorButton =
        NewCalculatorButton(this, "Button32", QStringLiteral("calculatrice   WINDOWS "),
                            {552, 171, 233, 25}, Regular19);
    digits = NewDigitGroup(
        this,
        {
            .groupName = "GroupBox4",
            .caption = QStringLiteral(" Choisir le nombre de chiffres significatifs  à afficher"),
            .groupPlace = {32, 176, 497, 73},
            .groupFont = Bold19,
            .groupHint = QStringLiteral("d'après les  données  , choisir  le nombre de chiffres "
                                        "significatifs à afficher"),
            .spinName = "SpinEdit2",
            .spinPlace = {352, 24, 113, 34},
            .spinHint =
                QStringLiteral("d'après les données, CHOISIR le nombre de CHIFFRES SIGNIFICATIFS"),
            .buttonName = "Button1",
            .buttonPlace = {24, 32, 201, 25},
            .buttonFont = Bold16,
        },
        {daughterConcentrationEdit, daughterVolumeEdit, stockConcentrationEdit});
    QPushButton *computeButton = NewButton(this, "Button36", QStringLiteral(" valider les données"),
                                           {552, 206, 225, 43}, Bold19);

    // The results: the stock solution to take, then the water to add, each in L and in mL.
    QGroupBox *stockResults =
        NewGroupBox(this, "GroupBox2", QStringLiteral("Volume de solution mère à prélever"),
                    {31, 256, 738, 113}, Regular19);
    NewResultTitles(stockResults);
    stockInLitres = NewVolumePair(
        stockResults, {"Edit36", {216, 24, 185, 32}, "Edit38", {216, 64, 185, 32}, WritingHints()},
        QStringLiteral("volume de solution mère en L"));
    stockInMillilitres = NewVolumePair(
        stockResults, {"Edit37", {488, 24, 193, 32}, "Edit39", {488, 64, 193, 32}, WritingHints()},
        QStringLiteral("volume de solution mère en mL"));
    TabAlongRows(stockInLitres, stockInMillilitres);

    QGroupBox *waterResults = NewGroupBox(
        this, "GroupBox1", QStringLiteral("Volume d'eau distillée à ajouter à la solution mère"),
        {31, 368, 738, 113}, Regular19);
    NewResultTitles(waterResults);
    waterInLitres = NewVolumePair(
        waterResults, {"Edit34", {216, 24, 185, 32}, "Edit40", {216, 64, 185, 32}, WritingHints()},
        QStringLiteral("volume d'eau distillée en L"));
    waterInMillilitres = NewVolumePair(
        waterResults, {"Edit35", {488, 24, 193, 32}, "Edit41", {488, 64, 193, 32}, WritingHints()},
        QStringLiteral("volume d'eau distillée en mL"));
    TabAlongRows(waterInLitres, waterInMillilitres);

    // The help box, which holds the account.
    QGroupBox *helpBox =
        NewGroupBox(this, "aide", QStringLiteral("aide"), {32, 480, 737, 97}, Bold19);
    QPushButton *showHelpButton = NewButton(helpBox, "Button71", QStringLiteral("Afficher l'aide"),
                                            {88, 16, 137, 25}, Bold19);
    QPushButton *hideHelpButton = NewButton(helpBox, "Button72", QStringLiteral("Quitter l'aide"),
                                            {296, 16, 193, 25}, Bold19);
    auto *memo = new LimitedMemo(helpBox, HelpMemoMaxLength);
    memo->setObjectName(QStringLiteral("aide3"));
    memo->setAccessibleName(QStringLiteral("aide et détail des calculs"));
    memo->setFrameShape(QFrame::NoFrame);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A vertical scroll bar only: a horizontal one would take the whole height of the strip.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setMinimumSize(50, 16);
    memo->setMaximumSize(780, 617);
    ApplyFont(memo, Bold19);
    memo->setGeometry(48, 48, 633, 33);
    FollowParentSides(memo);
    WriteLines(memo, DilutionHelpLines());
    helpMemo = memo;
    // Enlarged, the help covers the labels; every other control is hidden meanwhile.
    help = new HelpPanel(
        this, {
                  .box = helpBox,
                  .memo = helpMemo,
                  .restoredBox = {32, 480, 737, 97},
                  .restoredMemo = {48, 48, 633, 33},
                  .hiddenWhileEnlarged = {aboutButton, calculatorButton, quitButton, computeButton,
                                          resetButton, daughterConcentrationEdit,
                                          daughterVolumeEdit, stockConcentrationEdit, waterResults,
                                          digits.group, stockResults},
              });

    const QList<QWidget *> bottomToTop = {
        stockVolumeTitle,
        daughterVolumeLabel,
        daughterVolumeUnit,
        daughterConcentrationLabel,
        daughterConcentrationUnitText,
        daughterConcentrationOr,
        daughterConcentrationUnit,
        stockConcentrationLabel,
        stockConcentrationUnitText,
        stockConcentrationOr,
        stockConcentrationUnit,
        daughterConcentrationEdit,
        waterResults,
        helpBox,
        stockConcentrationEdit,
        quitButton,
        computeButton,
        calculatorButton,
        aboutButton,
        resetButton,
        digits.group,
        daughterVolumeEdit,
        stockResults,
    };
    for (QWidget *control : bottomToTop)
        control->raise();

    // Tab follows the eye: the digit group, left of "calculatrice", comes before it.
    SetTabOrder({stockConcentrationEdit, digits.check, digits.digits, calculatorButton});

    ConnectClicks(this, {
                            {computeButton, &DilutionWindow::compute},
                            {digits.check, &DilutionWindow::verifyDigits},
                            {resetButton, &DilutionWindow::reset},
                            {showHelpButton, &DilutionWindow::showHelp},
                            {hideHelpButton, &DilutionWindow::hideHelp},
                        });
}

void DilutionWindow::compute()
{
    const int n = ChosenDigits(digits);
    const auto [daughterConcentration, daughterVolume, stockConcentration] =
        ReadEntries(daughterConcentrationEdit, daughterVolumeEdit, stockConcentrationEdit);
    if (daughterConcentration == 0 || stockConcentration == daughterConcentration
        || daughterConcentration > stockConcentration) {
        refuse(QStringLiteral("Concentration de la solution fille incorrecte"),
               QStringLiteral("Recommencez avec des valeurs acceptables"));
        return;
    }
    const double stockLitres =
        CheckedDivide(CheckedMultiply(daughterConcentration, daughterVolume), stockConcentration);
    const double stockMillilitres = CheckedMultiply(stockLitres, 1000);
    const double waterLitres = CheckedSubtract(daughterVolume, stockLitres);
    const double waterMillilitres = CheckedMultiply(waterLitres, 1000);
    if (waterLitres < 0) {
        refuse(QStringLiteral("résultat aberrant, erreur dans les données"),
               QStringLiteral("recommencer avec des valeurs convenables"));
        return;
    }

    ShowResult(stockInLitres, stockLitres, n);
    ShowResult(stockInMillilitres, stockMillilitres, n);
    ShowResult(waterInLitres, waterLitres, n);
    ShowResult(waterInMillilitres, waterMillilitres, n);
    WriteLines(helpMemo, DilutionAccountLines({
                             .daughterVolume = daughterVolumeEdit->text(),
                             .daughterConcentration = daughterConcentrationEdit->text(),
                             .stockConcentration = stockConcentrationEdit->text(),
                             .digits = n,
                             .stockLitresScientific = stockInLitres.scientific->text(),
                             .stockMillilitresScientific = stockInMillilitres.scientific->text(),
                             .waterLitresScientific = waterInLitres.scientific->text(),
                             .waterMillilitresScientific = waterInMillilitres.scientific->text(),
                             .waterLitresDecimal = waterInLitres.decimal->text(),
                             .waterMillilitresDecimal = waterInMillilitres.decimal->text(),
                             .stockVolume = stockLitres,
                             .waterVolume = waterLitres,
                         }));
}

void DilutionWindow::refuse(const QString &why, const QString &retry)
{
    ShowMessage(why);
    reset();
    ShowMessage(retry);
}

void DilutionWindow::verifyDigits()
{
    VerifyDigits(digits);
}

void DilutionWindow::reset()
{
    SetTexts({daughterConcentrationEdit, daughterVolumeEdit, stockConcentrationEdit,
              waterInLitres.scientific, waterInMillilitres.scientific, waterInLitres.decimal,
              waterInMillilitres.decimal, stockInLitres.scientific, stockInMillilitres.scientific,
              stockInLitres.decimal, stockInMillilitres.decimal},
             QString());
    WriteLines(helpMemo, DilutionResetLines());
}

void DilutionWindow::showHelp()
{
    help->enlarge();
}

void DilutionWindow::hideHelp()
{
    help->restore();
}
