/*
 * Fixed tables for the exercise kinds and lycée levels: ordered lists, keys, French titles, and
 * which level teaches which kind. Both lists are function-local statics handed out by reference,
 * built on the first call and shared by later callers. PracticeSession::drawSeries walks
 * AllKinds() and filters it with KindTaught(), so the two together decide what a drawn series may
 * contain.
 */
#include "practice/exercisekind.h"

const QList<ExerciseKind> &AllKinds()
{
    // Nothing ties this list to the enum: a kind left out here would never enter a drawn series.
    static const QList<ExerciseKind> kinds = {
        ExerciseKind::Dissolution, ExerciseKind::Dilution,      ExerciseKind::Commercial,
        ExerciseKind::Quantity,    ExerciseKind::Concentration, ExerciseKind::Uncertainty,
    };
    return kinds;
}

QString KindKey(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::Dissolution:
        return QStringLiteral("dissolution");
    case ExerciseKind::Dilution:
        return QStringLiteral("dilution");
    case ExerciseKind::Commercial:
        return QStringLiteral("commercial");
    case ExerciseKind::Quantity:
        return QStringLiteral("quantity");
    case ExerciseKind::Concentration:
        return QStringLiteral("concentration");
    case ExerciseKind::Uncertainty:
        return QStringLiteral("uncertainty");
    }
    // Reached only by a value outside the enum. Without a default case, compilers that check enum
    // switches can warn when a new kind has no key.
    return {};
}

QString KindTitle(ExerciseKind kind)
{
    switch (kind) {
    case ExerciseKind::Dissolution:
        return QStringLiteral("masse à peser");
    case ExerciseKind::Dilution:
        return QStringLiteral("volume de solution mère");
    case ExerciseKind::Commercial:
        return QStringLiteral("volume de solution commerciale");
    case ExerciseKind::Quantity:
        return QStringLiteral("quantité de matière");
    case ExerciseKind::Concentration:
        return QStringLiteral("concentration molaire et massique");
    case ExerciseKind::Uncertainty:
        return QStringLiteral("incertitude d'une préparation");
    }
    return {};
}

const QList<Level> &AllLevels()
{
    static const QList<Level> levels = {Level::Seconde, Level::Premiere, Level::Terminale,
                                        Level::Stl};
    return levels;
}

QString LevelTitle(Level level)
{
    switch (level) {
    case Level::Seconde:
        return QStringLiteral("seconde");
    case Level::Premiere:
        return QStringLiteral("première");
    case Level::Terminale:
        return QStringLiteral("terminale");
    case Level::Stl:
        return QStringLiteral("STL");
    }
    return {};
}

bool KindTaught(Level level, ExerciseKind kind)
{
    switch (level) {
    case Level::Seconde:
        return kind == ExerciseKind::Dilution;
    case Level::Premiere:
    case Level::Stl:
        // Written as exclusions: a kind added to the enum counts as taught here until it is
        // excluded, whereas seconde ignores it.
        return kind != ExerciseKind::Commercial && kind != ExerciseKind::Uncertainty;
    case Level::Terminale:
        return true;
    }
    return false;
}
