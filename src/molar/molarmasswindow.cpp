#include "molar/molarmasswindow.h"

#include "app/aboutbox.h"
#include "app/startup.h"
#include "calculator/accountmemo.h"
#include "molar/totaltext.h"
#include "numbers/numbers.h"
#include "runtime/checkedmath.h"
#include "runtime/conversions.h"
#include "runtime/handlerguard.h"
#include "runtime/limitedmemo.h"
#include "runtime/messages.h"
#include "runtime/runtimeerror.h"
#include "runtime/widgetfactory.h"
#include "solutions/solidsolutewindow.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <limits>

namespace {

constexpr int MemoMaxLength = 1000;
constexpr int PartialDigits = 6;

// The brackets were drawn in a face we do not have; these draw a tall bracket of the same
// width.
void MapBracketFont()
{
    QFont::insertSubstitutions(QStringLiteral("Nashville Medium"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                                QStringLiteral("DejaVu Sans")});
}

constexpr int RuleLength = 45;

// n × g as the 32-bit count of a grouped pair; a product that does not fit is an error of
// that pair.
int GroupedCount(int n, int g)
{
    const long long product = static_cast<long long>(n) * g;
    if (product < std::numeric_limits<int>::min() || product > std::numeric_limits<int>::max())
        throw RuntimeError(QStringLiteral("Integer overflow"));
    return static_cast<int>(product);
}

// The five element/count pairs of the formula row, each count box below and to the right of
// its symbol box, like a subscript.
struct FormulaPair
{
    QLineEdit *MolarMassWindow::*symbolBox;
    const char *symbolName;
    QString symbol;
    int symbolLeft;
    int symbolWidth;
    QString symbolHint;
    QLineEdit *MolarMassWindow::*countBox;
    const char *countName;
    QString count;
    QString countHint;
};

QList<FormulaPair> FormulaPairs()
{
    return {
        {&MolarMassWindow::Edit1, "Edit1", QStringLiteral("Cu"), 40, 65,
         QStringLiteral("entrer le premier  élément"), &MolarMassWindow::Edit2, "Edit2",
         QStringLiteral("1"), QStringLiteral("entrer le nombre d'entités  de ce premier élément")},
        {&MolarMassWindow::Edit3, "Edit3", QStringLiteral("S"), 136, 64,
         QStringLiteral("entrer  le second élément"), &MolarMassWindow::Edit4, "Edit4",
         QStringLiteral("1"), QStringLiteral("entrer le nombre d'entités  de ce second élément")},
        {&MolarMassWindow::Edit5, "Edit5", QStringLiteral("O"), 232, 65,
         QStringLiteral("entrer le troisieme élément"), &MolarMassWindow::Edit6, "Edit6",
         QStringLiteral("4"),
         QStringLiteral("entrer le nombre d'entités  de ce troisieme élément ")},
        {&MolarMassWindow::Edit7, "Edit7", QStringLiteral("H"), 368, 65,
         QStringLiteral("entrer le quatrieme élément"), &MolarMassWindow::Edit8, "Edit8",
         QStringLiteral("2"), QStringLiteral("entrer le nombre d'entités de ce quatrieme élément")},
        {&MolarMassWindow::Edit10, "Edit10", QStringLiteral("O"), 472, 65,
         QStringLiteral("entrer le cinquième élément"), &MolarMassWindow::Edit11, "Edit11",
         QStringLiteral("1"), QStringLiteral("entrer le nombre d'entités de ce cinquième élément")},
    };
}

} // namespace

MolarMassWindow::MolarMassWindow()
    : Form(QStringLiteral("Form1"), QStringLiteral("calcul d'une masse molaire  "), QSize(720, 620))
{
    MapBracketFont();
    const FontSpec bold19{19, true};
    const FontSpec bold16{16, true};
    const FontSpec symbol{40};
    const FontSpec count{24};
    const FontSpec bracket{96, false, {}, QStringLiteral("Nashville Medium")};

    Button1 = NewButton(this, "Button1", QStringLiteral("commencer un calcul de masse molaire"),
                        {120, 40, 393, 41}, bold19);

    for (const FormulaPair &pair : FormulaPairs()) {
        QLineEdit *symbolBox = NewEdit(this, pair.symbolName, pair.symbol,
                                       {pair.symbolLeft, 136, pair.symbolWidth, 54}, symbol);
        symbolBox->setToolTip(pair.symbolHint);
        this->*pair.symbolBox = symbolBox;
        QLineEdit *countBox =
            NewEdit(this, pair.countName, pair.count, {pair.symbolLeft + 64, 192, 33, 37}, count);
        countBox->setToolTip(pair.countHint);
        this->*pair.countBox = countBox;
    }
    Label4 = NewLabel(this, "Label4", QStringLiteral("("), {336, 96}, bracket);
    Label4->setGeometry(336, 96, 32, 125);
    Label4->setAlignment(Qt::AlignCenter);
    Label5 = NewLabel(this, "Label5", QStringLiteral(")"), {568, 96}, bracket);
    Label5->setGeometry(568, 96, 32, 125);
    Label5->setAlignment(Qt::AlignCenter);
    Edit12 = NewEdit(this, "Edit12", QStringLiteral("5"), {600, 192, 33, 37}, count);

    Button2 = NewButton(this, "Button2", QStringLiteral("VALIDER"), {440, 240, 113, 25}, bold16);
    Button2->setToolTip(QStringLiteral("cliquer ici pour calculer la masse molaire "));
    Label2 = NewLabel(this, "Label2",
                      QStringLiteral("la masse molaire de cette entité   si elle existe est:"),
                      {8, 288}, {19});
    Edit9 = NewEdit(this, "Edit9", QStringLiteral("249.6"), {432, 288, 121, 32}, {19});
    Label3 = NewLabel(this, "Label3", QStringLiteral("g/mol"), {568, 288}, {24});
    Button53 = NewButton(this, "Button53", QStringLiteral("calculatrice WINDOWS"),
                         {64, 328, 313, 25}, {19});

    GroupBox1 = NewGroupBox(this, "GroupBox1", QStringLiteral("détail des calculs "),
                            {16, 368, 625, 217}, {11});
    Memo1 = new LimitedMemo(GroupBox1, MemoMaxLength);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ApplyFont(Memo1, bold16);
    Memo1->setGeometry(48, 32, 489, 169);
    WriteLines(Memo1,
               {QStringLiteral("déroulement des calculs de cette masse molaire"), QString()});

    Button4 = NewButton(this, "Button4", QStringLiteral("à propos"), {600, 24, 89, 25}, bold16);
    Button3 = NewButton(this, "Button3", QStringLiteral("Quitter"), {600, 72, 89, 25}, bold16);

    ConnectClick(Button1, this, &MolarMassWindow::Button1Click);
    ConnectClick(Button2, this, &MolarMassWindow::Button2Click);
    ConnectClick(Button3, this, &MolarMassWindow::Button3Click);
    ConnectClick(Button4, this, &MolarMassWindow::Button4Click);
    ConnectClick(Button53, this, &MolarMassWindow::Button53Click);
}

void MolarMassWindow::Button1Click()
{
    WriteLines(Memo1, {QStringLiteral(" vous trouverez ici le détail des calculs "),
                       QStringLiteral("effectués par l ordinateur")});
    for (QLineEdit *symbolBox : {Edit1, Edit3, Edit5, Edit7, Edit10})
        symbolBox->setText(QString());
    for (QLineEdit *numberBox : {Edit2, Edit4, Edit6, Edit8, Edit9, Edit11, Edit12})
        numberBox->setText(QStringLiteral("0"));
}

void MolarMassWindow::Button2Click()
{
    const std::array<QLineEdit *, 5> symbolBoxes = {Edit1, Edit3, Edit5, Edit7, Edit10};
    const std::array<QLineEdit *, 5> countBoxes = {Edit2, Edit4, Edit6, Edit8, Edit11};

    // Every count is read before anything is written: a box that is not a whole number ends
    // the computation here, and the window keeps what it shows.
    std::array<int, 5> counts{};
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = StrToInt(countBoxes[i]->text());
    const int multiplier = StrToInt(Edit12->text());

    double total = 0;
    QStringList lines;
    for (std::size_t i = 0; i < symbolBoxes.size(); ++i) {
        const QString symbol = symbolBoxes[i]->text();
        const std::optional<int> slot = FindElementSlot(symbol);
        if (!slot) {
            // Leaving an element out of the total without a word would give a wrong mass.
            ShowMessage(QStringLiteral("élément inconnu : ") + symbol);
            continue;
        }
        // A failure in one pair is reported and the other pairs are still computed.
        try {
            const bool grouped = i >= 3 && multiplier >= 2;
            const int entities = grouped ? GroupedCount(counts[i], multiplier) : counts[i];
            const QString entitiesText = QString::number(entities);
            const double partial =
                CheckedMultiply(StrToFloat(entitiesText), ElementTable(*slot).mass);
            total = CheckedAdd(total, partial);
            lines << QStringLiteral(" calcul partiel de  M {") + symbol
                         + (i == 0 ? QStringLiteral("}X ") : QStringLiteral("}  X "))
                         + (grouped ? entitiesText : countBoxes[i]->text()) + u'='
                         + GeneralText(partial, PartialDigits);
        } catch (const RuntimeError &) {
            ShowMessage(QStringLiteral("attention erreur"));
        }
    }

    const QString totalText = TotalText(total);
    lines << Underscores(RuleLength) << QStringLiteral(" en additionnant les résultats partiels ")
          << QStringLiteral(" et en arrondissant au dixième ")
          << QStringLiteral("on trouve M =") + totalText + QStringLiteral(" g/mol")
          << Underscores(RuleLength);
    Edit9->setText(totalText);
    AppendLines(Memo1, lines);
}

void MolarMassWindow::Button3Click()
{
    close();
}

void MolarMassWindow::Button4Click()
{
    AppWindows().Form5->exec();
}

void MolarMassWindow::Button53Click()
{
    AppWindows().Form2->LaunchCalculator();
}
