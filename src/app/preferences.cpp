/*
 * Turns the preferences into a map of keys and plain values and back, and moves that map to and
 * from QSettings. Reading starts from the default preferences and replaces a field only when its
 * stored value is understood and allowed, so one bad entry in a hand-edited file costs that entry
 * alone. A new preference needs its key in AllKeys, a line in ValuesOf and a check in
 * PreferencesFrom.
 */
#include "app/preferences.h"

#include "runtime/zoom.h"

#include <QRegularExpression>
#include <QSettings>

#include <cmath>
#include <optional>

namespace {

// These names are the stored format: renaming one makes values saved under the old name go unread,
// and the default returns.
const QString GlasswareKey = QStringLiteral("equipment/glassware");
const QString ClassKey = QStringLiteral("equipment/class");
const QString LawKey = QStringLiteral("equipment/toleranceLaw");
const QString BalanceKey = QStringLiteral("equipment/balance");
const QString TemperatureKey = QStringLiteral("equipment/temperature");
const QString TwoDigitsKey = QStringLiteral("equipment/twoDigits");
const QString DrawsKey = QStringLiteral("equipment/draws");
const QString ZoomKey = QStringLiteral("display/zoom");

// ReadPreferences asks for these keys only; one left out here would be written but never read
// back.
const QStringList &AllKeys()
{
    static const QStringList keys = {GlasswareKey,   ClassKey,     LawKey,   BalanceKey,
                                     TemperatureKey, TwoDigitsKey, DrawsKey, ZoomKey};
    return keys;
}

// The names a value is stored under, for the ones with a choice of words.
QString ClassName(GlassClass glassClass)
{
    // Reading compares the stored text with this same function's result, so both directions share
    // one spelling.
    return glassClass == GlassClass::B ? QStringLiteral("B") : QStringLiteral("A");
}

QString LawName(Law law)
{
    return law == Law::Triangular ? QStringLiteral("triangular") : QStringLiteral("rectangular");
}

// Numbers as QSettings gives them back: typed values, or text with the point.
std::optional<double> FiniteNumber(const QVariant &value)
{
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// A text such as "1.5" is refused, not rounded.
std::optional<int> WholeNumber(const QVariant &value)
{
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<bool> Truth(const QVariant &value)
{
    const QString text = value.toString().trimmed().toLower();
    // A stored bool turns into these same words as text; "1" or "yes" counts as no choice.
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    return std::nullopt;
}

// The sizes a value names, in the table's order; a list that names none is no choice. The
// settings write one text of keys apart by blanks; a hand-written list with commas reads too.
std::optional<QList<Glassware>> GlasswareNamed(const QVariant &value)
{
    // An INI value with bare commas comes back from QSettings as a string list; joining it with
    // blanks lets one split serve both forms.
    const QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(u' ')
                                                                  : value.toString();
    const QStringList keys =
        text.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    QList<Glassware> named;
    // Walking the table rather than the keys drops duplicates and unknown names.
    for (const Glassware &glassware : GlasswareTable())
        if (keys.contains(glassware.key()))
            named << glassware;
    // An empty text is a valid choice, no glassware at hand, and gives an empty list; only a text
    // whose names are all unknown is refused.
    if (named.isEmpty() && !keys.isEmpty())
        return std::nullopt;
    return named;
}

} // namespace

QVariantMap ValuesOf(const Preferences &preferences)
{
    const LabEquipment &equipment = preferences.equipment;
    QStringList glassware;
    for (const Glassware &size : equipment.atHand)
        glassware << size.key();
    return {
        {GlasswareKey, glassware.join(u' ')},
        {ClassKey, ClassName(equipment.use.glassClass)},
        {LawKey, LawName(equipment.use.toleranceLaw)},
        {BalanceKey, equipment.balanceResolution},
        {TemperatureKey, equipment.use.celsius},
        {TwoDigitsKey, equipment.uncertaintyDigits == 2},
        {DrawsKey, equipment.draws},
        {ZoomKey, preferences.zoomPercent},
    };
}

Preferences PreferencesFrom(const QVariantMap &values)
{
    Preferences preferences;
    LabEquipment &equipment = preferences.equipment;
    // The key must be present: a missing value would read as an empty text, and so as a choice of
    // no glassware instead of the default.
    if (values.contains(GlasswareKey))
        if (const std::optional<QList<Glassware>> atHand = GlasswareNamed(values[GlasswareKey]))
            equipment.atHand = *atHand;
    // The match is case-sensitive once blanks are trimmed: " B " is read, "b" leaves the default.
    for (const GlassClass glassClass : {GlassClass::A, GlassClass::B})
        if (values.value(ClassKey).toString().trimmed() == ClassName(glassClass))
            equipment.use.glassClass = glassClass;
    for (const Law law : {Law::Rectangular, Law::Triangular})
        if (values.value(LawKey).toString().trimmed() == LawName(law))
            equipment.use.toleranceLaw = law;
    if (const std::optional<double> balance = FiniteNumber(values.value(BalanceKey));
        balance && BalanceResolutions().contains(*balance))
        equipment.balanceResolution = *balance;
    // Both bounds are allowed values.
    if (const std::optional<double> celsius = FiniteNumber(values.value(TemperatureKey));
        celsius && *celsius >= ColdestLabCelsius && *celsius <= WarmestLabCelsius)
        equipment.use.celsius = *celsius;
    if (const std::optional<bool> two = Truth(values.value(TwoDigitsKey)))
        equipment.uncertaintyDigits = *two ? 2 : 1;
    if (const std::optional<int> draws = WholeNumber(values.value(DrawsKey));
        draws && SimulationDrawChoices().contains(*draws))
        equipment.draws = *draws;
    // Any whole percentage between the first and last levels is kept, even one that is not itself
    // a level; this relies on the levels being in ascending order.
    if (const std::optional<int> zoom = WholeNumber(values.value(ZoomKey));
        zoom && *zoom >= ZoomLevels().constFirst() && *zoom <= ZoomLevels().constLast())
        preferences.zoomPercent = *zoom;
    return preferences;
}

Preferences ReadPreferences(QSettings &settings)
{
    if (settings.status() != QSettings::NoError)
        return {};
    QVariantMap values;
    // Absent keys stay out of the map, which lets PreferencesFrom tell "never stored" from "stored
    // empty".
    for (const QString &key : AllKeys())
        if (settings.contains(key))
            values.insert(key, settings.value(key));
    return PreferencesFrom(values);
}

bool WritePreferences(QSettings &settings, const Preferences &preferences)
{
    const QVariantMap values = ValuesOf(preferences);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        settings.setValue(value.key(), value.value());
    // setValue alone may leave the change in memory; sync writes it out, so that the status tested
    // next covers a failed write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
