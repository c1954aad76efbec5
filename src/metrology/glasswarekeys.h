#pragma once

#include "metrology/glassware.h"

#include <QString>

#include <optional>

// The size of the glassware table a key names (Glassware::key()), as a drop-down list keeps it;
// none for a key of no size.
std::optional<Glassware> GlasswareWithKey(const QString &key);
