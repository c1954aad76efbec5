#include "app/windowsfonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace {

// Liberation Sans, standing in for "MS Sans Serif", draws the windows' labels and captions a
// few pixels wider than the places the design gives them: the tightest, a reset button's
// caption, fits at 98 % of its width. At 95 % every label ends 5 px or more before its box and
// every caption fits with room to spare for the desktop's own hinting, and the glyphs keep
// their shapes.
constexpr int DesignFaceStretch = 95;

// Windows has the design's faces themselves: the windows are drawn in them at their own widths,
// and the stand-ins below serve only where a face is missing.
bool HasFace(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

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
                                QStringLiteral("DejaVu Sans"), QStringLiteral("Times New Roman")});

    // The windows' default font: each window's font derives from it, and every control's from
    // its window's, so the narrowing reaches every control drawn in the design's face. Message
    // boxes and menus keep the desktop's font.
    const QString designFace = QStringLiteral("MS Sans Serif");
    QFont base(designFace);
    base.setPixelSize(11);
    if (!HasFace(designFace))
        base.setStretch(DesignFaceStretch);
    QApplication::setFont(base, "Form");
}
