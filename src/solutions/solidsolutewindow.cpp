#include "solutions/solidsolutewindow.h"

#include "app/aboutbox.h"
#include "app/startup.h"
#include "calculator/accountmemo.h"
#include "calculator/entries.h"
#include "calculator/helppanel.h"
#include "controls/symbollabel.h"
#include "controls/symbollabels.h"
#include "molar/molarmasswindow.h"
#include "numbers/numbers.h"
#include "runtime/checkedmath.h"
#include "runtime/handlerguard.h"
#include "runtime/systemcalculator.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const FontSpec Plain{19};
const FontSpec Bold{19, true};
const FontSpec BoldSmall{16, true};
const FontSpec BoldRed{19, true, QColor(255, 0, 0)};

// The help shown until the first compute or reset, with a worked example.
QStringList HelpLines()
{
    return {
        QStringLiteral("remarque préliminaire:"),
        QString(),
        QStringLiteral("le séparateur pour les nombres décimaux doit être la virgule."),
        QString(),
        QStringLiteral("sa saisie s'obtient selon les ordinateurs par le point du pavé "),
        QStringLiteral("numérique ou par la virgule du bloc lettres."),
        QString(),
        QString(),
        QStringLiteral("Vous trouverez ici les détails des calculs effectués par l'ordinateur."),
        QString(),
        QStringLiteral("vous pouvez utiliser le calculateur de masse molaire"),
        QStringLiteral("si vous connaissez la formule chimique de votre soluté."),
        QString(),
        QStringLiteral("les relations utilisées sont les suivantes."),
        QString(),
        QStringLiteral("n =CxV"),
        QString(),
        QStringLiteral("m = Mxn"),
        QString(),
        QStringLiteral("n désigne la quantité de matière  (en mol)."),
        QString(),
        QStringLiteral("C désigne la concentration de la solution à préparer (en mol/L)."),
        QString(),
        QStringLiteral("V est le volume de solution à préparer  ( en L )."),
        QString(),
        QStringLiteral("M est la masse molaire du soluté solide utilisé ( en g/mol)."),
        QString(),
        QStringLiteral("m est la masse  (en g) de soluté solide qu'il faut utiliser pour "),
        QString(),
        QStringLiteral("préparer cette  solution."),
        QString(),
        QStringLiteral("un exemple complet:"),
        QString(),
        // The example computes with 3.0 L and finds 0.03 mol: its data say so too.
        QStringLiteral("V=3.0 L"),
        QString(),
        QStringLiteral("c=0.01mol/L"),
        QString(),
        QStringLiteral("M=249.6g/mol"),
        QString(),
        QStringLiteral("pour calculer n on utilise la relation "),
        QString(),
        QStringLiteral("n=cxV"),
        QString(),
        QStringLiteral("ici:  n= 0.01mol/L x 3.0L =0.03 mol"),
        QString(),
        QStringLiteral("la quantité de matière nécessaire est 0.03 mol."),
        QString(),
        QStringLiteral("pour calculer la masse de soluté solide nécessaire, "),
        QString(),
        QStringLiteral("on utilise la relation "),
        QStringLiteral("m =M x n"),
        QString(),
        QStringLiteral("ici: m = 249.6g/mol x 0.03 mol"),
        QString(),
        QStringLiteral("  m= 7.488 g"),
    };
}

QStringList ResetLines()
{
    return {
        QStringLiteral("Remarque préliminaire"),
        QStringLiteral("le séparateur pour les nombres décimaux"),
        QStringLiteral("est  la virgule. "),
        QStringLiteral("sa saisie s'obtient "),
        QStringLiteral("soit par le point du pavé numérique, "),
        QStringLiteral("soit par la virgule du bloc lettres."),
    };
}

// What the account tells: the entries as typed and the texts of the results.
struct Account
{
    QString volume;
    QString concentration;
    QString molarMass;
    int digits;
    QString quantityScientific;
    QString quantityDecimal;
    QString massScientific;
    QString massDecimal;
};

QStringList AccountLines(const Account &a)
{
    const QString rule = Underscores(55);
    // One digit is written with a blank before the unit, more without.
    const QString massLineTail = a.digits == 1
                                     ? QStringLiteral(" g  en notation scientifique normalisée")
                                     : QStringLiteral("g  en notation scientifique normalisée");
    return {
        QStringLiteral("voici le détail des calculs effectués par l 'ordinateur"),
        rule,
        QStringLiteral("vous avez entré le volume de solution  suivant:"),
        u"V="_s + a.volume + u"L"_s,
        rule,
        QStringLiteral("vous avez choisi la concentration suivante:"),
        u" c ="_s + a.concentration + u"mol/L"_s,
        rule,
        QStringLiteral("vous avez entré la masse molaire suivante:"),
        u"M="_s + a.molarMass + u"g/mol"_s,
        rule,
        QStringLiteral("vous avez choisi d'afficher  "),
        QString::number(a.digits) + u"  chiffre[s] significatif[s]"_s,
        Underscores(54) + u' ',
        QStringLiteral("la quantité de matière est donnée par n = c xV"),
        u"ici , on a : n="_s + a.concentration + u"mol/L x"_s + a.volume + u"L"_s,
        u" Soit n="_s + a.quantityScientific + u"mol en notation scientifique"_s,
        u"  ou n ="_s + a.quantityDecimal + u"mol en notation décimale"_s,
        rule,
        QStringLiteral("la masse de soluté solide nécessaire est donnée par:"),
        QStringLiteral(" m = M x n "),
        u"ici on a : m ="_s + a.molarMass + u"g/mol"_s + u"x"_s + a.quantityDecimal + u"mol"_s,
        u"Soit : m = "_s + a.massScientific + massLineTail,
        u"ou m ="_s + a.massDecimal + u" g en notation décimale"_s,
        QStringLiteral("vous pouvez utiliser la calculatrice de windows pour vérifier les calculs"),
    };
}

} // namespace

SolidSoluteWindow::SolidSoluteWindow()
    : Form(QStringLiteral("Form2"),
           QStringLiteral("préparation d'une solution de concentration donnée"), QSize(806, 612))
{
    buildEntries();
    buildButtons();
    buildResults();
    buildHelp();
    stackControls();
    connectButtons();
}

void SolidSoluteWindow::buildEntries()
{
    const QString zero = QStringLiteral("0");
    Label22 =
        NewLabel(this, "Label22", QStringLiteral("Volume de solution à préparer"), {40, 70}, Plain);
    Edit21 = NewEdit(this, "Edit21", zero, {304, 70, 121, 32}, Bold);
    Label23 = NewLabel(this, "Label23", QStringLiteral("L"), {432, 78}, Bold);

    Label26 =
        NewLabel(this, "Label26", QStringLiteral("concentration de la solution"), {64, 110}, Plain);
    Edit22 = NewEdit(this, "Edit22", zero, {304, 110, 121, 32}, Bold);
    QLSymbLabel1 = NewSymbolLabel(this, "QLSymbLabel1", QStringLiteral("$mol.L$>-$>1"),
                                  {432, 112, 127, 24}, Bold);
    Label15 = NewLabel(this, "Label15", QStringLiteral("ou"), {508, 113}, BoldRed);
    Label25 = NewLabel(this, "Label25", QStringLiteral("  mol/L"), {552, 112}, Bold);

    Label24 = NewLabel(this, "Label24", QStringLiteral("masse molaire du soluté solide"), {40, 150},
                       Plain);
    Edit23 = NewEdit(this, "Edit23", zero, {304, 150, 121, 32}, Bold);
    QLSymbLabel3 = NewSymbolLabel(this, "QLSymbLabel3", QStringLiteral("$g.mol$>-$>1"),
                                  {432, 152, 128, 24}, Bold);
    Label4 = NewLabel(this, "Label4", QStringLiteral("ou"), {508, 153}, BoldRed);
    Label41 = NewLabel(this, "Label41", QStringLiteral("   g/mol"), {544, 150}, Bold);

    digits = NewDigitGroup(
        this,
        {
            .groupName = "GroupBox3",
            .caption = QStringLiteral("choisir le nombre de chiffres significatifs à  afficher"),
            .groupPlace = {16, 192, 489, 73},
            .groupFont = Bold,
            .groupHint = {},
            .spinName = "SpinEdit3",
            .spinPlace = {296, 24, 121, 34},
            .spinHint =
                QStringLiteral(" D'après les données, CHOISIR le nombre de CHIFFRES SIGNIFICATIFS"),
            .buttonName = "Button1",
            .buttonPlace = {24, 32, 201, 25},
            .buttonFont = BoldSmall,
        },
        {Edit22, Edit21, Edit23});
}

void SolidSoluteWindow::buildButtons()
{
    Button31 = NewButton(this, "Button31", QStringLiteral("préparation d'une nouvelle solution"),
                         {32, 22, 545, 35}, Bold);
    Button23 =
        NewButton(this, "Button23", QStringLiteral("à propos"), {624, 24, 89, 25}, BoldSmall);
    Button22 = NewButton(this, "Button22", QStringLiteral("Quitter"), {624, 62, 89, 25}, Plain);
    Button52 = NewButton(this, "Button52", QStringLiteral("calculatrice WINDOWS "),
                         {528, 192, 217, 25}, Plain);
    Button25 = NewButton(this, "Button25", QStringLiteral(" valider les données"),
                         {528, 224, 217, 63}, Bold);
    Button21 =
        NewButton(this, "Button21", QStringLiteral("utiliser le calculateur de masse molaire"),
                  {24, 278, 441, 25}, Bold);
}

void SolidSoluteWindow::buildResults()
{
    GroupBox1 = NewGroupBox(this, "GroupBox1", QStringLiteral("masse de soluté solide nécessaire"),
                            {16, 320, 753, 121}, Plain);
    NewLabel(GroupBox1, "Label1", QStringLiteral(" en  notation scientifique"), {16, 41});
    NewLabel(GroupBox1, "Label5", QStringLiteral(" en  notation décimale"), {24, 81});
    NewLabel(GroupBox1, "Label2", QStringLiteral("kg   ou"), {440, 40});
    NewLabel(GroupBox1, "Label6", QStringLiteral("kg   ou"), {440, 72});
    NewLabel(GroupBox1, "Label3", QStringLiteral("g"), {696, 40});
    NewLabel(GroupBox1, "Label7", QStringLiteral("g"), {696, 80});
    massInKg = NewResultPair(
        GroupBox1, {"Edit24", {232, 36, 193, 32}, "Edit26", {232, 76, 193, 32}, NotationHints()},
        Bold);
    massInG = NewResultPair(
        GroupBox1, {"Edit25", {504, 32, 185, 32}, "Edit27", {504, 76, 185, 32}, NotationHints()},
        Bold);
}

void SolidSoluteWindow::buildHelp()
{
    baide = NewGroupBox(this, "baide", QStringLiteral("aide"), {16, 448, 721, 121}, Plain);
    Button3 =
        NewButton(baide, "Button3", QStringLiteral("Afficher l'aide"), {128, 24, 217, 25}, Bold);
    Button2 =
        NewButton(baide, "Button2", QStringLiteral("Quitter l'aide"), {424, 24, 169, 25}, Bold);
    aide = NewMemo(baide, "aide", {32, 56, 649, 49}, Bold);
    aide->setReadOnly(true);
    aide->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    WriteLines(aide, HelpLines());
    // Enlarged, the help covers everything but "à propos", which stands above it.
    help = new HelpPanel(this, {
                                   .box = baide,
                                   .memo = aide,
                                   .restoredBox = {8, 484, 737, 89},
                                   .restoredMemo = {32, 56, 649, 49},
                                   .hiddenWhileEnlarged = {digits.group, Button52},
                               });
}

void SolidSoluteWindow::stackControls()
{
    const QList<QWidget *> bottomToTop = {
        Label22,  Label23,   Label26,  QLSymbLabel1, Label15,  Label25,      Label24, QLSymbLabel3,
        Label4,   Label41,   Button25, Button21,     Edit23,   Edit22,       Edit21,  Button22,
        Button31, GroupBox1, baide,    Button52,     Button23, digits.group,
    };
    for (QWidget *control : bottomToTop)
        control->raise();
}

void SolidSoluteWindow::connectButtons()
{
    ConnectClick(Button25, this, &SolidSoluteWindow::Button25Click);
    ConnectClick(digits.check, this, &SolidSoluteWindow::Button1Click);
    ConnectClick(Button31, this, &SolidSoluteWindow::Button31Click);
    ConnectClick(Button3, this, &SolidSoluteWindow::Button3Click);
    ConnectClick(Button2, this, &SolidSoluteWindow::Button2Click);
    ConnectClick(Button21, this, &SolidSoluteWindow::Button21Click);
    ConnectClick(Button52, this, &SolidSoluteWindow::Button52Click);
    ConnectClick(Button23, this, &SolidSoluteWindow::Button23Click);
    ConnectClick(Button22, this, &SolidSoluteWindow::Button22Click);
}

void SolidSoluteWindow::LaunchCalculator()
{
    StartSystemCalculator();
}

void SolidSoluteWindow::Button25Click()
{
    const auto [concentration, volume, molarMass] = ReadEntries(Edit22, Edit21, Edit23);
    const double quantity = CheckedMultiply(concentration, volume);
    const double grams = CheckedMultiply(quantity, molarMass);
    const double kilograms = CheckedDivide(grams, 1000);
    const int n = ChosenDigits(digits);

    ShowResult(massInKg, kilograms, n);
    ShowResult(massInG, grams, n);
    // The quantity keeps at least two digits, even when one is chosen.
    const QString quantityScientific = ScientificText(quantity, n);
    WriteLines(aide, AccountLines({
                         .volume = Edit21->text(),
                         .concentration = Edit22->text(),
                         .molarMass = Edit23->text(),
                         .digits = n,
                         .quantityScientific = quantityScientific,
                         .quantityDecimal = ToDecimalNotation(quantityScientific),
                         .massScientific = massInG.scientific->text(),
                         .massDecimal = massInG.decimal->text(),
                     }));
}

void SolidSoluteWindow::Button1Click()
{
    VerifyDigits(digits);
}

void SolidSoluteWindow::Button31Click()
{
    SetTexts({Edit21, Edit22, Edit23, massInKg.scientific, massInG.scientific, massInKg.decimal,
              massInG.decimal},
             QString());
    WriteLines(aide, ResetLines());
}

void SolidSoluteWindow::Button3Click()
{
    help->enlarge();
}

void SolidSoluteWindow::Button2Click()
{
    help->restore();
}

void SolidSoluteWindow::Button21Click()
{
    AppWindows().Form1->exec();
}

void SolidSoluteWindow::Button52Click()
{
    LaunchCalculator();
}

void SolidSoluteWindow::Button23Click()
{
    AppWindows().Form5->exec();
}

void SolidSoluteWindow::Button22Click()
{
    close();
}
