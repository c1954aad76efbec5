/*
 * Tests the two checks made on typed entries: CheckPositiveNumber for a single text, and
 * VerifyDigitChoice for a group of entries against the number of significant digits chosen in a
 * spin box. Each data row gives the input and the exact messages expected, in order. The shown
 * messages are recorded by a MessageLog and reduced by Described to a text with its kind, so a
 * wrong box fails a row as surely as a wrong text. The decimal separator is shared state, and the
 * two checks treat it differently.
 */
#include "calculator/digitcheck.h"
#include "calculator/digitspinbox.h"
#include "runtime/decimalseparator.h"

#include "guitest.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

// Serves twice: initTestCase makes it the application's display name, and Described expects it as
// the title of plain message boxes.
const QString Title = QStringLiteral("Tavorine  1.3");

// These texts are compared character by character, so their double, leading and trailing blanks
// are part of what is expected.
const QString Empty = QStringLiteral("il faut entrer des nombres positifs");
const QString NotPositive = QStringLiteral("nombre négatif ou nul  non autorisé ");
const QString StartAgain = QStringLiteral(" recommencez avec des valeurs positives");
const QString NotANumber =
    QStringLiteral("erreur  de dépassement de capacité;vous n avez pas entré un nombre positif;");
const QString Correct = QStringLiteral(
    " le  Nombre de chiffres significatifs choisi est   CORRECT. VALIDEZ les  données.");
// The number of digits found is appended to this text, as in "c' est  : 2".
const QString Incorrect =
    QStringLiteral("le  Nombre de chiffres significatifs choisi est  INCORRECT. c' est  : ");
const QString NoCount =
    QStringLiteral(" erreur1. vous avez peut-être  entré des lettres ou oublié d'entrer une donnée")
    + QString(41, u' ')
    + QStringLiteral("[ou] erreur2. vous avez choisi le mauvais séparateur décimal")
    + QString(13, u' ')
    + QStringLiteral(
        "RECOMMENCEZ  en utilisant comme séparateur décimal le point du pavé numérique");

// The messages shown, each marked with its kind: "message: " for the plain message box,
// "information: " for the information box, "?: " for any other.
QStringList Described(const QList<TestSupport::ShownMessage> &messages)
{
    QStringList result;
    for (const TestSupport::ShownMessage &message : messages) {
        // Icon and title must both match. Any other pair gets "?: ", which no expected list
        // contains, so the row fails.
        if (message.icon == QMessageBox::NoIcon && message.title == Title)
            result << QStringLiteral("message: ") + message.text;
        else if (message.icon == QMessageBox::Information && message.title == u"Information")
            result << QStringLiteral("information: ") + message.text;
        else
            result << QStringLiteral("?: ") + message.text;
    }
    return result;
}

QString Message(const QString &text)
{
    return QStringLiteral("message: ") + text;
}

QString Information(const QString &text)
{
    return QStringLiteral("information: ") + text;
}

} // namespace

class TestDigitCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checkPositiveNumber_data();
    void checkPositiveNumber();
    void verifyDigitChoice_data();
    void verifyDigitChoice();
};

void TestDigitCheck::initTestCase()
{
    // Set once, before the first row shows a message box, so that the titles match.
    QApplication::setApplicationDisplayName(Title);
}

void TestDigitCheck::checkPositiveNumber_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("positive");
    QTest::addColumn<QStringList>("messages");

    const QChar point = u'.';
    QTest::newRow("empty") << point << "" << false << QStringList{Message(Empty)};
    // Blanks are not the same as an empty text: they are read as a number, fail, and get the other
    // message.
    QTest::newRow("blanks only") << point << "   " << false << QStringList{Information(NotANumber)};
    QTest::newRow("zero") << point << "0" << false
                          << QStringList{Message(NotPositive), Message(StartAgain)};
    QTest::newRow("negative") << point << "-3" << false
                              << QStringList{Message(NotPositive), Message(StartAgain)};
    QTest::newRow("letters") << point << "abc" << false << QStringList{Information(NotANumber)};
    // 1e999 is well formed but beyond the range of a double, and is answered like letters.
    QTest::newRow("overflow") << point << "1e999" << false << QStringList{Information(NotANumber)};
    QTest::newRow("blanks around") << point << " 4.5 " << true << QStringList{};
    QTest::newRow("exponent") << point << "2.5E-3" << true << QStringList{};
    QTest::newRow("comma after a check")
        << point << "2,5" << false << QStringList{Information(NotANumber)};
    // The same "2,5" is accepted here and refused in the row before; only the separator in force
    // differs.
    QTest::newRow("comma as regional separator") << QChar(u',') << "2,5" << true << QStringList{};
    QTest::newRow("point under the comma")
        << QChar(u',') << "2.5" << false << QStringList{Information(NotANumber)};
}

void TestDigitCheck::checkPositiveNumber()
{
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QFETCH(bool, positive);
    QFETCH(QStringList, messages);

    TestSupport::MessageLog log;
    SetDecimalSeparator(separator);
    QCOMPARE(CheckPositiveNumber(text), positive);
    QCOMPARE(Described(log.messages), messages);
    // CheckPositiveNumber leaves the separator as it found it, unlike VerifyDigitChoice below.
    QCOMPARE(DecimalSeparator(), separator);
}

void TestDigitCheck::verifyDigitChoice_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("spinText");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("spinAfter");
    QTest::addColumn<QStringList>("entriesAfter");

    // The fewest significant digits here are two, as in 0.050 and 2.0, so 2 is the correct choice
    // and 3 is corrected to 2.
    const QStringList data{"0.050", "2.0", "250"};
    const QStringList emptied{"", "", ""};
    QTest::newRow("correct") << data << "2" << QStringList{Message(Correct)} << 2 << data;
    QTest::newRow("incorrect, corrected")
        << data << "3" << QStringList{Message(Incorrect + u'2')} << 2 << data;
    // The three entries have twelve digits each. The message tells 12, but the spin box stops at
    // 10.
    QTest::newRow("count above 10 sets 10")
        << QStringList{"1.23456789012", "2.34567890123", "3.45678901234"} << "5"
        << QStringList{Message(Incorrect + QStringLiteral("12"))} << 10
        << QStringList{"1.23456789012", "2.34567890123", "3.45678901234"};
    // One unusable entry leaves no count: all three boxes are emptied, and the spin box keeps its
    // 3.
    QTest::newRow("empty entry empties every entry")
        << QStringList{"0.050", "", "250"} << "3" << QStringList{Message(Empty), Message(NoCount)}
        << 3 << emptied;
    QTest::newRow("letters") << QStringList{"0.050", "2.0", "abc"} << "2"
                             << QStringList{Information(NotANumber), Message(NoCount)} << 2
                             << emptied;
    // The test sets the comma before the call, yet "2,5" is refused, which shows that the point is
    // set before the entries are read.
    QTest::newRow("comma read after the point is set")
        << QStringList{"2,5", "2.0", "250"} << "2"
        << QStringList{Information(NotANumber), Message(NoCount)} << 2 << emptied;
    // Zero draws the two messages about positive numbers, but it still reads as a number with one
    // digit. The count is therefore 1, the choice of 1 is correct and nothing is emptied.
    QTest::newRow("zero is refused and still counts")
        << QStringList{"0", "2.0", "250"} << "1"
        << QStringList{Message(NotPositive), Message(StartAgain), Message(Correct)} << 1
        << QStringList{"0", "2.0", "250"};
    // A failing entry does not stop the check: -2 gives two messages, the empty text one and x
    // one. The message about the missing count then comes once, at the end.
    QTest::newRow("every entry failing, in check order")
        << QStringList{"-2", "", "x"} << "4"
        << QStringList{Message(NotPositive), Message(StartAgain), Message(Empty),
                       Information(NotANumber), Message(NoCount)}
        << 4 << emptied;
    QTest::newRow("spin box text not an integer reads as 1")
        << QStringList{"5", "7", "9"} << "deux" << QStringList{Message(Correct)} << 1
        << QStringList{"5", "7", "9"};
}

void TestDigitCheck::verifyDigitChoice()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, spinText);
    QFETCH(QStringList, messages);
    QFETCH(int, spinAfter);
    QFETCH(QStringList, entriesAfter);

    QWidget window;
    auto *spin = new DigitSpinBox(&window);
    // The text goes straight into the inner line edit, since setValue takes only integers and
    // could not put "deux" there.
    spin->findChild<QLineEdit *>()->setText(spinText);
    QList<QLineEdit *> edits;
    for (const QString &text : entries)
        edits << new QLineEdit(text, &window);

    TestSupport::MessageLog log;
    // Starts from the comma so that the last comparison can show the check left the point in
    // force.
    SetDecimalSeparator(u',');
    VerifyDigitChoice(spin, edits);

    // Messages, spin box and entries are all compared, since the check can change both the chosen
    // number and the typed texts.
    QCOMPARE(Described(log.messages), messages);
    QCOMPARE(spin->value(), spinAfter);
    QStringList texts;
    for (QLineEdit *edit : edits)
        texts << edit->text();
    QCOMPARE(texts, entriesAfter);
    QCOMPARE(DecimalSeparator(), QChar(u'.'));
}

QTEST_MAIN(TestDigitCheck)
#include "test_digitcheck.moc"
