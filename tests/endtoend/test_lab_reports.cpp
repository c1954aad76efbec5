/*
 * Checks the report copied from each calculator, the absence of a report after a reset or a
 * refusal, and the F1 key. A Calculator holds the object names that tell one window or tab from
 * another, so the same test bodies serve them all through data rows. Compute types the entries,
 * sets N and clicks; CommandsOf then finds the ReportCommands that copies the result to the
 * clipboard. The program is started once for all rows, so windows and clipboard carry their state
 * from one row to the next, and each test has to set up what it relies on.
 */
#include "guitest.h"

#include "calculator/reportcommands.h"
#include "numbers/numbers.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace TestSupport;

namespace {

using Typed = QList<std::pair<QString, QString>>;

// One calculator: its window, its tab sheet in a tabbed window, its compute button, its digit
// box, its result boxes, and the memo its account is written into (in a help window for a tab).
struct Calculator
{
    QString window;
    // Empty for a window without tabs; Surface then takes the window itself.
    QString sheet;
    QString compute;
    QString spin;
    // Names of boxes in pairs, scientific writing before decimal. The list must not be empty:
    // helpKey gives the focus to its first box.
    QStringList results;
    // Equal to window for the three solution windows, whose memo lies in the window itself.
    QString memoWindow;
    QString memo;
};

QWidget *Surface(const Calculator &calculator)
{
    QWidget *window = TopLevel(calculator.window);
    return calculator.sheet.isEmpty() ? window : Control(window, calculator.sheet);
}

// findChild searches all descendants, so starting from the tab sheet keeps the commands of a
// neighbouring tab out of reach. The result is null if the surface holds none.
ReportCommands *CommandsOf(const Calculator &calculator)
{
    return Surface(calculator)->findChild<ReportCommands *>();
}

// Types the entries, chooses N and computes, as a user would.
void Compute(const Calculator &calculator, const Typed &typed, int digits)
{
    // Names are looked up from the whole window, not from the tab sheet. This works because the
    // entry boxes, digit boxes and compute buttons used here have different names on the three
    // tabs. The window is driven directly, without being opened through OpenModal.
    QWidget *window = TopLevel(calculator.window);
    for (const auto &[box, text] : typed)
        Type(window, box, text);
    // N is set after the entries and before the click, since the results are written with that
    // many digits.
    Control<QSpinBox>(window, calculator.spin)->setValue(digits);
    Click(window, calculator.compute);
}

// Here "aide" is the memo, and the box around the help is "baide"; in the two other solution
// windows "aide" is the box. helpKey_data depends on this difference.
const Calculator SolidSolute{
    "Form2", {},    "Button25", "SpinEdit3", {"Edit24", "Edit26", "Edit25", "Edit27"},
    "Form2", "aide"};
const Calculator Dilution{
    "Form3",
    {},
    "Button36",
    "SpinEdit2",
    {"Edit36", "Edit38", "Edit37", "Edit39", "Edit34", "Edit40", "Edit35", "Edit41"},
    "Form3",
    "aide3"};
const Calculator Commercial{
    "Form6",
    {},
    "Button66",
    "SpinEdit1",
    {"Edit65", "Edit81", "Edit66", "Edit82", "Edit78", "Edit83", "Edit79", "Edit84"},
    "Form6",
    "aide6"};
// The three tabs of each tabbed window are drawn on one frame: the same names in each window.
// helpWindow and memo: the help window's memo that the tab writes its account into.
Calculator FirstTab(const QString &window, const QString &helpWindow, const QString &memo)
{
    return {window, "TabSheet1", "Button8", "SpinEdit2", {"Edit24", "Edit26"}, helpWindow, memo};
}
Calculator SecondTab(const QString &window, const QString &helpWindow, const QString &memo)
{
    // The digit boxes are not numbered in tab order: this tab uses SpinEdit1 and the first one
    // SpinEdit2.
    return {window, "TabSheet2", "Button2", "SpinEdit1", {"Edit2", "Edit3"}, helpWindow, memo};
}
Calculator ThirdTab(const QString &window, const QString &helpWindow, const QString &memo)
{
    return {window, "TabSheet3", "Button9", "SpinEdit3", {"Edit6", "Edit7"}, helpWindow, memo};
}

} // namespace

// Lets a Calculator travel through QTest's data table, which stores its values as meta-types. The
// macro specialises a global template, so it must stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Calculator)

class TestLabReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void copiedBlock_data();
    void copiedBlock();
    void nothingAfterResetOrRefusal_data();
    void nothingAfterResetOrRefusal();
    void helpKey_data();
    void helpKey();
};

void TestLabReports::initTestCase()
{
    // QTest calls this once, before the first test, so a window keeps what earlier rows typed into
    // it.
    StartProgram();
}

void TestLabReports::init()
{
    // Runs before each data row, so that entries and expected texts written with a point suit
    // every row, whatever a previous one did.
    SetDecimalSeparator(u'.');
}

// The values of a row must follow the order of the columns. The expected heads are raw strings:
// their line breaks, blank lines and double spaces are compared as they stand, so they cannot be
// indented or tidied. Each ends with the blank line that precedes the account.
void TestLabReports::copiedBlock_data()
{
    QTest::addColumn<Calculator>("calculator");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<int>("digits");
    // The block up to the account, which is the memo's text.
    QTest::addColumn<QString>("head");
    // The plain text writes exponents with Unicode superscripts, the HTML with sup tags; one unit
    // of each block is enough to tell the two writings apart.
    QTest::addColumn<QString>("htmlUnit");

    const QString molesPerLitre = QStringLiteral("mol.L<sup>-1</sup>");
    // 0.250 x 0.100 x 58.5 = 1.4625 g, shown as 1.46 at three digits.
    QTest::newRow("solid solute")
        << SolidSolute << Typed{{"Edit21", "0.250"}, {"Edit22", "0.100"}, {"Edit23", "58.5"}} << 3
        << QStringLiteral(R"(préparation d'une solution de concentration donnée

Données
Volume de solution à préparer : 0.250 L
concentration de la solution : 0.100 mol.L⁻¹
masse molaire du soluté solide : 58.5 g.mol⁻¹

Nombre de chiffres significatifs : 3

Résultats
masse de soluté solide nécessaire = 1.46E-03 kg = 0.00146 kg
masse de soluté solide nécessaire = 1.46E+00 g = 1.46 g

)") << molesPerLitre;
    // 0.010 x 0.100 / 1.00 = 0.0010 L of stock solution, which leaves 0.100 - 0.0010 = 0.099 L of
    // water.
    QTest::newRow("dilution") << Dilution
                              << Typed{{"Edit30", "0.100"}, {"Edit31", "0.010"}, {"Edit33", "1.00"}}
                              << 2 << QStringLiteral(R"(Dilution d'une solution aqueuse

Données
Volume de la solution fille à préparer : 0.100 L
Concentration de la solution fille : 0.010 mol.L⁻¹
Concentration de la solution mère : 1.00 mol.L⁻¹

Nombre de chiffres significatifs : 2

Résultats
Volume de solution mère à prélever = 1.0E-03 L = 0.0010 L
Volume de solution mère à prélever = 1.0E+00 mL = 1.0 mL
Volume d'eau distillée à ajouter à la solution mère = 9.9E-02 L = 0.099 L
Volume d'eau distillée à ajouter à la solution mère = 9.9E+01 mL = 99 mL

)") << molesPerLitre;
    // The volume of water in mL has no decimal writing at two digits: its box stays empty.
    QTest::newRow("commercial solution")
        << Commercial
        << Typed{{"Edit61", "1.0"},
                 {"Edit62", "0.10"},
                 {"Edit63", "37"},
                 {"Edit77", "36.5"},
                 {"Edit64", "1.18"}}
        << 2
        << QStringLiteral(
               R"(préparation d'une solution aqueuse à partir d'une solution commerciale

Données
Volume de solution à préparer : 1.0 L
concentration de la solution : 0.10 mol.L⁻¹
titre de la solution commerciale : 37 %
masse molaire : 36.5 g.mol⁻¹
densité de la  solution commerciale à 20°C : 1.18

Nombre de chiffres significatifs : 2

Résultats
Volume de solution commerciale à prélever = 8.4E-03 L = 0.0084 L
Volume de solution commerciale à prélever = 8.4E+00 mL = 8.4 mL
Volume d'eau distillée nécessaire = 9.9E-01 L = 0.99 L
Volume d'eau distillée nécessaire = 9.9E+02 mL

)") << QStringLiteral("g.mol<sup>-1</sup>");
    QTest::newRow("quantity, solid")
        << FirstTab("Form8", "Form10", "aidesol") << Typed{{"Edit9", "5.85"}, {"Edit1", "58.5"}}
        << 3
        << QStringLiteral(
               R"(calculer des quantités  de matière — espèce chimique à l'état solide

Données
masse de l'échantillon : 5.85 g
masse molaire de l' espèce chimique : 58.5 g.mol⁻¹

Nombre de chiffres significatifs : 3

Résultats
quantité de matière : n = 1.00E-01 mol = 0.100 mol

)") << QStringLiteral("g.mol<sup>-1</sup>");
    // The volume is in litres but the density in g per cubic centimetre, so a factor of 1000
    // enters: 10.0 x 1000 x 0.789 = 7890 g, and 7890 / 46.1 = 171 mol.
    QTest::newRow("quantity, liquid")
        << SecondTab("Form8", "Form10", "aideliq")
        << Typed{{"Edit8", "10.0"}, {"Edit10", "46.1"}, {"Edit11", "0.789"}} << 3
        << QStringLiteral(
               R"(calculer des quantités  de matière — espèce chimique à l'état liquide

Données
volume de l'échantillon : 10.0 L
masse molaire de cette espèce chimique : 46.1 g.mol⁻¹
masse volumique de cette espèce chimique : 0.789 g.cm⁻³

Nombre de chiffres significatifs : 3

Résultats
quantité de matière : n = 1.71E+02 mol = 171 mol

)") << QStringLiteral("g.cm<sup>-3</sup>");
    QTest::newRow("quantity, gas")
        << ThirdTab("Form8", "Form10", "aidegaz") << Typed{{"Edit4", "2.4"}, {"Edit5", "24"}} << 2
        << QStringLiteral(
               R"(calculer des quantités  de matière — espèce chimique à l'état gazeux

Données
volume de gaz : 2.4 L
volume molaire : 24 L.mol⁻¹

Nombre de chiffres significatifs : 2

Résultats
quantité de matière : n = 1.0E-01 mol = 0.10 mol

)") << QStringLiteral("L.mol<sup>-1</sup>");
    QTest::newRow("molar concentration")
        << FirstTab("Form9", "Form12", "aidemol") << Typed{{"Edit9", "0.020"}, {"Edit1", "0.200"}}
        << 2 << QStringLiteral(R"(calculer des concentrations — concentration molaire

Données
Quantité de matière (soluté) : 0.020 mol
Volume de  la solution : 0.200 L

Nombre de chiffres significatifs : 2

Résultats
concentration  molaire: C = 1.0E-01 mol.L⁻¹ = 0.10 mol.L⁻¹

)") << molesPerLitre;
    // 5.0 / 0.250 = 20 g per litre, which two digits can still write without an exponent.
    QTest::newRow("mass concentration")
        << SecondTab("Form9", "Form12", "aidemass") << Typed{{"Edit8", "5.0"}, {"Edit10", "0.250"}}
        << 2 << QStringLiteral(R"(calculer des concentrations — concentration massique

Données
masse du soluté : 5.0 g
volume de la solution : 0.250 L

Nombre de chiffres significatifs : 2

Résultats
concentration massique : c = 2.0E+01 g.L⁻¹ = 20 g.L⁻¹

)") << QStringLiteral("g.L<sup>-1</sup>");
    // Goes from mass to moles by dividing by the molar mass: 20 / 40.0 = 0.50.
    QTest::newRow("molar from mass concentration")
        << ThirdTab("Form9", "Form12", "aidecalc") << Typed{{"Edit4", "20"}, {"Edit5", "40.0"}} << 2
        << QStringLiteral(
               R"(calculer des concentrations — calculer une concentration molaire à partir d'une concentration massique

Données
concentration massique : 20 g.L⁻¹
Masse molaire du soluté : 40.0 g.mol⁻¹

Nombre de chiffres significatifs : 2

Résultats
concentration molaire : C = 5.0E-01 mol.L⁻¹ = 0.50 mol.L⁻¹

)") << molesPerLitre;
}

// Copying after one computation gives the block: the title, the entries as typed with their
// units, N, every result as its boxes show it, then the account as the memo holds it.
void TestLabReports::copiedBlock()
{
    QFETCH(Calculator, calculator);
    QFETCH(Typed, typed);
    QFETCH(int, digits);
    QFETCH(QString, head);
    QFETCH(QString, htmlUnit);

    // Created before the computation, so the empty list checked below covers both the computation
    // and the copying.
    MessageLog log;
    Compute(calculator, typed, digits);
    CommandsOf(calculator)->copyReport();
    QCOMPARE(log.texts(), QStringList());

    const QString copied = QGuiApplication::clipboard()->text();
    const QString memo =
        Control<QPlainTextEdit>(TopLevel(calculator.memoWindow), calculator.memo)->toPlainText();
    // The account is taken from the memo and not from the data row, so this comparison proves that
    // the report repeats the memo, not that the account itself is right.
    QCOMPARE(copied, head + QStringLiteral("Détail des calculs\n") + memo + u'\n');
    QWidget *window = TopLevel(calculator.window);
    for (const QString &box : calculator.results) {
        const QString shown = TextOf(window, box);
        // An empty box has no writing to look for, like the water in mL of the commercial row. The
        // spaces on both sides demand a whole number: without them "1.0" would already be found in
        // "1.0E-03".
        if (!shown.isEmpty())
            QVERIFY2(head.contains(u' ' + shown + u' '), qPrintable(box));
    }
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    QVERIFY(html.contains(htmlUnit));
}

void TestLabReports::nothingAfterResetOrRefusal_data()
{
    QTest::addColumn<Calculator>("calculator");
    QTest::addColumn<Typed>("typed");
    // Entries changed after the first, accepted computation; an empty list leaves them alone, as
    // for the reset.
    QTest::addColumn<Typed>("retyped");
    QTest::addColumn<QString>("click");

    // A stock solution at 0.001 is weaker than the daughter solution at 0.010, so the second
    // computation is refused.
    QTest::newRow("refused dilution")
        << Dilution << Typed{{"Edit30", "0.100"}, {"Edit31", "0.010"}, {"Edit33", "1.00"}}
        << Typed{{"Edit33", "0.001"}} << Dilution.compute;
    QTest::newRow("entry that is not a number")
        << SolidSolute << Typed{{"Edit21", "0.250"}, {"Edit22", "0.100"}, {"Edit23", "58.5"}}
        << Typed{{"Edit22", "abc"}} << SolidSolute.compute;
    QTest::newRow("reset of a tab")
        << FirstTab("Form8", "Form10", "aidesol") << Typed{{"Edit9", "5.85"}, {"Edit1", "58.5"}}
        << Typed{} << QStringLiteral("Button4");
}

// After a reset, a refused computation or a failed one, the calculator has no report: copying
// says so and leaves the clipboard as it was.
void TestLabReports::nothingAfterResetOrRefusal()
{
    QFETCH(Calculator, calculator);
    QFETCH(Typed, typed);
    QFETCH(Typed, retyped);
    QFETCH(QString, click);

    {
        // The block ends this log before the next one starts, so messages of the refusal stay out
        // of the comparison made after copying.
        MessageLog log;
        // A computation that succeeds comes first, so that there is a report to lose. Without it
        // the test would pass even if a refusal left an old report in place.
        Compute(calculator, typed, 2);
        QCOMPARE(log.texts(), QStringList());
        QWidget *window = TopLevel(calculator.window);
        for (const auto &[box, text] : retyped)
            Type(window, box, text);
        Click(window, click);
    }
    const QString before = QStringLiteral("avant");
    // The clipboard may still hold the report of an earlier row; a known text shows whether
    // copying touched it.
    QGuiApplication::clipboard()->setText(before);
    MessageLog log;
    CommandsOf(calculator)->copyReport();
    QCOMPARE(log.texts(),
             QStringList{QStringLiteral("Aucun calcul à copier : faites d'abord un calcul.")});
    QCOMPARE(QGuiApplication::clipboard()->text(), before);
}

void TestLabReports::helpKey_data()
{
    // Each row fills either helpWindow or helpBox, and the test chooses its branch by whether
    // helpWindow is empty.
    QTest::addColumn<Calculator>("calculator");
    // The help window F1 opens; none where F1 enlarges the help box.
    QTest::addColumn<QString>("helpWindow");
    QTest::addColumn<QString>("helpBox");

    QTest::newRow("solid solute") << SolidSolute << QString() << "baide";
    QTest::newRow("dilution") << Dilution << QString() << "aide";
    QTest::newRow("commercial solution") << Commercial << QString() << "aide";
    QTest::newRow("quantity, gas")
        << ThirdTab("Form8", "Form10", "aidegaz") << "Form10" << QString();
    QTest::newRow("mass concentration")
        << SecondTab("Form9", "Form12", "aidemass") << "Form12" << QString();
}

// F1 in a calculator shows its help: the solution windows enlarge their help box to the whole
// window, the tabs open their help window.
void TestLabReports::helpKey()
{
    QFETCH(Calculator, calculator);
    QFETCH(QString, helpWindow);
    QFETCH(QString, helpBox);

    QWidget *window = TopLevel(calculator.window);
    QString opened;
    QRect enlarged;
    // The window is run directly with exec() instead of through the menu, since only the key is
    // under test. exec() blocks until the window closes, so the steps are given as a callback.
    OpenModal([window] { static_cast<QDialog *>(window)->exec(); },
              [&](QWidget *) {
                  // The tab must be in front before its box can take the focus; a window without
                  // tabs skips this step.
                  if (auto *tabs = window->findChild<QTabWidget *>())
                      tabs->setCurrentWidget(Surface(calculator));
                  window->activateWindow();
                  // A widget receives keyboard focus only in an active window, and activation may
                  // arrive late, hence the wait. On failure only the lambda is left; "enlarged"
                  // and "opened" stay empty and the final comparison fails too.
                  QVERIFY(QTest::qWaitForWindowActive(window));
                  QWidget *box = Control(window, calculator.results.constFirst());
                  box->setFocus(Qt::MouseFocusReason);
                  if (helpWindow.isEmpty()) {
                      QTest::keyClick(box, Qt::Key_F1);
                      auto *help = Control<QGroupBox>(window, helpBox);
                      // Taken before the loop below clicks the button that leaves the help, since
                      // the geometry is expected to be that of the enlarged box.
                      enlarged = help->geometry();
                      // The button is found by its text, as its object name is not part of
                      // Calculator. Leaving the help matters because the window outlives this row.
                      for (QPushButton *button : help->findChildren<QPushButton *>()) {
                          if (button->text() == u"Quitter l'aide")
                              button->click();
                      }
                      return;
                  }
                  // On a tab, F1 opens a second modal window, so the key press is itself the
                  // opening step of a nested OpenModal.
                  OpenModal([box] { QTest::keyClick(box, Qt::Key_F1); },
                            [&](QWidget *shown) { opened = shown->objectName(); });
              });
    // Compared outside the callback, where a failure ends the test function itself.
    if (helpWindow.isEmpty())
        QCOMPARE(enlarged, window->rect());
    else
        QCOMPARE(opened, helpWindow);
}

QTEST_MAIN(TestLabReports)
#include "test_lab_reports.moc"
