#pragma once

#include <QList>
#include <QString>

// The kinds of exercises and the levels of the lycée, in the order a series code stores them:
// that order is part of the code's format and never changes within a code version.

enum class ExerciseKind
{
    Dissolution,
    Dilution,
    Commercial,
    Quantity,
    Concentration,
    Uncertainty,
};

enum class Level
{
    Seconde,
    Premiere,
    Terminale,
    Stl,
};

// Every kind, in the code's order.
const QList<ExerciseKind> &AllKinds();
// "dissolution", "dilution", "commercial", "quantity", "concentration", "uncertainty".
QString KindKey(ExerciseKind kind);
// What the list of kinds shows: "masse à peser", "volume de solution mère"...
QString KindTitle(ExerciseKind kind);

// Every level, in the code's order.
const QList<Level> &AllLevels();
// "seconde", "première", "terminale", "STL".
QString LevelTitle(Level level);
// Seconde has no molar mass and no uncertainty: dilutions only. Première and STL add the molar
// mass (masses, quantities, concentrations); terminale adds the commercial solution's titre and
// density and the composed uncertainty.
bool KindTaught(Level level, ExerciseKind kind);
