#include "solutions/solidsolutewindow.h"

#include "calculator/accountmemo.h"
#include "calculator/entries.h"
#include "calculator/helppanel.h"
#include "controls/symbollabel.h"
#include "numbers/numbers.h"
#include "runtime/checkedmath.h"
#include "runtime/handlerguard.h"
#include "runtime/navigation.h"
#include "runtime/standardbuttons.h"
#include "solutions/solidsoluteaccount.h"
#include "solutions/solidsolutetexts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Fonts;

SolidSoluteWindow::SolidSoluteWindow()
    : Form(QStringLiteral("Form2"),
           QStringLiteral("préparation d'une solution de concentration donnée"), QSize(806, 612))
{
    const QString zero = QStringLiteral("0");

    // The three entries, each with its unit.
    QLabel *volumeLabel = NewLabel(this, "Label22", QStringLiteral("Volume de solution à préparer"),
                                   {40, 70}, Plain19);
    volumeEdit = NewEdit(this, "Edit21", zero, {304, 70, 121, 32}, Bold19);
    QLabel *volumeUnit = NewLabel(this, "Label23", QStringLiteral("L"), {432, 78}, Bold19);

    QLabel *concentrationLabel = NewLabel(
        this, "Label26", QStringLiteral("concentration de la solution"), {64, 110}, Plain19);
    concentrationEdit = NewEdit(this, "Edit22", zero, {304, 110, 121, 32}, Bold19);
    SymbolLabel *concentrationUnit = NewSymbolLabel(
        this, "QLSymbLabel1", QStringLiteral("$mol.L$>-$>1"), {432, 112, 127, 24}, Bold19);
    QLabel *concentrationOr =
        NewLabel(this, "Label15", QStringLiteral("ou"), {508, 113}, BoldRed19);
    QLabel *concentrationUnitText =
        NewLabel(this, "Label25", QStringLiteral("  mol/L"), {552, 112}, Bold19);

    QLabel *molarMassLabel = NewLabel(
        this, "Label24", QStringLiteral("masse molaire du soluté solide"), {40, 150}, Plain19);
    molarMassEdit = NewEdit(this, "Edit23", zero, {304, 150, 121, 32}, Bold19);
    SymbolLabel *molarMassUnit = NewSymbolLabel(
        this, "QLSymbLabel3", QStringLiteral("$g.mol$>-$>1"), {432, 152, 128, 24}, Bold19);
    QLabel *molarMassOr = NewLabel(this, "Label4", QStringLiteral("ou"), {508, 153}, BoldRed19);
    QLabel *molarMassUnitText =
        NewLabel(this, "Label41", QStringLiteral("   g/mol"), {544, 150}, Bold19);

    volumeLabel->setBuddy(volumeEdit);
    concentrationLabel->setBuddy(concentrationEdit);
    molarMassLabel->setBuddy(molarMassEdit);
    volumeEdit->setAccessibleName(QStringLiteral("Volume de solution à préparer, en L"));
    concentrationEdit->setAccessibleName(QStringLiteral("concentration de la solution, en mol/L"));
    molarMassEdit->setAccessibleName(QStringLiteral("masse molaire du soluté solide, en g/mol"));

    digits = NewDigitGroup(
        this,
        {
            .groupName = "GroupBox3",
            .caption = QStringLiteral("choisir le nombre de chiffres significatifs à  afficher"),
            .groupPlace = {16, 192, 489, 73},
            .groupFont = Bold19,
            .groupHint = {},
            .spinName = "SpinEdit3",
            .spinPlace = {296, 24, 121, 34},
            .spinHint =
                QStringLiteral(" D'après les données, CHOISIR le nombre de CHIFFRES SIGNIFICATIFS"),
            .buttonName = "Button1",
            .buttonPlace = {24, 32, 201, 25},
            .buttonFont = Bold16,
        },
        {concentrationEdit, volumeEdit, molarMassEdit});

    // The buttons.
    QPushButton *resetButton =
        NewButton(this, "Button31", QStringLiteral("préparation d'une nouvelle solution"),
                  {32, 22, 545, 35}, Bold19);
    QPushButton *aboutButton = NewAboutButton(this, "Button23", {624, 24, 89, 25}, Bold16);
    QPushButton *quitButton = NewQuitButton(this, this, "Button22", {624, 62, 89, 25}, Plain19);
    QPushButton *calculatorButton = NewCalculatorButton(
        this, "Button52", QStringLiteral("calculatrice WINDOWS "), {528, 192, 217, 25}, Plain19);
    QPushButton *computeButton = NewButton(this, "Button25", QStringLiteral(" valider les données"),
                                           {528, 224, 217, 63}, Bold19);
    QPushButton *molarMassButton =
        NewButton(this, "Button21", QStringLiteral("utiliser le calculateur de masse molaire"),
                  {24, 278, 441, 25}, Bold19);

    // The results, in kg and in g.
    QGroupBox *results =
        NewGroupBox(this, "GroupBox1", QStringLiteral("masse de soluté solide nécessaire"),
                    {16, 320, 753, 121}, Plain19);
    NewLabel(results, "Label1", QStringLiteral(" en  notation scientifique"), {16, 41});
    NewLabel(results, "Label5", QStringLiteral(" en  notation décimale"), {24, 81});
    NewLabel(results, "Label2", QStringLiteral("kg   ou"), {440, 40});
    NewLabel(results, "Label6", QStringLiteral("kg   ou"), {440, 72});
    NewLabel(results, "Label3", QStringLiteral("g"), {696, 40});
    NewLabel(results, "Label7", QStringLiteral("g"), {696, 80});
    massInKg = NewResultPair(
        results, {"Edit24", {232, 36, 193, 32}, "Edit26", {232, 76, 193, 32}, NotationHints()},
        Bold19);
    massInG = NewResultPair(
        results, {"Edit25", {504, 32, 185, 32}, "Edit27", {504, 76, 185, 32}, NotationHints()},
        Bold19);
    NameResultPair(massInKg, QStringLiteral("masse de soluté solide en kg"));
    NameResultPair(massInG, QStringLiteral("masse de soluté solide en g"));
    TabAlongRows(massInKg, massInG);

    // The help box, which holds the account.
    QGroupBox *helpBox =
        NewGroupBox(this, "baide", QStringLiteral("aide"), {16, 448, 721, 121}, Plain19);
    QPushButton *showHelpButton = NewButton(helpBox, "Button3", QStringLiteral("Afficher l'aide"),
                                            {128, 24, 217, 25}, Bold19);
    QPushButton *hideHelpButton =
        NewButton(helpBox, "Button2", QStringLiteral("Quitter l'aide"), {424, 24, 169, 25}, Bold19);
    helpMemo = NewMemo(helpBox, "aide", {32, 56, 649, 49}, Bold19);
    helpMemo->setReadOnly(true);
    helpMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    helpMemo->setAccessibleName(QStringLiteral("aide et détail des calculs"));
    WriteLines(helpMemo, SolidSoluteHelpLines());
    // Enlarged, the help covers everything but "à propos", which stands above it.
    help = new HelpPanel(this, {
                                   .box = helpBox,
                                   .memo = helpMemo,
                                   .restoredBox = {8, 484, 737, 89},
                                   .restoredMemo = {32, 56, 649, 49},
                                   .hiddenWhileEnlarged = {digits.group, calculatorButton},
                               });

    const QList<QWidget *> bottomToTop = {
        volumeLabel,       volumeUnit,        concentrationLabel,
        concentrationUnit, concentrationOr,   concentrationUnitText,
        molarMassLabel,    molarMassUnit,     molarMassOr,
        molarMassUnitText, computeButton,     molarMassButton,
        molarMassEdit,     concentrationEdit, volumeEdit,
        quitButton,        resetButton,       results,
        helpBox,           calculatorButton,  aboutButton,
        digits.group,
    };
    for (QWidget *control : bottomToTop)
        control->raise();

    // Tab follows the eye: the buttons at the top first, then the entries and what follows them.
    SetTabOrder({resetButton, aboutButton, quitButton, volumeEdit, concentrationEdit, molarMassEdit,
                 digits.check, digits.digits});

    ConnectClicks(this, {
                            {computeButton, &SolidSoluteWindow::compute},
                            {digits.check, &SolidSoluteWindow::verifyDigits},
                            {resetButton, &SolidSoluteWindow::reset},
                            {showHelpButton, &SolidSoluteWindow::showHelp},
                            {hideHelpButton, &SolidSoluteWindow::hideHelp},
                            {molarMassButton, &SolidSoluteWindow::openMolarMass},
                        });
}

void SolidSoluteWindow::compute()
{
    const auto [concentration, volume, molarMass] =
        ReadEntries(concentrationEdit, volumeEdit, molarMassEdit);
    const double quantity = CheckedMultiply(concentration, volume);
    const double grams = CheckedMultiply(quantity, molarMass);
    const double kilograms = CheckedDivide(grams, 1000);
    const int n = ChosenDigits(digits);

    ShowResult(massInKg, kilograms, n);
    ShowResult(massInG, grams, n);
    // The quantity keeps at least two digits, even when one is chosen.
    const QString quantityScientific = ScientificText(quantity, n);
    WriteLines(helpMemo, SolidSoluteAccountLines({
                             .volume = volumeEdit->text(),
                             .concentration = concentrationEdit->text(),
                             .molarMass = molarMassEdit->text(),
                             .digits = n,
                             .quantityScientific = quantityScientific,
                             .quantityDecimal = ToDecimalNotation(quantityScientific),
                             .massScientific = massInG.scientific->text(),
                             .massDecimal = massInG.decimal->text(),
                         }));
}

void SolidSoluteWindow::verifyDigits()
{
    VerifyDigits(digits);
}

void SolidSoluteWindow::reset()
{
    SetTexts({volumeEdit, concentrationEdit, molarMassEdit, massInKg.scientific, massInG.scientific,
              massInKg.decimal, massInG.decimal},
             QString());
    WriteLines(helpMemo, SolidSoluteResetLines());
}

void SolidSoluteWindow::showHelp()
{
    help->enlarge();
}

void SolidSoluteWindow::hideHelp()
{
    help->restore();
}

void SolidSoluteWindow::openMolarMass()
{
    OpenWindow(WindowName::MolarMass);
}
