/*
 * Pins down the text form of a series code: CodeText writes it, ReadSeriesCode reads it back or
 * returns a message in French. Fixed texts are compared in both directions, so a change made alike
 * in writer and reader still fails, as codes already handed out would stop working. The other
 * tests cover tolerant typing, detection of a wrong character and the exact wording of each
 * refusal.
 */
#include "practice/seriescode.h"

#include <QTest>

#include <variant>

namespace {

SeriesCode Code(Level level, QList<ExerciseKind> kinds, int count, quint32 seed)
{
    return SeriesCode{CurrentCodeVersion, level, kinds, count, seed};
}

// An empty result means the code was read, so callers can test for a refusal by the text alone.
QString ErrorOf(const QString &typed)
{
    const auto read = ReadSeriesCode(typed);
    return std::holds_alternative<QString>(read) ? std::get<QString>(read) : QString();
}

// The 32 symbols of Crockford's base 32, without I, L, O and U.
const QString Alphabet = QStringLiteral("0123456789ABCDEFGHJKMNPQRSTVWXYZ");

} // namespace

Q_DECLARE_METATYPE(SeriesCode)

class TestSeriesCode : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void readsLooseTyping();
    void everySingleWrongCharacterIsCaught();
    void refuses_data();
    void refuses();
};

void TestSeriesCode::roundTrip_data()
{
    QTest::addColumn<SeriesCode>("code");
    QTest::addColumn<QString>("text");
    // The middle group is the seed in base 32: 0C1S is 12 × 1024 + 1 × 32 + 25 = 12345. The last
    // character is the check.
    QTest::newRow("terminale, every kind")
        << Code(Level::Terminale, AllKinds(), 16, 12345) << "30ZZ-0C1S-K";
    QTest::newRow("seconde, dilutions")
        << Code(Level::Seconde, {ExerciseKind::Dilution}, 10, 0) << "2019-0000-B";
    // The largest seed fills the group with ZZZZ, which is 1048575.
    QTest::newRow("première, largest seed") << Code(
        Level::Premiere, {ExerciseKind::Quantity, ExerciseKind::Concentration}, 1, SeedCount - 1)
                                            << "2GC0-ZZZZ-N";
    QTest::newRow("STL") << Code(Level::Stl, {ExerciseKind::Dissolution}, 5, 99) << "3G0M-0033-A";
}

void TestSeriesCode::roundTrip()
{
    QFETCH(SeriesCode, code);
    QFETCH(QString, text);
    QCOMPARE(CodeText(code), text);
    const auto read = ReadSeriesCode(text);
    QVERIFY(std::holds_alternative<SeriesCode>(read));
    QCOMPARE(std::get<SeriesCode>(read), code);
}

void TestSeriesCode::readsLooseTyping()
{
    // Lower case, blanks for hyphens, O for 0, l and i for 1.
    const auto read = ReadSeriesCode(QStringLiteral(" 2o19 oooo b "));
    QVERIFY(std::holds_alternative<SeriesCode>(read));
    QCOMPARE(CodeText(std::get<SeriesCode>(read)), QStringLiteral("2019-0000-B"));
    // Here o, l and the lower-case letters stand for 0, 1 and capitals, and the only hyphen is
    // before the check.
    const auto ones = ReadSeriesCode(QStringLiteral("3ozzocls-k"));
    QVERIFY(std::holds_alternative<SeriesCode>(ones));
    QCOMPARE(CodeText(std::get<SeriesCode>(ones)), QStringLiteral("30ZZ-0C1S-K"));
    QVERIFY(std::holds_alternative<SeriesCode>(ReadSeriesCode(QStringLiteral("30ZZ0CIS K"))));
}

void TestSeriesCode::everySingleWrongCharacterIsCaught()
{
    for (const QString &text : {QStringLiteral("30ZZ-0C1S-K"), QStringLiteral("3G0M-0033-A")}) {
        for (qsizetype at = 0; at < text.size(); ++at) {
            // Hyphens carry no value and may be left out, so only the 9 characters that count are
            // altered, each to the 31 others.
            if (text[at] == u'-')
                continue;
            for (QChar other : Alphabet) {
                if (other == text[at])
                    continue;
                QString wrong = text;
                wrong[at] = other;
                QVERIFY2(!ErrorOf(wrong).isEmpty(), qPrintable(wrong));
            }
        }
    }
}

void TestSeriesCode::refuses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Shared by several rows: a code that is well typed but invalid gets the same message whatever
    // the reason.
    const QString unreadable = QStringLiteral(
        "Ce code de série n'existe pas : vérifiez chaque caractère (exemple : 7Q4K-2M9C-X).");
    QTest::newRow("empty") << "  "
                           << "Tapez un code de série (exemple : 7Q4K-2M9C-X).";
    QTest::newRow("too short") << "30ZZ-0C1S"
                               << "Un code de série a 9 caractères (exemple : 7Q4K-2M9C-X) ; "
                                  "celui-ci en a 8.";
    QTest::newRow("not Crockford") << "30ZZ-0C1S-U"
                                   << "Le caractère « U » n'est pas dans un code de série.";
    QTest::newRow("wrong check") << "30ZZ-0C1S-M" << unreadable;
    // CodeText writes these out-of-range codes without complaint and with a matching check, so the
    // refusal comes from the field and not from the check character.
    QTest::newRow("version 0") << CodeText(SeriesCode{0, Level::Terminale, AllKinds(), 16, 1})
                               << unreadable;
    // The number here has to stay above CurrentCodeVersion for the row to mean a later version.
    QTest::newRow("a later version")
        << CodeText(SeriesCode{2, Level::Terminale, AllKinds(), 16, 1})
        << "Ce code vient d'une version plus récente du programme : mettez le programme à jour "
           "pour l'ouvrir.";
    QTest::newRow("a kind not taught at its level")
        << CodeText(Code(Level::Seconde, {ExerciseKind::Uncertainty}, 3, 1)) << unreadable;
    QTest::newRow("ten thousand characters") << QString(10000, u'7') << unreadable;
}

void TestSeriesCode::refuses()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QCOMPARE(ErrorOf(typed), message);
}

QTEST_GUILESS_MAIN(TestSeriesCode)
#include "test_seriescode.moc"
