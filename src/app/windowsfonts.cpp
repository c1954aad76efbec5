#include "app/windowsfonts.h"

#include <QFont>
#include <QStringList>

void MapWindowsFonts()
{
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    // A face drawn for the screen, whose small sizes stay open and sharp.
    QFont::insertSubstitutions(QStringLiteral("Small Fonts"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    // The symbol runs are drawn as Greek letters: a face that has them, whatever face the
    // machine calls "Symbol" (some have no Greek letters at their Unicode places).
    QFont::insertSubstitutions(QStringLiteral("Symbol"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    // The molar mass window's brackets: a serif face draws a tall bracket of the same width.
    QFont::insertSubstitutions(QStringLiteral("Nashville Medium"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                                QStringLiteral("DejaVu Sans")});
}
