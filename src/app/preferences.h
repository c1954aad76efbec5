#pragma once

#include "preparation/labequipment.h"

#include <QVariantMap>

class QSettings;

// What the program remembers from one run to the next: the lab's equipment, as the preparation
// sheets last had it, and the zoom level. Kept with QSettings in the desktop's usual place (on
// Linux ~/.config/tavorine/tavorine.conf), read at start-up and written when the program ends.
struct Preferences
{
    LabEquipment equipment = UsualEquipment();
    int zoomPercent = 100;
};

// The values as the settings store them, by key ("equipment/balance", "display/zoom", ...).
QVariantMap ValuesOf(const Preferences &preferences);

// The preferences the values give. A value that is missing or makes no sense (a balance the lab
// cannot have, an unknown glass size, text where a number goes, a zoom level out of range) gives
// the default for that value alone; the others are kept. Unknown sizes among the glassware are
// left out, and a list with no known size at all gives the usual set.
Preferences PreferencesFrom(const QVariantMap &values);

// Reads the settings; a file that cannot be read or parsed gives every default.
Preferences ReadPreferences(QSettings &settings);
// Writes every value, replacing what the settings held; returns whether they were stored.
bool WritePreferences(QSettings &settings, const Preferences &preferences);
