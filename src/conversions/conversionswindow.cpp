/*
 * Builds a window of seven tab pages, each holding one placeholder label, from a table of object
 * names and captions.
 */
#include "conversions/conversionswindow.h"

#include "runtime/widgetfactory.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct Tab
{
    const char *sheet;
    const char *label;
    QString caption;
};

} // namespace

ConversionsWindow::ConversionsWindow()
    : Form(QStringLiteral("Form7"),
           QStringLiteral("conversions  en  mol/L ou en degrés divers(°Cl,°B,......)"),
           QSize(800, 600))
{
    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);

    const Tab tabs[] = {
        {"TabSheet1", "Label2", QStringLiteral("historique")},
        {"TabSheet2", "Label1", QStringLiteral("°f  Dureté de l'eau")},
        {"TabSheet3", "Label3", QStringLiteral("%volume EAU OXYGENEE")},
        {"TabSheet4", "Label4", QStringLiteral("°Beaumé")},
        {"TabSheet5", "Label5", QStringLiteral("°Alcoolique")},
        {"TabSheet6", "Label6", QStringLiteral("°Acétique")},
        {"TabSheet7", "Label7", QStringLiteral("°Chlorométrique")},
    };
    for (const Tab &tab : tabs) {
        // Created without a parent: addTab() hands the page to the tab widget, which then owns it
        // and deletes it with the window.
        auto *sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(tab.sheet));
        NewLabel(sheet, tab.label, QStringLiteral("en travaux"), {48, 48}, {40, true});
        pages->addTab(sheet, tab.caption);
    }
    // Counted from 0, so 6 opens the window on the last tab; it has to follow the loop, since an
    // index without a page is ignored.
    pages->setCurrentIndex(6);
}
