// What the program remembers from one run to the next: the values it stores, what a missing or
// hand-spoilt settings file gives, the start-up that takes them, and the shelf's way back to the
// usual set.

#include "guitest.h"

#include "app/preferences.h"
#include "app/windowregistry.h"
#include "preparation/window/glasswareshelf.h"
#include "runtime/zoom.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

using namespace TestSupport;

namespace {

// Reduces glassware to its keys in list order, so that two sets compare as string lists and a
// failure prints readable names.
QStringList KeysOf(const QList<Glassware> &glassware)
{
    QStringList keys;
    for (const Glassware &size : glassware)
        keys << size.key();
    return keys;
}

// Every value away from its default.
Preferences Chosen()
{
    Preferences preferences;
    LabEquipment &equipment = preferences.equipment;
    equipment.atHand = {GlasswareTable().constFirst(), GlasswareTable().constLast()};
    equipment.use = {GlassClass::B, Law::Triangular, 25.5};
    equipment.balanceResolution = 0.001;
    equipment.uncertaintyDigits = 2;
    equipment.draws = 1000;
    preferences.zoomPercent = 175;
    return preferences;
}

// Replaces whatever the file held, as WriteOnly truncates it. The file is closed on return, so a
// QSettings made afterwards finds the bytes on disk. A failed QVERIFY leaves this helper only: the
// failure is recorded, but the calling test goes on.
void WriteFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

} // namespace

// The order of the slots matters: startUpTakesWhatTheLastRunLeft needs the file as initTestCase
// wrote it, and endingTheProgramWritesWhatItHas writes over it.
class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultsAreTheUsualLab();
    void valuesGiveBackWhatWasStored();
    void nonsenseGivesTheDefaultOfThatValueAlone_data();
    void nonsenseGivesTheDefaultOfThatValueAlone();
    void unknownSizesAreLeftOut_data();
    void unknownSizesAreLeftOut();
    void settingsFiles();
    void startUpTakesWhatTheLastRunLeft();
    void shelfTicksTheUsualSetAgain();
    void endingTheProgramWritesWhatItHas();

private:
    // A member, so that the folder outlasts the single tests; it is deleted with the test object.
    QTemporaryDir m_settingsFolder;
};

void TestPreferences::initTestCase()
{
    // The program's own settings file, in a folder of this test: the user's is never read.
    QVERIFY(m_settingsFolder.isValid());
    // Opening a file for writing creates no folder, so the folder has to exist first.
    QVERIFY(QDir(m_settingsFolder.path()).mkpath(QStringLiteral("tavorine")));
    // Temperature and balance are left out on purpose: the start-up test checks that they take
    // their defaults beside the stored values.
    WriteFile(m_settingsFolder.filePath(SettingsFileInFolder()),
              "[equipment]\nclass=B\ndraws=1000\nglassware=flask-250 pipette-10\n"
              "[display]\nzoom=150\n");
}

void TestPreferences::defaultsAreTheUsualLab()
{
    // An empty map stands for a first run. The result is compared with a default-made Preferences
    // and then with literal values, so that a default changed in the program shows up here.
    const Preferences defaults = PreferencesFrom({});
    QCOMPARE(ValuesOf(defaults), ValuesOf(Preferences{}));
    QCOMPARE(KeysOf(defaults.equipment.atHand), KeysOf(UsualEquipment().atHand));
    QCOMPARE(defaults.equipment.use.glassClass, GlassClass::A);
    QCOMPARE(defaults.equipment.use.toleranceLaw, Law::Rectangular);
    QCOMPARE(defaults.equipment.use.celsius, 20.0);
    QCOMPARE(defaults.equipment.balanceResolution, UsualBalanceResolution);
    QCOMPARE(defaults.equipment.uncertaintyDigits, 1);
    QCOMPARE(defaults.equipment.draws, 100000);
    QCOMPARE(defaults.zoomPercent, 100);
}

void TestPreferences::valuesGiveBackWhatWasStored()
{
    const Preferences chosen = Chosen();
    const Preferences back = PreferencesFrom(ValuesOf(chosen));
    // Equal maps alone would not reveal a value that ValuesOf leaves out, hence the direct checks
    // on the fields below.
    QCOMPARE(ValuesOf(back), ValuesOf(chosen));
    QCOMPARE(KeysOf(back.equipment.atHand), KeysOf(chosen.equipment.atHand));
    QCOMPARE(back.equipment.use.celsius, 25.5);
    QCOMPARE(back.zoomPercent, 175);
    // Nothing at hand is a choice too.
    Preferences bare;
    // An emptied list must survive the round trip and not be taken for a missing value, which
    // would bring back the usual set.
    bare.equipment.atHand.clear();
    QVERIFY(PreferencesFrom(ValuesOf(bare)).equipment.atHand.isEmpty());
}

void TestPreferences::nonsenseGivesTheDefaultOfThatValueAlone_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("nonsense");

    const auto row = [](const char *name, const char *key, const QVariant &nonsense) {
        QTest::newRow(name) << QString::fromLatin1(key) << nonsense;
    };
    row("negative balance", "equipment/balance", "-0.01");
    // A positive number is not enough: 0.02 is refused, whereas the 0.001 of Chosen() is kept.
    row("balance of no school", "equipment/balance", "0.02");
    row("text for a balance", "equipment/balance", "précise");
    row("infinite balance", "equipment/balance", "inf");
    row("class C", "equipment/class", "C");
    row("law not offered", "equipment/toleranceLaw", "normal");
    // Both 41 and -0.5 are refused, while the 25.5 of Chosen() passes.
    row("temperature above the lab's", "equipment/temperature", "41");
    row("temperature below the lab's", "equipment/temperature", "-0.5");
    row("temperature not a number", "equipment/temperature", "nan");
    row("text for a temperature", "equipment/temperature", "tiède");
    row("two digits in words", "equipment/twoDigits", "oui");
    row("draws not offered", "equipment/draws", "5000");
    row("draws negative", "equipment/draws", "-1000");
    row("draws in exponent form", "equipment/draws", "1e5");
    row("zoom 5000", "display/zoom", "5000");
    row("zoom below 100", "display/zoom", "99");
    row("zoom in words", "display/zoom", "grand");
    // Larger than 2147483647, the highest 32-bit int: it must give 100, not a wrapped or cut
    // number.
    row("zoom past an int", "display/zoom", "99999999999");
    // With no known name left, the usual set comes back; a single known name is enough to keep the
    // stored choice, as the next test shows.
    row("no size known", "equipment/glassware", "flask-333 beaker-100");
    // QSettings reads an unquoted INI value with commas as a string list, so a number can arrive
    // in this form.
    row("a list for a number", "equipment/draws", QStringList{"1000", "10000"});
}

void TestPreferences::nonsenseGivesTheDefaultOfThatValueAlone()
{
    QFETCH(QString, key);
    QFETCH(QVariant, nonsense);

    // Starting from values that all differ from the defaults makes a reset of any other key
    // visible. With draws at "5000", the expected map has draws at 100000 instead of 1000, while
    // the zoom stays at 175.
    QVariantMap values = ValuesOf(Chosen());
    values[key] = nonsense;
    QVariantMap expected = ValuesOf(Chosen());
    expected[key] = ValuesOf(Preferences{}).value(key);
    QCOMPARE(ValuesOf(PreferencesFrom(values)), expected);
}

void TestPreferences::unknownSizesAreLeftOut_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QStringList>("atHand");

    // Covers a double space and an unknown name in the middle. The sizes do not come back in the
    // stored order: pipette-10 is written first and returned second.
    QTest::newRow("one unknown among known")
        << QVariant("pipette-10  flask-333 flask-250") << QStringList{"flask-250", "pipette-10"};
    // The list form QSettings gives for a value with commas; the space left before the second name
    // must not make it unknown.
    QTest::newRow("hand-written with commas") << QVariant(QStringList{"flask-250", " pipette-10"})
                                              << QStringList{"flask-250", "pipette-10"};
    QTest::newRow("nothing at hand") << QVariant("") << QStringList{};
}

void TestPreferences::unknownSizesAreLeftOut()
{
    QFETCH(QVariant, stored);
    QFETCH(QStringList, atHand);

    const QVariantMap values{{QStringLiteral("equipment/glassware"), stored}};
    QCOMPARE(KeysOf(PreferencesFrom(values).equipment.atHand), atHand);
}

void TestPreferences::settingsFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("tavorine.conf"));
    {
        // Nothing has been written in the new folder yet. Each block destroys its QSettings at the
        // end, so the next one starts from the file and not from a live object.
        QSettings missing(path, QSettings::IniFormat);
        QCOMPARE(ValuesOf(ReadPreferences(missing)), ValuesOf(Preferences{}));
    }
    {
        QSettings settings(path, QSettings::IniFormat);
        QVERIFY(WritePreferences(settings, Chosen()));
    }
    {
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(ValuesOf(ReadPreferences(settings)), ValuesOf(Chosen()));
    }

    // Written by hand: what makes sense is kept, the rest is the default.
    WriteFile(path, "[equipment]\nbalance=-1\nclass=B\ndraws=beaucoup\ntemperature=25\n"
                    "glassware=flask-250, flask-333\n[display]\nzoom=5000\n");
    // Made only after the file was rewritten. The comma in the glassware line makes it a list, of
    // which flask-250 alone is known.
    QSettings handWritten(path, QSettings::IniFormat);
    const Preferences read = ReadPreferences(handWritten);
    QCOMPARE(read.equipment.use.glassClass, GlassClass::B);
    QCOMPARE(read.equipment.use.celsius, 25.0);
    QCOMPARE(KeysOf(read.equipment.atHand), QStringList{"flask-250"});
    QCOMPARE(read.equipment.balanceResolution, UsualBalanceResolution);
    QCOMPARE(read.equipment.draws, 100000);
    QCOMPARE(read.zoomPercent, 100);

    // A folder where the file should be cannot be read: every default.
    const QString folderInTheWay = folder.filePath(QStringLiteral("folder.conf"));
    // Makes a directory under the very name the settings file would have.
    QVERIFY(QDir().mkpath(folderInTheWay));
    QSettings unreadable(folderInTheWay, QSettings::IniFormat);
    QCOMPARE(ValuesOf(ReadPreferences(unreadable)), ValuesOf(Preferences{}));
    // Reading falls back in silence, but a failed write is reported to the caller by false.
    QVERIFY(!WritePreferences(unreadable, Chosen()));
}

void TestPreferences::startUpTakesWhatTheLastRunLeft()
{
    StartProgram(m_settingsFolder.path());
    QCOMPARE(ZoomPercent(), 150);
    const LabEquipment &equipment = Windows().equipment;
    QCOMPARE(equipment.use.glassClass, GlassClass::B);
    QCOMPARE(equipment.draws, 1000);
    QCOMPARE(KeysOf(equipment.atHand), (QStringList{"flask-250", "pipette-10"}));
    // What the file does not say is the default.
    QCOMPARE(equipment.balanceResolution, UsualBalanceResolution);
    QCOMPARE(equipment.use.celsius, 20.0);
    // Every window was brought to the level, hidden ones too.
    QWidget *solidSolute = TopLevel(QStringLiteral("Form2"));
    QVERIFY(solidSolute);
    // 11 × 1.5 is 16.5, which is no whole pixel size, so the rounding is left to ZoomedAt.
    QCOMPARE(solidSolute->font().pixelSize(), ZoomedAt(11, 150));
}

void TestPreferences::shelfTicksTheUsualSetAgain()
{
    GlasswareShelf shelf;
    LabEquipment changed = UsualEquipment();
    changed.atHand = {GlasswareTable().constLast()};
    changed.use.glassClass = GlassClass::B;
    changed.balanceResolution = 0.1;
    changed.draws = 1000;
    // Empty until choose returns a value, so the check below fails if the shelf hands back no
    // equipment.
    std::optional<LabEquipment> chosen;
    // choose returns only once the window is closed, so the clicks are made from the callback:
    // first the reset, then the button that accepts it.
    OpenModal([&] { chosen = shelf.choose(changed); },
              [](QWidget *window) {
                  Click(window, QStringLiteral("shelfDefaults"));
                  Click(window, QStringLiteral("shelfOk"));
              });
    QVERIFY(chosen);
    QCOMPARE(KeysOf(chosen->atHand), KeysOf(UsualEquipment().atHand));
    // The rest of the equipment goes back to its defaults with the glassware.
    QCOMPARE(ValuesOf({*chosen, 100}), ValuesOf({UsualEquipment(), 100}));
    QCOMPARE(Control<QPushButton>(&shelf, QStringLiteral("shelfDefaults"))->text(),
             QStringLiteral("Rétablir le matériel par défaut"));
}

// Last, as it ends the program's event loop: the level and the equipment of the run are written
// to this test's folder.
void TestPreferences::endingTheProgramWritesWhatItHas()
{
    // With its own start, this slot also works when it is run alone from the command line.
    StartProgram(m_settingsFolder.path());
    // Neither the default 100 nor the 150 of the prepared file, so a 125 read back can only come
    // from this run.
    SetZoomPercent(125);
    // Queued before exec so that it fires inside the loop. The settings have to be on disk by the
    // time exec returns, as they are read right after.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    QSettings written;
    // A QSettings made without arguments picks its file from the application's settings; this
    // confirms that it is the one in the test's folder before its values are believed.
    QCOMPARE(written.fileName(), m_settingsFolder.filePath(SettingsFileInFolder()));
    const Preferences read = ReadPreferences(written);
    QCOMPARE(read.zoomPercent, 125);
    QCOMPARE(ValuesOf(read), ValuesOf({Windows().equipment, 125}));
}

QTEST_MAIN(TestPreferences)
#include "test_preferences.moc"
