/*
 * Fills a HelpPagesWindow with three pages, each given a tab name, a caption, a memo name, a
 * rectangle and its first text. The pages must stay in the order of ConcentrationHelpPage, because
 * memo() turns the enum value straight into the index it passes to memoAt().
 */
#include "quantities/concentrationhelpwindow.h"

#include "quantities/concentrationhelptexts.h"

ConcentrationHelpWindow::ConcentrationHelpWindow()
    : HelpPagesWindow(
        QStringLiteral("Form12"), QStringLiteral("aide concentration"),
        {{
            {"TabSheet1", QStringLiteral("concentration molaire"), "aidemol",
             QRect(24, 24, 657, 473), MolarConcentrationHelpLines()},
            {"TabSheet2", QStringLiteral("concentration massique"), "aidemass",
             QRect(32, 24, 649, 473), MassConcentrationHelpLines()},
            {"TabSheet3", QStringLiteral("concentration massique-->concentration molaire)"),
             "aidecalc", QRect(24, 24, 657, 457), MolarFromMassHelpLines()},
        }},
        static_cast<int>(ConcentrationHelpPage::MolarFromMass))
{}

QPlainTextEdit *ConcentrationHelpWindow::memo(ConcentrationHelpPage page) const
{
    return memoAt(static_cast<int>(page));
}
