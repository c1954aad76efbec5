/*
 * Tests the practice window as a pupil uses it, from the button of the main menu to typing,
 * checking, exporting and printing. The program is started once; each test then opens the window
 * through InPracticeWindow, acts on controls found by object name, and reads labels and fields or
 * the files written. Expected statements and exports come from the series functions, called with
 * the same code and pupil. The window object lives on between tests, so a test that changes the
 * pupil number, the ticks or a chooser puts it back, and the check of the initial values comes
 * first.
 */
#include "app/mainmenu.h"
#include "app/windowregistry.h"
#include "guitest.h"
#include "practice/series.h"
#include "practice/window/practicewindow.h"
#include "runtime/zoom.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;

namespace {

// The spelling the window displays once a code is accepted, with capitals and hyphens however it
// was typed.
const QString Golden = QStringLiteral("30ZZ-0C1S-K");

QString LabelText(QWidget *window, const QString &name)
{
    return Control<QLabel>(window, name)->text();
}

// Enter acts according to the field: in the code field it opens the series, in the answer or unit
// field it checks the answer.
void TypeAndEnter(QWidget *window, const QString &edit, const QString &text)
{
    Type(window, edit, text);
    QTest::keyClick(Control<QLineEdit>(window, edit), Qt::Key_Return);
}

// Opens the window from the main menu and runs inside in it.
void InPracticeWindow(const std::function<void(QWidget *)> &inside)
{
    // The click is passed as a function, so that OpenModal can open the window and run the checks
    // while it is up. A check that fails inside a lambda returns from that lambda only; the lines
    // after this call in a test still run.
    QWidget *opened =
        OpenModal([] { Click(Windows().mainMenu, QStringLiteral("practiceButton")); }, inside);
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), QStringLiteral("practiceWindow"));
}

} // namespace

class TestPracticeWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once, before the first test.
    void initTestCase();
    void opensWithItsControls();
    void answersAnExercise();
    void badInputChangesNothing_data();
    void badInputChangesNothing();
    void newSeriesFollowsTheChoices();
    void pupilGetsOwnNumbers();
    void exportsOnlyWhereChosen();
    void printsThePupilsAndTheKey();
    void menuButtonCoversNothingAtAnyLevel();

private:
    // Gives the window its own type, needed to replace the choosers; the tests otherwise see a
    // plain QWidget. It can be used while the window is closed.
    PracticeWindow *window() const { return Windows().practice; }
};

void TestPracticeWindow::initTestCase()
{
    StartProgram();
}

void TestPracticeWindow::opensWithItsControls()
{
    auto *button = Control<QPushButton>(Windows().mainMenu, QStringLiteral("practiceButton"));
    QCOMPARE(button->text(), QStringLiteral("s'entraîner"));
    // The place of the button in the design without zoom; menuButtonCoversNothingAtAnyLevel scales
    // this same rectangle.
    QCOMPARE(button->geometry(), QRect(335, 14, 290, 44));
    InPracticeWindow([](QWidget *w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("S'entraîner"));
        QCOMPARE(QApplication::activeModalWidget(), w);
        auto *kinds = Control<QListWidget>(w, QStringLiteral("exerciseKinds"));
        // The order matters beyond this test: newSeriesFollowsTheChoices unticks row 1, the volume
        // of stock solution, by its position.
        const QStringList titles = {"masse à peser",
                                    "volume de solution mère",
                                    "volume de solution commerciale",
                                    "quantité de matière",
                                    "concentration molaire et massique",
                                    "incertitude d'une préparation"};
        // Comes before the loop because a mismatch ends the checks here, which keeps titles[row]
        // within the list.
        QCOMPARE(kinds->count(), titles.size());
        for (int row = 0; row < kinds->count(); ++row) {
            QCOMPARE(kinds->item(row)->text(), titles[row]);
            QCOMPARE(kinds->item(row)->checkState(), Qt::Checked);
            QVERIFY(kinds->item(row)->flags() & Qt::ItemIsUserCheckable);
        }
        auto *level = Control<QComboBox>(w, QStringLiteral("level"));
        QCOMPARE(level->count(), 4);
        QCOMPARE(level->itemText(0), QStringLiteral("seconde"));
        QCOMPARE(level->itemText(3), QStringLiteral("STL"));
        auto *count = Control<QSpinBox>(w, QStringLiteral("exerciseCount"));
        QCOMPARE(count->minimum(), 1);
        // The limits of the two boxes are those ExerciseOf accepts: up to sixteen exercises, and
        // pupils 0 to 40.
        QCOMPARE(count->maximum(), 16);
        QCOMPARE(count->value(), 10);
        auto *pupil = Control<QSpinBox>(w, QStringLiteral("pupilNumber"));
        QCOMPARE(pupil->minimum(), 0);
        QCOMPARE(pupil->maximum(), 40);
        const QList<std::pair<QString, QString>> buttons = {
            {"newSeries", "nouvelle série"},       {"checkAnswer", "vérifier la réponse"},
            {"printSeries", "imprimer la série…"}, {"exportMoodle", "exporter pour Moodle…"},
            {"exportGift", "exporter en GIFT…"},
        };
        for (const auto &[name, caption] : buttons)
            QCOMPARE(Control<QPushButton>(w, name)->text(), caption);
        for (const char *name : {"previousExercise", "nextExercise", "showSolution"})
            QVERIFY(Control<QPushButton>(w, name));
        for (const char *name : {"seriesCode", "answerEdit", "unitEdit"})
            QVERIFY(Control<QLineEdit>(w, name));
        for (const char *name : {"statement", "exerciseIndex", "verdict", "score"})
            QVERIFY(Control<QLabel>(w, name));
        QVERIFY(Control<QPlainTextEdit>(w, QStringLiteral("solution"))->isReadOnly());
    });
}

void TestPracticeWindow::answersAnExercise()
{
    InPracticeWindow([](QWidget *w) {
        // Typed in small letters with spaces on purpose: the field must then show the normal
        // spelling, and the level and count must follow the code instead of their previous
        // choices.
        TypeAndEnter(w, QStringLiteral("seriesCode"), QStringLiteral("30zz 0c1s k"));
        QCOMPARE(TextOf(w, QStringLiteral("seriesCode")), Golden);
        QCOMPARE(Control<QComboBox>(w, QStringLiteral("level"))->currentText(),
                 QStringLiteral("terminale"));
        QCOMPARE(Control<QSpinBox>(w, QStringLiteral("exerciseCount"))->value(), 16);
        QCOMPARE(LabelText(w, QStringLiteral("exerciseIndex")), QStringLiteral("1 / 16"));
        // Holds only while the pupil box is at 0, which is why tests that change it set it back.
        QCOMPARE(LabelText(w, QStringLiteral("statement")), ExerciseOf(Golden, 0, 0)->statement);
        auto *solution = Control<QPlainTextEdit>(w, QStringLiteral("solution"));
        QVERIFY(solution->toPlainText().isEmpty());

        // A wrong value first: diagnosed, the solution shown, nothing scored.
        Type(w, QStringLiteral("answerEdit"), QStringLiteral("6,25×10^3"));
        Type(w, QStringLiteral("unitEdit"), QStringLiteral("mL"));
        Click(w, QStringLiteral("checkAnswer"));
        QVERIFY(
            LabelText(w, QStringLiteral("verdict")).contains(QStringLiteral("Relation inversée")));
        QVERIFY(solution->toPlainText().contains(QStringLiteral("V0 = C × V / C0")));
        QCOMPARE(LabelText(w, QStringLiteral("score")), QStringLiteral("score : 0 / 16"));

        // Then right, with Enter.
        TypeAndEnter(w, QStringLiteral("answerEdit"), QStringLiteral("10,0"));
        // The unit is right without being typed again, since mL stayed in its field after the
        // wrong attempt. The text is compared whole, so a remnant of the earlier diagnosis would
        // fail here.
        QCOMPARE(
            LabelText(w, QStringLiteral("verdict")),
            QStringLiteral("Valeur : juste.\nUnité : juste.\nChiffres significatifs : 3, juste."));
        QCOMPARE(LabelText(w, QStringLiteral("score")), QStringLiteral("score : 1 / 16"));

        // The next exercise starts blank; coming back finds the answer as it was.
        Click(w, QStringLiteral("nextExercise"));
        QCOMPARE(LabelText(w, QStringLiteral("exerciseIndex")), QStringLiteral("2 / 16"));
        QVERIFY(TextOf(w, QStringLiteral("answerEdit")).isEmpty());
        QVERIFY(solution->toPlainText().isEmpty());
        // Opens the second solution before going back, so that the return to the first exercise
        // starts from a window with other content.
        Click(w, QStringLiteral("showSolution"));
        QVERIFY(solution->toPlainText().contains(QStringLiteral("C0 = (titre/100)")));
        Click(w, QStringLiteral("previousExercise"));
        QCOMPARE(TextOf(w, QStringLiteral("answerEdit")), QStringLiteral("10,0"));
        QVERIFY(
            LabelText(w, QStringLiteral("verdict")).startsWith(QStringLiteral("Valeur : juste.")));
        // Already at the first exercise, so this click must leave the position alone.
        Click(w, QStringLiteral("previousExercise"));
        QCOMPARE(LabelText(w, QStringLiteral("exerciseIndex")), QStringLiteral("1 / 16"));
    });
}

// Each row puts one bad text into one field, and the test fills the others properly, so the
// message can come only from that field. Messages are compared whole.
void TestPracticeWindow::badInputChangesNothing_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("code mistyped")
        << "seriesCode"
        << "30ZZ-0C1S-M"
        << "Ce code de série n'existe pas : vérifiez chaque caractère (exemple : 7Q4K-2M9C-X).";
    QTest::newRow("empty answer")
        << "answerEdit"
        << ""
        << "Tapez une valeur avant de vérifier, par exemple 2,50 ou 2,5×10^-3.";
    // A reply of this length gets its own message, which does not quote what was typed, whereas
    // the message for an unknown unit does.
    QTest::newRow("ten thousand characters")
        << "answerEdit" << QString(10000, u'9')
        << "La réponse est trop longue : tapez un nombre, par exemple 2,50 ou 2,5×10^-3.";
    QTest::newRow("not a unit") << "unitEdit"
                                << "litres"
                                << "« litres » n'est pas une unité que le programme connaît (g, "
                                   "mg, L, mL, mol, mmol, mol/L, g/L…).";
}

void TestPracticeWindow::badInputChangesNothing()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    InPracticeWindow([&](QWidget *w) {
        TypeAndEnter(w, QStringLiteral("seriesCode"), Golden);
        // Moves off the first exercise so that an unwanted restart of the series would be seen in
        // the index.
        Click(w, QStringLiteral("nextExercise"));
        // 5,1 mL is the right answer to this exercise, 5,105 to two digits. With a bad unit the
        // score must therefore stay at 0 because the check was refused, not because the value was
        // wrong.
        Type(w, QStringLiteral("answerEdit"), QStringLiteral("5,1"));
        Type(w, QStringLiteral("unitEdit"), QStringLiteral("mL"));
        const QString statement = LabelText(w, QStringLiteral("statement"));
        TypeAndEnter(w, edit, typed);
        QCOMPARE(LabelText(w, QStringLiteral("verdict")), message);
        QCOMPARE(LabelText(w, QStringLiteral("statement")), statement);
        QCOMPARE(LabelText(w, QStringLiteral("exerciseIndex")), QStringLiteral("2 / 16"));
        QCOMPARE(LabelText(w, QStringLiteral("score")), QStringLiteral("score : 0 / 16"));
        // A refused entry is no attempt, so it must not reveal the solution.
        QVERIFY(Control<QPlainTextEdit>(w, QStringLiteral("solution"))->toPlainText().isEmpty());
    });
}

void TestPracticeWindow::newSeriesFollowsTheChoices()
{
    InPracticeWindow([](QWidget *w) {
        // Row 0 is seconde. The six kinds are still ticked, yet only dilutions may come out, since
        // the others are not taught there.
        Control<QComboBox>(w, QStringLiteral("level"))->setCurrentIndex(0);
        Control<QSpinBox>(w, QStringLiteral("exerciseCount"))->setValue(4);
        Click(w, QStringLiteral("newSeries"));
        // The series is known only through the code shown, so the expected exercises are derived
        // from that text.
        const QString code = TextOf(w, QStringLiteral("seriesCode"));
        for (int index = 0; index < 4; ++index)
            QCOMPARE(ExerciseOf(code, 0, index)->kind, QStringLiteral("dilution"));
        QVERIFY(!ExerciseOf(code, 0, 4));
        QCOMPARE(LabelText(w, QStringLiteral("exerciseIndex")), QStringLiteral("1 / 4"));

        // Nothing ticked that the level teaches: said, and the series stays.
        auto *kinds = Control<QListWidget>(w, QStringLiteral("exerciseKinds"));
        // Row 1 is the dilution. Five kinds remain ticked, none of them for this level, so the
        // choice is as good as empty.
        kinds->item(1)->setCheckState(Qt::Unchecked);
        Click(w, QStringLiteral("newSeries"));
        QCOMPARE(LabelText(w, QStringLiteral("verdict")),
                 QStringLiteral("Cochez au moins un exercice étudié en seconde."));
        QCOMPARE(TextOf(w, QStringLiteral("seriesCode")), code);
        // The ticks outlast the window's closing, so the row is ticked again for the tests that
        // follow.
        kinds->item(1)->setCheckState(Qt::Checked);
    });
}

void TestPracticeWindow::pupilGetsOwnNumbers()
{
    InPracticeWindow([](QWidget *w) {
        TypeAndEnter(w, QStringLiteral("seriesCode"), Golden);
        Control<QSpinBox>(w, QStringLiteral("pupilNumber"))->setValue(7);
        QCOMPARE(LabelText(w, QStringLiteral("statement")), ExerciseOf(Golden, 7, 0)->statement);
        // The code belongs to the whole class; choosing a pupil changes the numbers but not the
        // code.
        QCOMPARE(TextOf(w, QStringLiteral("seriesCode")), Golden);
        Control<QSpinBox>(w, QStringLiteral("pupilNumber"))->setValue(0);
    });
}

void TestPracticeWindow::exportsOnlyWhereChosen()
{
    QTemporaryDir folder;
    QString chosen;
    // Stands in for the file dialog, which would wait for a user. It reads chosen at each click,
    // so the test steers it by changing that variable; an empty path means the dialog was
    // cancelled.
    window()->setSavePathChooser([&](QWidget *, const SaveQuestion &) { return chosen; });
    InPracticeWindow([&](QWidget *w) {
        TypeAndEnter(w, QStringLiteral("seriesCode"), Golden);
        // A pupil other than 0, so an export that ignored the box would differ from the expected
        // text.
        Control<QSpinBox>(w, QStringLiteral("pupilNumber"))->setValue(3);

        // Cancelled: nothing written.
        Click(w, QStringLiteral("exportMoodle"));
        QVERIFY(QDir(folder.path()).isEmpty());

        chosen = folder.filePath(QStringLiteral("quiz.xml"));
        Click(w, QStringLiteral("exportMoodle"));
        QFile xml(chosen);
        QVERIFY(xml.open(QIODevice::ReadOnly));
        // Compared byte for byte, so the encoding and line ends count as well as the content.
        QCOMPARE(xml.readAll(), MoodleXmlOf(Golden, 3));

        chosen = folder.filePath(QStringLiteral("quiz.txt"));
        Click(w, QStringLiteral("exportGift"));
        QFile gift(chosen);
        QVERIFY(gift.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(gift.readAll()), GiftOf(Golden, 3));

        // A path below something that is not a folder cannot be created, so the write has to fail.
        chosen = FileInTheWay(folder.path()) + QStringLiteral("/quiz.xml");
        // Must exist before the click so that it can catch the message. The comparison then asks
        // for exactly one message, with the full path in it.
        MessageLog log;
        Click(w, QStringLiteral("exportMoodle"));
        QCOMPARE(log.texts(),
                 QStringList{QStringLiteral("Impossible d'écrire le fichier « %1 ».").arg(chosen)});
        Control<QSpinBox>(w, QStringLiteral("pupilNumber"))->setValue(0);
    });
    // The replacement holds references to local variables of this test, so the usual dialog must
    // be back before they go out of scope.
    window()->setSavePathChooser(AskSavePath);
}

void TestPracticeWindow::printsThePupilsAndTheKey()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("serie.pdf"));
    // Takes the place of the print dialog: it directs the printer to a PDF file, and returning
    // true stands for the user's consent.
    window()->setPrinterChooser([&](QWidget *, QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    InPracticeWindow([&](QWidget *w) {
        TypeAndEnter(w, QStringLiteral("seriesCode"), Golden);
        // For printing, the number in the box sets how far the pupils' sheets go: 2 gives two
        // sheets and then the key.
        Control<QSpinBox>(w, QStringLiteral("pupilNumber"))->setValue(2);
        Click(w, QStringLiteral("printSeries"));
        Control<QSpinBox>(w, QStringLiteral("pupilNumber"))->setValue(0);
    });
    // The path captured by reference ends with this test, so the chooser is restored first.
    window()->setPrinterChooser(AskPrinter);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // In the count of pages that comes next, the character after "/Type /Page" matters: without it
    // the "/Type /Pages" entry of the page tree would be counted too. At least three are asked
    // for, because a sheet may run over more than one page.
    QVERIFY(bytes.startsWith("%PDF"));
    // Two pupils' sheets and the key, each starting on a page of its own.
    QVERIFY(bytes.count("/Type /Page\n") + bytes.count("/Type /Page>>")
                + bytes.count("/Type /Page ")
            >= 3);
}

void TestPracticeWindow::menuButtonCoversNothingAtAnyLevel()
{
    QWidget *menu = Windows().mainMenu;
    auto *button = Control<QPushButton>(menu, QStringLiteral("practiceButton"));
    for (int level : ZoomLevels()) {
        SetZoomPercent(level);
        // Zoomed uses the level just set, so the expected rectangle and the font of 19 pixels grow
        // with the button.
        QCOMPARE(button->geometry(), Zoomed(QRect(335, 14, 290, 44)));
        QCOMPARE(button->font().pixelSize(), Zoomed(19));
        // Only direct children are compared: their geometries share the menu's coordinates, as the
        // button's does, so the rectangles can be intersected as they are. Children that are not
        // widgets give null in the cast and are skipped, as are separate windows. isVisibleTo
        // counts a control as visible even if the menu itself is not on screen.
        for (QObject *object : menu->children()) {
            auto *other = qobject_cast<QWidget *>(object);
            // The design's controls, not the window's own scroll bars.
            if (other && other != button && !qobject_cast<QScrollBar *>(other)
                && other->isVisibleTo(menu) && !other->isWindow())
                QVERIFY2(!other->geometry().intersects(button->geometry()),
                         qPrintable(other->objectName()));
        }
    }
    // The zoom belongs to the whole program, so it must not stay at the last level tried.
    ResetZoom();
}

// Widgets need a full QApplication, unlike the tests of the series and the session.
QTEST_MAIN(TestPracticeWindow)
#include "test_practicewindow.moc"
