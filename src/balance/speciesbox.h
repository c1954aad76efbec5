#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The box that describes one chemical species of the material balance: its name, formula,
// mass, molar mass, volume, density and quantity of matter, each an entry with its label and
// unit, and its physical state as three radio buttons that exclude one another only within
// the box.

// The names of a species box's controls and where it stands.
struct SpeciesBoxDesign
{
    const char *groupName;
    QString caption;
    QRect place;
    // Spoken after each field's label, such as "espèce chimique 1 de l'état initial".
    QString spokenName;
    // The entries' names: name, formula, mass, molar mass, volume, density, quantity of matter.
    std::array<const char *, 7> entryNames;
    const char *stateGroup;
    std::array<const char *, 3> stateButtons; // solid, liquid, gas
    const char *carryButton = nullptr;        // a box without "valider" has none
};

struct SpeciesBox
{
    QGroupBox *group = nullptr;
    QLineEdit *name = nullptr;
    QLineEdit *formula = nullptr;
    QLineEdit *mass = nullptr;
    QLineEdit *molarMass = nullptr;
    QLineEdit *volume = nullptr;
    QLineEdit *density = nullptr;
    QLineEdit *quantity = nullptr;
    std::array<QRadioButton *, 3> states = {};
    QPushButton *carry = nullptr;

    // Every entry of the box, top to bottom.
    QList<QLineEdit *> entries() const;
};

// The width and height every species box is drawn at.
inline constexpr int SpeciesBoxWidth = 228;
inline constexpr int SpeciesBoxHeight = 288;

SpeciesBox NewSpeciesBox(QWidget *parent, const SpeciesBoxDesign &design);
