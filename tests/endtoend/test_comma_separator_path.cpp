#include "guitest.h"

#include "app/windowregistry.h"
#include "numbers/numbers.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QSpinBox>

using namespace TestSupport;

// A pupil on a French machine, whose regional settings write decimals with a comma. This test
// runs in a process of its own, started with a French locale, so that nothing has set the point
// before the pupil's first computation.

namespace {

const QStringList Entries{"Edit21", "Edit22", "Edit23"};
const QStringList Results{"Edit24", "Edit26", "Edit25", "Edit27"};

QStringList TextsOf(QWidget *window, const QStringList &names)
{
    QStringList texts;
    for (const QString &name : names)
        texts << TextOf(window, name);
    return texts;
}

QStringList AccountOf(QWidget *window)
{
    return Control<QPlainTextEdit>(window, QStringLiteral("aide"))->toPlainText().split(u'\n');
}

// Types into the spin box as a pupil does: everything selected, then the digits.
void TypeDigits(QWidget *window, const QString &text)
{
    auto *spin = Control<QSpinBox>(window, QStringLiteral("SpinEdit3"));
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
}

void TypeEntries(QWidget *window, const QStringList &texts)
{
    for (qsizetype i = 0; i < Entries.size(); ++i)
        Type(window, Entries[i], texts[i]);
}

const QString NotAPositiveNumber =
    QStringLiteral("erreur  de dépassement de capacité;vous n avez pas entré un nombre positif;");
const QString LettersOrWrongSeparator = QStringLiteral(
    " erreur1. vous avez peut-être  entré des lettres ou oublié d'entrer une donnée"
    "                                         [ou] erreur2. vous avez choisi le mauvais "
    "séparateur décimal             RECOMMENCEZ  en utilisant comme séparateur décimal le point "
    "du pavé numérique");

} // namespace

class TestCommaSeparatorPath : public QObject
{
    Q_OBJECT

private slots:
    void firstComputationWithTheCommaThenThePoint();
};

void TestCommaSeparatorPath::firstComputationWithTheCommaThenThePoint()
{
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    StartProgram();
    QCOMPARE(DecimalSeparator(), QChar(u','));
    MessageLog log;
    const QString title = QGuiApplication::applicationDisplayName();

    QStringList firstResults, firstAccount;
    QStringList afterCheck, commaRefused;
    QStringList pointResults, pointAccount;
    int digitsAfterCheck = 0;
    QList<ShownMessage> checkMessages, computeMessages, lastMessages;
    QChar separatorAfterFirst;

    QWidget *opened = OpenModal(
        [] { Click(TopLevel(QStringLiteral("Form4")), QStringLiteral("Button43")); },
        [&](QWidget *window) {
            // A first computation, before any check, with the regional separator.
            TypeEntries(window, {"0,250", "0,100", "58,4"});
            TypeDigits(window, QStringLiteral("3"));
            Click(window, QStringLiteral("Button25"));
            firstResults = TextsOf(window, Results);
            firstAccount = AccountOf(window);
            separatorAfterFirst = DecimalSeparator();

            // "vérifier " sets the point: the comma entries are now refused and emptied.
            Click(window, QStringLiteral("Button1"));
            checkMessages = log.messages;
            afterCheck = TextsOf(window, Entries + Results);
            digitsAfterCheck = Control<QSpinBox>(window, QStringLiteral("SpinEdit3"))->value();

            // Out of habit the pupil types the comma again and computes: a conversion error,
            // and the results of the first computation stay.
            TypeEntries(window, {"0,250", "0,100", "58,4"});
            Click(window, QStringLiteral("Button25"));
            computeMessages = log.messages.mid(checkMessages.size());
            commaRefused = TextsOf(window, Results);

            // With the point, the check agrees and the computation is written with the point.
            TypeEntries(window, {"0.250", "0.100", "58.4"});
            Click(window, QStringLiteral("Button1"));
            Click(window, QStringLiteral("Button25"));
            lastMessages = log.messages.mid(checkMessages.size() + computeMessages.size());
            pointResults = TextsOf(window, Results);
            pointAccount = AccountOf(window);
            Click(window, QStringLiteral("Button22"));
        });
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), QStringLiteral("Form2"));
    QVERIFY(!opened->isVisible());
    QVERIFY(!QApplication::activeModalWidget());

    // m = 0.250 L x 0.100 mol/L x 58.4 g/mol = 1.46 g. Only the first scientific text carries
    // the comma; writing its decimal form sets the point, which the other pair and the account
    // then use. The decimal form reads the comma of that first text as the point.
    QCOMPARE(firstResults, (QStringList{"1,46E-03", "0.00146", "1.46E+00", "1.46"}));
    QCOMPARE(separatorAfterFirst, QChar(u'.'));
    QCOMPARE(firstAccount.size(), 25);
    QCOMPARE(firstAccount[3], QStringLiteral("V=0,250L"));
    QCOMPARE(firstAccount[6], QStringLiteral(" c =0,100mol/L"));
    QCOMPARE(firstAccount[9], QStringLiteral("M=58,4g/mol"));
    QCOMPARE(firstAccount[12], QStringLiteral("3  chiffre[s] significatif[s]"));
    QCOMPARE(firstAccount[15], QStringLiteral("ici , on a : n=0,100mol/L x0,250L"));
    QCOMPARE(firstAccount[16], QStringLiteral(" Soit n=2.50E-02mol en notation scientifique"));
    QCOMPARE(firstAccount[17], QStringLiteral("  ou n =0.0250mol en notation décimale"));
    QCOMPARE(firstAccount[21], QStringLiteral("ici on a : m =58,4g/molx0.0250mol"));
    QCOMPARE(firstAccount[22],
             QStringLiteral("Soit : m = 1.46E+00g  en notation scientifique normalisée"));
    QCOMPARE(firstAccount[23], QStringLiteral("ou m =1.46 g en notation décimale"));

    // The check judges the concentration, the volume, then the molar mass: each comma entry is
    // refused in an information box, then the verdict empties the entries and keeps N.
    QCOMPARE(checkMessages.size(), 4);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(checkMessages[i].text, NotAPositiveNumber);
        QCOMPARE(checkMessages[i].icon, QMessageBox::Information);
        QCOMPARE(checkMessages[i].title, QStringLiteral("Information"));
    }
    QCOMPARE(checkMessages[3].text, LettersOrWrongSeparator);
    QCOMPARE(checkMessages[3].icon, QMessageBox::NoIcon);
    QCOMPARE(checkMessages[3].title, title);
    QCOMPARE(afterCheck, QStringList({"", "", ""}) + firstResults);
    QCOMPARE(digitsAfterCheck, 3);

    // The concentration is read first: its text is the one the error box names.
    QCOMPARE(computeMessages.size(), 1);
    QCOMPARE(computeMessages[0].text,
             QStringLiteral("'0,100' is not a valid floating point value."));
    QCOMPARE(computeMessages[0].icon, QMessageBox::Critical);
    QCOMPARE(computeMessages[0].title, title);
    QCOMPARE(commaRefused, firstResults);

    QCOMPARE(lastMessages.size(), 1);
    QCOMPARE(lastMessages[0].text,
             QStringLiteral(" le  Nombre de chiffres significatifs choisi est   CORRECT. VALIDEZ "
                            "les  données."));
    QCOMPARE(lastMessages[0].icon, QMessageBox::NoIcon);
    QCOMPARE(lastMessages[0].title, title);
    QCOMPARE(pointResults, (QStringList{"1.46E-03", "0.00146", "1.46E+00", "1.46"}));
    QCOMPARE(pointAccount.size(), 25);
    QCOMPARE(pointAccount[3], QStringLiteral("V=0.250L"));
    QCOMPARE(pointAccount[15], QStringLiteral("ici , on a : n=0.100mol/L x0.250L"));
    QCOMPARE(pointAccount[21], QStringLiteral("ici on a : m =58.4g/molx0.0250mol"));
    QCOMPARE(pointAccount[22],
             QStringLiteral("Soit : m = 1.46E+00g  en notation scientifique normalisée"));
    QCOMPARE(log.messages.size(), 6);
}

// The regional settings of a French machine, taken as the program takes them at start.
int main(int argc, char *argv[])
{
    qunsetenv("LC_ALL");
    qunsetenv("LC_NUMERIC");
    qputenv("LANG", "fr_FR.UTF-8");
    QApplication app(argc, argv);
    TestCommaSeparatorPath test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_comma_separator_path.moc"
