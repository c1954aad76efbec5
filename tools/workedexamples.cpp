/*
 * Holds the worked examples of the calculators as data and plays one in its window as a user
 * would: choose the tab, type the entries, set the digits, press the button. Windows and widgets
 * are found by object name, so renaming one breaks its example.
 */
#include "workedexamples.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

QList<WorkedExample> WorkedExamples()
{
    // The examples for tabs of one window use different field names, because the search covers the
    // whole window and not just the tab shown.
    return {
        {"Form1", {}, "masse molaire de CuSO4,5H2O", {}, {}, 1, "Button2"},
        {"Form8",
         "TabSheet1",
         "quantité de matière d'un solide",
         {{"Edit9", "12"}, {"Edit1", "58.4"}},
         "SpinEdit2",
         3,
         "Button8"},
        {"Form8",
         "TabSheet2",
         "quantité de matière d'un liquide",
         {{"Edit8", "0.01"}, {"Edit10", "46.1"}, {"Edit11", "0.79"}},
         "SpinEdit1",
         3,
         "Button2"},
        {"Form8",
         "TabSheet3",
         "quantité de matière d'un gaz",
         {{"Edit4", "2.4"}, {"Edit5", "24"}},
         "SpinEdit3",
         2,
         "Button9"},
        {"Form9",
         "TabSheet1",
         "concentration molaire",
         {{"Edit9", "0.05"}, {"Edit1", "0.25"}},
         "SpinEdit2",
         2,
         "Button8"},
        {"Form9",
         "TabSheet2",
         "concentration massique",
         {{"Edit8", "5.0"}, {"Edit10", "0.25"}},
         "SpinEdit1",
         2,
         "Button2"},
        {"Form9",
         "TabSheet3",
         "concentration molaire d'après la concentration massique",
         {{"Edit4", "10"}, {"Edit5", "58.5"}},
         "SpinEdit3",
         2,
         "Button9"},
        {"Form2",
         {},
         "solution de concentration donnée",
         {{"Edit21", "1.0"}, {"Edit22", "0.10"}, {"Edit23", "58.44"}},
         "SpinEdit3",
         3,
         "Button25"},
        {"Form3",
         {},
         "dilution",
         {{"Edit30", "0.250"}, {"Edit31", "0.10"}, {"Edit33", "1.0"}},
         "SpinEdit2",
         3,
         "Button36"},
        {"Form6",
         {},
         "solution à partir d'une solution commerciale",
         {{"Edit61", "1"},
          {"Edit62", "0.1"},
          {"Edit63", "37"},
          {"Edit64", "1.19"},
          {"Edit77", "36.5"}},
         "SpinEdit1",
         3,
         "Button66"},
    };
}

QWidget *RunWorkedExample(const WorkedExample &example)
{
    QWidget *window = nullptr;
    // Only top-level widgets that already exist are searched, so the window must be built before
    // this call.
    for (QWidget *candidate : QApplication::topLevelWidgets())
        if (candidate->objectName() == example.window)
            window = candidate;
    // A null result means only that the window was not found. A missing tab, field or button is
    // skipped silently and the window is still returned.
    if (!window)
        return nullptr;
    if (!example.tab.isEmpty()) {
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        if (auto *sheet = window->findChild<QWidget *>(example.tab); tabs && sheet)
            tabs->setCurrentWidget(sheet);
    }
    for (const auto &[name, text] : example.entries)
        if (auto *edit = window->findChild<QLineEdit *>(name))
            edit->setText(text);
    // An example without a digits field, such as the molar mass one, leaves this name empty and
    // its number of digits unused.
    if (!example.digitsSpin.isEmpty())
        if (auto *spin = window->findChild<QSpinBox *>(example.digitsSpin))
            spin->setValue(example.digits);
    // The click comes last because it runs the calculation at once, on whatever the fields hold by
    // then.
    if (auto *compute = window->findChild<QPushButton *>(example.computeButton))
        compute->click();
    return window;
}
