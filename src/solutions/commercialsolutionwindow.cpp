#include "solutions/commercialsolutionwindow.h"

#include "calculator/accountmemo.h"
#include "calculator/entries.h"
#include "calculator/helppanel.h"
#include "controls/symbollabel.h"
#include "runtime/checkedmath.h"
#include "runtime/conversions.h"
#include "runtime/handlerguard.h"
#include "runtime/limitedmemo.h"
#include "runtime/messages.h"
#include "runtime/standardbuttons.h"
#include "solutions/commercialsolutionaccount.h"
#include "solutions/commercialsolutiontexts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <tuple>
#include <utility>

using namespace Fonts;

namespace {

const FontSpec EntryFont{13, true};
const FontSpec ResultFont{16, true};
const QColor Teal(0, 128, 128);

// Labels and the memo inside a bold group box are written in the plain face.
void Unbold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(false);
    widget->setFont(font);
}

// One row of entry: the label before the box, the box, and what the caller puts after it.
QLineEdit *NewEntryRow(QWidget *parent, const char *labelName, const QString &label,
                       const char *editName, int top, const QString &accessibleName)
{
    QLabel *caption = NewLabel(parent, labelName, label, {16, top + 3}, Plain19);
    QLineEdit *edit = NewEdit(parent, editName, QStringLiteral("0"), {416, top, 73, 28}, EntryFont);
    edit->setAccessibleName(accessibleName);
    caption->setBuddy(edit);
    return edit;
}

// The unit of an entry given twice, as "mol/L ou mol.L-1".
void NewUnitPair(QWidget *parent, const char *unitName, const QString &unit, const char *orName,
                 const char *symbolName, const QString &symbol, int top)
{
    NewLabel(parent, unitName, unit, {496, top + 3}, Bold19);
    NewLabel(parent, orName, QStringLiteral("ou"), {560, top + 3}, BoldRed19);
    NewSymbolLabel(parent, symbolName, symbol, {592, top + 3, 97, 24}, Bold19);
}

struct ResultGroupSpec
{
    const char *groupName;
    QString caption;
    int top;
    const char *scientificRowName;
    const char *decimalRowName;
    ResultPairSpec litres;
    ResultPairSpec millilitres;
    // What the boxes hold, for screen readers: "volume d'eau distillée".
    QString quantity;
};

// A result group: two rows (scientific, decimal), each "box L ou box mL".
std::pair<ResultPair, ResultPair> NewResultGroup(QWidget *parent, const ResultGroupSpec &design)
{
    QGroupBox *group =
        NewGroupBox(parent, design.groupName, design.caption, {16, design.top, 769, 90}, Bold19);
    const ResultPair litres = NewResultPair(group, design.litres, ResultFont);
    const ResultPair millilitres = NewResultPair(group, design.millilitres, ResultFont);
    const struct
    {
        const char *name;
        QString caption;
        int top;
        QLineEdit *inL;
        QLineEdit *inMl;
        QString notation;
    } rows[] = {
        {design.scientificRowName, QStringLiteral("en notation scientifique "), 26,
         litres.scientific, millilitres.scientific, QStringLiteral("notation scientifique")},
        {design.decimalRowName, QStringLiteral("en notation décimale"), 58, litres.decimal,
         millilitres.decimal, QStringLiteral("notation décimale")},
    };
    for (const auto &row : rows) {
        QLabel *caption = NewLabel(group, row.name, row.caption, {16, row.top + 3});
        Unbold(caption);
        caption->adjustSize();
        caption->setBuddy(row.inL);
        NewLabel(group, "", QStringLiteral("L"), {392, row.top + 3});
        NewLabel(group, "", QStringLiteral("ou"), {416, row.top + 3});
        NewLabel(group, "", QStringLiteral("mL"), {616, row.top + 3});
        row.inL->setAccessibleName(design.quantity + QStringLiteral(" en L, ") + row.notation);
        row.inMl->setAccessibleName(design.quantity + QStringLiteral(" en mL, ") + row.notation);
    }
    // Tab goes along each row, as the boxes are read.
    TabAlongRows(litres, millilitres);
    return {litres, millilitres};
}

} // namespace

CommercialSolutionWindow::CommercialSolutionWindow()
    : Form(QStringLiteral("Form6"),
           QStringLiteral("préparation d'une solution aqueuse à partir d'une solution commerciale"),
           QSize(800, 600))
{
    QPushButton *resetButton =
        NewButton(this, "Button61", QStringLiteral("préparation d'une nouvelle solution  aqueuse"),
                  {16, 8, 473, 33}, Bold19);
    NewAboutButton(this, "Button63", {624, 8, 105, 25}, Bold16);
    NewQuitButton(this, this, "Button67", {624, 40, 105, 25}, Plain19);

    // The five entries, each with its unit.
    volumeEdit = NewEntryRow(this, "Label72", QStringLiteral("Volume de solution à préparer"),
                             "Edit61", 48, QStringLiteral("Volume de solution à préparer, en L"));
    NewLabel(this, "Label67", QStringLiteral("L"), {496, 51}, Bold19);

    concentrationEdit =
        NewEntryRow(this, "Label76", QStringLiteral("concentration de la solution"), "Edit62", 80,
                    QStringLiteral("concentration de la solution à préparer, en mol/L"));
    NewUnitPair(this, "Label68", QStringLiteral("mol/L"), "Label15", "QLSymbLabel1",
                QStringLiteral("$mol.L$>-$>1"), 80);

    titreEdit =
        NewEntryRow(this, "Label71", QStringLiteral("  titre de la solution commerciale"), "Edit63",
                    112, QStringLiteral("titre de la solution commerciale, en %"));
    NewLabel(this, "Label69", QStringLiteral("%"), {496, 115}, Bold19);

    molarMassEdit = NewEntryRow(this, "Label78", QStringLiteral("masse molaire "), "Edit77", 144,
                                QStringLiteral("masse molaire de l'entité, en g/mol"));
    NewUnitPair(this, "Label79", QStringLiteral("g/moL"), "Label16", "QLSymbLabel3",
                QStringLiteral("$g.mol$>-$>1"), 144);

    densityEdit = NewEntryRow(
        this, "Label74", QStringLiteral("densité de la  solution commerciale à 20°C   "), "Edit64",
        176, QStringLiteral("densité de la solution commerciale à 20°C"));

    // The titre's and the density's digits count as much as those of V, C and M.
    digits = NewDigitGroup(
        this,
        {
            .groupName = "GroupBox4",
            .caption = QStringLiteral(" Choisir le nombre de chiffres significatifs  à afficher"),
            .groupPlace = {16, 210, 520, 70},
            .groupFont = Bold19,
            .groupHint = {},
            .spinName = "SpinEdit1",
            .spinPlace = {360, 28, 121, 34},
            .spinHint =
                QStringLiteral("d'après les données, CHOISIR le nombre de CHIFFRES SIGNIFICATIFS"),
            .buttonName = "Button1",
            .buttonPlace = {24, 32, 201, 25},
            .buttonFont = Bold16,
        },
        {volumeEdit, concentrationEdit, titreEdit, densityEdit, molarMassEdit});
    QPalette teal = digits.group->palette();
    teal.setColor(QPalette::Window, Teal);
    digits.group->setPalette(teal);
    digits.group->setAutoFillBackground(true);

    NewCalculatorButton(this, "Button62", QStringLiteral(" calculatrice  WINDOWS"),
                        {552, 210, 233, 28}, Plain19);
    QPushButton *computeButton = NewButton(this, "Button66", QStringLiteral(" valider les données"),
                                           {552, 244, 233, 36}, Bold19);

    // The results, in L and in mL.
    const ResultHints hints = WritingHints();
    std::tie(drawnInL, drawnInMl) = NewResultGroup(
        this, {
                  .groupName = "GroupBox1",
                  .caption = QStringLiteral("Volume de solution commerciale à prélever"),
                  .top = 286,
                  .scientificRowName = "Label2",
                  .decimalRowName = "Label7",
                  .litres = {"Edit65", {232, 26, 153, 28}, "Edit81", {232, 58, 153, 28}, hints},
                  .millilitres = {"Edit66",
                                  {448, 26, 161, 28},
                                  "Edit82",
                                  {448, 58, 161, 28},
                                  {hints.scientific,
                                   QStringLiteral(
                                       "AFFICHE le résultat en Notation DECIMALE si possible")}},
                  .quantity = QStringLiteral("volume de solution commerciale à prélever"),
              });
    std::tie(waterInL, waterInMl) = NewResultGroup(
        this,
        {
            .groupName = "GroupBox3",
            .caption = QStringLiteral("Volume d'eau distillée nécessaire"),
            .top = 382,
            .scientificRowName = "Label10",
            .decimalRowName = "Label11",
            .litres = {"Edit78", {232, 26, 153, 28}, "Edit83", {232, 58, 153, 28}, hints},
            .millilitres = {"Edit79", {448, 26, 161, 28}, "Edit84", {448, 58, 161, 28}, hints},
            .quantity = QStringLiteral("volume d'eau distillée nécessaire"),
        });

    // The help panel, which holds the account: one line of it shows until it is enlarged.
    QGroupBox *helpBox =
        NewGroupBox(this, "aide", QStringLiteral("Aide"), {8, 480, 737, 89}, Bold19);
    // Enlarged, the panel hides what lies under it.
    helpBox->setAutoFillBackground(true);
    QPushButton *showHelpButton = NewButton(helpBox, "Button71", QStringLiteral("Afficher l'aide"),
                                            {128, 22, 217, 25}, Bold19);
    QPushButton *hideHelpButton = NewButton(helpBox, "Button72", QStringLiteral("Quitter l'aide"),
                                            {424, 22, 169, 25}, Bold19);
    helpMemo = new LimitedMemo(helpBox, 5000);
    helpMemo->setObjectName(QStringLiteral("aide6"));
    helpMemo->setAccessibleName(QStringLiteral("aide et détail des calculs"));
    helpMemo->setEnterInsertsLines(false);
    helpMemo->setFrameShape(QFrame::NoFrame);
    helpMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    helpMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ApplyFont(helpMemo, Plain19);
    Unbold(helpMemo);
    helpMemo->setMinimumSize(50, 16);
    helpMemo->setMaximumSize(780, 500);
    helpMemo->setGeometry(16, 48, 689, 24);
    WriteLines(helpMemo, CommercialSolutionHelpLines());
    help = new HelpPanel(this, {
                                   .box = helpBox,
                                   .memo = helpMemo,
                                   .restoredBox = {8, 484, 737, 89},
                                   .restoredMemo = {16, 48, 689, 24},
                                   .hiddenWhileEnlarged = {},
                                   .raiseWhenEnlarged = true,
                               });

    ConnectClicks(this, {
                            {resetButton, &CommercialSolutionWindow::reset},
                            {digits.check, &CommercialSolutionWindow::verifyDigits},
                            {computeButton, &CommercialSolutionWindow::compute},
                            {showHelpButton, &CommercialSolutionWindow::showHelp},
                            {hideHelpButton, &CommercialSolutionWindow::hideHelp},
                        });
}

void CommercialSolutionWindow::compute()
{
    const int n = ChosenDigits(digits);
    const auto [volume, molarMass, concentration, titre] =
        ReadEntries(volumeEdit, molarMassEdit, concentrationEdit, titreEdit);
    // A titre out of range is told before the density is even read.
    if (titre < 0 || titre > 100) {
        refuse(QStringLiteral("titre  incorrect"), true);
        return;
    }
    const double density = StrToFloat(densityEdit->text());
    if (density < 0 || density > 20) {
        refuse(QStringLiteral("densite  incorrecte"), true);
        return;
    }
    // V1 = V x C x 100 x M / (t x d x 1000), each product taken from the left. A titre or a
    // density of 0 passes the tests above and ends here, on the division.
    const double numerator =
        CheckedMultiply(CheckedMultiply(CheckedMultiply(volume, concentration), 100), molarMass);
    const double denominator = CheckedMultiply(CheckedMultiply(titre, density), 1000);
    const double drawnLitres = CheckedDivide(numerator, denominator);
    const double drawnMillilitres = CheckedMultiply(drawnLitres, 1000);
    const double waterLitres = CheckedSubtract(volume, drawnLitres);
    const double waterMillilitres = CheckedMultiply(waterLitres, 1000);
    if (waterLitres < 0) {
        refuse(QStringLiteral(" résultat aberrant,erreur dans vos données"), false);
        return;
    }

    ShowResult(drawnInL, drawnLitres, n);
    ShowResult(drawnInMl, drawnMillilitres, n);
    ShowResult(waterInL, waterLitres, n);
    ShowResult(waterInMl, waterMillilitres, n);
    const auto shown = [](const ResultPair &pair) {
        return CommercialSolutionAccount::Shown{pair.scientific->text(), pair.decimal->text()};
    };
    WriteLines(helpMemo, CommercialSolutionAccountLines({
                             .volume = volumeEdit->text(),
                             .concentration = concentrationEdit->text(),
                             .titre = titreEdit->text(),
                             .density = densityEdit->text(),
                             .molarMass = molarMassEdit->text(),
                             .digits = n,
                             .drawnInL = shown(drawnInL),
                             .drawnInMl = shown(drawnInMl),
                             .waterInL = shown(waterInL),
                             .waterInMl = shown(waterInMl),
                         }));
}

void CommercialSolutionWindow::refuse(const QString &message, bool askAgain)
{
    ShowMessage(message);
    reset();
    if (askAgain)
        ShowMessage(QStringLiteral("Recommencez avec des valeurs acceptables"));
}

void CommercialSolutionWindow::verifyDigits()
{
    VerifyDigits(digits);
}

void CommercialSolutionWindow::reset()
{
    SetTexts({volumeEdit, concentrationEdit, titreEdit, densityEdit, molarMassEdit,
              drawnInL.scientific, drawnInMl.scientific, drawnInL.decimal, drawnInMl.decimal,
              waterInL.scientific, waterInMl.scientific, waterInL.decimal, waterInMl.decimal},
             QString());
    WriteLines(helpMemo, CommercialSolutionResetLines());
}

void CommercialSolutionWindow::showHelp()
{
    help->enlarge();
}

void CommercialSolutionWindow::hideHelp()
{
    help->restore();
}
