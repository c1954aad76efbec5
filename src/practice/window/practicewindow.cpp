/*
 * Lays out the practice window and ties its controls to a PracticeSession, which holds the series,
 * the answers and the verdicts. Typing goes into the session at once, buttons and the Return key
 * call its steps, and showSession then copies its state back into the widgets. A series that was
 * drawn or opened also goes through showSeriesChoices, which sets the kinds, level, count and code
 * to match it. Printing and exporting take the series from the session, not from the controls, so
 * choices changed since the last draw have no effect on them.
 */
#include "practice/window/practicewindow.h"

#include "practice/seriessheets.h"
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
    // A label does not fill its background unless told to. Text and background are both set, since
    // a dark theme's light text would vanish on white alone.
    if (white) {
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
    // The range comes before the value because setValue clamps to the range in force, which is 0
    // to 99 on a new box.
    spin->setRange(lowest, highest);
    spin->setValue(value);
    ApplyFont(spin, Fonts::Plain16);
    return spin;
}

// Sets a text only when it is another, so that the cursor and the scrolling stay where they are.
void ShowText(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

// Replacing the text of a memo would scroll it back to the top, so a solution already on show is
// left alone while the pupil reads it.
void ShowText(QPlainTextEdit *memo, const QString &text)
{
    if (memo->toPlainText() != text)
        memo->setPlainText(text);
}

} // namespace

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
    // Rows follow AllKinds(), and the other methods turn a row back into a kind by its number
    // alone. Sorting the list or adding a row elsewhere would break that match.
    for (ExerciseKind kind : AllKinds()) {
        auto *item = new QListWidgetItem(KindTitle(kind), m_kinds);
        item->setData(KindRole, KindKey(kind));
        // Without the selectable flag a row can be ticked but not highlighted, so the tick is the
        // only choice shown.
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Checked);
    }
    NewLabel(this, "levelLabel", QStringLiteral("niveau :"), {16, 202}, Fonts::Plain16);
    m_level = new QComboBox(this);
    m_level->setObjectName(QStringLiteral("level"));
    m_level->setGeometry(136, 198, 160, 28);
    ApplyFont(m_level, Fonts::Plain16);
    // Entries stand in AllLevels() order, so the current index serves directly as an index into
    // that list.
    for (Level level : AllLevels())
        m_level->addItem(LevelTitle(level));
    m_level->setCurrentIndex(int(AllLevels().indexOf(Level::Premiere)));
    NewLabel(this, "countLabel", QStringLiteral("nombre d'exercices :"), {16, 240}, Fonts::Plain16);
    m_count =
        NewSpinBox(this, "exerciseCount", {216, 236, 80, 28}, 1, MaxExerciseCount, DefaultCount);
    QPushButton *newSeriesButton = NewButton(this, "newSeries", QStringLiteral("nouvelle série"),
                                             {16, 274, 280, 34}, Fonts::Bold16);
    NewLabel(this, "codeLabel", QStringLiteral("code de la série (puis Entrée) :"), {16, 318},
             Fonts::Plain16);
    m_code = NewEdit(this, "seriesCode", {}, {16, 342, 280, 32}, Fonts::Bold19);
    // Room for a code typed with extra blanks or hyphens; a longer paste is cut by the field
    // itself.
    m_code->setMaxLength(40);
    NewLabel(this, "pupilLabel", QStringLiteral("élève n° (0 : la classe) :"), {16, 388},
             Fonts::Plain16);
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
    // Replaces the plain font that NewTextBox has just applied.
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
                                        });
    // These four steps share one signature and one follow-up, so they go through takeStep, which
    // refreshes the window after each.
    const QList<std::pair<QPushButton *, void (PracticeSession::*)()>> steps = {
        {previousButton, &PracticeSession::previous},
        {nextButton, &PracticeSession::next},
        {checkButton, &PracticeSession::check},
        {solutionButton, &PracticeSession::showSolution},
    };
    // The step is captured by value, because the list is gone once the constructor returns while
    // the buttons keep their handlers.
    for (const auto &[button, step] : steps)
        ConnectClick(button, [this, step] { takeStep(step); });
    connect(m_code, &QLineEdit::returnPressed, this,
            [this] { RunGuarded([this] { openTypedCode(); }); });
    // The session follows each keystroke, so check needs no text passed to it. When showSession
    // fills the field, this handler runs too and hands the session the text it has just supplied.
    connect(m_answer, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_session.typeAnswer(text); });
    connect(m_unit, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_session.typeUnit(text); });
    // Return in either field does the same as the check button, so a pupil can answer without the
    // mouse.
    for (QLineEdit *edit : {m_answer, m_unit})
        connect(edit, &QLineEdit::returnPressed, this,
                [this] { RunGuarded([this] { takeStep(&PracticeSession::check); }); });
    // Connected after the box got its first value, so building the window does not trigger it. A
    // new pupil number changes the exercises, hence the full refresh.
    connect(m_pupil, &QSpinBox::valueChanged, this, [this](int pupil) {
        RunGuarded([this, pupil] {
            m_session.choosePupil(pupil);
            showSession();
        });
    });
    connect(m_level, &QComboBox::currentIndexChanged, this, [this] { levelChanged(); });
    // Tab runs from the series choices to the exercise and its answer; printing, exporting and
    // quitting come last although they stand in the left column.
    SetTabOrder({m_kinds, m_level, m_count, newSeriesButton, m_code, m_pupil, previousButton,
                 nextButton, m_answer, m_unit, checkButton, solutionButton, m_solution, printButton,
                 moodleButton, giftButton, quitButton});
    // The level was chosen before its signal was connected, so the kinds have to be greyed once by
    // hand.
    levelChanged();
    showSession();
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
        // Dropping the enabled flag greys the row and blocks clicks but leaves the check state, so
        // a kind ticked before is ticked again when its level returns.
        item->setFlags(taught ? Qt::ItemIsUserCheckable | Qt::ItemIsEnabled
                              : Qt::ItemIsUserCheckable);
    }
}

void PracticeWindow::drawSeries()
{
    // Greyed kinds that are still ticked are collected too; the session gets the level along with
    // them.
    QList<ExerciseKind> ticked;
    for (int row = 0; row < m_kinds->count(); ++row)
        if (m_kinds->item(row)->checkState() == Qt::Checked)
            ticked << AllKinds().at(row);
    // Only the seed is chance; every number of the series then follows from the code.
    if (m_session.drawSeries(AllLevels().at(m_level->currentIndex()), ticked, m_count->value(),
                             QRandomGenerator::global()->bounded(SeedCount)))
        showSeriesChoices();
    // Runs whether or not a series was drawn, so that a refusal shows as well. The choices are
    // left as they were in that case, for the user to correct.
    showSession();
}

void PracticeWindow::openTypedCode()
{
    // On failure the typed code stays in its field, since only showSeriesChoices rewrites it.
    if (m_session.openCode(m_code->text()))
        showSeriesChoices();
    showSession();
}

// Any change of session state that skips showSession would leave the window showing the old
// exercise or verdict.
void PracticeWindow::takeStep(void (PracticeSession::*step)())
{
    (m_session.*step)();
    showSession();
}

void PracticeWindow::showSeriesChoices()
{
    // The series is dereferenced untested, so this may be called only after drawSeries or openCode
    // has succeeded.
    const SeriesCode &code = *m_session.series();
    {
        // Keeps the index change from calling levelChanged through its signal. The explicit call
        // below then runs exactly once, even when the level is the same as before and no signal
        // would come.
        const QSignalBlocker blockLevel(m_level);
        m_level->setCurrentIndex(int(AllLevels().indexOf(code.level)));
    }
    levelChanged();
    // Kinds outside the code are unticked, so drawing again without touching anything repeats the
    // same choices with another seed.
    for (int row = 0; row < m_kinds->count(); ++row)
        m_kinds->item(row)->setCheckState(code.kinds.contains(AllKinds().at(row)) ? Qt::Checked
                                                                                  : Qt::Unchecked);
    m_count->setValue(code.count);
    // Puts the session's own writing of the code in place of whatever case, blanks or hyphens were
    // typed.
    m_code->setText(m_session.codeText());
}

// Copies the whole state each time instead of tracking what changed. The editable fields and the
// solution go through ShowText, the plain labels are simply set.
void PracticeWindow::showSession()
{
    m_index->setText(m_session.indexText());
    m_statement->setText(m_session.statement());
    ShowText(m_answer, m_session.answer());
    ShowText(m_unit, m_session.unit());
    m_verdict->setText(m_session.verdict());
    ShowText(m_solution, m_session.solution());
    m_score->setText(m_session.score());
}

void PracticeWindow::printSeries()
{
    const std::optional<SeriesCode> code = m_session.seriesOrSay();
    // Comes before the test so that whatever the session has to say about a lacking series is
    // visible when the method returns.
    showSession();
    if (!code)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens; PrintHtml later reads the name back as the title of a PDF.
    printer.setDocName(QStringLiteral("Série %1").arg(CodeText(*code)));
    printer.setCreator(QGuiApplication::applicationDisplayName());
    if (!m_choosePrinter(this, printer))
        return;
    // The pupil number counts sheets here: with 3 in the box, pupils 1 to 3 are printed, not pupil
    // 3 alone; with 0, the class's sheet.
    if (!PrintHtml(printer, SeriesSheetsHtml(*code, m_session.pupil()))) {
        // A file name means the output was going to a file, so the message names it; otherwise the
        // printer is at fault.
        const QString file = printer.outputFileName();
        ShowMessage(file.isEmpty() ? QStringLiteral("Impossible d'imprimer la série.")
                                   : CannotWriteText(file));
    }
}

// The bytes are ready before the user is asked for a path, so cancelling costs nothing but the
// work of building them.
void PracticeWindow::saveExport(const QString &what, const QString &suffix, const QString &filter,
                                const QByteArray &bytes)
{
    const QString path = m_chooseSavePath(
        this,
        {what, QStringLiteral("serie-%1.%2").arg(m_session.codeText(), suffix), filter, suffix});
    // An empty path means the user cancelled, which ends the export without a message.
    if (path.isEmpty())
        return;
    if (!WriteWhole(path, bytes))
        ShowMessage(CannotWriteText(path));
}

void PracticeWindow::exportMoodle()
{
    const std::optional<SeriesCode> code = m_session.seriesOrSay();
    showSession();
    if (!code)
        return;
    // As for printing, the pupil number is handed on with the code, so the box decides whom the
    // export is for.
    saveExport(QStringLiteral("Exporter la série pour Moodle"), QStringLiteral("xml"),
               QStringLiteral("Questionnaires Moodle XML (*.xml)"),
               MoodleXmlOf(CodeText(*code), m_session.pupil()));
}

void PracticeWindow::exportGift()
{
    const std::optional<SeriesCode> code = m_session.seriesOrSay();
    showSession();
    if (!code)
        return;
    // The GIFT text is encoded as UTF-8 here because saveExport takes bytes; the Moodle export is
    // passed on as it comes.
    saveExport(QStringLiteral("Exporter la série en GIFT"), QStringLiteral("txt"),
               QStringLiteral("Questions GIFT (*.txt)"),
               GiftOf(CodeText(*code), m_session.pupil()).toUtf8());
}
