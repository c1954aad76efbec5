/*
 * Runs a practice session in which a series of exercises is opened from a code, answered one at a
 * time and scored, then printed or exported. A drawn code, a typed code and a change of pupil all
 * end in openSeries, which fills m_series, m_exercises and m_attempts together. The two lists keep
 * the same length and m_shown indexes both. showExercise fills the boxes from the lists and
 * keepTyped copies the boxes back, so keepTyped has to run before another exercise is shown. Until
 * a series is opened the lists are empty, and the handlers test for that before they index them.
 */
#include "practice/practicewindow.h"

#include "practice/seriessheets.h"
#include "practice/verdict.h"
#include "runtime/handlerguard.h"
#include "runtime/messages.h"
#include "runtime/standardbuttons.h"
#include "runtime/widgetfactory.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

constexpr int KindRole = Qt::UserRole;
constexpr int DefaultCount = 10;

// A label that wraps its text inside a drawn box, on white when it is to be read.
QLabel *NewTextBox(QWidget *parent, const char *name, QRect place, bool white)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ApplyFont(label, Fonts::Plain16);
    if (white) {
        // A plain QLabel does not paint its Window colour unless it fills its own background. The
        // text colour is set with it, so that a dark desktop theme cannot put light text on the
        // white.
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        label->setMargin(6);
    }
    return label;
}

QSpinBox *NewSpinBox(QWidget *parent, const char *name, QRect place, int lowest, int highest,
                     int value)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setGeometry(place);
    // The range comes before the value because QSpinBox clamps a value to the range it has at that
    // moment, 0 to 99 by default.
    spin->setRange(lowest, highest);
    spin->setValue(value);
    ApplyFont(spin, Fonts::Plain16);
    return spin;
}

// Fills the statement box until a series is opened, and the verdict box when an action needs a
// series and there is none.
const QString NoSeries = QStringLiteral("Aucune série : cliquez sur « nouvelle série » ou tapez "
                                        "le code d'une série puis Entrée.");

} // namespace

// The widgets are children of the window, which deletes them, so the members are plain pointers.
// The signals are connected once the widgets have their first values, so that setting those values
// runs no handler on a half-built window.
PracticeWindow::PracticeWindow(SavePathChooser chooseSavePath, PrinterChooser choosePrinter)
    : Form(QStringLiteral("practiceWindow"), QStringLiteral("S'entraîner"), QSize(800, 640))
    , m_chooseSavePath(std::move(chooseSavePath))
    , m_choosePrinter(std::move(choosePrinter))
{
    // The series: its kinds, level and length, its code and the pupil.
    NewLabel(this, "kindsLabel", QStringLiteral("exercices :"), {16, 12}, Fonts::Bold16);
    m_kinds = new QListWidget(this);
    m_kinds->setObjectName(QStringLiteral("exerciseKinds"));
    m_kinds->setGeometry(16, 36, 280, 152);
    ApplyFont(m_kinds, Fonts::Plain16);
    // Rows are added in the order of AllKinds(), and the other methods rely on it: row n of the
    // list is AllKinds().at(n). Sorting or filtering the list would break that match.
    for (ExerciseKind kind : AllKinds()) {
        auto *item = new QListWidgetItem(KindTitle(kind), m_kinds);
        item->setData(KindRole, KindKey(kind));
        // Without ItemIsSelectable a row can be ticked but not highlighted as a selection.
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Checked);
    }
    NewLabel(this, "levelLabel", QStringLiteral("niveau :"), {16, 202}, Fonts::Plain16);
    m_level = new QComboBox(this);
    m_level->setObjectName(QStringLiteral("level"));
    m_level->setGeometry(136, 198, 160, 28);
    ApplyFont(m_level, Fonts::Plain16);
    for (Level level : AllLevels())
        m_level->addItem(LevelTitle(level));
    // The levels were added in the order of AllLevels(), so a position in that list is also the
    // combo box's index, here and wherever the level is read back.
    m_level->setCurrentIndex(int(AllLevels().indexOf(Level::Premiere)));
    NewLabel(this, "countLabel", QStringLiteral("nombre d'exercices :"), {16, 240}, Fonts::Plain16);
    // The lowest count is 1, so a series drawn here has at least one exercise.
    m_count =
        NewSpinBox(this, "exerciseCount", {216, 236, 80, 28}, 1, MaxExerciseCount, DefaultCount);
    QPushButton *newSeriesButton = NewButton(this, "newSeries", QStringLiteral("nouvelle série"),
                                             {16, 274, 280, 34}, Fonts::Bold16);
    NewLabel(this, "codeLabel", QStringLiteral("code de la série (puis Entrée) :"), {16, 318},
             Fonts::Plain16);
    m_code = NewEdit(this, "seriesCode", {}, {16, 342, 280, 32}, Fonts::Bold19);
    // The limit also cuts text set by the program, so the codes that openSeries writes here have
    // to fit in it.
    m_code->setMaxLength(40);
    NewLabel(this, "pupilLabel", QStringLiteral("élève n° (0 : la classe) :"), {16, 388},
             Fonts::Plain16);
    // This range is the one SeriesExerciseOf accepts, which lets openSeries use its result without
    // testing it.
    m_pupil = NewSpinBox(this, "pupilNumber", {216, 384, 80, 28}, 0, MaxPupil, 0);
    QPushButton *printButton = NewButton(this, "printSeries", QStringLiteral("imprimer la série…"),
                                         {16, 470, 280, 32}, Fonts::Plain16);
    QPushButton *moodleButton =
        NewButton(this, "exportMoodle", QStringLiteral("exporter pour Moodle…"), {16, 508, 280, 32},
                  Fonts::Plain16);
    QPushButton *giftButton = NewButton(this, "exportGift", QStringLiteral("exporter en GIFT…"),
                                        {16, 546, 280, 32}, Fonts::Plain16);
    QPushButton *quitButton =
        NewQuitButton(this, this, "quitButton", {16, 596, 100, 30}, Fonts::Plain16);
    m_score = NewTextBox(this, "score", {132, 600, 164, 26}, false);

    // The exercise shown and the pupil's answer.
    m_index = NewTextBox(this, "exerciseIndex", {316, 14, 200, 26}, false);
    ApplyFont(m_index, Fonts::Bold16);
    QPushButton *previousButton = NewButton(this, "previousExercise", QStringLiteral("précédent"),
                                            {580, 10, 100, 30}, Fonts::Plain16);
    QPushButton *nextButton = NewButton(this, "nextExercise", QStringLiteral("suivant"),
                                        {688, 10, 96, 30}, Fonts::Plain16);
    m_statement = NewTextBox(this, "statement", {316, 48, 468, 180}, true);
    NewLabel(this, "answerLabel", QStringLiteral("réponse :"), {316, 244}, Fonts::Plain16);
    m_answer = NewEdit(this, "answerEdit", {}, {400, 238, 180, 30}, Fonts::Plain16);
    NewLabel(this, "unitLabel", QStringLiteral("unité :"), {594, 244}, Fonts::Plain16);
    m_unit = NewEdit(this, "unitEdit", {}, {654, 238, 130, 30}, Fonts::Plain16);
    QPushButton *checkButton = NewButton(this, "checkAnswer", QStringLiteral("vérifier la réponse"),
                                         {316, 278, 230, 34}, Fonts::Bold16);
    QPushButton *solutionButton =
        NewButton(this, "showSolution", QStringLiteral("voir la solution"), {554, 278, 230, 34},
                  Fonts::Plain16);
    m_verdict = NewTextBox(this, "verdict", {316, 322, 468, 130}, true);
    m_solution = NewMemo(this, "solution", {316, 462, 468, 162}, Fonts::Plain16);
    m_solution->setReadOnly(true);
    m_solution->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    ConnectClicks<PracticeWindow>(this, {
                                            {newSeriesButton, &PracticeWindow::drawSeries},
                                            {printButton, &PracticeWindow::printSeries},
                                            {moodleButton, &PracticeWindow::exportMoodle},
                                            {giftButton, &PracticeWindow::exportGift},
                                            {previousButton, &PracticeWindow::previous},
                                            {nextButton, &PracticeWindow::next},
                                            {checkButton, &PracticeWindow::check},
                                            {solutionButton, &PracticeWindow::showSolution},
                                        });
    connect(m_code, &QLineEdit::returnPressed, this,
            [this] { RunGuarded([this] { openTypedCode(); }); });
    // Enter in either box checks the answer, as the button does.
    for (QLineEdit *edit : {m_answer, m_unit})
        connect(edit, &QLineEdit::returnPressed, this, [this] { RunGuarded([this] { check(); }); });
    connect(m_pupil, &QSpinBox::valueChanged, this,
            [this] { RunGuarded([this] { changePupil(); }); });
    connect(m_level, &QComboBox::currentIndexChanged, this, [this] { levelChanged(); });
    SetTabOrder({m_kinds, m_level, m_count, newSeriesButton, m_code, m_pupil, previousButton,
                 nextButton, m_answer, m_unit, checkButton, solutionButton, m_solution, printButton,
                 moodleButton, giftButton, quitButton});
    // The level was chosen before its signal was connected, so the kinds are greyed here by hand.
    // With no series yet, showExercise(0) only puts up the NoSeries text.
    levelChanged();
    showExercise(0);
}

void PracticeWindow::setSavePathChooser(SavePathChooser chooseSavePath)
{
    m_chooseSavePath = std::move(chooseSavePath);
}

void PracticeWindow::setPrinterChooser(PrinterChooser choosePrinter)
{
    m_choosePrinter = std::move(choosePrinter);
}

void PracticeWindow::levelChanged()
{
    // A kind not taught at the level stays as ticked, but greyed and left out of a new series.
    const Level level = AllLevels().at(m_level->currentIndex());
    for (int row = 0; row < m_kinds->count(); ++row) {
        QListWidgetItem *item = m_kinds->item(row);
        const bool taught = KindTaught(level, AllKinds().at(row));
        // Only the enabled flag changes. The tick is stored apart from the flags, so it is there
        // again when a level that teaches the kind is chosen.
        item->setFlags(taught ? Qt::ItemIsUserCheckable | Qt::ItemIsEnabled
                              : Qt::ItemIsUserCheckable);
    }
}

void PracticeWindow::drawSeries()
{
    SeriesCode code;
    code.level = AllLevels().at(m_level->currentIndex());
    // A greyed row may still be ticked, so the tick alone is not enough: the level is tested again
    // for each kind.
    for (int row = 0; row < m_kinds->count(); ++row)
        if (m_kinds->item(row)->checkState() == Qt::Checked
            && KindTaught(code.level, AllKinds().at(row)))
            code.kinds << AllKinds().at(row);
    if (code.kinds.isEmpty()) {
        m_verdict->setText(QStringLiteral("Cochez au moins un exercice étudié en %1.")
                               .arg(LevelTitle(code.level)));
        return;
    }
    code.count = m_count->value();
    // Only the seed is chance; every number of the series then follows from the code.
    code.seed = QRandomGenerator::global()->bounded(SeedCount);
    openSeries(code);
}

void PracticeWindow::openTypedCode()
{
    // The result holds either the series or the text of an error. On an error only the verdict box
    // changes, and the series already open stays as it was.
    const auto read = ReadSeriesCode(m_code->text());
    if (const QString *error = std::get_if<QString>(&read)) {
        m_verdict->setText(*error);
        return;
    }
    openSeries(std::get<SeriesCode>(read));
}

// Sets the controls to match the code, then rebuilds the exercises and starts with blank attempts,
// so answers and score of the series open before are lost. When the pupil changes, code refers to
// the value inside m_series itself: resetting m_series before the last use of code would destroy
// what is being read.
void PracticeWindow::openSeries(const SeriesCode &code)
{
    {
        // Blocked so that levelChanged does not run from the signal as well as from the call
        // below. That call is needed in any case, since the signal is not sent when the index
        // stays the same.
        const QSignalBlocker blockLevel(m_level);
        m_level->setCurrentIndex(int(AllLevels().indexOf(code.level)));
    }
    levelChanged();
    for (int row = 0; row < m_kinds->count(); ++row)
        m_kinds->item(row)->setCheckState(code.kinds.contains(AllKinds().at(row)) ? Qt::Checked
                                                                                  : Qt::Unchecked);
    m_count->setValue(code.count);
    // Replaces what was typed with the code as CodeText writes it. Setting the text does not send
    // returnPressed, so the series is not opened again.
    m_code->setText(CodeText(code));
    m_series = code;
    m_exercises.clear();
    for (int index = 0; index < code.count; ++index)
        m_exercises << *SeriesExerciseOf(code, m_pupil->value(), index);
    // One blank attempt per exercise. This has to come before showExercise, which reads both lists
    // at the same index.
    m_attempts = QList<Attempt>(code.count);
    showExercise(0);
    m_verdict->clear();
    showScore();
}

// The code stays the same and only the pupil's number differs, so the kinds keep their order while
// the exercises are drawn again. Before the first series there is nothing to redraw.
void PracticeWindow::changePupil()
{
    if (m_series)
        openSeries(*m_series);
}

// The verdict is kept as text along with the answer, so that coming back to an exercise shows it
// again without judging anew.
void PracticeWindow::keepTyped()
{
    if (m_attempts.isEmpty())
        return;
    m_attempts[m_shown].answer = m_answer->text();
    m_attempts[m_shown].unit = m_unit->text();
    m_attempts[m_shown].verdict = m_verdict->text();
}

// Expects an index within m_exercises when there is a series. It overwrites the answer, unit and
// verdict boxes, so whatever was typed there must have been kept first.
void PracticeWindow::showExercise(int index)
{
    if (m_exercises.isEmpty()) {
        m_statement->setText(NoSeries);
        m_index->clear();
        return;
    }
    m_shown = index;
    const SeriesExercise &exercise = m_exercises[index];
    const Attempt &attempt = m_attempts[index];
    // The index counts from 0 and the display from 1: index 0 of 10 exercises reads "1 / 10".
    m_index->setText(QStringLiteral("%1 / %2").arg(index + 1).arg(m_exercises.size()));
    m_statement->setText(exercise.exercise.statement);
    m_answer->setText(attempt.answer);
    m_unit->setText(attempt.unit);
    m_verdict->setText(attempt.verdict);
    // The solution comes back only for an exercise that was tried or whose solution was asked for.
    // Otherwise the box is emptied, which also removes the solution of the exercise shown before.
    m_solution->setPlainText(attempt.tried || attempt.solutionShown ? exercise.account.join(u'\n')
                                                                    : QString());
}

void PracticeWindow::showScore()
{
    int right = 0;
    // Each right attempt adds 1. The total counts exercises not yet tried: 3 right in a series of
    // 10 reads "3 / 10" from the start.
    for (const Attempt &attempt : std::as_const(m_attempts))
        right += attempt.right;
    m_score->setText(m_attempts.isEmpty()
                         ? QString()
                         : QStringLiteral("score : %1 / %2").arg(right).arg(m_attempts.size()));
}

void PracticeWindow::previous()
{
    if (m_exercises.isEmpty() || m_shown == 0)
        return;
    // Kept while m_shown still names the exercise being left, since showExercise changes both
    // m_shown and the boxes.
    keepTyped();
    showExercise(m_shown - 1);
}

void PracticeWindow::next()
{
    // With 10 exercises the last has index 9, and 9 + 1 >= 10 stops here.
    if (m_exercises.isEmpty() || m_shown + 1 >= m_exercises.size())
        return;
    keepTyped();
    showExercise(m_shown + 1);
}

void PracticeWindow::check()
{
    if (m_exercises.isEmpty()) {
        m_verdict->setText(NoSeries);
        return;
    }
    const Verdict verdict = Judge(m_exercises[m_shown], m_answer->text(), m_unit->text());
    m_verdict->setText(verdict.text);
    Attempt &attempt = m_attempts[m_shown];
    // Called after the verdict box is set, so that the new verdict is the one kept. It writes into
    // the list without resizing it, so the reference to the attempt stays valid.
    keepTyped();
    // An answer that could not be read keeps its text and verdict, but does not count as tried and
    // does not reveal the solution.
    if (!verdict.read)
        return;
    attempt.tried = true;
    // Once right, an exercise stays right: a later wrong answer does not take the point back, and
    // a right answer after a wrong one earns it.
    attempt.right = attempt.right || verdict.right();
    m_solution->setPlainText(m_exercises[m_shown].account.join(u'\n'));
    showScore();
}

void PracticeWindow::showSolution()
{
    if (m_exercises.isEmpty()) {
        m_verdict->setText(NoSeries);
        return;
    }
    // Remembered so that showExercise puts the solution back on return. The score does not change.
    m_attempts[m_shown].solutionShown = true;
    m_solution->setPlainText(m_exercises[m_shown].account.join(u'\n'));
}

std::optional<SeriesCode> PracticeWindow::seriesOrSay()
{
    if (!m_series)
        m_verdict->setText(NoSeries);
    return m_series;
}

void PracticeWindow::printSeries()
{
    const std::optional<SeriesCode> code = seriesOrSay();
    if (!code)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Série %1").arg(CodeText(*code)));
    printer.setCreator(QGuiApplication::applicationDisplayName());
    // A refusal from the chooser ends here, with nothing printed and no message.
    if (!m_choosePrinter(this, printer))
        return;
    if (!PrintHtml(printer, SeriesSheetsHtml(*code, m_pupil->value()))) {
        // The file name is empty when the job goes to a real printer, and only a job printed to a
        // file can name the file that failed.
        const QString file = printer.outputFileName();
        ShowMessage(file.isEmpty() ? QStringLiteral("Impossible d'imprimer la série.")
                                   : CannotWriteText(file));
    }
}

// Reads m_series directly, so callers first make sure there is one through seriesOrSay. For the
// code 7Q4K-2M9C-X and the suffix xml, the name proposed is "serie-7Q4K-2M9C-X.xml". An empty path
// means that nothing is written.
void PracticeWindow::saveExport(const QString &what, const QString &suffix, const QString &filter,
                                const QByteArray &bytes)
{
    const QString code = CodeText(*m_series);
    const QString path = m_chooseSavePath(
        this, {what, QStringLiteral("serie-%1.%2").arg(code, suffix), filter, suffix});
    if (path.isEmpty())
        return;
    if (!WriteWhole(path, bytes))
        ShowMessage(CannotWriteText(path));
}

// The pupil box serves as a number of pupils here: 0 exports the class's series alone, and 12
// exports the variants of pupils 1 to 12, not only that of pupil 12.
void PracticeWindow::exportMoodle()
{
    if (!seriesOrSay())
        return;
    saveExport(QStringLiteral("Exporter la série pour Moodle"), QStringLiteral("xml"),
               QStringLiteral("Questionnaires Moodle XML (*.xml)"),
               MoodleXmlOf(CodeText(*m_series), m_pupil->value()));
}

void PracticeWindow::exportGift()
{
    if (!seriesOrSay())
        return;
    // GiftOf gives text where MoodleXmlOf gives bytes, hence the conversion to UTF-8.
    saveExport(QStringLiteral("Exporter la série en GIFT"), QStringLiteral("txt"),
               QStringLiteral("Questions GIFT (*.txt)"),
               GiftOf(CodeText(*m_series), m_pupil->value()).toUtf8());
}
