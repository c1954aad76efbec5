/*
 * Finds a glassware size by comparing the key built from each entry.
 */
#include "metrology/glasswarekeys.h"

std::optional<Glassware> GlasswareWithKey(const QString &key)
{
    for (const Glassware &glassware : GlasswareTable())
        if (glassware.key() == key)
            return glassware;
    return std::nullopt;
}
