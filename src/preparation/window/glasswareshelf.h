#pragma once

#include "preparation/labequipment.h"

#include <QDialog>
#include <QHash>

class QCheckBox;

// The glassware the lab has, as tick boxes by kind, each size with its tolerances: what the
// sheet may choose from, remembered from one run to the next. "Rétablir le matériel par défaut"
// ticks the usual set again and, once OK takes it, puts the rest of the lab's equipment (class,
// law, balance, temperature, digits, draws) back to its defaults too.
class GlasswareShelf : public QDialog
{
    Q_OBJECT

public:
    explicit GlasswareShelf(QWidget *parent = nullptr);

    // Ticks the sizes at hand, asks, and gives the equipment with what the user ticked, or none
    // when they cancelled.
    std::optional<LabEquipment> choose(const LabEquipment &equipment);

private:
    void tick(const QList<Glassware> &atHand);

    QHash<QString, QCheckBox *> m_boxes;
    // The defaults were asked for while the shelf was open.
    bool m_restored = false;
};
