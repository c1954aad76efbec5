// Renders every window of the program to PNG at the size it was drawn at, the calculators with a
// worked example filled in (the calibration range with a real data set), one calculator's help
// enlarged and one calculator at 200 % zoom. For the README and for looking at the windows as a
// teacher would. Usage: tavorine_screenshots <output folder>
#include "workedexamples.h"

#include "app/startup.h"
#include "app/windowregistry.h"
#include "practice/seriescode.h"
#include "practice/seriessheets.h"
#include "practice/window/practiceoutput.h"
#include "runtime/form.h"
#include "runtime/zoom.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextStream>
#include <QTimer>

#include <variant>

namespace {

// The preparation sheet of a solution window, opened on its worked example, drawn whole at the
// given size.
bool SaveSheet(QWidget *window, const QDir &folder, const QString &name, QSize size)
{
    bool saved = false;
    QTimer::singleShot(0, [&] {
        QWidget *sheet = QApplication::activeModalWidget();
        if (sheet && sheet->objectName() == u"preparationSheet") {
            sheet->resize(size);
            // The scroll area lays the sheet out again for its new size before it is drawn.
            QCoreApplication::processEvents();
            const QString path = folder.filePath(name + QStringLiteral(".png"));
            saved = sheet->grab().save(path);
            QTextStream(saved ? stdout : stderr)
                << (saved ? "wrote " : "cannot write ") << path << '\n';
        }
        if (sheet)
            sheet->close();
    });
    window->findChild<QPushButton *>(QStringLiteral("prepareButton"))->click();
    return saved;
}

// The calibration window on the cadmium assay of QUAM (five standards read three times, the
// sample twice), simulated.
QWidget *FillCalibration()
{
    QWidget *window = nullptr;
    for (QWidget *each : QApplication::topLevelWidgets())
        if (each->objectName() == u"calibrationWindow")
            window = each;
    if (!window)
        return nullptr;
    auto *unit = window->findChild<QComboBox *>(QStringLiteral("concentrationUnit"));
    unit->setCurrentIndex(unit->findText(QStringLiteral("mg/L")));
    const QList<QPair<QString, QString>> rows{{"0,1", "0,028; 0,029; 0,029"},
                                              {"0,3", "0,084; 0,083; 0,081"},
                                              {"0,5", "0,135; 0,131; 0,133"},
                                              {"0,7", "0,180; 0,181; 0,183"},
                                              {"0,9", "0,215; 0,230; 0,216"}};
    auto *table = window->findChild<QTableWidget *>(QStringLiteral("calibrationTable"));
    for (int row = 0; row < rows.size(); ++row) {
        table->item(row, 0)->setText(rows[row].first);
        table->item(row, 1)->setText(rows[row].second);
    }
    window->findChild<QLineEdit *>(QStringLiteral("sampleMeasure"))
        ->setText(QStringLiteral("0,0712; 0,0716"));
    window->findChild<QPushButton *>(QStringLiteral("simulate"))->click();
    return window;
}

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
    // Every window is pictured, those built when first opened too.
    Windows().buildEveryWindow();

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
    if (QWidget *calibration = FillCalibration()) {
        ok = Save(calibration, folder, calibration->objectName()) && ok;
        pictured << calibration->objectName();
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

    // A pupil answering the second exercise of a series with the density forgotten, as the
    // README shows it, at the drawn size and at 200 %.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() != u"practiceWindow")
            continue;
        auto *code = window->findChild<QLineEdit *>(QStringLiteral("seriesCode"));
        code->setText(QStringLiteral("30ZZ-0C1S-K"));
        emit code->returnPressed();
        window->findChild<QPushButton *>(QStringLiteral("nextExercise"))->click();
        window->findChild<QLineEdit *>(QStringLiteral("answerEdit"))
            ->setText(QStringLiteral("5,7"));
        window->findChild<QLineEdit *>(QStringLiteral("unitEdit"))->setText(QStringLiteral("mL"));
        window->findChild<QPushButton *>(QStringLiteral("checkAnswer"))->click();
        ok = Save(window, folder, QStringLiteral("practiceWindow-answer")) && ok;
        SetZoomPercent(200);
        ok = Save(window, folder, QStringLiteral("practiceWindow-answer-200")) && ok;
        ResetZoom();
        // The longest statement: an uncertainty, answered with the tolerance taken for u.
        for (int step = 0; step < 2; ++step)
            window->findChild<QPushButton *>(QStringLiteral("nextExercise"))->click();
        window->findChild<QLineEdit *>(QStringLiteral("answerEdit"))
            ->setText(QStringLiteral("5,9×10^-5"));
        window->findChild<QLineEdit *>(QStringLiteral("unitEdit"))
            ->setText(QStringLiteral("mol/L"));
        window->findChild<QPushButton *>(QStringLiteral("checkAnswer"))->click();
        ok = Save(window, folder, QStringLiteral("practiceWindow-uncertainty")) && ok;
    }
    // The teacher's sheets of that series for two pupils, and its key.
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = folder.filePath(QStringLiteral("practice-sheets.pdf"));
        printer.setOutputFileName(path);
        const auto code = std::get<SeriesCode>(ReadSeriesCode(QStringLiteral("30ZZ-0C1S-K")));
        const bool printed = PrintHtml(printer, SeriesSheetsHtml(code, 2));
        QTextStream(printed ? stdout : stderr)
            << (printed ? "wrote " : "cannot write ") << path << '\n';
        ok = printed && ok;
    }

    // The preparation sheets of the solution windows, on their worked examples.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (QStringList{"Form2", "Form3", "Form6"}.contains(window->objectName()))
            ok = SaveSheet(window, folder, window->objectName() + QStringLiteral("-sheet"),
                           {1280, 1000})
                 && ok;

    // The dilution window, with its worked example, and its sheet, as a projector shows them
    // at 200 %.
    SetZoomPercent(200);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() != u"Form3")
            continue;
        ok = Save(window, folder, QStringLiteral("Form3-200")) && ok;
        ok = SaveSheet(window, folder, QStringLiteral("Form3-sheet-200"), {1920, 1080}) && ok;
    }
    if (QWidget *calibration = FillCalibration())
        ok = Save(calibration, folder, QStringLiteral("calibrationWindow-200")) && ok;
    ResetZoom();
    return ok ? 0 : 1;
}
