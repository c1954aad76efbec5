#include "guitest.h"

#include "calculator/reportcommands.h"
#include "controls/histogramchart.h"
#include "numbers/numbers.h"
#include "preparation/window/simulationrunner.h"
#include "runtime/form.h"
#include "runtime/windowscroller.h"
#include "runtime/zoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTimer>

using namespace TestSupport;

// The preparation sheet as a teacher opens it from each solution window, on the worked example
// of that window.

namespace {

struct Example
{
    QString window;
    QList<QPair<QString, QString>> entries;
    QString computeButton;
    QString resetButton;
};

const Example SolidExample{
    "Form2", {{"Edit21", "1.0"}, {"Edit22", "0.10"}, {"Edit23", "58.44"}}, "Button25", "Button31"};
const Example DilutionExample{
    "Form3", {{"Edit30", "0.250"}, {"Edit31", "0.10"}, {"Edit33", "1.0"}}, "Button36", "Button37"};
const Example CommercialExample{
    "Form6",
    {{"Edit61", "1"}, {"Edit62", "0.1"}, {"Edit63", "37"}, {"Edit64", "1.19"}, {"Edit77", "36.5"}},
    "Button66",
    "Button61"};

QWidget *Compute(const Example &example)
{
    QWidget *window = TopLevel(example.window);
    for (const auto &[name, text] : example.entries)
        Type(window, name, text);
    Click(window, example.computeButton);
    return window;
}

QString Shown(QWidget *sheet, const QString &name)
{
    if (auto *combo = sheet->findChild<QComboBox *>(name))
        return combo->currentText();
    return ShownText(Control(sheet, name));
}

// Opens the sheet of the window with its button, runs inside on it, and closes it.
QWidget *OpenSheet(QWidget *window, const std::function<void(QWidget *)> &inside = {})
{
    return OpenModal([window] { Click(window, QStringLiteral("prepareButton")); }, inside);
}

QStringList MenuEntries(QWidget *box)
{
    QStringList entries;
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *action : menu->actions())
                entries << action->text();
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &event);
    QTest::qWait(50);
    return entries;
}

} // namespace

Q_DECLARE_METATYPE(Example)

class TestPreparationSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshWindowHasNothingToPrepare();
    void opensOnTheLastComputation_data();
    void opensOnTheLastComputation();
    void nothingAfterResetRefusalOrError_data();
    void nothingAfterResetRefusalOrError();
    void keysAndMenusOpenIt();
    void badInputChangesNothingElse_data();
    void badInputChangesNothingElse();
    void choicesLastForTheComputation();
    void alternativesCanBeChosen();
    void glasswareAtHandCanBeChanged();
    void reportGainsThePreparation();
    void writesWithTheCommaWhateverTheSeparator();
    void simulationRepeatsWithItsSeed();
    void simulationRunsOnlyWhenItsDrawsChange();
    void longInputKeepsTheSheetsShape();
    void longSimulationCanBeCancelled();
    void followsTheZoom();
    void buttonStandsInFreeSpace_data();
    void buttonStandsInFreeSpace();
};

void TestPreparationSheet::initTestCase()
{
    StartProgram();
}

// Before any computation the button says so, and opens nothing.
void TestPreparationSheet::freshWindowHasNothingToPrepare()
{
    MessageLog log;
    QVERIFY(!OpenSheet(TopLevel("Form6")));
    QCOMPARE(log.texts(), QStringList{"Aucun calcul : faites d'abord un calcul."});
    QCOMPARE(log.messages.constFirst().icon, QMessageBox::NoIcon);
}

void TestPreparationSheet::opensOnTheLastComputation_data()
{
    QTest::addColumn<Example>("example");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("flask");
    QTest::addColumn<QString>("measured");
    QTest::addColumn<QString>("measuredValue");
    QTest::newRow("solid") << SolidExample
                           << "Préparation au laboratoire — préparation d'une solution de "
                              "concentration donnée"
                           << "C = (9,99 ± 0,02) × 10⁻² mol·L⁻¹"
                           << "incertitude relative : u(C)/C = 0,10 %"
                           << "fiole jaugée de 1000 mL"
                           << "weighedMass"
                           << "5,84";
    QTest::newRow("dilution") << DilutionExample
                              << "Préparation au laboratoire — Dilution d'une solution aqueuse"
                              << "C = (0,100 ± 0,003) mol·L⁻¹"
                              << "incertitude relative : u(C)/C = 2,9 %"
                              << "fiole jaugée de 250 mL"
                              << "pipette"
                              << "pipette jaugée de 25 mL";
    QTest::newRow("commercial") << CommercialExample
                                << "Préparation au laboratoire — préparation d'une solution "
                                   "aqueuse à partir d'une solution commerciale"
                                << "C = (0,1001 ± 0,0009) mol·L⁻¹"
                                << "incertitude relative : u(C)/C = 0,89 %"
                                << "fiole jaugée de 1000 mL"
                                << "drawnVolume"
                                << "8,3";
}

void TestPreparationSheet::opensOnTheLastComputation()
{
    QFETCH(Example, example);
    QFETCH(QString, measured);
    QWidget *window = Compute(example);
    bool seen = false;
    QWidget *sheet = OpenSheet(window, [&](QWidget *sheet) {
        seen = true;
        QTEST(sheet->windowTitle(), "title");
        QTEST(Shown(sheet, "resultWithUncertainty"), "result");
        QTEST(Shown(sheet, "relativeUncertainty"), "relative");
        QTEST(Shown(sheet, "flask"), "flask");
        QTEST(Shown(sheet, measured), "measuredValue");
        QCOMPARE(Shown(sheet, "glasswareClass"), QStringLiteral("A"));
        QVERIFY(Shown(sheet, "adviseDigits").contains(u"la règle de « vérifier »"));
        QVERIFY(Shown(sheet, "zScore").contains(u"compatible (z < 2)"));
        QVERIFY(Shown(sheet, "simulationSummary")
                    .startsWith(QLocale(QLocale::French).toString(100000)
                                + QStringLiteral(" tirages (graine 2019) : moyenne ")));
        QVERIFY(Control<QPlainTextEdit>(sheet, "protocol")
                    ->toPlainText()
                    .contains(u"Étiqueter la fiole"));
    });
    QVERIFY(seen);
    QCOMPARE(sheet->objectName(), QStringLiteral("preparationSheet"));
}

void TestPreparationSheet::nothingAfterResetRefusalOrError_data()
{
    QTest::addColumn<QString>("happening");
    QTest::newRow("reset") << "reset";
    QTest::newRow("refusal") << "refusal";
    QTest::newRow("error") << "error";
}

// A reset, a refusal or an error leaves no computation to prepare.
void TestPreparationSheet::nothingAfterResetRefusalOrError()
{
    QFETCH(QString, happening);
    QWidget *window = Compute(DilutionExample);
    MessageLog log;
    if (happening == u"reset") {
        Click(window, DilutionExample.resetButton);
    } else if (happening == u"refusal") {
        Type(window, "Edit31", "2");
        Click(window, DilutionExample.computeButton);
    } else {
        Type(window, "Edit31", "x");
        Click(window, DilutionExample.computeButton);
    }
    QTest::qWait(50);
    log.messages.clear();
    QVERIFY(!OpenSheet(window));
    QCOMPARE(log.texts(), QStringList{"Aucun calcul : faites d'abord un calcul."});
}

// Ctrl+I from a result box, and the entry of the context menus, open the sheet as the button
// does.
void TestPreparationSheet::keysAndMenusOpenIt()
{
    QWidget *window = Compute(DilutionExample);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *box = Control<QLineEdit>(window, "Edit36");
    box->setFocus();
    QVERIFY(OpenModal([box] { QTest::keyClick(box, Qt::Key_I, Qt::ControlModifier); }));

    const QStringList entries = MenuEntries(box);
    QVERIFY2(entries.contains(QStringLiteral("Matériel et incertitude…")),
             qPrintable(entries.join(u'|')));
    QVERIFY(MenuEntries(Control<QPlainTextEdit>(window, "aide3"))
                .contains(QStringLiteral("Matériel et incertitude…")));
    window->hide();
}

void TestPreparationSheet::badInputChangesNothingElse_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters") << "abc"
                             << "« abc » n'est pas un nombre.";
    QTest::newRow("zero") << "0"
                          << "Saisissez un nombre supérieur à zéro.";
    QTest::newRow("negative") << "-5"
                              << "Saisissez un nombre supérieur à zéro.";
    QTest::newRow("empty") << ""
                           << "Saisissez un nombre.";
    QTest::newRow("infinite") << "1e999"
                              << "« 1e999 » n'est pas un nombre.";
}

// A mistake in the weighed mass shows its message beside the field and changes nothing else;
// a mass typed with a comma or a point is then taken.
void TestPreparationSheet::badInputChangesNothingElse()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    OpenSheet(Compute(SolidExample), [&](QWidget *sheet) {
        const QString before = Shown(sheet, "resultWithUncertainty");
        const QString budget = Control(sheet, "uncertaintyBudget")->accessibleDescription();
        // Set at once: typed key by key, "1e999" would be taken as "1e99" on its way.
        Control<QLineEdit>(sheet, "weighedMass")->setText(typed);
        QCOMPARE(Shown(sheet, "weighedMassMessage"), message);
        QVERIFY(Control(sheet, "weighedMassMessage")->isVisibleTo(sheet));
        QCOMPARE(Shown(sheet, "resultWithUncertainty"), before);
        QCOMPARE(Control(sheet, "uncertaintyBudget")->accessibleDescription(), budget);
        for (const QString mass : {"5,80", "5.80"}) {
            Type(sheet, "weighedMass", mass);
            QVERIFY(!Control(sheet, "weighedMassMessage")->isVisibleTo(sheet));
            QCOMPARE(Shown(sheet, "resultWithUncertainty"),
                     QStringLiteral("C = (9,92 ± 0,02) × 10⁻² mol·L⁻¹"));
        }
    });
}

// Reopened on the same computation the sheet keeps what the user chose; the lab's class holds
// for every sheet; a new computation starts from the defaults.
void TestPreparationSheet::choicesLastForTheComputation()
{
    QWidget *window = Compute(SolidExample);
    OpenSheet(window, [](QWidget *sheet) {
        auto *flask = Control<QComboBox>(sheet, "flask");
        flask->setCurrentIndex(flask->findText(QStringLiteral("fiole jaugée de 500 mL")));
        Control<QComboBox>(sheet, "glasswareClass")->setCurrentText(QStringLiteral("B"));
        QCOMPARE(Shown(sheet, "weighedMass"), QStringLiteral("2,92"));
    });
    OpenSheet(window, [](QWidget *sheet) {
        QCOMPARE(Shown(sheet, "flask"), QStringLiteral("fiole jaugée de 500 mL"));
        QCOMPARE(Shown(sheet, "glasswareClass"), QStringLiteral("B"));
    });
    OpenSheet(Compute(DilutionExample), [](QWidget *sheet) {
        QCOMPARE(Shown(sheet, "glasswareClass"), QStringLiteral("B"));
        Control<QComboBox>(sheet, "glasswareClass")->setCurrentText(QStringLiteral("A"));
    });
    Type(window, "Edit21", "0.50");
    Click(window, SolidExample.computeButton);
    OpenSheet(window, [](QWidget *sheet) {
        QCOMPARE(Shown(sheet, "flask"), QStringLiteral("fiole jaugée de 500 mL"));
        QCOMPARE(Shown(sheet, "weighedMass"), QStringLiteral("2,92"));
    });
}

// F = 3 into 100 mL: no one-mark pair gives it. The sheet lists the ways that give the
// concentration asked, the best first, and the nearest factor apart; a click takes one.
void TestPreparationSheet::alternativesCanBeChosen()
{
    const Example third{"Form3",
                        {{"Edit30", "0.100"}, {"Edit31", "0.10"}, {"Edit33", "0.30"}},
                        "Button36",
                        "Button37"};
    OpenSheet(Compute(third), [](QWidget *sheet) {
        auto *list = Control<QListWidget>(sheet, "alternatives");
        QVERIFY(list->isVisibleTo(sheet));
        QCOMPARE(list->item(0)->text(),
                 QStringLiteral("Pour obtenir la concentration demandée (la meilleure d'abord) :"));
        const QList<QListWidgetItem *> apart = list->findItems(
            QStringLiteral("À part : le facteur de dilution le plus proche"), Qt::MatchExactly);
        QCOMPARE(apart.size(), 1);
        QListWidgetItem *nearest = list->item(list->row(apart.constFirst()) + 1);
        QVERIFY(nearest->text().contains(u"F = "));
        const QString plan = nearest->text().section(QStringLiteral(" : "), 0, 0);
        QVERIFY(Shown(sheet, "planDescription") != plan);
        list->scrollToItem(nearest);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(nearest).center());
        QCOMPARE(Shown(sheet, "planDescription"), plan);
        QVERIFY(nearest->isSelected());
        QVERIFY(Shown(sheet, "remarks").contains(u"c'est un écart systématique"));
    });
}

// Unticking the 250 mL flask leaves the dilution without it: the sheet says so and takes the
// best other way; ticked again, the flask comes back.
void TestPreparationSheet::glasswareAtHandCanBeChanged()
{
    const auto tick = [](QWidget *sheet, bool ticked) {
        OpenModal([sheet] { Click(sheet, "shelfButton"); },
                  [ticked](QWidget *shelf) {
                      QCOMPARE(shelf->objectName(), QStringLiteral("glasswareShelf"));
                      Control<QCheckBox>(shelf, "flask-250")->setChecked(ticked);
                      Click(shelf, "shelfOk");
                  });
    };
    OpenSheet(Compute(DilutionExample), [&](QWidget *sheet) {
        tick(sheet, false);
        QVERIFY(Shown(sheet, "remarks")
                    .contains(u"Aucune fiole jaugée de 250 mL n'est disponible : les plus proches "
                              u"sont celles de "
                              u"100 mL et de 500 mL."));
        QVERIFY(Shown(sheet, "flask") != QStringLiteral("fiole jaugée de 250 mL"));
        QVERIFY(Control(sheet, "alternatives")->isVisibleTo(sheet));
        tick(sheet, true);
        QCOMPARE(Shown(sheet, "flask"), QStringLiteral("fiole jaugée de 250 mL"));
        QCOMPARE(Shown(sheet, "pipette"), QStringLiteral("pipette jaugée de 25 mL"));
    });
}

// The lab report of a computation gains its preparation once the sheet was opened on it, and
// loses it with the next computation.
void TestPreparationSheet::reportGainsThePreparation()
{
    QWidget *window = Compute(DilutionExample);
    const auto copied = [window] {
        QGuiApplication::clipboard()->clear();
        window->findChild<ReportCommands *>()->copyReport();
        return QGuiApplication::clipboard()->text();
    };
    QVERIFY(copied().startsWith(u"Dilution d'une solution aqueuse\n"));
    QVERIFY(!copied().contains(u"Préparation"));
    QStringList steps;
    OpenSheet(window, [&](QWidget *sheet) {
        const QString protocol = Control<QPlainTextEdit>(sheet, "protocol")->toPlainText();
        for (const QString &line : protocol.split(u'\n'))
            if (!line.isEmpty() && line.front().isDigit())
                steps << line;
    });
    const QString report = copied();
    // The printed steps are the sheet's words.
    QVERIFY(steps.size() > 5);
    for (const QString &step : std::as_const(steps))
        QVERIFY2(report.contains(u'\n' + step + u'\n'), qPrintable(step));
    QVERIFY2(report.contains(u"\nPréparation\nMatériel :\n- bécher propre et sec\n"
                             u"- pipette jaugée de 25 mL, classe A (±0,03 mL)\n"),
             qPrintable(report.section(QStringLiteral("Préparation"), 1)));
    QVERIFY(report.contains(u"Résultat : C = (0,100 ± 0,003) mol·L⁻¹\n"
                            u"incertitude relative : u(C)/C = 2,9 %\n"));
    QVERIFY(report.contains(u"1. Verser un peu de solution mère dans un bécher"));
    QVERIFY(report.contains(u"- concentration de la solution mère (1,0 mol/L) ("));
    Click(window, DilutionExample.computeButton);
    const QString next = copied();
    QVERIFY2(next.startsWith(u"Dilution d'une solution aqueuse\n"), qPrintable(next));
    QVERIFY(!next.contains(u"Préparation"));
}

// The program's separator is the comma: the entries are typed with it, the sheet reads them and
// writes with the comma, and leaves the separator as it was.
void TestPreparationSheet::writesWithTheCommaWhateverTheSeparator()
{
    SetDecimalSeparator(u',');
    const Example withCommas{"Form3",
                             {{"Edit30", "0,250"}, {"Edit31", "0,10"}, {"Edit33", "1,0"}},
                             "Button36",
                             "Button37"};
    QWidget *window = Compute(withCommas);
    // The computation wrote a decimal notation, which set the point; the comma is put back to
    // see that the sheet leaves it alone.
    SetDecimalSeparator(u',');
    OpenSheet(window, [](QWidget *sheet) {
        QCOMPARE(Shown(sheet, "resultWithUncertainty"),
                 QStringLiteral("C = (0,100 ± 0,003) mol·L⁻¹"));
        QCOMPARE(Shown(sheet, "referenceValue"), QStringLiteral("0,10"));
    });
    QCOMPARE(DecimalSeparator(), QChar(u','));
    SetDecimalSeparator(u'.');
}

// The same seed gives the same figures; "nouveau tirage" changes the seed, shown.
void TestPreparationSheet::simulationRepeatsWithItsSeed()
{
    OpenSheet(Compute(CommercialExample), [](QWidget *sheet) {
        auto *draws = Control<QComboBox>(sheet, "draws");
        draws->setCurrentIndex(draws->findData(1000));
        const QString first = Shown(sheet, "simulationSummary");
        QVERIFY2(first.startsWith(QLocale(QLocale::French).toString(1000)
                                  + QStringLiteral(" tirages (graine 2019) : moyenne ")),
                 qPrintable(first));
        Click(sheet, "simulate");
        QCOMPARE(Shown(sheet, "simulationSummary"), first);
        Click(sheet, "newDraw");
        QVERIFY(!Shown(sheet, "simulationSummary").contains(u"(graine 2019)"));
        draws->setCurrentIndex(draws->findData(100000));
    });
}

// The two-digits box and the reference leave the draws as they were: the figures and the
// histogram stay, nothing is drawn again. A mass typed changes them: at 10⁵ draws they are drawn
// again on a thread, and the typing does not wait for them.
void TestPreparationSheet::simulationRunsOnlyWhenItsDrawsChange()
{
    OpenSheet(Compute(SolidExample), [](QWidget *sheet) {
        auto *runner = sheet->findChild<SimulationRunner *>();
        QSignalSpy finished(runner, &SimulationRunner::finished);
        const QString summary = Shown(sheet, "simulationSummary");
        const auto *histogram = sheet->findChild<HistogramChart *>(QStringLiteral("histogram"));
        const QList<int> counts = histogram->counts();
        QVERIFY(!counts.isEmpty());
        const QString result = Shown(sheet, "resultWithUncertainty");
        Control<QCheckBox>(sheet, "twoDigits")->setChecked(true);
        QVERIFY(Shown(sheet, "resultWithUncertainty") != result);
        Type(sheet, "referenceValue", "0,1003");
        Control<QCheckBox>(sheet, "twoDigits")->setChecked(false);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(Shown(sheet, "simulationSummary"), summary);
        QCOMPARE(histogram->counts(), counts);

        Control<QLineEdit>(sheet, "weighedMass")->setText(QStringLiteral("5,80"));
        QVERIFY(runner->running());
        QCOMPARE(Shown(sheet, "simulationSummary"), QStringLiteral("Simulation en cours…"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
        QVERIFY(Shown(sheet, "simulationSummary") != summary);
        QVERIFY(histogram->counts() != counts);
    });
}

// A 32 767-character paste: the message beside the field quotes a short start of it and wraps,
// and the page keeps its width.
void TestPreparationSheet::longInputKeepsTheSheetsShape()
{
    OpenSheet(Compute(DilutionExample), [](QWidget *sheet) {
        const QWidget *page = Control<QScrollArea>(sheet, "sheetScroll")->widget();
        const int width = page->minimumSizeHint().width();
        const QString z = Shown(sheet, "zScore");
        Control<QLineEdit>(sheet, "referenceValue")
            ->setText(QStringLiteral("123456789").repeated(3641).left(32767));
        QCOMPARE(Shown(sheet, "referenceValueMessage"),
                 QStringLiteral("« 123456789… » n'est pas un nombre."));
        QVERIFY(Control<QLabel>(sheet, "referenceValueMessage")->wordWrap());
        QTest::qWait(50);
        QVERIFY2(page->minimumSizeHint().width() <= width + 10,
                 qPrintable(QString::number(page->minimumSizeHint().width())));
        QCOMPARE(Shown(sheet, "zScore"), z);
    });
}

// A run of a million draws goes on a thread of its own; cancelled, it delivers nothing.
void TestPreparationSheet::longSimulationCanBeCancelled()
{
    ProductModel model{1, {{QStringLiteral("x"), 1, 1, {}, {{{}, Law::Rectangular, 0.1}}}}};
    SimulationRunner runner;
    QSignalSpy finished(&runner, &SimulationRunner::finished);
    QSignalSpy cancelled(&runner, &SimulationRunner::cancelled);
    runner.run(model, 1000000, DefaultSeed);
    QVERIFY(runner.running());
    runner.cancel();
    QVERIFY(!runner.running());
    QTest::qWait(100);
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(finished.size(), 0);

    runner.run(model, 1000000, DefaultSeed);
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.constFirst().constFirst().value<SimulationSummary>().draws, 1000000);
}

// The sheet takes the program's zoom level, open or not.
void TestPreparationSheet::followsTheZoom()
{
    OpenSheet(Compute(DilutionExample), [](QWidget *sheet) {
        const int pixels = sheet->font().pixelSize();
        const int result = Control(sheet, "resultWithUncertainty")->font().pixelSize();
        SetZoomPercent(200);
        QCOMPARE(sheet->font().pixelSize(), 2 * pixels);
        QCOMPARE(Control(sheet, "resultWithUncertainty")->font().pixelSize(), 2 * result);
        // The page grows with its fonts: the scroll bars reach all of it.
        QTest::qWait(50);
        auto *scroll = Control<QScrollArea>(sheet, "sheetScroll");
        const QWidget *page = scroll->widget();
        QVERIFY(page->width() >= page->minimumSizeHint().width());
        QVERIFY(page->height() >= page->minimumSizeHint().height());
        QVERIFY(page->width() >= scroll->viewport()->width());
        ResetZoom();
        QCOMPARE(sheet->font().pixelSize(), pixels);
    });
}

void TestPreparationSheet::buttonStandsInFreeSpace_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name : {"Form2", "Form3", "Form6"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// At every zoom level the button covers no control of the window and no control covers it; it
// comes last in Tab order, with a name for screen readers.
void TestPreparationSheet::buttonStandsInFreeSpace()
{
    QFETCH(QString, window);
    auto *form = qobject_cast<Form *>(TopLevel(window));
    form->setWindowState(Qt::WindowNoState);
    auto *button = Control<QPushButton>(form, "prepareButton");
    QCOMPARE(button->text(), QStringLiteral("matériel et incertitude"));
    QCOMPARE(button->accessibleName(), QStringLiteral("matériel et incertitude"));
    for (const int level : ZoomLevels()) {
        SetZoomPercent(level);
        QVERIFY(QRect(QPoint(0, 0), Zoomed(form->designSize())).contains(button->geometry()));
        for (QWidget *other : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // The window's own scroll bars, on a screen smaller than the window, are no control of
            // its design.
            if (other == button || other->isWindow() || !other->isVisibleTo(form)
                || WindowScroller::IsPart(other))
                continue;
            QVERIFY2(!other->geometry().intersects(button->geometry()),
                     qPrintable(QStringLiteral("%1 at %2 %").arg(other->objectName()).arg(level)));
        }
    }
    ResetZoom();

    QList<QWidget *> chain;
    for (QWidget *next = form->nextInFocusChain(); next != form; next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus && next->isVisibleTo(form))
            chain << next;
    QCOMPARE(chain.constLast(), button);
}

QTEST_MAIN(TestPreparationSheet)
#include "test_preparationsheet.moc"
