#pragma once

#include "practice/practicesession.h"
#include "practice/window/practiceoutput.h"
#include "runtime/form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;

// "S'entraîner": a series of exercises drawn from a code, answered one at a time with a verdict
// on the value, the unit and the digits; the teacher's sheets and quizzes of the series. The
// pupil's session holds everything shown; the window turns each click into one of its steps.
class PracticeWindow : public Form
{
    Q_OBJECT

public:
    explicit PracticeWindow(SavePathChooser chooseSavePath = AskSavePath,
                            PrinterChooser choosePrinter = AskPrinter);

    void setSavePathChooser(SavePathChooser chooseSavePath);
    void setPrinterChooser(PrinterChooser choosePrinter);

private:
    void drawSeries();
    void openTypedCode();
    void printSeries();
    void exportMoodle();
    void exportGift();
    void levelChanged();

    // Takes a step of the session and shows where it led.
    void takeStep(void (PracticeSession::*step)());
    // The choices a series was opened with: its level, kinds, length and code.
    void showSeriesChoices();
    // The exercise shown, what was typed and said about it, and the score.
    void showSession();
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
    PracticeSession m_session;
};
