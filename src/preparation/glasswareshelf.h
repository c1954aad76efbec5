#pragma once

#include "metrology/glassware.h"

#include <QDialog>
#include <QHash>

class QCheckBox;

// The glassware the lab has, as tick boxes by kind, each size with its tolerances: what the
// sheet may choose from, remembered from one run to the next. "Rétablir le matériel par défaut"
// ticks the usual set again; OK takes it.
class GlasswareShelf : public QDialog
{
    Q_OBJECT

public:
    explicit GlasswareShelf(QWidget *parent = nullptr);

    // Ticks the sizes at hand, asks, and gives what the user ticked, or none when they
    // cancelled.
    std::optional<QList<Glassware>> choose(const QList<Glassware> &atHand);

private:
    void tick(const QList<Glassware> &atHand);

    QHash<QString, QCheckBox *> m_boxes;
};
