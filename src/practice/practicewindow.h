#pragma once

#include "practice/exercises.h"
#include "practice/practiceoutput.h"
#include "practice/seriescode.h"
#include "runtime/form.h"

#include <QList>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// "S'entraîner": a series of exercises drawn from a code, answered one at a time with a verdict
// on the value, the unit and the digits; the teacher's sheets and quizzes of the series.
class PracticeWindow : public Form
{
    Q_OBJECT

public:
    explicit PracticeWindow(SavePathChooser chooseSavePath = AskSavePath,
                            PrinterChooser choosePrinter = AskPrinter);

    void setSavePathChooser(SavePathChooser chooseSavePath);
    void setPrinterChooser(PrinterChooser choosePrinter);

private:
    // What a pupil did with one exercise, kept while the series is open.
    struct Attempt
    {
        QString answer;
        QString unit;
        QString verdict;
        bool tried = false;
        bool right = false;
        bool solutionShown = false;
    };

    void drawSeries();
    void openTypedCode();
    void changePupil();
    void previous();
    void next();
    void check();
    void showSolution();
    void printSeries();
    void exportMoodle();
    void exportGift();
    void levelChanged();

    // Shows the series for the pupil, from its first exercise.
    void openSeries(const SeriesCode &code);
    void showExercise(int index);
    // Keeps what the boxes hold for the exercise shown.
    void keepTyped();
    void showScore();
    // The series to export or print, or none after saying so in the verdict.
    std::optional<SeriesCode> seriesOrSay();
    void saveExport(const QString &what, const QString &suffix, const QString &filter,
                    const QByteArray &bytes);

    QListWidget *m_kinds;
    QComboBox *m_level;
    QSpinBox *m_count;
    QLineEdit *m_code;
    QSpinBox *m_pupil;
    QLabel *m_statement;
    QLabel *m_index;
    QLineEdit *m_answer;
    QLineEdit *m_unit;
    QLabel *m_verdict;
    QPlainTextEdit *m_solution;
    QLabel *m_score;

    SavePathChooser m_chooseSavePath;
    PrinterChooser m_choosePrinter;
    std::optional<SeriesCode> m_series;
    QList<SeriesExercise> m_exercises;
    QList<Attempt> m_attempts;
    int m_shown = 0;
};
