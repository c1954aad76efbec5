/*
 * Tests the material balance window of the running program through its controls, which are found
 * by object name. The program is started once, and the same window serves all the tests, so values
 * left by one test are still there for the next. The earlier tests read only the starting values
 * and the layout; the later ones click, fill and clear. Those that look for side effects fill the
 * controls, take a snapshot of the window as a map from control name to text, press a button, and
 * compare a second snapshot with the first one or with an edited copy of it. That way a change in
 * a control that should have stayed alone fails the test just as a missing change does.
 */
#include "guitest.h"

#include "app/mainmenu.h"
#include "app/windowregistry.h"
#include "balance/materialbalancewindow.h"
#include "controls/numericspinedit.h"
#include "controls/symbolcaption.h"
#include "controls/symbollabel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <limits>

using namespace TestSupport;

namespace {

QWidget *Window()
{
    return Windows().materialBalance;
}

// Joins a prefix and a number into an object name: Name(7) gives "Edit7" and Name(3, "SpinEdit")
// gives "SpinEdit3". The loops over numbered controls rely on it, so renaming a control in the
// window breaks them.
QString Name(int number, const char *prefix = "Edit")
{
    return QString::fromLatin1(prefix) + QString::number(number);
}

// The entries of the initial, final and equation tabs, and of the progress table.
QStringList StateEntries()
{
    // Edit1 to Edit51 are the entries that Button7 empties in clearAfterAllCarries(). An entry
    // added to this list is therefore also expected to be cleared.
    QStringList names;
    for (int i = 1; i <= 51; ++i)
        names << Name(i);
    return names;
}
QStringList TableEntries()
{
    // The run goes from Edit52 to Edit63 and then on to Edit65, with no Edit64, which is why the
    // last three names are appended by hand. These fifteen entries must keep their text when the
    // window is cleared.
    QStringList names;
    for (int i = 52; i <= 63; ++i)
        names << Name(i);
    return names << "Edit65"
                 << "Edit66"
                 << "Edit67";
}

// Kept apart from the table formulas because clearing empties these four and leaves the other five
// as they are. FillEverything() takes the last two characters of each name as its number, so the
// names must go on ending in two digits.
const QStringList EquationFormulas = {"QLSymbLabel14", "QLSymbLabel15", "QLSymbLabel16",
                                      "QLSymbLabel17"};
const QStringList TableFormulas = {"QLSymbLabel18", "QLSymbLabel19", "QLSymbLabel20",
                                   "QLSymbLabel21", "QLSymbLabel22"};

// Everything the user can see change in the window, by control name.
using Contents = QMap<QString, QString>;

// Reads the controls into one map, so that two states of the window can be compared with a single
// QCOMPARE. A control that is not read here can change without a test noticing; a new control has
// to be added here and, to be of use, in FillEverything() as well.
Contents Look()
{
    Contents seen;
    for (const QString &name : StateEntries() + TableEntries())
        seen[name] = TextOf(Window(), name);
    // The formula is read through the property system, by name, so a plain widget pointer is
    // enough. A widget without a "Caption" property would give an empty string here instead of an
    // error.
    for (const QString &name : EquationFormulas + TableFormulas)
        seen[name] = Control(Window(), name)->property("Caption").toString();
    for (int i = 1; i <= 8; ++i)
        seen[Name(i, "SpinEdit")] =
            QString::number(Control<QSpinBox>(Window(), Name(i, "SpinEdit"))->value());
    for (int i = 1; i <= 18; ++i)
        seen[Name(i, "RadioButton")] =
            Control<QRadioButton>(Window(), Name(i, "RadioButton"))->isChecked() ? "on" : "off";
    for (int i = 1; i <= 4; ++i)
        seen[Name(i, "ComboBox")] =
            Control<QComboBox>(Window(), Name(i, "ComboBox"))->currentText();
    // The shown text is taken, not the value, so the way the number is written is compared too.
    seen["PBSuperSpin1"] = Control<QDoubleSpinBox>(Window(), "PBSuperSpin1")->text();
    // The current tab is part of the snapshot: a button that switched pages would make the
    // comparison fail.
    seen["PageControl1"] =
        Control<QTabWidget>(Window(), "PageControl1")->currentWidget()->objectName();
    return seen;
}

// Fills every box, list, spin box and radio button with something of its own.
void FillEverything()
{
    // Each entry gets its own name in its text, for example "texte Edit12", so a text that lands
    // in the wrong entry differs from what was there and can be traced to its source.
    for (const QString &name : StateEntries() + TableEntries())
        Control<QLineEdit>(Window(), name)->setText(QStringLiteral("texte ") + name);
    // QLSymbLabel14 gets "X$<14": its own number, written with the markup for a lowered index.
    for (const QString &name : EquationFormulas + TableFormulas)
        Control(Window(), name)->setProperty("Caption", QStringLiteral("X$<%1").arg(name.right(2)));
    // Gives -35, -25, -15, -5, 5, 15, 25 and 35. The values are all different and none is 0, the
    // starting value, so a reset or a swap would show.
    for (int i = 1; i <= 8; ++i)
        Control<QSpinBox>(Window(), Name(i, "SpinEdit"))->setValue(i * 10 - 45);
    // Checks the buttons 1, 5, 9, 13 and 17, which varies the state from one species to the next.
    // Buttons 10 to 12 are not touched and keep their earlier state, so the expected contents must
    // come from Look() after filling and not from fixed values.
    for (int i = 1; i <= 18; i += 4)
        Control<QRadioButton>(Window(), Name(i, "RadioButton"))->setChecked(true);
    // "kPa" is not an item of the pressure or temperature lists. It can be set because the lists
    // are editable, and it differs from every starting unit.
    for (int i = 1; i <= 4; ++i)
        Control<QComboBox>(Window(), Name(i, "ComboBox"))->setEditText(QStringLiteral("kPa"));
    Control<QDoubleSpinBox>(Window(), "PBSuperSpin1")->setValue(2.5);
}

// The bounds of what is drawn in another colour than the background.
QRect InkBox(const QImage &image, QColor background)
{
    // Starts as a null rectangle. Uniting it with the first differing pixel gives that pixel
    // alone, and each further one stretches the box. An image with background only leaves it
    // empty, which callers can test with isEmpty(). The right and bottom edges are the last inked
    // column and row, not one past them.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// Qt Test calls the private slots in the order of their declaration, and a slot ending in _data
// supplies the rows for the slot it is named after. The order matters because the window is
// shared: startState() must stay ahead of the tests that write, the first of which is
// statesExcludeWithinOneSpecies(). Moved below them, it would find their texts and choices instead
// of the starting values.
class TestMaterialBalanceWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startState();
    void pages();
    void speciesBoxes_data();
    void speciesBoxes();
    void conditions_data();
    void conditions();
    void equationAndTable();
    void statesExcludeWithinOneSpecies();
    void carry_data();
    void carry();
    void formulaShowsItsMarkup();
    void longFormulaIsCut();
    void clearAfterAllCarries();
    void buttonsThatDoNothing_data();
    void buttonsThatDoNothing();
    void keepsWhatItHoldsBetweenOpenings();
};

void TestMaterialBalanceWindow::initTestCase()
{
    // Qt Test runs this once before the other slots and not before each of them, so nothing puts
    // the window back to its starting state between tests.
    StartProgram();
}

void TestMaterialBalanceWindow::startState()
{
    // Runs first: nothing has touched the window yet.
    QWidget *window = Window();
    QCOMPARE(window->objectName(), QStringLiteral("Form11"));
    QCOMPARE(window->windowTitle(), QStringLiteral("effectuer un bilan de matière"));
    // The map is const, so asking it for a name it lacks gives an empty string and adds nothing.
    // The check for emptiness below has meaning only because it walks the same name lists that
    // Look() reads.
    const Contents seen = Look();
    for (const QString &name : StateEntries() + TableEntries() + EquationFormulas + TableFormulas)
        QVERIFY2(seen[name].isEmpty(), qPrintable(name));
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(seen[Name(i, "SpinEdit")], QStringLiteral("0"));
    for (int i = 1; i <= 18; ++i)
        QCOMPARE(seen[Name(i, "RadioButton")], QStringLiteral("off"));
    QCOMPARE(seen["ComboBox1"], QStringLiteral("hPa"));
    QCOMPARE(seen["ComboBox2"], QStringLiteral("°C"));
    QCOMPARE(seen["ComboBox3"], QStringLiteral("hPa"));
    QCOMPARE(seen["ComboBox4"], QStringLiteral("°C"));
    QCOMPARE(seen["PBSuperSpin1"], QStringLiteral("0"));
    // The window starts on its fourth tab, the progress table, and not on the first.
    QCOMPARE(seen["PageControl1"], QStringLiteral("TabSheet8"));
}

void TestMaterialBalanceWindow::pages()
{
    auto *workbench = Control<QGroupBox>(Window(), "GroupBox1");
    // Strings are compared character by character, so the two blanks at the end of the title are
    // part of what is expected.
    QCOMPARE(workbench->title(),
             QStringLiteral("bilan de matière lors d'une transformation chimique  "));
    auto *initialise = Control<QPushButton>(Window(), "Button7");
    QCOMPARE(initialise->text(), QStringLiteral("initialiser"));
    QCOMPARE(initialise->parentWidget(), workbench);
    auto *pages = Control<QTabWidget>(Window(), "PageControl1");
    QCOMPARE(pages->parentWidget(), workbench);

    const QStringList names = {"TabSheet3", "TabSheet4", "TabSheet5", "TabSheet8", "TabSheet6"};
    const QStringList captions = {"état initial", "état final", "équation chimique",
                                  "tableau d'avancement", "simulation graphique"};
    // The count is checked first because the loop indexes both lists by tab number. With a tab too
    // many it would read past their ends; a failing QCOMPARE leaves the function before that.
    QCOMPARE(pages->count(), names.size());
    for (int i = 0; i < pages->count(); ++i) {
        QCOMPARE(pages->widget(i)->objectName(), names[i]);
        QCOMPARE(pages->tabText(i), captions[i]);
    }
    // Index 4 is TabSheet6, the graphical simulation, which is expected to hold no child objects
    // at all.
    QVERIFY(pages->widget(4)->children().isEmpty());
    QCOMPARE(pages->widget(2)->toolTip(),
             QStringLiteral("choisir les bons coefficients stoechiométriques pour  équilibrer "
                            "votre équation chimique "));
}

// One row for each species box, two in the initial state and four in the final state. The entries
// of a row must stand in the order of the labels in speciesBoxes(), since the two lists are
// matched by position.
void TestMaterialBalanceWindow::speciesBoxes_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("present"); // the group of the state's species
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("entries"); // name, formula, mass, molar mass, volume,
                                              // density, quantity
    QTest::addColumn<QString>("stateGroup");
    // The number of the first of three consecutive radio buttons: 1 stands for RadioButton1 to
    // RadioButton3, and the last row, with 16, ends at RadioButton18.
    QTest::addColumn<int>("firstState");
    // The name of the box's button, or an empty string where the box must have none.
    QTest::addColumn<QString>("carry");

    QTest::newRow("initial 1") << "GroupBox5"
                               << "espèce chimique 1 "
                               << "GroupBox2"
                               << "TabSheet3" << QStringList{"Edit1", "Edit2", "Edit3", "Edit4",
                                                             "Edit5", "Edit6", "Edit7"}
                               << "RadioGroup1" << 1 << "Button1";
    // The numbers do not follow the position in the box: here the name is Edit47 and the quantity
    // Edit46, with Edit8 to Edit12 between them. The entries are listed one by one for this reason
    // instead of being counted up from a first number.
    QTest::newRow("initial 2") << "GroupBox6"
                               << "espèce chimique 2 "
                               << "GroupBox2"
                               << "TabSheet3" << QStringList{"Edit47", "Edit8",  "Edit9", "Edit10",
                                                             "Edit11", "Edit12", "Edit46"}
                               << "RadioGroup2" << 4 << "Button2";
    QTest::newRow("final 1") << "GroupBox9"
                             << "espèce chimique 1 "
                             << "GroupBox8"
                             << "TabSheet4" << QStringList{"Edit16", "Edit17", "Edit18", "Edit19",
                                                           "Edit20", "Edit21", "Edit40"}
                             << "RadioGroup3" << 7 << "";
    QTest::newRow("final 2") << "GroupBox10"
                             << "espèce chimique 2 "
                             << "GroupBox8"
                             << "TabSheet4" << QStringList{"Edit22", "Edit23", "Edit24", "Edit25",
                                                           "Edit26", "Edit27", "Edit28"}
                             << "RadioGroup4" << 10 << "";
    QTest::newRow("final 3") << "GroupBox11"
                             << "espèce chimique 3 "
                             << "GroupBox8"
                             << "TabSheet4" << QStringList{"Edit29", "Edit30", "Edit31", "Edit32",
                                                           "Edit33", "Edit34", "Edit35"}
                             << "RadioGroup5" << 13 << "Button8";
    QTest::newRow("final 4") << "GroupBox12"
                             << "espèce chimique 4 "
                             << "GroupBox8"
                             << "TabSheet4" << QStringList{"Edit36", "Edit37", "Edit38", "Edit39",
                                                           "Edit41", "Edit42", "Edit43"}
                             << "RadioGroup6" << 16 << "Button9";
}

void TestMaterialBalanceWindow::speciesBoxes()
{
    QFETCH(QString, group);
    QFETCH(QString, caption);
    QFETCH(QString, present);
    QFETCH(QString, page);
    QFETCH(QStringList, entries);
    QFETCH(QString, stateGroup);
    QFETCH(int, firstState);
    QFETCH(QString, carry);

    auto *box = Control<QGroupBox>(Window(), group);
    QVERIFY(box);
    QCOMPARE(box->title(), caption);
    auto *presentGroup = Control<QGroupBox>(Window(), present);
    QCOMPARE(box->parentWidget(), presentGroup);
    QCOMPARE(presentGroup->title(), QStringLiteral("espèces chimiques présentes"));
    QCOMPARE(presentGroup->parentWidget()->objectName(), page);

    // Each entry stands right of its label; the quantities have their units on their right.
    const QStringList labels = {"NOM",
                                "Formule",
                                "masse",
                                "masse molaire",
                                "volume",
                                "masse volumique",
                                "quantité de matière"};
    const QStringList units = {"", "", "g", "g.mol$>-1", "L", "g.cm$>-3", "mol"};
    // Takes one entry at a time, finds the label that belongs to it, then the unit beside it. An
    // empty string in the unit list means that the entry has none, and the second half is skipped.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        auto *entry = Control<QLineEdit>(box, entries[i]);
        QVERIFY(entry);
        QVERIFY(box->isAncestorOf(entry));
        QLabel *label = nullptr;
        // The label is found through its buddy, the widget that receives the focus from the
        // label's shortcut, so the test also proves that this link is set. A label with the right
        // text but no buddy is not accepted.
        for (QLabel *candidate : box->findChildren<QLabel *>())
            if (candidate->buddy() == entry)
                label = candidate;
        QVERIFY2(label, qPrintable(entries[i]));
        QCOMPARE(label->text(), labels[i]);
        // right() is the last column the label covers, so the two may touch but not overlap. A
        // label at x = 10 with a width of 50 ends at column 59: an entry at 60 passes and one at
        // 59 fails.
        QVERIFY(label->geometry().right() < entry->x());
        if (units[i].isEmpty())
            continue;
        QWidget *unit = nullptr;
        for (QWidget *candidate : box->findChildren<QWidget *>()) {
            // A unit may be a plain label or a symbol label, and the two keep their text in
            // different places. Widgets that are neither usually have no "Caption", give an empty
            // string and cannot match, as empty units were skipped above.
            const QString text = qobject_cast<QLabel *>(candidate)
                                     ? static_cast<QLabel *>(candidate)->text()
                                     : candidate->property("Caption").toString();
            // The right text is not enough; the unit must also stand beside this entry. With an
            // entry at y = 40 and 20 high, tops from 21 to 59 count as the same line.
            if (text == units[i] && qAbs(candidate->y() - entry->y()) < entry->height()
                && candidate->x() > entry->geometry().right())
                unit = candidate;
        }
        QVERIFY2(unit, qPrintable(units[i]));
        // The units with exponents are symbol labels.
        QCOMPARE(unit->inherits("SymbolLabel"), units[i].contains(u'$'));
    }

    auto *frame = Control<QGroupBox>(box, stateGroup);
    QVERIFY(frame);
    const QStringList states = {"solide(s)", "liquide (l)", "gazeux"};
    for (int i = 0; i < 3; ++i) {
        auto *state = Control<QRadioButton>(box, Name(firstState + i, "RadioButton"));
        QVERIFY(state);
        QCOMPARE(state->text(), states[i]);
        // geometry() is measured from the parent, so the radio buttons are compared here as
        // neighbours of the frame, not as its children.
        QVERIFY(frame->geometry().contains(state->geometry()));
    }

    const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
    if (carry.isEmpty()) {
        QVERIFY(buttons.isEmpty());
    } else {
        // Checking the size first protects the access to buttons[0] below, because a failing
        // QCOMPARE returns at once.
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons[0]->objectName(), carry);
        QCOMPARE(buttons[0]->text(), QStringLiteral("valider"));
    }
}

void TestMaterialBalanceWindow::conditions_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("button");

    const QStringList pressures = {"bar", "hPa", "atm"};
    const QStringList temperatures = {"°C", "K"};
    QTest::newRow("initial pressure") << "GroupBox3"
                                      << "pression"
                                      << "TabSheet3"
                                      << "Edit13"
                                      << "ComboBox1" << pressures << "Button3";
    QTest::newRow("initial temperature") << "GroupBox4"
                                         << "température"
                                         << "TabSheet3"
                                         << "Edit14"
                                         << "ComboBox2" << temperatures << "Button4";
    // The only row without a list of units. The empty list name sends conditions() into its other
    // branch, where a fixed unit is expected in place of a choice.
    QTest::newRow("molar volume")
        << "GroupBox7"
        << "volume molaire  en fonction de la pression et de la température"
        << "TabSheet3"
        << "Edit15"
        << "" << QStringList() << "";
    // The conditions of the final state have the same lists as the initial ones but no button,
    // hence the empty last column.
    QTest::newRow("final pressure") << "GroupBox13"
                                    << "pression"
                                    << "TabSheet4"
                                    << "Edit44"
                                    << "ComboBox3" << pressures << "";
    QTest::newRow("final temperature") << "GroupBox14"
                                       << "température"
                                       << "TabSheet4"
                                       << "Edit45"
                                       << "ComboBox4" << temperatures << "";
}

void TestMaterialBalanceWindow::conditions()
{
    QFETCH(QString, group);
    QFETCH(QString, caption);
    QFETCH(QString, page);
    QFETCH(QString, entry);
    QFETCH(QString, list);
    QFETCH(QStringList, items);
    QFETCH(QString, button);

    auto *box = Control<QGroupBox>(Window(), group);
    QVERIFY(box);
    QCOMPARE(box->title(), caption);
    QCOMPARE(box->parentWidget()->objectName(), page);
    QVERIFY(Control<QLineEdit>(box, entry));
    if (!list.isEmpty()) {
        auto *units = Control<QComboBox>(box, list);
        QVERIFY(units);
        QVERIFY(units->isEditable());
        QStringList shown;
        for (int i = 0; i < units->count(); ++i)
            shown << units->itemText(i);
        // The order of the items counts as well as their texts, since the lists are compared as a
        // whole.
        QCOMPARE(shown, items);
    } else {
        QVERIFY(box->findChildren<QComboBox *>().isEmpty());
        auto *unit = box->findChild<SymbolLabel *>();
        QVERIFY(unit);
        QCOMPARE(unit->caption(), QStringLiteral("L.mol$>-1"));
    }
    const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
    // Covers both cases in one line: no button where the row names none, otherwise exactly one,
    // which makes buttons[0] valid below.
    QCOMPARE(buttons.size(), button.isEmpty() ? 0 : 1);
    if (!button.isEmpty()) {
        QCOMPARE(buttons[0]->objectName(), button);
        QCOMPARE(buttons[0]->text(), QStringLiteral("valider"));
    }
}

void TestMaterialBalanceWindow::equationAndTable()
{
    // The formula labels: aqua boxes of 100 x 25 pixels, their fonts by place.
    struct Formula
    {
        const char *name;
        const char *page;
        // A value of 0 means that the fonts of this label are not checked; smallBold then has no
        // effect either.
        int smallPixels;
        bool smallBold;
    };
    const Formula formulas[] = {
        {"QLSymbLabel14", "TabSheet5", 11, true},  {"QLSymbLabel15", "TabSheet5", 11, true},
        {"QLSymbLabel16", "TabSheet5", 8, false},  {"QLSymbLabel17", "TabSheet5", 8, false},
        {"QLSymbLabel18", "GroupBox23", 11, true}, {"QLSymbLabel19", "GroupBox23", 0, false},
        {"QLSymbLabel20", "GroupBox23", 0, false}, {"QLSymbLabel21", "GroupBox23", 0, false},
        {"QLSymbLabel22", "GroupBox23", 0, false},
    };
    for (const Formula &formula : formulas) {
        auto *label = Control<SymbolLabel>(Window(), formula.name);
        QVERIFY(label);
        QCOMPARE(label->parentWidget()->objectName(), QString::fromLatin1(formula.page));
        QCOMPARE(label->size(), QSize(100, 25));
        // Equal minimum and maximum sizes pin the label to 100 x 25, so a layout or a long formula
        // cannot stretch it. longFormulaIsCut() builds on this.
        QCOMPARE(label->minimumSize(), QSize(100, 25));
        QCOMPARE(label->maximumSize(), QSize(100, 25));
        QCOMPARE(label->color(), QColor(0, 255, 255));
        QVERIFY(!label->transparent());
        if (formula.smallPixels == 0)
            continue;
        QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(label->font().pixelSize(), 16);
        QVERIFY(label->font().bold());
        QCOMPARE(label->smallFont().family(), QStringLiteral("Small Fonts"));
        QCOMPARE(label->smallFont().pixelSize(), formula.smallPixels);
        QCOMPARE(label->smallFont().bold(), formula.smallBold);
    }

    // Each coefficient stands left of its formula, starts at 0 and takes any whole number.
    const QStringList spinPages = {"TabSheet5",  "TabSheet5",  "TabSheet5",  "TabSheet5",
                                   "GroupBox23", "GroupBox23", "GroupBox23", "GroupBox23"};
    for (int i = 1; i <= 8; ++i) {
        auto *spin = Control<QSpinBox>(Window(), Name(i, "SpinEdit"));
        QVERIFY(spin);
        QCOMPARE(spin->parentWidget()->objectName(), spinPages[i - 1]);
        QCOMPARE(spin->minimum(), std::numeric_limits<int>::min());
        QCOMPARE(spin->maximum(), std::numeric_limits<int>::max());
        // Pairs each spin box with its formula. Boxes 1 to 4 go with labels 14 to 17, and boxes 5
        // to 8 with labels 19 to 22: for i = 5 the sum is 18 + 5 - 4 = 19. Label 18 is passed over
        // and has no coefficient here.
        auto *formula = Control(Window(), Name(i < 5 ? 13 + i : 18 + i - 4, "QLSymbLabel"));
        QCOMPARE(formula->parentWidget(), spin->parentWidget());
        QVERIFY(spin->geometry().right() < formula->x());
        QCOMPARE(spin->y(), formula->y());
    }

    auto *transfer = Control<QPushButton>(Window(), "Button5");
    QCOMPARE(transfer->text(),
             QStringLiteral("transférer les données vers le tableau d'avancement"));
    QCOMPARE(transfer->toolTip(), QStringLiteral("Attention , le logiciel ne vérifie pas si votre "
                                                 "équation chimique est équilibrée"));
    QCOMPARE(transfer->parentWidget()->objectName(), QStringLiteral("TabSheet5"));
    for (int i = 48; i <= 51; ++i)
        QCOMPARE(Control(Window(), Name(i))->parentWidget()->objectName(),
                 QStringLiteral("TabSheet5"));

    auto *table = Control<QGroupBox>(Window(), "GroupBox23");
    QCOMPARE(table->title(), QStringLiteral("Tableau descriptif"));
    QCOMPARE(table->font().pixelSize(), 13);
    QCOMPARE(table->parentWidget()->objectName(), QStringLiteral("TabSheet8"));
    QCOMPARE(Control<QGroupBox>(table, "GroupBox24")->title(), QStringLiteral("état du "));
    QCOMPARE(Control<QGroupBox>(table, "GroupBox25")->title(), QStringLiteral("état"));
    for (const QString &name : TableEntries())
        QCOMPARE(Control(Window(), name)->parentWidget(), table);

    // The numeric spin edit of the table.
    auto *spin = Control<NumericSpinEdit>(table, "PBSuperSpin1");
    QVERIFY(spin);
    // The comparison is exact, so a vertical alignment flag added to the right alignment would
    // fail too.
    QCOMPARE(spin->alignment(), Qt::AlignRight);
    QCOMPARE(spin->shownDecimals(), -1);
    QCOMPARE(spin->maximum(), 100.0);
    // QCOMPARE allows a tiny relative difference between doubles, so the step need not match to
    // the last bit.
    QCOMPARE(spin->singleStep(), 0.00001);
    QVERIFY(spin->roundValues());
    QVERIFY(!spin->wrapping());

    // Button14 comes before Button13 so that each name meets its own caption in the list below.
    const QStringList buttons = {"Button10", "Button11", "Button12", "Button14", "Button13"};
    const QStringList captions = {"valider les données", "simulation", "arrêt de la simulation",
                                  "remise à zéro", "aide"};
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        auto *button = Control<QPushButton>(Window(), buttons[i]);
        QCOMPARE(button->text(), captions[i]);
        QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("TabSheet8"));
    }
}

// Shows that a choice in one species leaves the others alone. If the eighteen buttons shared one
// exclusive group, only the last one clicked would stay checked.
void TestMaterialBalanceWindow::statesExcludeWithinOneSpecies()
{
    // A state chosen in every species; then another state in the first species only.
    for (int first = 1; first <= 16; first += 3)
        Control<QRadioButton>(Window(), Name(first, "RadioButton"))->click();
    // RadioButton3 takes the place of 1 in the first species, and RadioButton11 the place of 10 in
    // the fourth. The other four species must keep their first button.
    Control<QRadioButton>(Window(), "RadioButton3")->click();
    Control<QRadioButton>(Window(), "RadioButton11")->click();

    // Collected by rising number, so the result does not depend on the order of the clicks.
    QStringList checked;
    for (int i = 1; i <= 18; ++i)
        if (Control<QRadioButton>(Window(), Name(i, "RadioButton"))->isChecked())
            checked << Name(i, "RadioButton");
    QCOMPARE(checked, (QStringList{"RadioButton3", "RadioButton4", "RadioButton7", "RadioButton11",
                                   "RadioButton13", "RadioButton16"}));
}

// Each row names a button, the two entries it reads and the controls it must write. A reactant
// goes to the equation tab and also to a species of the final state; a product goes to the
// equation tab only, so its list of formula targets is empty.
void TestMaterialBalanceWindow::carry_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("nameEntry");
    QTest::addColumn<QString>("formulaEntry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("formulaLabel");
    QTest::addColumn<QStringList>("nameTargets");
    QTest::addColumn<QStringList>("formulaTargets");

    QTest::newRow("water, first reactant")
        << "Button1"
        << "Edit1"
        << "Edit2"
        << "eau"
        << "H$<2$O"
        << "QLSymbLabel14" << QStringList{"Edit48", "Edit16"} << QStringList{"Edit17"};
    // The blanks around the name and after the formula must arrive unchanged, which would catch
    // any trimming on the way.
    QTest::newRow("second reactant, blanks kept")
        << "Button2"
        << "Edit47"
        << "Edit8"
        << "  dioxygène "
        << "O$<2 "
        << "QLSymbLabel15" << QStringList{"Edit49", "Edit22"} << QStringList{"Edit23"};
    QTest::newRow("first product") << "Button8"
                                   << "Edit29"
                                   << "Edit30"
                                   << "dioxyde de carbone"
                                   << "CO$<2"
                                   << "QLSymbLabel16" << QStringList{"Edit50"} << QStringList();
    QTest::newRow("second product") << "Button9"
                                    << "Edit36"
                                    << "Edit37"
                                    << "eau"
                                    << "H$<2$O"
                                    << "QLSymbLabel17" << QStringList{"Edit51"} << QStringList();
    // Empty sources must overwrite their targets, not be skipped. The test can see this because
    // FillEverything() has put text there first: Edit48 has to go from "texte Edit48" to nothing.
    QTest::newRow("empty reactant empties its targets")
        << "Button1"
        << "Edit1"
        << "Edit2"
        << ""
        << ""
        << "QLSymbLabel14" << QStringList{"Edit48", "Edit16"} << QStringList{"Edit17"};
    QTest::newRow("empty product empties its targets")
        << "Button9"
        << "Edit36"
        << "Edit37"
        << ""
        << ""
        << "QLSymbLabel17" << QStringList{"Edit51"} << QStringList();
}

void TestMaterialBalanceWindow::carry()
{
    QFETCH(QString, button);
    QFETCH(QString, nameEntry);
    QFETCH(QString, formulaEntry);
    QFETCH(QString, name);
    QFETCH(QString, formula);
    QFETCH(QString, formulaLabel);
    QFETCH(QStringList, nameTargets);
    QFETCH(QStringList, formulaTargets);

    MessageLog log;
    FillEverything();
    // Set, not typed: the test keyboard types ASCII only.
    Control<QLineEdit>(Window(), nameEntry)->setText(name);
    Control<QLineEdit>(Window(), formulaEntry)->setText(formula);
    // Taken after the sources are set and before the click. Only the targets are then changed in
    // the copy, so the comparison below also demands that all the other controls keep their
    // contents.
    Contents expected = Look();
    for (const QString &target : nameTargets)
        expected[target] = name;
    for (const QString &target : formulaTargets)
        expected[target] = formula;
    expected[formulaLabel] = formula;

    Click(Window(), button);
    QCOMPARE(Look(), expected);
    QVERIFY(log.messages.isEmpty());
}

void TestMaterialBalanceWindow::formulaShowsItsMarkup()
{
    Type(Window(), "Edit1", "eau");
    Type(Window(), "Edit2", "H$<2$O");
    Click(Window(), "Button1");
    auto *label = Control<SymbolLabel>(Window(), "QLSymbLabel14");
    // The accessible name carries the formula without its markup, as plain "H2O".
    QCOMPARE(label->accessibleName(), QStringLiteral("H2O"));
    using SymbolCaption::RunKind;
    // "$<" starts a lowered run and the next "$" goes back to the main line, so "H$<2$O" is cut
    // into three runs.
    QCOMPARE(SymbolCaption::CutIntoRuns(label->caption()),
             (QList<SymbolCaption::Run>{
                 {"H", RunKind::Main}, {"2", RunKind::Lowered}, {"O", RunKind::Main}}));

    // The index drops below the letters: its ink reaches lower than that of H alone.
    const QImage drawn = label->grab().toImage();
    // The same label is drawn twice, so the first picture must be taken before the caption is
    // replaced. Size, font and background stay the same, and only the text can account for a
    // difference. The label is left showing "H".
    label->setCaption(QStringLiteral("H"));
    const QImage letter = label->grab().toImage();
    const QRect withIndex = InkBox(drawn, QColor(0, 255, 255));
    const QRect alone = InkBox(letter, QColor(0, 255, 255));
    // Without this check a label that drew nothing would give an empty box, whose edges lie
    // outside the image, and the comparisons below could pass for no good reason.
    QVERIFY(!alone.isEmpty());
    QVERIFY(withIndex.bottom() > alone.bottom());
    QVERIFY(withIndex.right() > alone.right());
}

void TestMaterialBalanceWindow::longFormulaIsCut()
{
    const QString formula = QStringLiteral("CH$<3$COOCH$<2$CH$<2$CH$<2$CH$<3");
    Type(Window(), "Edit36", "pentanoate");
    Type(Window(), "Edit37", formula);
    Click(Window(), "Button9");
    auto *label = Control<SymbolLabel>(Window(), "QLSymbLabel17");
    QCOMPARE(label->caption(), formula);
    // Wider than the box, the formula runs on to its right edge and is cut there.
    QVERIFY(label->sizeHint().width() > 100);
    QCOMPARE(label->size(), QSize(100, 25));
    const QImage drawn = label->grab().toImage();
    QCOMPARE(drawn.size(), QSize(100, 25));
    // The image has columns 0 to 99, so the ink must reach one of the last ten. The margin leaves
    // room for a gap between letters at the edge, while a formula shortened well before it would
    // fail.
    QVERIFY(InkBox(drawn, QColor(0, 255, 255)).right() >= 90);
}

void TestMaterialBalanceWindow::clearAfterAllCarries()
{
    MessageLog log;
    FillEverything();
    // Pressing all four carrying buttons first means that the targets hold carried texts, not just
    // filled ones, when they are cleared.
    for (const char *button : {"Button1", "Button2", "Button8", "Button9"})
        Click(Window(), button);
    // Proves that the carrying took place: the label held "X$<16" after filling and now shows the
    // text of Edit30.
    QCOMPARE(Control<SymbolLabel>(Window(), "QLSymbLabel16")->caption(),
             QStringLiteral("texte Edit30"));
    Contents expected = Look();
    // Only these fifty-five texts are expected to go. The table's entries and formulas, the spin
    // boxes, radio buttons, unit lists and current page must come through unchanged.
    for (const QString &name : StateEntries() + EquationFormulas)
        expected[name].clear();

    Click(Window(), "Button7");
    QCOMPARE(Look(), expected);
    QVERIFY(log.messages.isEmpty());
}

void TestMaterialBalanceWindow::buttonsThatDoNothing_data()
{
    QTest::addColumn<QString>("button");
    for (const char *name : {"Button3", "Button4", "Button5", "Button10", "Button11", "Button12",
                             "Button13", "Button14"})
        QTest::newRow(name) << name;
}

void TestMaterialBalanceWindow::buttonsThatDoNothing()
{
    QFETCH(QString, button);
    MessageLog log;
    // On an empty window a button that cleared something would seem to do nothing. With the
    // controls filled, such a change shows in the second snapshot.
    FillEverything();
    const Contents before = Look();
    // The click runs inside OpenModal() so that a window opened by the button would be returned; a
    // null result means that none appeared.
    QWidget *opened = OpenModal([&] { Click(Window(), button); });
    QVERIFY(!opened);
    QCOMPARE(Look(), before);
    QVERIFY(log.messages.isEmpty());
}

void TestMaterialBalanceWindow::keepsWhatItHoldsBetweenOpenings()
{
    MainMenu *menu = Windows().mainMenu;
    Contents held;
    QWidget *opened = OpenModal([menu] { menu->openMaterialBalance(); },
                                [&](QWidget *window) {
                                    // Inside the lambda a failing QVERIFY leaves the lambda only,
                                    // not the test function around it.
                                    QVERIFY(window->isVisible());
                                    // Index 2 is TabSheet5, the equation tab. It is not the page
                                    // the window starts on, so finding it again proves that the
                                    // page was kept.
                                    Control<QTabWidget>(window, "PageControl1")->setCurrentIndex(2);
                                    Type(window, "Edit1", "eau");
                                    Type(window, "Edit2", "H$<2$O");
                                    Click(window, "Button1");
                                    Control<QSpinBox>(window, "SpinEdit1")->setValue(2);
                                    // Must be read before the window is closed, as this is the
                                    // state that the second opening is compared with.
                                    held = Look();
                                    window->close(); // the close box
                                });
    // The menu has to show the one registered window. A new window for each opening would start
    // from its initial values and lose what was entered.
    QCOMPARE(opened, Window());
    QVERIFY(!Window()->isVisible());

    Contents shown;
    OpenModal([menu] { menu->openMaterialBalance(); }, [&](QWidget *) { shown = Look(); });
    QCOMPARE(shown, held);
    // Two snapshots that were both wrong could still be equal, so one page and one carried text
    // are checked against fixed values.
    QCOMPARE(shown["PageControl1"], QStringLiteral("TabSheet5"));
    QCOMPARE(shown["Edit48"], QStringLiteral("eau"));
}

// QTEST_MAIN supplies main(), which creates the application object and runs the slots of the
// class. The .moc file is included because the class with Q_OBJECT is declared in a source file
// and not in a header; without it the class would lack its meta-object code and fail to link.
QTEST_MAIN(TestMaterialBalanceWindow)
#include "test_materialbalancewindow.moc"
