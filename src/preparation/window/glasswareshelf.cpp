/*
 * Offers the glassware table as tick boxes grouped by kind and gives back the lab's equipment with
 * the ticked sizes. The constructor files each box in m_boxes under its glassware's key, and
 * choose and tick find the boxes again by walking the same table. The dialog is kept between uses,
 * so choose sets the ticks and clears m_restored before it opens.
 */
#include "preparation/window/glasswareshelf.h"

#include "metrology/resultwriting.h"
#include "preparation/labequipment.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString KindTitle(GlassKind kind)
{
    switch (kind) {
    case GlassKind::Flask:
        return QStringLiteral("Fioles jaugées (ISO 1042)");
    case GlassKind::Pipette:
        return QStringLiteral("Pipettes jaugées (ISO 648)");
    case GlassKind::GraduatedPipette:
        return QStringLiteral("Pipettes graduées");
    case GlassKind::Burette:
        return QStringLiteral("Burettes (ISO 385)");
    }
    // Reached only by a value outside the cases above, which gets an empty title.
    return {};
}

// "250 mL : A ±0,15, B ±0,30", with the division of a graduated one.
QString BoxText(const Glassware &glassware)
{
    QString text = ShortestFrench(glassware.millilitres) + QStringLiteral(" mL");
    if (glassware.graduated())
        text += QStringLiteral(" (au %1 mL)").arg(ShortestFrench(glassware.division));
    return text
           + QStringLiteral(" : A ±%1, B ±%2")
                 .arg(ShortestFrench(glassware.toleranceA), ShortestFrench(glassware.toleranceB));
}

constexpr int Columns = 3;

} // namespace

GlasswareShelf::GlasswareShelf(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("glasswareShelf"));
    setWindowTitle(QStringLiteral("Verrerie disponible"));
    auto *layout = new QVBoxLayout(this);
    QHash<GlassKind, QGridLayout *> grids;
    for (const Glassware &glassware : GlasswareTable()) {
        // The reference points into the hash, where a kind met for the first time gets a null
        // pointer. Assigning the new grid through it stores it for the next sizes of that kind,
        // and the groups appear in the order the table first names them.
        QGridLayout *&grid = grids[glassware.kind];
        if (!grid) {
            auto *group = new QGroupBox(KindTitle(glassware.kind), this);
            grid = new QGridLayout(group);
            layout->addWidget(group);
        }
        auto *box = new QCheckBox(BoxText(glassware), this);
        box->setObjectName(glassware.key());
        // The number of boxes already placed gives the next cell: with four there, the fifth goes
        // to row 4 / 3 = 1, column 4 % 3 = 1.
        const int at = grid->count();
        grid->addWidget(box, at / Columns, at % Columns);
        m_boxes.insert(glassware.key(), box);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("shelfOk"));
    QPushButton *defaults = buttons->addButton(QStringLiteral("Rétablir le matériel par défaut"),
                                               QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("shelfDefaults"));
    connect(defaults, &QPushButton::clicked, this, [this] {
        // Only noted here; the other defaults are applied by choose once OK is pressed, so
        // cancelling drops them.
        m_restored = true;
        tick(UsualEquipment().atHand);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

std::optional<LabEquipment> GlasswareShelf::choose(const LabEquipment &equipment)
{
    m_restored = false;
    tick(equipment.atHand);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The base is either the defaults or the equipment given; in both cases its glassware is
    // replaced by the ticks, including those changed after the defaults were restored.
    LabEquipment chosen = m_restored ? UsualEquipment() : equipment;
    chosen.atHand.clear();
    for (const Glassware &glassware : GlasswareTable())
        if (m_boxes.value(glassware.key())->isChecked())
            chosen.atHand << glassware;
    return chosen;
}

void GlasswareShelf::tick(const QList<Glassware> &atHand)
{
    // Sets each box either way, which also clears ticks left by a cancelled visit.
    for (const Glassware &glassware : GlasswareTable())
        m_boxes.value(glassware.key())->setChecked(atHand.contains(glassware));
}
