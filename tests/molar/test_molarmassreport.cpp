/*
 * Drives the molar mass window through its boxes, buttons and keys, and checks the report that its
 * commands copy, print or save as PDF. One window, found once at the start, serves the whole run,
 * so what a test types or computes is still there for the next. Most tests therefore go through
 * compute(), which resets, types a formula and computes, before a command acts on the result. The
 * outcome is read from the clipboard, from a path chooser put in by the test and from a log of the
 * messages shown.
 */
#include "guitest.h"
#include "molarmasslines.h"

#include "calculator/labreport.h"
#include "calculator/reportcommands.h"
#include "numbers/numbers.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace TestSupport;

namespace {

// Heads the plain text block and the HTML one; the suggested PDF name is the same words with
// blanks and the apostrophe turned into hyphens.
const QString Title = QStringLiteral("calcul d'une masse molaire");
// Put on the clipboard by init() before each test, so finding it there later shows that no command
// wrote over it.
const QString Untouched = QStringLiteral("rien de Tavorine");

QString Closing(const QString &total)
{
    return ExpectedClosingLines(total).join(u'\n') + u'\n';
}

// Gives a box of the open window the keyboard, as a click would, so that the window's keys act.
void FocusIn(QWidget *box)
{
    // Key focus inside a window has effect only once the window is active, and activation may come
    // late from the window system, so it is waited for before the focus is set.
    box->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(box->window()));
    box->setFocus(Qt::MouseFocusReason);
}

QString ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace

// Qt Test runs the slots in the order declared here, and nothingToReport() has to stay first: its
// first check needs a window in which nothing has been computed yet.
class TestMolarMassReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void nothingToReport();
    void copiedBlock_data();
    void copiedBlock();
    void typedFormulaBlock();
    void contextMenusOfferTheCommands_data();
    void contextMenusOfferTheCommands();
    void savesAPdfWhereAsked();
    void unwritablePathIsReported();
    void cancelledSaveWritesNothing();
    void printOpensThePrintDialog();

private:
    void compute(const QStringList &formula);
    ReportCommands *commands() const { return m_form->findChild<ReportCommands *>(); }

    QWidget *m_form = nullptr;
};

void TestMolarMassReport::initTestCase()
{
    StartProgram();
    m_form = TopLevel(QStringLiteral("Form1"));
    QVERIFY(m_form);
    QVERIFY(commands());
}

void TestMolarMassReport::init()
{
    // The expected texts are written with a decimal point, so the separator is fixed here rather
    // than left to the locale of the machine.
    SetDecimalSeparator(u'.');
    QGuiApplication::clipboard()->setText(Untouched);
}

// The list must hold a text for each of the eleven boxes: five pairs of symbol and count, then the
// multiplier of the bracketed group.
void TestMolarMassReport::compute(const QStringList &formula)
{
    Click(m_form, QStringLiteral("Button1"));
    for (qsizetype i = 0; i < FormulaBoxes.size(); ++i)
        Type(m_form, FormulaBoxes[i], formula[i]);
    Click(m_form, QStringLiteral("Button2"));
}

// Before any computation, after a reset and after a refused count, each command says there is
// nothing to act on, leaves the clipboard alone and asks for no file.
void TestMolarMassReport::nothingToReport()
{
    bool asked = false;
    // An empty path stands for a cancelled choice; here the chooser only has to show whether it
    // was reached, because with nothing to report the question must not come up.
    commands()->setPdfPathChooser([&](QWidget *, const QString &) {
        asked = true;
        return QString();
    });
    const QStringList nothing = {
        QStringLiteral("Aucun calcul à copier : faites d'abord un calcul."),
        QStringLiteral("Aucun calcul à imprimer : faites d'abord un calcul."),
        QStringLiteral("Aucun calcul à enregistrer : faites d'abord un calcul.")};
    // Each call has its own log, so the three messages are compared with those of one state only;
    // the label tells in a failure which state it was.
    const auto checkNothing = [&](const char *when) {
        MessageLog log;
        commands()->copyReport();
        commands()->printReport();
        commands()->saveReportAsPdf();
        QVERIFY2(log.texts() == nothing, when);
        for (const ShownMessage &message : log.messages)
            QCOMPARE(message.icon, QMessageBox::NoIcon);
        QVERIFY2(ClipboardText() == Untouched, when);
        QVERIFY2(!asked, when);
    };

    checkNothing("at start");
    // A successful computation comes first, so that there is a report for the reset to withdraw.
    Click(m_form, QStringLiteral("Button2"));
    Click(m_form, QStringLiteral("Button1"));
    checkNothing("after a reset");

    // Computing the boxes as reset, with every count at 0, succeeds and gives a report again; the
    // refused count that follows must take it away.
    Click(m_form, QStringLiteral("Button2"));
    Type(m_form, QStringLiteral("Edit4"), QStringLiteral("x"));
    {
        MessageLog log;
        Click(m_form, QStringLiteral("Button2"));
        QCOMPARE(log.texts(), QStringList{QStringLiteral("'x' is not a valid integer value.")});
    }
    checkNothing("after a refused count");
}

void TestMolarMassReport::copiedBlock_data()
{
    QTest::addColumn<QStringList>("formula");
    QTest::addColumn<QString>("text");

    // The data show the counts as typed, the details what was computed: with multiplier 5, H 2
    // becomes 10 and the second O becomes 5, giving 63.5 + 32.1 + 64 + 10 + 80 = 249.6.
    QTest::newRow("default formula")
        << QStringList{"Cu", "1", "S", "1", "O", "4", "H", "2", "O", "1", "5"}
        << Title + QStringLiteral(R"(

Données
symbole de l'élément 1 : Cu
nombre d'entités de l'élément 1 : 1
symbole de l'élément 2 : S
nombre d'entités de l'élément 2 : 1
symbole de l'élément 3 : O
nombre d'entités de l'élément 3 : 4
symbole de l'élément 4 : H
nombre d'entités de l'élément 4 : 2
symbole de l'élément 5 : O
nombre d'entités de l'élément 5 : 1
nombre de groupes entre parenthèses : 5

Résultats
masse molaire de l'entité = 249.6 g/mol

Détail des calculs
 calcul partiel de  M {Cu}X 1=63.5
 calcul partiel de  M {S}  X 1=32.1
 calcul partiel de  M {O}  X 4=64
 calcul partiel de  M {H}  X 10=10
 calcul partiel de  M {O}  X 5=80
)") + Closing(QStringLiteral("249.6"));

    // Empty boxes and a count typed with a blank stand as typed.
    QTest::newRow("salt, blanks kept")
        << QStringList{"Na", " 1", "Cl", "1", "", "0", "", "0", "", "0", "0"}
        << Title + QStringLiteral(R"(

Données
symbole de l'élément 1 : Na
nombre d'entités de l'élément 1 :  1
symbole de l'élément 2 : Cl
nombre d'entités de l'élément 2 : 1
symbole de l'élément 3 : 
nombre d'entités de l'élément 3 : 0
symbole de l'élément 4 : 
nombre d'entités de l'élément 4 : 0
symbole de l'élément 5 : 
nombre d'entités de l'élément 5 : 0
nombre de groupes entre parenthèses : 0

Résultats
masse molaire de l'entité = 58.5 g/mol

Détail des calculs
 calcul partiel de  M {Na}X  1=23
 calcul partiel de  M {Cl}  X 1=35.5
 calcul partiel de  M {}  X 0=0
 calcul partiel de  M {}  X 0=0
 calcul partiel de  M {}  X 0=0
)") + Closing(QStringLiteral("58.5"));
}

// Ctrl+Shift+C in the window puts the block of the last computation on the clipboard, as plain
// text and as HTML; of a memo holding two accounts, only the last one is in it, and what was
// typed after the computation is not.
void TestMolarMassReport::copiedBlock()
{
    QFETCH(QStringList, formula);
    QFETCH(QString, text);

    compute(formula);
    // compute() has just reset the memo and added one account; this second click adds another,
    // without a reset in between.
    Click(m_form, QStringLiteral("Button2"));
    Type(m_form, QStringLiteral("Edit1"), QStringLiteral("typed later"));
    // exec() blocks until the window closes, so the keys are sent from the second callable, which
    // runs while the window is open.
    OpenModal([this] { static_cast<QDialog *>(m_form)->exec(); },
              [](QWidget *form) {
                  auto *memo = form->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
                  FocusIn(memo);
                  QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
              });

    QCOMPARE(ClipboardText(), text);
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    QVERIFY(html.contains(QStringLiteral("<h2>calcul d'une masse molaire</h2>")));
    // HTML would merge runs of blanks, so the leading one becomes a hard blank and the double one
    // before M a plain blank followed by a hard one.
    QVERIFY(html.contains(QStringLiteral("&nbsp;calcul partiel de &nbsp;M {")));
    QVERIFY(html.contains(QStringLiteral(" g/mol</td></tr>")));
    QVERIFY(!html.contains(QStringLiteral("typed later")));
}

// The block of a typed formula holds it as typed, and written with real indices in the
// result's label; a mistake in the next formula leaves nothing to report.
void TestMolarMassReport::typedFormulaBlock()
{
    Click(m_form, QStringLiteral("Button1"));
    Type(m_form, QStringLiteral("formulaEdit"), QStringLiteral("CuSO4,5H2O"));
    Click(m_form, QStringLiteral("formulaButton"));
    commands()->copyReport();
    // Unlike the five boxes, the typed formula gives one line for O, both occurrences added: 4 + 5
    // × 1 = 9, so 144, and 144 / 249.6 gives 57.7 %. The comma before the group is written as a
    // middle dot in the label.
    QCOMPARE(ClipboardText(), Title + QStringLiteral(R"(

Données
formule tapée : CuSO4,5H2O

Résultats
masse molaire de CuSO₄·5H₂O = 249.6 g/mol

Détail des calculs
 formule tapée : CuSO4,5H2O
 calcul partiel de  M {Cu}X 1=63.5 soit 25.4 % de M
 calcul partiel de  M {S}  X 1=32.1 soit 12.9 % de M
 calcul partiel de  M {O}  X 9=144 soit 57.7 % de M
 calcul partiel de  M {H}  X 10=10 soit 4.0 % de M
)") + Closing(QStringLiteral("249.6")));
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    QVERIFY(html.contains(QStringLiteral("masse molaire de CuSO<sub>4</sub>·5H<sub>2</sub>O =")));

    // The added sign is the eleventh character, counting from 1, which is the place the message
    // gives.
    Type(m_form, QStringLiteral("formulaEdit"), QStringLiteral("CuSO4,5H2O+"));
    MessageLog log;
    Click(m_form, QStringLiteral("formulaButton"));
    commands()->copyReport();
    QCOMPARE(log.texts(),
             QStringList({QStringLiteral("charge non acceptée : + (caractère 11)"),
                          QStringLiteral("Aucun calcul à copier : faites d'abord un calcul.")}));
}

void TestMolarMassReport::contextMenusOfferTheCommands_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("memo") << "Memo1";
    QTest::newRow("result box") << "Edit9";
}

// The memo's and the result box's context menus keep their own entries and add the three
// commands; the copy entry copies.
void TestMolarMassReport::contextMenusOfferTheCommands()
{
    QFETCH(QString, box);
    compute({"Cu", "1", "S", "1", "O", "4", "H", "2", "O", "1", "5"});

    QStringList entries;
    // Number of entries in front of the three commands; stays 0 when no menu opens, which the
    // check on it below turns into a failure.
    int ownEntries = 0;
    OpenModal([this] { static_cast<QDialog *>(m_form)->exec(); },
              [&](QWidget *form) {
                  QWidget *target = form->findChild<QWidget *>(box);
                  QWidget *viewport = target;
                  // The memo scrolls its text in a viewport, and the event's position is taken in
                  // that viewport's coordinates; a line edit has none and serves itself.
                  if (auto *memo = qobject_cast<QPlainTextEdit *>(target))
                      viewport = memo->viewport();
                  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                          viewport->mapToGlobal(QPoint(5, 5)));
                  QApplication::sendEvent(target, &event);
                  auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                  if (!menu)
                      return;
                  QList<QAction *> actions = menu->actions();
                  for (QAction *action : actions)
                      if (!action->isSeparator())
                          entries << action->text();
                  ownEntries = entries.size() - 3;
                  for (QAction *action : actions)
                      if (action->text() == u"Copier le compte rendu")
                          action->trigger();
                  menu->close();
              });

    // Catches a menu that was replaced rather than extended: with the three commands alone the
    // count would be 0.
    QVERIFY(ownEntries >= 2);
    QCOMPARE(entries.mid(ownEntries), ReportCommands::EntryTexts());
    QVERIFY(ClipboardText().startsWith(Title + u'\n'));
    QVERIFY(ClipboardText().contains(QStringLiteral("masse molaire de l'entité = 249.6 g/mol")));
}

// The save command suggests a name of the subject and the date, and writes the PDF there; read
// back as text it holds the data and the result.
void TestMolarMassReport::savesAPdfWhereAsked()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    compute({"Cu", "1", "S", "1", "O", "4", "H", "2", "O", "1", "5"});
    QTemporaryDir folder;
    QString suggested;
    // Accepts the suggested name inside the temporary folder, so one run checks both the
    // suggestion and the file written.
    commands()->setPdfPathChooser([&](QWidget *, const QString &name) {
        suggested = name;
        return folder.filePath(name);
    });
    MessageLog log;
    commands()->saveReportAsPdf();

    QCOMPARE(log.texts(), QStringList());
    const QString name = QStringLiteral("calcul-d-une-masse-molaire-")
                         + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                         + QStringLiteral(".pdf");
    QCOMPARE(suggested, name);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {folder.filePath(name), QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The symbol's label is sought without its value and the mass without its label, so these
    // checks do not depend on how pdftotext sets out the two.
    for (const QString &expected :
         {Title, QStringLiteral("Compte rendu du ") + ReportDateText(QDate::currentDate()),
          QStringLiteral("symbole de l'élément 1 :"), QStringLiteral("249.6 g/mol"),
          QStringLiteral("on trouve M =249.6 g/mol")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in\n") + text));
}

// A path inside a regular file cannot be written: the message says so and names it, and the
// file in the way keeps its content.
void TestMolarMassReport::unwritablePathIsReported()
{
    compute({"Cu", "1", "S", "1", "O", "4", "H", "2", "O", "1", "5"});
    QTemporaryDir folder;
    const QString blocker = FileInTheWay(folder.path());
    QFile file(blocker);
    // A regular file as parent folder makes the write fail for every user, which a write-protected
    // folder would not do for an administrator.
    const QString path = blocker + QStringLiteral("/compte-rendu.pdf");
    commands()->setPdfPathChooser([&](QWidget *, const QString &) { return path; });

    MessageLog log;
    commands()->saveReportAsPdf();
    QCOMPARE(log.texts(), QStringList{QStringLiteral("Impossible d'écrire le fichier « ") + path
                                      + QStringLiteral(" ».")});
    QCOMPARE(log.messages.constFirst().icon, QMessageBox::NoIcon);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("garde"));
    // Folders are listed too, so a directory or partial file created on the way to the path would
    // show.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("fichier")});
}

void TestMolarMassReport::cancelledSaveWritesNothing()
{
    compute({"Cu", "1", "S", "1", "O", "4", "H", "2", "O", "1", "5"});
    bool asked = false;
    commands()->setPdfPathChooser([&](QWidget *, const QString &) {
        asked = true;
        return QString();
    });
    MessageLog log;
    commands()->saveReportAsPdf();
    // Shows that the chooser was reached, so the silence checked next comes from the cancelled
    // choice.
    QVERIFY(asked);
    QCOMPARE(log.texts(), QStringList());
}

// Ctrl+P opens the standard print dialog; cancelling it prints nothing and says nothing.
void TestMolarMassReport::printOpensThePrintDialog()
{
    compute({"Cu", "1", "S", "1", "O", "4", "H", "2", "O", "1", "5"});
    // Stays empty when the dialog that opens is not a print dialog, and the comparison at the end
    // then fails.
    QString dialogTitle;
    MessageLog log;
    OpenModal([this] { static_cast<QDialog *>(m_form)->exec(); },
              [&](QWidget *form) {
                  auto *result = form->findChild<QWidget *>(QStringLiteral("Edit9"));
                  FocusIn(result);
                  // The key press does not return while the print dialog is open, so it is itself
                  // the opening action of a nested OpenModal.
                  OpenModal([result] { QTest::keyClick(result, Qt::Key_P, Qt::ControlModifier); },
                            [&](QWidget *dialog) {
                                if (qobject_cast<QPrintDialog *>(dialog))
                                    dialogTitle = dialog->windowTitle();
                            });
              });
    QCOMPARE(dialogTitle, QStringLiteral("Imprimer le compte rendu"));
    QCOMPARE(log.texts(), QStringList());
}

QTEST_MAIN(TestMolarMassReport)
#include "test_molarmassreport.moc"
