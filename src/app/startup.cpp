#include "app/startup.h"

#include "app/Unit7.h"
#include "app/apropos7.h"
#include "app/utilit7.h"
#include "balance/Unit11.h"
#include "molar/massamole7.h"
#include "quantities/Unit10.h"
#include "quantities/Unit12.h"
#include "quantities/Unit8.h"
#include "quantities/calconc.h"
#include "solutions/calc07.h"
#include "solutions/commer7.h"
#include "solutions/dilut7.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

namespace {

Windows &Registry()
{
    static Windows windows;
    return windows;
}

// The windows were drawn with Windows faces; these have the same widths here.
void MapWindowsFonts()
{
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Small Fonts"), sans);
}

} // namespace

const Windows &AppWindows()
{
    return Registry();
}

void StartUp()
{
    FillElementTable();
    MapWindowsFonts();
    QApplication::setApplicationName(QStringLiteral("tavorine"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.3.4"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavorine  1.3"));
    QApplication::setDesktopFileName(QStringLiteral("org.tavorine.Tavorine"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.tavorine.Tavorine.svg")));

    Windows &windows = Registry();
    windows.Form4 = new TForm4;
    windows.Form2 = new TForm2;
    windows.Form1 = new TForm1;
    windows.Form3 = new TForm3;
    windows.Form5 = new TForm5;
    windows.Form7 = new TForm7;
    windows.Form6 = new TForm6;
    windows.Form8 = new TForm8;
    windows.Form9 = new TForm9;
    windows.Form10 = new TForm10;
    windows.Form11 = new TForm11;
    windows.Form12 = new TForm12;
    windows.Form4->showMaximized();
}
