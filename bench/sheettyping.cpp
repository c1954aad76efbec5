/*
 * Opens the preparation sheet of the Form2 worked example, types in its mass field and times each
 * keystroke up to the repaint. TimeSheetKeystroke queues the typing before it clicks the button;
 * the queued call fills the times and closes the sheet, and they are read after the click returns.
 */
#include "sheettyping.h"

#include "preparation/window/simulationrunner.h"
#include "workedexamples.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int Keystrokes = 41;

// Lets the simulation a keystroke started end, as it does between two keystrokes of a person.
void AwaitDraws(const SimulationRunner *runner)
{
    const QDeadlineTimer deadline(10000);
    while (runner->running() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    // One more pass delivers events still queued when the runner stops.
    QApplication::processEvents();
}

QList<double> TypeInto(QWidget *sheet)
{
    auto *mass = sheet->findChild<QLineEdit *>(QStringLiteral("weighedMass"));
    const auto *runner = sheet->findChild<SimulationRunner *>();
    if (!mass || !runner)
        return {};
    mass->setFocus();
    QList<double> times;
    for (int i = 0; i < Keystrokes; ++i) {
        AwaitDraws(runner);
        // The cursor goes to the end with nothing selected, so backspace removes just the last
        // digit.
        mass->end(false);
        QElapsedTimer timer;
        timer.start();
        // "5,84" → "5,8" → "5,84" …: every keystroke changes the mass weighed.
        if (i % 2 == 0)
            mass->backspace();
        else
            mass->insert(QStringLiteral("4"));
        // repaint paints at once, so the time includes the painting but does not wait for the
        // draws to end.
        sheet->repaint();
        times << double(timer.nsecsElapsed()) / 1e6;
    }
    AwaitDraws(runner);
    return times;
}

} // namespace

double TimeSheetKeystroke()
{
    const QList<WorkedExample> examples = WorkedExamples();
    const auto solid = std::find_if(examples.cbegin(), examples.cend(),
                                    [](const WorkedExample &e) { return e.window == u"Form2"; });
    QWidget *window = solid == examples.cend() ? nullptr : RunWorkedExample(*solid);
    auto *prepare =
        window ? window->findChild<QPushButton *>(QStringLiteral("prepareButton")) : nullptr;
    if (!prepare)
        return -1;
    QList<double> times;
    // A zero timer fires only from an event loop, so this runs inside the sheet's modal loop while
    // click() is still waiting. Queued after the click, it would come too late.
    QTimer::singleShot(0, [&] {
        QWidget *sheet = QApplication::activeModalWidget();
        if (!sheet || sheet->objectName() != u"preparationSheet")
            return;
        times = TypeInto(sheet);
        sheet->close();
    });
    prepare->click();
    if (times.isEmpty())
        return -1;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
