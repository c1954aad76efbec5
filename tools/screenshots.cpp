// Renders every window of the program to PNG at the size it was drawn at, the calculators with a
// worked example filled in, one calculator's help enlarged and one calculator at 200 % zoom. For
// the README and for looking at the windows as a teacher would. Usage: tavorine_screenshots <output
// folder>
#include "workedexamples.h"

#include "app/startup.h"
#include "runtime/form.h"
#include "runtime/zoom.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTextStream>

namespace {

bool Save(QWidget *window, const QDir &folder, const QString &name)
{
    auto *form = qobject_cast<Form *>(window);
    if (form) {
        window->setWindowState(Qt::WindowNoState);
        window->resize(Zoomed(form->designSize()));
    }
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    const bool saved = window->grab().save(path);
    QTextStream(saved ? stdout : stderr) << (saved ? "wrote " : "cannot write ") << path << '\n';
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: tavorine_screenshots <output folder>\n";
        return 2;
    }
    QDir folder(arguments[1]);
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    StartUp();

    bool ok = true;
    QStringList pictured;
    for (const WorkedExample &example : WorkedExamples()) {
        QWidget *window = RunWorkedExample(example);
        if (!window) {
            ok = false;
            continue;
        }
        const QString name =
            example.tab.isEmpty() ? example.window : example.window + u'-' + example.tab;
        ok = Save(window, folder, name) && ok;
        pictured << example.window;
    }
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<Form *>(window) && !pictured.contains(window->objectName()))
            ok = Save(window, folder, window->objectName()) && ok;

    // The solid-solute window's help enlarged over the whole window, then put back.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() != u"Form2")
            continue;
        window->findChild<QPushButton *>(QStringLiteral("Button3"))->click();
        ok = Save(window, folder, QStringLiteral("Form2-aide")) && ok;
        window->findChild<QPushButton *>(QStringLiteral("Button2"))->click();
    }

    // The dilution window, with its worked example, as a projector shows it at 200 %.
    SetZoomPercent(200);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == u"Form3")
            ok = Save(window, folder, QStringLiteral("Form3-200")) && ok;
    ResetZoom();
    return ok ? 0 : 1;
}
